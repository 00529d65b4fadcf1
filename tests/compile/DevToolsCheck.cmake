# Included by tests/CMakeLists.txt. veyrun_dev_tools_check(): a build without the developer tools
# holds none of a developer tool: its sources (and the files that register it), compiled with the
# option off, define and name no symbol that PATTERN matches. Only these files, not a second
# whole build; in a developer build each regex of EXPECTED (comma-separated) must first find a
# symbol in LIBRARY, so an empty search cannot pass by accident.
#   veyrun_dev_tools_check(NAME <test> TARGET <object library> LIBRARY <library> SOURCES <files…>
#                          PATTERN <regex> EXPECTED <regexes> WHAT <text>)
function(veyrun_dev_tools_check)
  cmake_parse_arguments(C "" "NAME;TARGET;LIBRARY;PATTERN;EXPECTED;WHAT" "SOURCES" ${ARGN})
  add_library(${C_TARGET} OBJECT EXCLUDE_FROM_ALL ${C_SOURCES})
  target_link_libraries(${C_TARGET} PRIVATE ${C_LIBRARY})
  # After the definitions on the command line: the option's definition is taken back.
  target_compile_options(${C_TARGET} PRIVATE -UVEYRUN_DEV_TOOLS)
  set(dev_archive "")
  if(VEYRUN_DEV_TOOLS)
    set(dev_archive "$<TARGET_FILE:${C_LIBRARY}>")
  endif()
  add_test(NAME ${C_NAME}
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${C_TARGET}
      "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${C_TARGET}>,|>" -DNM=${CMAKE_NM} -DDEV_ARCHIVE=${dev_archive}
      "-DPATTERN=${C_PATTERN}" "-DEXPECTED=${C_EXPECTED}" "-DWHAT=${C_WHAT}"
      -P "${PROJECT_SOURCE_DIR}/tests/compile/NoSymbolsWithoutDevTools.cmake")
  set_tests_properties(${C_NAME} PROPERTIES RESOURCE_LOCK ${VEYRUN_BUILD_TREE_LOCK})
endfunction()
