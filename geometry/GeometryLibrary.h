#pragma once

// Prepares the geometry library and the numeric and algebra libraries below
// it: installs the engine's curve implicitizer and makes exact vectors and
// points known to expression holders. Programs call it once at start-up;
// later calls, also from other threads, wait for the first and change nothing.
void InitializeGeometryLibrary();
