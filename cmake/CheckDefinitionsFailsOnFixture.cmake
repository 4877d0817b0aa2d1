# cmake -D FIXTURE=<tree> -D WORK_DIR=<scratch> -D GENERATOR=<generator> -D EXPECTED=<regex>
#       -D UNEXPECTED=<regex> -P CheckDefinitionsFailsOnFixture.cmake
#
# Configures a copy of a tree whose definitions hold paths of its checkout and
# of its build tree, and asserts that quorrin_check_portable_definitions
# refuses it, naming what matches EXPECTED and nothing that matches
# UNEXPECTED (a definition without a path).
include("${CMAKE_CURRENT_LIST_DIR}/CheckRefusal.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK_DIR}/source")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK_DIR}/source" -B "${WORK_DIR}/build" -G "${GENERATOR}"
                        "-DQUORRIN_CMAKE_DIR=${CMAKE_CURRENT_LIST_DIR}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
quorrin_check_refusal("definitions check" "${FIXTURE}" "${result}" "${output}")
