# cmake -D CTEST=<ctest> -D BUILD_DIR=<build tree> -D LIMIT=<seconds> -P CheckTestTimeouts.cmake
#
# Fails when a CTest entry of the build tree has no time limit (the TIMEOUT
# property) or a limit over LIMIT seconds: without one, a test that hangs
# holds the whole run until the CI's own limit.
execute_process(COMMAND "${CTEST}" --show-only=json-v1
                WORKING_DIRECTORY "${BUILD_DIR}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR} (${result}):\n${errors}")
endif()
set(failures "")
string(JSON count LENGTH "${listing}" tests)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    set(timeout "")
    string(JSON properties ERROR_VARIABLE missing GET "${listing}" tests ${index} properties)
    if(NOT missing)
      string(JSON property_count LENGTH "${properties}")
      if(property_count GREATER 0)
        math(EXPR last_property "${property_count} - 1")
        foreach(property RANGE ${last_property})
          string(JSON property_name GET "${properties}" ${property} name)
          if(property_name STREQUAL "TIMEOUT")
            # CTest lists the seconds as a real number.
            string(JSON timeout GET "${properties}" ${property} value)
            string(REGEX REPLACE "\\.0*$" "" timeout "${timeout}")
          endif()
        endforeach()
      endif()
    endif()
    if(timeout STREQUAL "")
      string(APPEND failures "${name}: no time limit\n")
    elseif(timeout GREATER LIMIT)
      string(APPEND failures "${name}: a time limit of ${timeout} s, over ${LIMIT} s\n")
    endif()
  endforeach()
endif()
if(failures)
  message(FATAL_ERROR "CTest entries without a time limit of at most ${LIMIT} s:\n${failures}")
endif()
message(STATUS "All ${count} CTest entries of ${BUILD_DIR} stop within ${LIMIT} s")
