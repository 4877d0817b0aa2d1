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
if(OUTPUT)
  string(REPLACE "|;|" ";" patterns "${OUTPUT}")
  foreach(pattern IN LISTS patterns)
    if(NOT out MATCHES "${pattern}")
      message(FATAL_ERROR "the output does not match: ${pattern}")
    endif()
  endforeach()
endif()
if(ERRORS)
  string(REPLACE "|;|" ";" patterns "${ERRORS}")
  foreach(pattern IN LISTS patterns)
    if(NOT err MATCHES "${pattern}")
      message(FATAL_ERROR "the error output does not match: ${pattern}")
    endif()
  endforeach()
endif()
