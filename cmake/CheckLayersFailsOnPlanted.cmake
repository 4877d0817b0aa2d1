# cmake -D FIXTURE=<planted tree> -D WORK_DIR=<scratch> -D LAYERS=<order> -P CheckLayersFailsOnPlanted.cmake
#
# Copies a small tree in which algebra/nodes/Planted.h includes a geometry
# header into a scratch folder with a folder for every library, and asserts
# that CheckLayers.cmake fails on it, naming that file and nothing else.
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
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with an upward include:\n${output}")
endif()
if(NOT output MATCHES "algebra/nodes/Planted.h: algebra includes geometry")
  message(FATAL_ERROR "The layer check did not name the planted include:\n${output}")
endif()
if(output MATCHES "(geometry/Lower.h|numeric/Fine.h): |top-level|inside the folder")
  message(FATAL_ERROR "The layer check refused a downward include:\n${output}")
endif()
