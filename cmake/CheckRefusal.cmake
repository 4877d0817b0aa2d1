# quorrin_check_refusal(<check> <fixture> <result> <output>)
#
# Asserts that the check, run on a fixture that breaks its rule, failed with
# a complaint matching EXPECTED and none matching UNEXPECTED (what the
# fixture does right), as the scripts that run a check on a fixture ask.
function(quorrin_check_refusal check fixture result output)
  if(result EQUAL 0)
    message(FATAL_ERROR "The ${check} passed ${fixture}:\n${output}")
  endif()
  if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "The ${check} did not say '${EXPECTED}':\n${output}")
  endif()
  if(output MATCHES "${UNEXPECTED}")
    message(FATAL_ERROR "The ${check} refused what is right ('${UNEXPECTED}'):\n${output}")
  endif()
endfunction()
