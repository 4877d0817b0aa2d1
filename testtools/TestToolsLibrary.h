#pragma once

// Initialises the libraries the test tools build on: the runner opens and
// saves documents through the document format.
void InitializeTestToolsLibrary();
