# Project-wide compile settings and small helpers shared by every folder.

# Strict IEEE floating point everywhere: the golf engine's results must not depend on
# fused multiply-adds or reordering.
add_compile_options(-ffp-contract=off -fno-fast-math)

# A compiler cache, when the machine has one: rebuilds after a branch switch or in a second
# checkout (base folder and folder hashing set so that checkouts share their objects; the
# sloppiness lets it cache the test programs, which use a precompiled header).
find_program(HH_CCACHE ccache)
if(HH_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(HH_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${HH_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${HH_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${HH_CCACHE_LAUNCHER})
endif()

# Warnings in our own code. Call this on every target we write. They are errors in the
# Debug builds (the dev, sanitizer and fuzz presets: what developers and CI build), not in
# the optimised release and benchmark builds, so that a newer compiler's new warning
# cannot stop the build ./play makes.
function(hh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CONFIG:Debug>:-Werror>)
endfunction()

# Every test labelled "threads" also runs under ThreadSanitizer; this target builds just
# what those need for the tsan preset (test programs, and the games their desktop runs use).
add_custom_target(hh_threads_tests)

# A GoogleTest program registered with CTest as one entry a program, not one a test: a
# process a test paid the sanitizers' start-up hundreds of times over, and listing the
# tests after every link ran each program once more. Run one test with the program's
# --gtest_filter. GoogleTest's header is precompiled once for all test programs
# (hh_gtest_pch, in tests/); gmock is linked only where a test includes it (GMOCK).
#   hh_add_gtest(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2] [SHARDS n]
#                [SLOW_CASES file] [GMOCK])
#
# No entry may take long, even on a machine several times busier than a quiet one, and a
# two-core run must not wait on one long entry. Two means to that, by measured time:
# - SLOW_CASES names a table of the program's long cases (see hh_slow_case_entries); they
#   run apart from the rest, packed into entries of at most HH_ENTRY_SECONDS each;
# - SHARDS splits the rest into n entries that each run an equal share of its tests
#   (GoogleTest's own sharding, by count, which is even once the long cases are out).
set(HH_ENTRY_SECONDS 30)

function(hh_add_gtest name)
  cmake_parse_arguments(ARG "GMOCK" "SHARDS;SLOW_CASES" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  hh_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(ARG_GMOCK)
    target_link_libraries(${name} PRIVATE GTest::gmock)
  endif()
  if(TARGET hh_gtest_pch)
    target_precompile_headers(${name} REUSE_FROM hh_gtest_pch)
    target_compile_definitions(${name} PRIVATE ${HH_GTEST_PCH_DEFINITIONS})
  endif()
  if("threads" IN_LIST ARG_LABELS)
    add_dependencies(hh_threads_tests ${name})
  endif()

  set(rest_args)
  if(ARG_SLOW_CASES)
    hh_slow_case_entries(${name} "${ARG_SLOW_CASES}" "${ARG_LABELS}" slow_filter)
    set(rest_args "--gtest_filter=-${slow_filter}")
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} ${rest_args} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.${shard} COMMAND ${name} ${rest_args} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}.${shard} PROPERTIES LABELS "${ARG_LABELS}"
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# The long cases of a test program, from a table beside its CMakeLists.txt: one case a line,
# the seconds it takes under the asan preset on a quiet machine (whole seconds, rounded up)
# and its GoogleTest filter pattern; '#' starts a comment. Measure with the program's own
# output (each test's "(N ms)") and keep the table up to date when a case grows.
#   12 RoundPlay.EighteenHoles
# The cases are packed, longest first, into entries <name>.slow<i> of at most
# HH_ENTRY_SECONDS each (a longer case has one to itself). A renamed case is no longer left
# out of the other entries, so it still runs; an entry left with no test at all fails, so
# that the table is mended. Sets out_filter to every pattern of the table, for the other
# entries to leave out.
function(hh_slow_case_entries name table labels out_filter)
  get_filename_component(table "${table}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(STRINGS "${table}" lines)
  set(cases)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9]+)[ \t]+([^ \t:]+)$")
      message(FATAL_ERROR "${table}: expected \"<seconds> <test pattern>\", not \"${line}\"")
    endif()
    # Zero-padded seconds first, so that a reverse sort puts the longest first.
    math(EXPR padded "${CMAKE_MATCH_1} + 100000")
    list(APPEND cases "${padded} ${CMAKE_MATCH_2}")
  endforeach()
  list(SORT cases ORDER DESCENDING)

  # First fit, longest first: each entry's load in seconds and its patterns.
  set(loads)
  set(all_patterns)
  foreach(case IN LISTS cases)
    string(REPLACE " " ";" case "${case}")
    list(GET case 0 padded)
    list(GET case 1 pattern)
    math(EXPR seconds "${padded} - 100000")
    list(APPEND all_patterns ${pattern})
    list(LENGTH loads count)
    set(chosen ${count})
    set(index 0)
    foreach(load IN LISTS loads)
      math(EXPR total "${load} + ${seconds}")
      if(total LESS_EQUAL HH_ENTRY_SECONDS)
        set(chosen ${index})
        break()
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    if(chosen EQUAL count)
      list(APPEND loads ${seconds})
      set(entry_${chosen} ${pattern})
    else()
      list(GET loads ${chosen} load)
      math(EXPR load "${load} + ${seconds}")
      list(REMOVE_AT loads ${chosen})
      list(INSERT loads ${chosen} ${load})
      string(APPEND entry_${chosen} ":${pattern}")
    endif()
  endforeach()

  list(LENGTH loads count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${table} lists no case")
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}.slow${index} COMMAND ${name} "--gtest_filter=${entry_${index}}"
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # COST: CTest starts the longest entries first, so that none is left to run alone at the end.
    list(GET loads ${index} load)
    set_tests_properties(${name}.slow${index} PROPERTIES LABELS "${labels}" COST ${load}
      FAIL_REGULAR_EXPRESSION "Running 0 tests")
  endforeach()
  list(JOIN all_patterns ":" filter)
  set(${out_filter} "${filter}" PARENT_SCOPE)
endfunction()

# A fuzz target: a file defining LLVMFuzzerTestOneInput.
# With HH_LIBFUZZER (clang) it links libFuzzer; otherwise it links a small driver that
# replays every file of fuzz/corpus/<name>/ and is registered as a test, so the seeds and
# every crash ever found keep running in CI.
#   hh_add_fuzz_target(name SOURCES f.cpp LIBS lib)
function(hh_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  hh_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(HH_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${name} PRIVATE hh_fuzz_replay)
    add_test(NAME fuzz_replay.${name}
      COMMAND ${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS fuzz)
  endif()
endfunction()

# A Google Benchmark program (built, never run by the tests).
#   hh_add_benchmark(name SOURCES b.cpp LIBS lib)
function(hh_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  hh_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, so that
# a new area adds its own folder without editing its parent's list.
macro(hh_add_subdirs)
  file(GLOB _hh_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _hh_dirs)
  foreach(_hh_dir IN LISTS _hh_dirs)
    if(IS_DIRECTORY ${_hh_dir} AND EXISTS ${_hh_dir}/CMakeLists.txt)
      add_subdirectory(${_hh_dir})
    endif()
  endforeach()
endmacro()

# hh_add_resources: the resource bundler's build step.
include(Resources)
