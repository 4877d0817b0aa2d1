# quorrin_library(<folder> [DEPENDS <libraries>...] [PUBLIC_LINK <libraries>...]
#                 [INITIALIZER <name>] [NEEDS_DISPLAY | OWN_DISPLAY])
#
# Every library is one top-level folder of its name, one static library built
# from the sources under it (tests excluded). Includes are rooted at the
# project folder, so a reader sees which layer a dependency comes from.
# Libraries are added in the order of QUORRIN_LIBRARY_ORDER, and a library may
# depend only on libraries added before it, so DEPENDS points downward in the
# order that the upward-include check enforces.
#
# INITIALIZER names the library's initialisation: <folder>/<name>.h declares
# Initialize<name>(), which the library's test program calls before its tests,
# as the program does at start-up.
#
# NEEDS_DISPLAY marks a library whose tests use the toolkit's GUI classes:
# they run on the X display in DISPLAY, or on a private virtual one when
# none is set (cmake/RunWithDisplay.sh). OWN_DISPLAY marks one whose tests
# drive the pointer and keyboard: each test file runs on a private virtual
# display of its own (cmake/RunWithOwnDisplay.sh).
function(quorrin_library name)
  cmake_parse_arguments(ARG "NEEDS_DISPLAY;OWN_DISPLAY" "INITIALIZER" "DEPENDS;PUBLIC_LINK" ${ARGN})
  foreach(dependency IN LISTS ARG_DEPENDS)
    if(NOT TARGET ${dependency})
      message(FATAL_ERROR "${name} depends on ${dependency}, which is not below it in QUORRIN_LIBRARY_ORDER")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_PUBLIC_LINK})
    quorrin_precompile(${name})
    quorrin_compile_in_batches(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_PUBLIC_LINK})
  endif()

  if(QUORRIN_TESTS)
    if(ARG_OWN_DISPLAY)
      quorrin_tests(${name} ${name} "${ARG_INITIALIZER}" "${PROJECT_SOURCE_DIR}/cmake/RunWithOwnDisplay.sh")
    elseif(ARG_NEEDS_DISPLAY)
      quorrin_tests(${name} ${name} "${ARG_INITIALIZER}" "${PROJECT_SOURCE_DIR}/cmake/RunWithDisplay.sh")
    else()
      quorrin_tests(${name} ${name} "${ARG_INITIALIZER}")
    endif()
  endif()
endfunction()

# quorrin_tests(<folder> <library> <initializer> [<launcher>])
#
# The tests in <folder>/tests form one GoogleTest program, <folder>_tests,
# linked with <library>. With an initializer its main function initialises the
# library first; without one the tests start from a bare program. A launcher,
# when given, runs the program in CTest (with the program and its arguments
# as its own).
#
# CTest runs the program once per test source file, on the suites of that
# file, so a failure names its file (and GoogleTest's output its case) and
# CTest spreads the files over the cores. A process per case, or per suite,
# would pay the sanitizers' start-up of the large test programs hundreds of
# times over. The programs are linked as position-dependent executables: a
# position-independent one applies some two million relocations at every
# start, which doubles that cost.
function(quorrin_tests folder library initializer)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT test_sources)
    return()
  endif()
  set(target ${folder}_tests)
  # Every test program starts from the same main, which keeps the tests out
  # of the user's data folder; a library's initializer runs there too.
  set(QUORRIN_TEST_INCLUDE "")
  set(QUORRIN_TEST_INITIALIZE "")
  if(initializer)
    file(RELATIVE_PATH header_folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(QUORRIN_TEST_INCLUDE "#include \"${header_folder}/${initializer}.h\"")
    set(QUORRIN_TEST_INITIALIZE "Initialize${initializer}();")
  endif()
  configure_file("${PROJECT_SOURCE_DIR}/cmake/GoogleTestMain.cpp.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/${target}_main.cpp" @ONLY)
  add_executable(${target} ${test_sources} "${CMAKE_CURRENT_BINARY_DIR}/${target}_main.cpp")
  target_link_libraries(${target} PRIVATE ${library} GTest::gtest GTest::gmock)
  target_link_options(${target} PRIVATE -no-pie)
  quorrin_precompile(${target} TESTS_OF ${library})
  quorrin_compile_in_batches(${target})
  quorrin_discover_test_files(${target} ${ARGN})
endfunction()

# quorrin_discover_test_files(<test program> [<launcher>])
#
# After each build of the program, cmake/DiscoverTestFiles.cmake lists its
# tests and writes one CTest entry per test source file, named
# <folder>.<file name>; CTest reads the list when it runs. LeakSanitizer
# leaves out the toolkit's one-time allocations named in cmake/lsan.supp.
# Every entry stops after QUORRIN_TEST_TIMEOUT seconds, those that
# quorrin_slow_test_files names after their own.
function(quorrin_discover_test_files target)
  set(launcher "${ARGN}")
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_files.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  string(REGEX REPLACE "_tests$" "" prefix ${target})
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_PROGRAM=$<TARGET_FILE:${target}>"
            -D "TEST_PREFIX=${prefix}"
            -D "TESTS_FILE=${tests_file}"
            -D "TEST_LAUNCHER=${launcher}"
            -D "TEST_TIMEOUT=${QUORRIN_TEST_TIMEOUT}"
            -D "TEST_SLOW=$<JOIN:$<TARGET_PROPERTY:${target},QUORRIN_SLOW_TEST_FILES>,$<COMMA>>"
            -D "LSAN_SUPPRESSIONS=${PROJECT_SOURCE_DIR}/cmake/lsan.supp"
            -P "${PROJECT_SOURCE_DIR}/cmake/DiscoverTestFiles.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
       "if(EXISTS \"${tests_file}\")\n"
       "  include(\"${tests_file}\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "  set_tests_properties(${target}_NOT_BUILT PROPERTIES TIMEOUT ${QUORRIN_TEST_TIMEOUT})\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# quorrin_require_pairs(<last index variable> <caller> <what a pair holds> <list>...)
#
# Fails unless the list is one or more pairs; sets the variable to the index
# of its last element, the bound of a walk over the pairs.
function(quorrin_require_pairs last_variable caller what)
  list(LENGTH ARGN count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "${caller} takes pairs of ${what}")
  endif()
  math(EXPR last "${count} - 1")
  set(${last_variable} ${last} PARENT_SCOPE)
endfunction()

# quorrin_slow_test_files(<program> <file name> <seconds> [<file name> <seconds>]...)
#
# Names the test files of the program that take long, each with the seconds
# its CTest entry may take in place of QUORRIN_TEST_TIMEOUT (ten minutes at
# most). CTest starts them before the others, so that none of them is left
# to run alone at the end.
function(quorrin_slow_test_files target)
  set(pairs ${ARGN})
  quorrin_require_pairs(last "quorrin_slow_test_files(${target})" "a file name and seconds" ${pairs})
  foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET pairs ${index} file)
    list(GET pairs ${next} seconds)
    if(NOT seconds MATCHES "^[1-9][0-9]*$" OR seconds GREATER 600)
      message(FATAL_ERROR "quorrin_slow_test_files(${target}): ${file} may take 1 to 600 seconds, not '${seconds}'")
    endif()
    set_property(TARGET ${target} APPEND PROPERTY QUORRIN_SLOW_TEST_FILES "${file}=${seconds}")
  endforeach()
endfunction()

# quorrin_test_folders(<program> <name> <path> [<name> <path>]...)
#
# Hands the program the paths of the checkout and of the build tree that its
# tests (or benchmarks) read, as the constants TestFolders::<name> that
# cmake/TestFolders.h declares. The paths are written into one source of the
# program, <program>_folders.cpp, and nowhere else: as compile definitions
# they would be part of every unit's command line, so that the compiler cache
# could serve no other checkout of the same sources.
function(quorrin_test_folders target)
  set(pairs ${ARGN})
  quorrin_require_pairs(last "quorrin_test_folders(${target})" "a name and a path" ${pairs})
  get_target_property(written ${target} QUORRIN_TEST_FOLDERS)
  if(NOT written)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_folders.cpp")
    file(GENERATE OUTPUT "${source}"
         CONTENT "// The paths the build hands to ${target} (quorrin_test_folders).\n\n#include \"cmake/TestFolders.h\"\n\n$<JOIN:$<TARGET_PROPERTY:${target},QUORRIN_TEST_FOLDERS>,$<SEMICOLON>\n>$<SEMICOLON>\n")
    target_sources(${target} PRIVATE "${source}")
    # It would load the precompiled headers only to define a few strings.
    set_source_files_properties("${source}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET pairs ${index} name)
    list(GET pairs ${next} path)
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\"" "\\\"" path "${path}")
    set_property(TARGET ${target} APPEND PROPERTY QUORRIN_TEST_FOLDERS
                 "const char TestFolders::${name}[] = \"${path}\"")
  endforeach()
endfunction()

# quorrin_check_portable_definitions()
#
# Fails when a target of the project, or a folder, defines a name whose value
# holds the path of the checkout or of the build tree: such a definition is on
# the command line of every unit it reaches, and the compiler cache could
# serve those units to no other checkout. quorrin_test_folders hands such
# paths to a program instead.
function(quorrin_check_portable_definitions)
  set(pending "${PROJECT_SOURCE_DIR}")
  set(faults "")
  while(pending)
    list(POP_FRONT pending folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subfolders})
    get_property(definitions DIRECTORY "${folder}" PROPERTY COMPILE_DEFINITIONS)
    set(owners "")
    foreach(definition IN LISTS definitions)
      list(APPEND owners "${folder}|${definition}")
    endforeach()
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      foreach(property IN ITEMS COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS)
        get_target_property(definitions ${target} ${property})
        if(definitions)
          foreach(definition IN LISTS definitions)
            list(APPEND owners "${target}|${definition}")
          endforeach()
        endif()
      endforeach()
    endforeach()
    foreach(entry IN LISTS owners)
      string(FIND "${entry}" "${PROJECT_SOURCE_DIR}/" in_source)
      string(FIND "${entry}" "${PROJECT_BINARY_DIR}/" in_build)
      if(NOT in_source EQUAL -1 OR NOT in_build EQUAL -1)
        string(REPLACE "|" ": " entry "${entry}")
        string(APPEND faults "\n  ${entry}")
      endif()
    endforeach()
  endwhile()
  if(faults)
    message(FATAL_ERROR "These definitions hold a path of the checkout, which keeps the compiler cache from "
                        "serving another checkout; hand the path over with quorrin_test_folders "
                        "(cmake/QuorrinLibrary.cmake) and read it as TestFolders::<name> (cmake/TestFolders.h):"
                        "${faults}")
  endif()
endfunction()

# The headers that nearly every unit includes, by measure: the standard
# library's, the toolkit's (wx) for the libraries that build with it, and
# GoogleTest's in the test programs. They make up most of what a unit reads
# and are compiled once for each group of targets whose compile flags agree,
# which share that group's precompiled header (REUSE_FROM): the libraries
# below the toolkit (standard); xml and mathlayout, which build with the
# toolkit's definitions but hardly include its headers (base); the libraries
# from document up, which build with all of the toolkit's flags (toolkit); and
# the test programs of each. GCC refuses a precompiled header made with other
# definitions, which -Werror=invalid-pch turns into a failed build instead of
# a slow one. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON with QUORRIN_BATCHES=OFF
# compiles every source alone without them, which shows a source that misses
# an include the precompiled header or a source before it in its batch gave
# it.
set(QUORRIN_PRECOMPILED_STANDARD
    <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <functional> <limits>
    <map> <memory> <numbers> <optional> <ostream> <set> <sstream> <string> <string_view> <tuple>
    <unordered_map> <unordered_set> <utility> <vector>)
set(QUORRIN_PRECOMPILED_TOOLKIT
    <wx/string.h> <wx/intl.h> <wx/translation.h> <wx/gdicmn.h> <wx/colour.h> <wx/font.h> <wx/image.h>
    <wx/bitmap.h> <wx/pen.h> <wx/brush.h> <wx/event.h> <wx/window.h> <wx/dc.h>)
set(QUORRIN_PRECOMPILED_TESTS <gtest/gtest.h>)
set(QUORRIN_STANDARD_LIBRARIES platform algebra numeric geometry)
set(QUORRIN_BASE_LIBRARIES xml mathlayout)

# quorrin_precompile(<target> [TESTS_OF <library>])
#
# Gives the library, or the test program of the library, the precompiled
# header of its group. The first library of a group makes the group's header;
# the test programs' is made by a unit of its own that has their flags, so
# that building one test program never waits for another.
function(quorrin_precompile target)
  cmake_parse_arguments(ARG "" "TESTS_OF" "" ${ARGN})
  set(library ${target})
  if(ARG_TESTS_OF)
    set(library ${ARG_TESTS_OF})
  endif()
  if(library IN_LIST QUORRIN_STANDARD_LIBRARIES)
    set(group standard)
    set(headers ${QUORRIN_PRECOMPILED_STANDARD})
  elseif(library IN_LIST QUORRIN_BASE_LIBRARIES)
    set(group base)
    set(headers ${QUORRIN_PRECOMPILED_STANDARD})
  else()
    set(group toolkit)
    set(headers ${QUORRIN_PRECOMPILED_STANDARD} ${QUORRIN_PRECOMPILED_TOOLKIT})
  endif()
  if(ARG_TESTS_OF)
    string(APPEND group _tests)
    list(APPEND headers ${QUORRIN_PRECOMPILED_TESTS})
  endif()
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Werror=invalid-pch>)
  get_property(maker GLOBAL PROPERTY QUORRIN_PRECOMPILED_${group})
  if(NOT maker AND ARG_TESTS_OF)
    set(maker quorrin_precompiled_${group})
    set(unit "${PROJECT_BINARY_DIR}/precompiled/${group}.cpp")
    file(GENERATE OUTPUT "${unit}"
         CONTENT "// The unit that makes the precompiled header the ${group} programs share.\n")
    add_library(${maker} OBJECT "${unit}")
    target_link_libraries(${maker} PRIVATE ${library} GTest::gtest)
    target_compile_options(${maker} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Werror=invalid-pch>)
    target_precompile_headers(${maker} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY QUORRIN_PRECOMPILED_${group} ${maker})
  endif()
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY QUORRIN_PRECOMPILED_${group} ${target})
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/CompileInBatches.cmake")
