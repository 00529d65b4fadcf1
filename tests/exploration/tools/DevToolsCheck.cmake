# Included by tests/CMakeLists.txt. A build without the developer tools holds neither the testers'
# task tool nor the path copy tool, nor the scripts' way to them.
file(GLOB exploration_tool_sources CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/src/exploration/ui/tools/*.cpp"
  "${PROJECT_SOURCE_DIR}/src/exploration/world/tools/*.cpp")
veyrun_dev_tools_check(NAME Compile.NoExplorationToolsWithoutDevTools TARGET veyrun_compile_no_exploration_tools
  LIBRARY veyrun_exploration SOURCES ${exploration_tool_sources}
  # PathInfo alone: AsyncPathInfo of the path finders is another type.
  PATTERN "TanSuoJumpTaskTool|TanSuoDevTools|PathCopyTool|(^|[^[:alnum:]_])PathInfo([^[:alnum:]_]|$)"
  EXPECTED "TanSuoJumpTaskTool::JumpTask,PathCopyTool::FindPath,TanSuoDevTools::Install" WHAT "the exploration developer tools")
