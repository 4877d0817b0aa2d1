# cmake -D FIXTURE=<tree> -D WORK_DIR=<scratch> -D LAYERS=<order> -D EXPECTED=<regex>
#       -D UNEXPECTED=<regex> -P CheckLayersFailsOnFixture.cmake
#
# Copies a small tree that breaks the layering into a scratch folder, with a
# folder for every library of the order, and asserts that CheckLayers.cmake
# fails on it with a complaint matching EXPECTED and none matching
# UNEXPECTED (what the tree does right).
include("${CMAKE_CURRENT_LIST_DIR}/CheckRefusal.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK_DIR}")
string(REPLACE "," ";" layer_list "${LAYERS}")
foreach(layer IN LISTS layer_list)
  file(MAKE_DIRECTORY "${WORK_DIR}/${layer}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE_DIR=${WORK_DIR}" -D "LAYERS=${LAYERS}"
                        -P "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
quorrin_check_refusal("layer check" "${FIXTURE} (order ${LAYERS})" "${result}" "${output}")
