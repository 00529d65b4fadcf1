# Builds TARGET (the bench's sources and the files that register them, compiled with the
# developer tools off) and fails when any of its objects still defines or names a symbol of the
# bench. With DEV_ARCHIVE (the screens' library of a developer build) it first shows that the
# same search finds the bench there, so an empty search cannot pass by accident.
#   cmake -DBUILD_DIR=… -DTARGET=… -DOBJECTS="a.o|b.o" -DNM=… [-DDEV_ARCHIVE=…] -P NoBenchWithoutDevTools.cmake
set(pattern "CeShi|BenchScreens|XuNiZhanDouTongJi")

function(bench_symbols file out)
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
  bench_symbols("${DEV_ARCHIVE}" found)
  list(FILTER found INCLUDE REGEX "CeShiPVPHeroList::|BenchScreens::InstallList")
  if(NOT found)
    message(FATAL_ERROR "the search finds no bench symbol in the developer build's ${DEV_ARCHIVE}")
  endif()
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" --parallel 4 RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the bench's sources do not compile with the developer tools off")
endif()

string(REPLACE "|" ";" objects "${OBJECTS}")
set(bad 0)
foreach(object IN LISTS objects)
  bench_symbols("${object}" hits)
  foreach(hit IN LISTS hits)
    message(SEND_ERROR "${object}: ${hit}")
    math(EXPR bad "${bad} + 1")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "${bad} bench symbol(s) in a build without the developer tools")
endif()
list(LENGTH objects count)
message(STATUS "no bench symbol in ${count} objects built without the developer tools")
