#pragma once

// Prepares the links library and those below it (the export library's code
// generators print the expressions the server answers with), and starts
// watching for modal dialogs, during which the server changes no document. Programs call
// it once at start-up; later calls, also from other threads, wait for the
// first and change nothing.
void InitializeLinksLibrary();
