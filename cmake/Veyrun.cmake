# Build conventions shared by every target.

# A test program takes gigabytes to link, a sanitizer one up to 13 GB (the features tests): a few
# links at a time keep the machine's memory, two under the sanitizers.
if(VEYRUN_SANITIZE OR VEYRUN_SANITIZE_THREAD)
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS veyrun_link=2)
else()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS veyrun_link=4)
endif()
set(CMAKE_JOB_POOL_LINK veyrun_link)

# A position-independent program carries a dynamic relocation for every address in its data; in a
# sanitizer build, where every check site has such data, that is a third of a test program and
# most of its link time. The builds that only run tests link fixed-address programs (of the same
# objects).
option(VEYRUN_PIE "Link position-independent programs (the compiler's default)" ON)
if(NOT VEYRUN_PIE)
  add_link_options(-no-pie)
endif()
# Compressed debug sections in the linked programs, a sixth of a sanitizer test program (the
# sanitizers' symbolizers and gdb read them).
option(VEYRUN_COMPRESS_DEBUG "Compress the debug sections of the linked programs" OFF)
if(VEYRUN_COMPRESS_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
  # The objects' too: a sanitizer build's objects are gigabytes.
  add_compile_options(-gz=zlib)
endif()

# lld links a sanitizer test program of gigabytes several times faster than ld, on every core.
# Any target's link, the tools' too; a machine without it links with the compiler's default.
set(VEYRUN_LINKER "lld" CACHE STRING "The linker, as -fuse-ld= names it (empty: the compiler's default)")
if(VEYRUN_LINKER)
  include(CheckLinkerFlag)
  string(MAKE_C_IDENTIFIER "VEYRUN_LINKER_${VEYRUN_LINKER}_WORKS" linker_works)
  check_linker_flag(CXX "-fuse-ld=${VEYRUN_LINKER}" ${linker_works})
  if(${linker_works})
    add_link_options("-fuse-ld=${VEYRUN_LINKER}")
  else()
    message(WARNING "The linker ${VEYRUN_LINKER} does not work here: linking with the compiler's default")
  endif()
endif()

add_library(veyrun_options INTERFACE)
target_compile_options(veyrun_options INTERFACE -Wall -Wextra)
# GCC 12 reports "literal" + std::string&& as an overlapping or out-of-bounds copy at -O2, and a
# moved short string as read past its buffer (known false positives; with precompiled headers it
# inlines differently and reports more of them).
target_compile_options(veyrun_options INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds>)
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

# Compile options of the tests' own code. Under the address sanitizer GCC guards every global of
# a test file, its string literals included: some 20,000 per file, a redzone and a descriptor
# each, most of a test program's size. The tests' globals go unguarded; the game's stay guarded.
set(VEYRUN_TEST_COMPILE_OPTIONS "")
if(VEYRUN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VEYRUN_TEST_COMPILE_OPTIONS "--param=asan-globals=0")
endif()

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

# How CTest runs a test program's cases: 0, each case in a process of its own; N, in shards of
# about N cases, a process each. A sanitizer build spends most of a one-case process starting it.
set(VEYRUN_TEST_SHARD_CASES 0 CACHE STRING "Cases per CTest shard of a test program (0: one case per process)")

# veyrun_tests(<target> DIR <folder under tests> [EXCLUDE <subfolder or file>...] [LABELS ...] DEPS ...)
# One test program per layer folder, its cases registered with CTest one by one or in shards.
function(veyrun_tests target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${excluded}(/|$)")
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
  set(environment "VEYRUN_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(NOT VEYRUN_TEST_SHARD_CASES)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "${environment}" LABELS "${ARG_LABELS}")
    return()
  endif()
  # Shards of about VEYRUN_TEST_SHARD_CASES cases, counted in the sources (a parameterised case
  # counts once: the count only balances the shards, gtest's sharding runs every case).
  set(cases 0)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" found REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    list(LENGTH found n)
    math(EXPR cases "${cases} + ${n}")
  endforeach()
  math(EXPR shards "(${cases} + ${VEYRUN_TEST_SHARD_CASES} - 1) / ${VEYRUN_TEST_SHARD_CASES}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    set(name "${target}.shard-${i}-of-${shards}")
    # Brief: a passing shard prints its summary only, a failing one its failures.
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 1200
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
