# Build conventions shared by every target.

# A test program takes gigabytes to link, a sanitizer one up to 13 GB (the features tests): a few
# links at a time keep the machine's memory, two under the sanitizers.
if(VEYRUN_SANITIZE OR VEYRUN_SANITIZE_THREAD)
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS veyrun_link=2)
else()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS veyrun_link=4)
endif()
set(CMAKE_JOB_POOL_LINK veyrun_link)

add_library(veyrun_options INTERFACE)
target_compile_options(veyrun_options INTERFACE -Wall -Wextra)
# GCC 12 reports "literal" + std::string&& as an overlapping or out-of-bounds copy at -O2 (known
# false positives; with precompiled headers it inlines differently and reports more of them).
target_compile_options(veyrun_options INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds>)
# Clang stamps a precompiled header with its build time, which keeps a compiler cache (ccache)
# from reusing any file that includes it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(veyrun_options INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
endif()
if(VEYRUN_DEV_TOOLS)
  target_compile_definitions(veyrun_options INTERFACE VEYRUN_DEV_TOOLS=1)
endif()
if(VEYRUN_SANITIZE)
  target_compile_options(veyrun_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(veyrun_options INTERFACE -fsanitize=address,undefined)
endif()
if(VEYRUN_SANITIZE_THREAD)
  if(VEYRUN_SANITIZE)
    message(FATAL_ERROR "The thread sanitizer does not combine with the address sanitizer")
  endif()
  target_compile_options(veyrun_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(veyrun_options INTERFACE -fsanitize=thread)
endif()

# veyrun_pch(<target> HEADER <header> [DEPS ...])
# A target that only precompiles <header>, for other targets to reuse (their PCH argument), so
# the header is compiled once rather than once per target. GCC takes a precompiled header
# whatever the -ffp-contract and fast-math flags of the file using it, and generates the code of
# its inline functions with that file's flags.
function(veyrun_pch target)
  cmake_parse_arguments(ARG "" "HEADER" "DEPS" ${ARGN})
  add_library(${target} OBJECT "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  target_link_libraries(${target} PRIVATE veyrun_options ${ARG_DEPS})
  target_precompile_headers(${target} PRIVATE "${ARG_HEADER}")
endfunction()

# veyrun_library(<target> DIR <folder under src> [PCH <pch target>] [EXCLUDE <subfolder>...] [DEPS ...]
#                [PRIVATE_DEPS ...])
# One static library per layer folder; every .cpp below the folder belongs to it, except those
# below an excluded subfolder (a library of its own).
function(veyrun_library target)
  cmake_parse_arguments(ARG "" "DIR;PCH" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${ARG_DIR}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${excluded}/")
  endforeach()
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC veyrun_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_PCH)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
  endif()
endfunction()

# veyrun_tests(<target> DIR <folder under tests> [EXCLUDE <subfolder>...] [LABELS ...] DEPS ...)
# One test program per layer folder, its cases registered with CTest one by one.
function(veyrun_tests target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} veyrun_test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${target} REUSE_FROM veyrun_test_pch)
  # Without labels of its own, labelled by its top folder (battle, tables…), so a run can pick
  # whole layers (ctest -L).
  if(NOT ARG_LABELS)
    string(REGEX REPLACE "/.*" "" ARG_LABELS "${ARG_DIR}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VEYRUN_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures" LABELS "${ARG_LABELS}")
endfunction()
