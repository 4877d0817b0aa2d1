#pragma once

// Prepares the algebra engine: registers every expression node class with the
// node factory, so that blobs read back. Programs call it, or the
// initialisation of a library above, once at start-up; later calls, also from
// other threads, wait for the first and change nothing.
void InitializeAlgebraLibrary();
