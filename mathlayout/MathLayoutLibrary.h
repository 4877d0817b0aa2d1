#pragma once

// Prepares the formula layout library and the algebra engine below it:
// installs the engine's layout factory (InstallFormulaLayoutFactory). Programs
// call it once at start-up; later calls, also from other threads, wait for the
// first and change nothing.
void InitializeMathLayoutLibrary();
