#pragma once

// Starts a library and the toolkit under it once, for the benchmarks of
// documents and their drawing: the file format library unless another is
// named.

#include "fileformat/FileFormatLibrary.h"

#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>

inline void StartToolkit(void (*initializeLibrary)() = InitializeFileFormatLibrary)
{
    static const bool started = [initializeLibrary]
    {
        initializeLibrary();
        wxApp::SetInstance(new wxApp());
        return wxInitialize();
    }();
    if (!started)
        std::abort();
}
