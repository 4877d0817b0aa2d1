#pragma once

// Starts a library and the toolkit under it once, for the benchmarks of
// documents and their drawing: the file format library unless another is
// named.

#include "fileformat/FileFormatLibrary.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

inline void StartToolkit(void (*initializeLibrary)() = InitializeFileFormatLibrary)
{
    static const bool started = [initializeLibrary]
    {
        // Documents the benchmarks open go to the desktop's list of recent
        // files, which the toolkit reads again after each addition: a
        // private, empty list keeps the user's own out of it and keeps its
        // growth out of the timings.
        static char folder[] = "/tmp/quorrin-bench-XXXXXX";
        if (::mkdtemp(folder) != nullptr)
        {
            ::setenv("XDG_DATA_HOME", folder, 1);
            std::atexit([] { std::filesystem::remove_all(folder); });
        }
        initializeLibrary();
        wxApp::SetInstance(new wxApp());
        return wxInitialize();
    }();
    if (!started)
        std::abort();
}
