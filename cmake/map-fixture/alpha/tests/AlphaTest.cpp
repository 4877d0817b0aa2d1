// A test beside it.
