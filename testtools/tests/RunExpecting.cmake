# cmake -D COMMAND=<program;arguments> -D EXIT=<code> [-D OUTPUT=<regex>...]
#       [-D ERRORS=<regex>...] -P RunExpecting.cmake
#
# Runs the command and fails unless it exits with the code, its output
# matches each regular expression of OUTPUT and its error output each of
# ERRORS (both separated by "|;|").
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL EXIT)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}")
endif()
# Fails unless the text matches each pattern of the list (separated by
# "|;|"); what names the text in the message.
function(expect_matches text patterns what)
  string(REPLACE "|;|" ";" patterns "${patterns}")
  foreach(pattern IN LISTS patterns)
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "the ${what} does not match: ${pattern}")
    endif()
  endforeach()
endfunction()
expect_matches("${out}" "${OUTPUT}" "output")
expect_matches("${err}" "${ERRORS}" "error output")
