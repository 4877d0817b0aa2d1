// Feeds arbitrary bytes, as a configuration file, to the loader of the
// display categories' defaults: every input must leave defaults that draw
// with usable pens, brushes and fonts, without crashing, hanging or
// exhausting memory. Built only by scripts/fuzz-config, which gives it a
// display.

#include "document/DocumentLibrary.h"
#include "document/tests/ConfigurationInput.h"

#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
// A failed assertion of the toolkit outside its configuration parser means
// the loader used the toolkit wrongly: stop there rather than show the
// toolkit's dialog and wait for a click that never comes.
void AbortOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                      const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
                 function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeDocumentLibrary();
    wxApp::SetInstance(new wxApp());
    if (!wxInitialize())
        std::abort();
    wxSetAssertHandler(AbortOnAssertion);
    // Messages go to standard error, not to a dialog at exit.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!LoadsUsableDefaults(data, size))
        std::abort();
    return 0;
}
