# Builds TARGET (the exploration tools' sources compiled with the developer tools off) and fails
# when any of its objects still defines or names a symbol of the task tool or the path copy tool.
# With DEV_ARCHIVE (the exploration library of a developer build) it first shows that the same
# search finds them there, so an empty search cannot pass by accident.
#   cmake -DBUILD_DIR=… -DTARGET=… -DOBJECTS="a.o|b.o" -DNM=… [-DDEV_ARCHIVE=…] -P NoToolsWithoutDevTools.cmake
# PathInfo alone: AsyncPathInfo of the path finders is another type.
set(pattern "TanSuoJumpTaskTool|PathCopyTool|(^|[^[:alnum:]_])PathInfo([^[:alnum:]_]|$)")

function(tool_symbols file out)
  # Filtered by grep: a library's whole symbol list is too long for CMake's own expressions.
  execute_process(COMMAND "${NM}" -C "${file}" COMMAND grep -E "${pattern}" OUTPUT_VARIABLE symbols
                  ERROR_VARIABLE err RESULTS_VARIABLE codes)
  list(GET codes 0 rc)
  if(rc)
    message(FATAL_ERROR "nm failed on ${file}: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+" hits "${symbols}")
  set(${out} "${hits}" PARENT_SCOPE)
endfunction()

if(DEV_ARCHIVE)
  tool_symbols("${DEV_ARCHIVE}" found)
  foreach(expected IN ITEMS "TanSuoJumpTaskTool::JumpTask" "PathCopyTool::FindPath")
    set(hits "${found}")
    list(FILTER hits INCLUDE REGEX "${expected}")
    if(NOT hits)
      message(FATAL_ERROR "the search finds no ${expected} in the developer build's ${DEV_ARCHIVE}")
    endif()
  endforeach()
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" --parallel 4 RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the exploration tools' sources do not compile with the developer tools off")
endif()

string(REPLACE "|" ";" objects "${OBJECTS}")
set(bad 0)
foreach(object IN LISTS objects)
  tool_symbols("${object}" hits)
  foreach(hit IN LISTS hits)
    message(SEND_ERROR "${object}: ${hit}")
    math(EXPR bad "${bad} + 1")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "${bad} developer tool symbol(s) in a build without the developer tools")
endif()
list(LENGTH objects count)
message(STATUS "no developer tool symbol in ${count} objects built without the developer tools")
