# cmake -D TEST_PROGRAM=<GoogleTest program> -D TEST_PREFIX=<name> -D TESTS_FILE=<output>
#        -D TEST_TIMEOUT=<seconds> [-D TEST_SLOW=<file name>=<seconds>,...]
#        [-D TEST_LAUNCHER=<program>] [-D LSAN_SUPPRESSIONS=<file>] -P DiscoverTestFiles.cmake
#
# Lists the program's tests with their source files and writes a CTest file
# with one test per test source file, named <prefix>.<file name>, that runs the
# program on the suites of that file, through the launcher when one is given,
# with LeakSanitizer reading the suppressions file when one is given. A suite
# spread over several files belongs to the first of them by name, so that it
# runs once, and in the same test whatever order the program registers its
# cases in (which the batches of the build change).
#
# Every test stops after TEST_TIMEOUT seconds, a file named in TEST_SLOW
# after its own seconds. CTest starts the tests of higher COST first; a slow
# file's cost is its seconds, so that it does not start last and keep the
# others waiting on it.

cmake_minimum_required(VERSION 3.25)

set(listing_file "${TESTS_FILE}.json")
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing_file}"
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${result}):\n${output}")
endif()
file(READ "${listing_file}" listing)

set(groups "")
string(JSON suite_count LENGTH "${listing}" testsuites)
math(EXPR last "${suite_count} - 1")
foreach(index RANGE ${last})
  # Each look-up reads the whole text it is given: read the long listing
  # once per suite.
  string(JSON entry GET "${listing}" testsuites ${index})
  string(JSON suite GET "${entry}" name)
  string(JSON cases GET "${entry}" testsuite)
  string(JSON case_count LENGTH "${cases}")
  math(EXPR last_case "${case_count} - 1")
  set(first "")
  foreach(case RANGE ${last_case})
    string(JSON source GET "${cases}" ${case} file)
    get_filename_component(name "${source}" NAME_WE)
    if(first STREQUAL "" OR name STRLESS first)
      set(first "${name}")
    endif()
  endforeach()
  set(group "${first}")
  if(NOT group IN_LIST groups)
    list(APPEND groups "${group}")
    set(filter_${group} "${suite}.*")
  else()
    string(APPEND filter_${group} ":${suite}.*")
  endif()
endforeach()

set(launcher "")
if(TEST_LAUNCHER)
  set(launcher "[==[${TEST_LAUNCHER}]==] ")
endif()
set(environment "LC_ALL=C.UTF-8")
if(LSAN_SUPPRESSIONS)
  string(APPEND environment ";LSAN_OPTIONS=suppressions=${LSAN_SUPPRESSIONS}")
endif()
if(NOT TEST_TIMEOUT MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "TEST_TIMEOUT must be a number of seconds, not '${TEST_TIMEOUT}'")
endif()
string(REPLACE "," ";" slow_files "${TEST_SLOW}")
foreach(slow IN LISTS slow_files)
  if(NOT slow MATCHES "^([A-Za-z0-9_]+)=([1-9][0-9]*)$")
    message(FATAL_ERROR "TEST_SLOW names a file and its seconds, not '${slow}'")
  endif()
  if(NOT CMAKE_MATCH_1 IN_LIST groups)
    message(FATAL_ERROR "${TEST_PROGRAM} has no tests in a file ${CMAKE_MATCH_1} (TEST_SLOW)")
  endif()
  set(seconds_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
set(content "")
foreach(group IN LISTS groups)
  set(name "${TEST_PREFIX}.${group}")
  set(timing "TIMEOUT ${TEST_TIMEOUT}")
  if(DEFINED seconds_${group})
    set(timing "TIMEOUT ${seconds_${group}} COST ${seconds_${group}}")
  endif()
  string(APPEND content
         "add_test([==[${name}]==] ${launcher}[==[${TEST_PROGRAM}]==] [==[--gtest_filter=${filter_${group}}]==] --gtest_brief=1)\n"
         "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==] ${timing})\n")
endforeach()
file(WRITE "${TESTS_FILE}" "${content}")
