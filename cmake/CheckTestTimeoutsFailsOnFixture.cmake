# cmake -D CTEST=<ctest> -D FIXTURE=<test tree> -D WORK_DIR=<scratch> -D LIMIT=<seconds>
#       -D EXPECTED=<regex> -D UNEXPECTED=<regex> -P CheckTestTimeoutsFailsOnFixture.cmake
#
# Copies a test tree with entries that have no time limit or too long a one
# into a scratch folder (CTest writes beside the tests it lists) and asserts
# that CheckTestTimeouts.cmake fails on it, with a complaint matching
# EXPECTED and none matching UNEXPECTED (an entry that is right).
include("${CMAKE_CURRENT_LIST_DIR}/CheckRefusal.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -D "CTEST=${CTEST}" -D "BUILD_DIR=${WORK_DIR}" -D "LIMIT=${LIMIT}"
                        -P "${CMAKE_CURRENT_LIST_DIR}/CheckTestTimeouts.cmake"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
quorrin_check_refusal("time limit check" "${FIXTURE}" "${result}" "${output}")
