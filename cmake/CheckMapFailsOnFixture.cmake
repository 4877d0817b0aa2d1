# cmake -D FIXTURE=<tree> -D LAYERS=<order> -D REPORT=<scratch file> -P CheckMapFailsOnFixture.cmake
#
# Runs the map check on a small tree whose map (its ARCHITECTURE.md) differs
# from it in planted ways, and asserts that the check fails with exactly the
# differences the tree's complaints.txt lists, one a line: each planted one,
# and none about what the tree does right.
execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE_DIR=${FIXTURE}" -D "MAP=${FIXTURE}/ARCHITECTURE.md"
                        -D "LAYERS=${LAYERS}" -D "REPORT=${REPORT}" -P "${CMAKE_CURRENT_LIST_DIR}/CheckMap.cmake"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The map check passed ${FIXTURE}:\n${output}")
endif()
file(STRINGS "${REPORT}" complained)
file(STRINGS "${FIXTURE}/complaints.txt" planted)
list(SORT complained)
list(SORT planted)
if(NOT complained STREQUAL planted)
  string(REPLACE ";" "\n" complained "${complained}")
  string(REPLACE ";" "\n" planted "${planted}")
  message(FATAL_ERROR "The map check said:\n${complained}\n\ninstead of:\n${planted}")
endif()
