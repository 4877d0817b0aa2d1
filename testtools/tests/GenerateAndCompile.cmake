# cmake -D GENERATOR=<quorrin-cppgen> -D DESCRIPTIONS=<file|file...> -D PROGRAM=<out.cpp>
#       -D SUPPORT=<cpp-support folder> -D COMPILER=<g++> [-D LINES=<regex>...]
#       -P GenerateAndCompile.cmake
#
# Writes the test program of the descriptions with the generator, which must
# succeed, and compiles it against the support headers, which must succeed
# too; the program's text must match each regular expression of LINES
# (separated by "|;|").
string(REPLACE "|" ";" descriptions "${DESCRIPTIONS}")
get_filename_component(folder "${PROGRAM}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${GENERATOR}" "${PROGRAM}" ${descriptions} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the generator exited with ${code}:\n${out}${err}")
endif()
file(READ "${PROGRAM}" text)
if(LINES)
  string(REPLACE "|;|" ";" patterns "${LINES}")
  foreach(pattern IN LISTS patterns)
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "the program does not match: ${pattern}\n${text}")
    endif()
  endforeach()
endif()
execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${SUPPORT}" "${PROGRAM}" RESULT_VARIABLE compiled
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "the generated program does not compile:\n${err}\n${text}")
endif()
