# quorrin_library(<folder> [DEPENDS <libraries>...])
#
# Every top-level folder is one static library built from the sources under it
# (tests excluded). Its tests live in <folder>/tests and form one GoogleTest
# program, <folder>_tests, registered with CTest. Includes are rooted at the
# project folder, so a reader sees which layer a dependency comes from.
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
      target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
                           PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
    endif()
  endif()
endfunction()
