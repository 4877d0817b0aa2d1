#pragma once

// Prepares the document library and the geometry engine below it. Programs
// call it once at start-up; later calls, also from other threads, wait for
// the first and change nothing. The toolkit itself is initialised by the
// program (or a test's environment), not here.
void InitializeDocumentLibrary();
