#pragma once

// Prepares the document file format and the libraries below it (the XML
// layers, the formula layouts with their MathML readers, the document).
// Programs call it once at start-up; later calls, also from other threads,
// wait for the first and change nothing.
void InitializeFileFormatLibrary();
