# A test tree for CheckTestTimeouts.cmake: one entry without a time limit,
# one with a limit over ten minutes and one within it.
add_test(untimed "/bin/true")
add_test(too_long "/bin/true")
set_tests_properties(too_long PROPERTIES TIMEOUT 601)
add_test(timed "/bin/true")
set_tests_properties(timed PROPERTIES TIMEOUT 30)
