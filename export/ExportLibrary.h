#pragma once

// Prepares the export library and the algebra engine below it: registers the
// code generator of every language with the engine (RegisterCodeGenerators).
// Programs call it once at start-up; later calls, also from other threads,
// wait for the first and change nothing.
void InitializeExportLibrary();
