// quorrin-cppgen OUT.cpp DESCRIPTION.xml...
//
// Writes the C++ test program of the test descriptions, taken in ascending
// order of their paths, into OUT.cpp. Exits 0 when it was written, 1 when it
// could not be, and 2 on a usage error or a missing description.

#include "platform/ProgramVersion.h"
#include "testtools/TestToolsLibrary.h"
#include "testtools/cppgen/tqTestCPP.h"

#include <cstdio>
#include <vector>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: quorrin-cppgen OUT.cpp DESCRIPTION.xml...\n");
        return 2;
    }
    std::vector<wxString> descriptions;
    for (int i = 2; i < argc; ++i)
    {
        descriptions.push_back(wxString::FromUTF8(argv[i]));
        if (!wxFileName::FileExists(descriptions.back()))
        {
            std::fprintf(stderr, "quorrin-cppgen: no description %s\n", argv[i]);
            return 2;
        }
    }
    // The reader needs the base toolkit and the libraries, never a display.
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    wxAppConsole::GetInstance()->SetAppName(ApplicationName);
    InitializeTestToolsLibrary();
    return tqTestCPP::Generate(wxString::FromUTF8(argv[1]), descriptions) ? 0 : 1;
}
