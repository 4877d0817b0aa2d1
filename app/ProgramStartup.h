#pragma once

// The program's start-up: initialises every library, which installs the
// services the lower libraries reach upward (numeric services and the numeric
// derivative, the curve implicitizer, the geometry expression kinds, the
// layout factory and the code generators). main calls it first; calling it
// again changes nothing.
void InitializeProgram();
