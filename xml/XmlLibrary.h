#pragma once

// Prepares the XML library: starts the XML parser library (Xerces-C) for the
// whole process. Programs call it once at start-up; later calls, also from
// other threads, wait for the first and change nothing.
void InitializeXmlLibrary();
