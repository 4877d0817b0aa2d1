#pragma once

// Initialises the libraries the plots build on and installs the factory that
// makes the windows of the document's plot boxes; called at start-up, once,
// from any thread.
void InitializePlotsLibrary();
