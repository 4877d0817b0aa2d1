# cmake -D TEST_PROGRAM=<GoogleTest program> -D TEST_PREFIX=<name> -D TESTS_FILE=<output>
#        [-D TEST_LAUNCHER=<program>] [-D LSAN_SUPPRESSIONS=<file>] -P DiscoverTestFiles.cmake
#
# Lists the program's tests with their source files and writes a CTest file
# with one test per test source file, named <prefix>.<file name>, that runs the
# program on the suites of that file, through the launcher when one is given,
# with LeakSanitizer reading the suppressions file when one is given. A suite belongs to the file of its first
# case, so a suite spread over two files still runs once.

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
  string(JSON suite GET "${listing}" testsuites ${index} name)
  string(JSON source GET "${listing}" testsuites ${index} testsuite 0 file)
  get_filename_component(group "${source}" NAME_WE)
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
set(content "")
foreach(group IN LISTS groups)
  set(name "${TEST_PREFIX}.${group}")
  string(APPEND content
         "add_test([==[${name}]==] ${launcher}[==[${TEST_PROGRAM}]==] [==[--gtest_filter=${filter_${group}}]==] --gtest_brief=1)\n"
         "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==])\n")
endforeach()
file(WRITE "${TESTS_FILE}" "${content}")
