# cmake -D FIXTURE=<nested tree> -D WORK_DIR=<scratch> -D LAYERS=<order> -P CheckLayersFailsOnNested.cmake
#
# Copies a small tree in which the xml library lives in fileformat/xml, inside
# the folder of the fileformat library, into a scratch folder with a folder for
# every other library, and asserts that CheckLayers.cmake fails on it: once
# for the library declared inside another's folder, and once for an order
# that names the library by its folder path.
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK_DIR}")
string(REPLACE "," ";" layer_list "${LAYERS}")
foreach(layer IN LISTS layer_list)
  file(MAKE_DIRECTORY "${WORK_DIR}/${layer}")
endforeach()

function(expect_check_fails order expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE_DIR=${WORK_DIR}" -D "LAYERS=${order}"
                          -P "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake"
                  RESULT_VARIABLE result
                  OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "The layer check passed a library inside another's folder (order ${order}):\n${output}")
  endif()
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "The layer check did not say '${expected}' (order ${order}):\n${output}")
  endif()
  if(output MATCHES "a library above it")
    message(FATAL_ERROR "The layer check refused a downward include:\n${output}")
  endif()
endfunction()

expect_check_fails("${LAYERS}" "fileformat/xml/CMakeLists.txt: a library inside the folder of fileformat")
string(REGEX REPLACE "(^|,)xml(,|$)" "\\1fileformat/xml\\2" nested_order "${LAYERS}")
expect_check_fails("${nested_order}" "fileformat/xml: a library in a folder below the top level")
