#pragma once

// Prepares the numeric library and the algebra engine below it: installs the
// engine's numeric services (root finding for pending solves) and the numeric
// derivative of pending derivatives. Programs call it, or the initialisation
// of a library above, once at start-up; later calls, also from other threads,
// wait for the first and change nothing.
void InitializeNumericLibrary();
