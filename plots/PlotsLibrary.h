#pragma once

// Initialises the libraries the plots build on; called at start-up, once,
// from any thread.
void InitializePlotsLibrary();
