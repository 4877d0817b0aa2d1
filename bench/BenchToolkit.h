#pragma once

// Starts the file format library and the toolkit under it once, for the
// benchmarks of documents and their drawing.

#include "fileformat/FileFormatLibrary.h"

#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>

inline void StartToolkit()
{
    static const bool started = []
    {
        InitializeFileFormatLibrary();
        wxApp::SetInstance(new wxApp());
        return wxInitialize();
    }();
    if (!started)
        std::abort();
}
