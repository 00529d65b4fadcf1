# Included by tests/CMakeLists.txt. A build without the developer tools holds neither the testers'
# task tool nor the path copy tool: the exploration tools' sources and the file that registers
# them, compiled with the option off, define and name none of their symbols.
file(GLOB exploration_tool_sources CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/src/exploration/ui/tools/*.cpp"
  "${PROJECT_SOURCE_DIR}/src/exploration/world/tools/*.cpp")
add_library(veyrun_compile_no_exploration_tools OBJECT EXCLUDE_FROM_ALL ${exploration_tool_sources})
target_link_libraries(veyrun_compile_no_exploration_tools PRIVATE veyrun_exploration)
# After the definitions on the command line: the option's definition is taken back.
target_compile_options(veyrun_compile_no_exploration_tools PRIVATE -UVEYRUN_DEV_TOOLS)
set(exploration_dev_archive "")
if(VEYRUN_DEV_TOOLS)
  set(exploration_dev_archive "$<TARGET_FILE:veyrun_exploration>")
endif()
add_test(NAME Compile.NoExplorationToolsWithoutDevTools
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=veyrun_compile_no_exploration_tools
    "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:veyrun_compile_no_exploration_tools>,|>" -DNM=${CMAKE_NM}
    -DDEV_ARCHIVE=${exploration_dev_archive}
    # PathInfo alone: AsyncPathInfo of the path finders is another type.
    "-DPATTERN=TanSuoJumpTaskTool|PathCopyTool|(^|[^[:alnum:]_])PathInfo([^[:alnum:]_]|$)"
    "-DEXPECTED=TanSuoJumpTaskTool::JumpTask,PathCopyTool::FindPath" "-DWHAT=the exploration developer tools"
    -P "${PROJECT_SOURCE_DIR}/tests/compile/NoSymbolsWithoutDevTools.cmake")
set_tests_properties(Compile.NoExplorationToolsWithoutDevTools PROPERTIES
  RESOURCE_LOCK ${VEYRUN_BUILD_TREE_LOCK})
