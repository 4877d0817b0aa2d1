#pragma once

// The toolkit as the fuzz targets of its GUI classes start it: once, with a
// failed assertion of the toolkit ending the run (it means the reader used
// the toolkit wrongly; its dialog would wait for a click that never comes)
// and messages going to standard error, not to a dialog at exit.

#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

inline void AbortOnToolkitAssertion(const wxString& file, int line, const wxString& function,
                                    const wxString& condition, const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
                 function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
    std::abort();
}

inline void StartToolkitForFuzzing()
{
    wxApp::SetInstance(new wxApp());
    if (!wxInitialize())
        std::abort();
    wxSetAssertHandler(AbortOnToolkitAssertion);
    delete wxLog::SetActiveTarget(new wxLogStderr());
}
