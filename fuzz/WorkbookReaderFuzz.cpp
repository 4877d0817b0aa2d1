// Feeds arbitrary bytes, as a workbook archive, to the reader that lists its
// entries and reads each into a member document: every input must be
// refused or read soundly without crashing, hanging, exhausting memory or
// writing outside its private temporary folder. Built only by
// scripts/fuzz-workbook-reader, which gives it a display.

#include "fileformat/FileFormatLibrary.h"
#include "fileformat/tests/WorkbookInput.h"

#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
// A failed assertion of the toolkit means the reader used it wrongly: stop
// there rather than show the toolkit's dialog and wait for a click that
// never comes.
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
    InitializeFileFormatLibrary();
    wxApp::SetInstance(new wxApp());
    if (!wxInitialize())
        std::abort();
    wxSetAssertHandler(AbortOnAssertion);
    delete wxLog::SetActiveTarget(new wxLogStderr());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ReadsWorkbookSoundly(data, size))
        std::abort();
    return 0;
}
