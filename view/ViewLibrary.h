#pragma once

// Prepares the view library and the libraries below it, and installs the
// view's hooks into them. Programs call it once at start-up; later calls,
// also from other threads, wait for the first and change nothing.
void InitializeViewLibrary();
