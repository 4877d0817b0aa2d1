#pragma once

// Prepares the rendering library and the document and formula layout
// libraries below it. Programs call it once at start-up; later calls, also
// from other threads, wait for the first and change nothing.
void InitializeRenderLibrary();
