#pragma once

// Prepares the repository library and the libraries below it (the clipboard
// formats of export). Programs call it once at start-up; later calls, also
// from other threads, wait for the first and change nothing.
void InitializeRepositoryLibrary();
