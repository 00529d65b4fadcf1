# Builds TARGET (developer-only sources and the files that register them, compiled with the
# developer tools off) and fails when any of its objects still defines or names a symbol that
# PATTERN matches. With DEV_ARCHIVE (the library of a developer build) it first shows that each
# regex of EXPECTED (comma-separated) finds a symbol there, so an empty search cannot pass by
# accident. WHAT names the code in the messages.
#   cmake -DBUILD_DIR=… -DTARGET=… -DOBJECTS="a.o|b.o" -DNM=… -DPATTERN=… -DEXPECTED=… -DWHAT=…
#         [-DDEV_ARCHIVE=…] -P NoSymbolsWithoutDevTools.cmake

function(matching_symbols file out)
  # Filtered by grep: a library's whole symbol list is too long for CMake's own expressions.
  execute_process(COMMAND "${NM}" -C "${file}" COMMAND grep -E "${PATTERN}" OUTPUT_VARIABLE symbols
                  ERROR_VARIABLE err RESULTS_VARIABLE codes)
  list(GET codes 0 rc)
  if(rc)
    message(FATAL_ERROR "nm failed on ${file}: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+" hits "${symbols}")
  set(${out} "${hits}" PARENT_SCOPE)
endfunction()

if(DEV_ARCHIVE)
  matching_symbols("${DEV_ARCHIVE}" found)
  string(REPLACE "," ";" expected_list "${EXPECTED}")
  foreach(expected IN LISTS expected_list)
    set(hits "${found}")
    list(FILTER hits INCLUDE REGEX "${expected}")
    if(NOT hits)
      message(FATAL_ERROR "the search finds no ${expected} (${WHAT}) in the developer build's ${DEV_ARCHIVE}")
    endif()
  endforeach()
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" --parallel 4 RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the sources of ${WHAT} do not compile with the developer tools off")
endif()

string(REPLACE "|" ";" objects "${OBJECTS}")
set(bad 0)
foreach(object IN LISTS objects)
  matching_symbols("${object}" hits)
  foreach(hit IN LISTS hits)
    message(SEND_ERROR "${object}: ${hit}")
    math(EXPR bad "${bad} + 1")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "${bad} symbol(s) of ${WHAT} in a build without the developer tools")
endif()
list(LENGTH objects count)
message(STATUS "no symbol of ${WHAT} in ${count} objects built without the developer tools")
