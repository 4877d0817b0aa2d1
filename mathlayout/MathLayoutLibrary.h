#pragma once

// Prepares the formula layout library and the libraries below it: the XML
// library (its parser reads MathML texts), the geometry library (whose vectors
// and points MathML texts may hold, with the algebra engine under it), and
// installs the engine's layout factory (InstallFormulaLayoutFactory).
// Programs call it once at start-up; later calls, also from other threads,
// wait for the first and change nothing.
void InitializeMathLayoutLibrary();
