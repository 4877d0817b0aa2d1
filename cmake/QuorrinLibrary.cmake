# quorrin_library(<folder> [DEPENDS <libraries>...])
#
# Every top-level folder is one static library built from the sources under it
# (tests excluded). Its tests live in <folder>/tests and form one GoogleTest
# program, <folder>_tests, registered with CTest as one test. Includes are rooted at the
# project folder, so a reader sees which layer a dependency comes from.
#
# quorrin_link_whole(<executable> <libraries>...)
#
# Links an executable with our libraries whole: node classes and value kinds
# register themselves with their factories from static objects in their own
# source files, and a plain static link would drop a file that nothing else
# references, together with its registration. Archives loaded whole before
# the normal link line leave nothing for the later mentions to pull in.
function(quorrin_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  set(pending ${ARGN})
  set(seen "")
  set(archives "")
  while(pending)
    list(POP_FRONT pending library)
    if(NOT TARGET ${library} OR library IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${library})
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives "$<TARGET_FILE:${library}>")
    endif()
    get_target_property(used ${library} INTERFACE_LINK_LIBRARIES)
    if(used)
      list(APPEND pending ${used})
    endif()
  endwhile()
  if(archives)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  endif()
endfunction()

function(quorrin_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PUBLIC_LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_PUBLIC_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_PUBLIC_LINK})
  endif()

  if(QUORRIN_TESTS)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      quorrin_link_whole(${name}_tests ${name})
      target_link_libraries(${name}_tests PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
      # One CTest entry per program: starting a sanitized process per case
      # would cost more than the cases themselves. GoogleTest names every
      # failing case in the output.
      add_test(NAME ${name}_tests COMMAND ${name}_tests --gtest_brief=1)
      set_tests_properties(${name}_tests PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
    endif()
  endif()
endfunction()
