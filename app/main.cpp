#include "app/ProgramStartup.h"
#include "fileformat/tqDocIO.h"
#include "platform/ProgramVersion.h"

#include <cstdio>
#include <wx/string.h>

// Entry point of the program. The graphical application shell is not built
// yet, so the program initialises the engines, says who it is and what it
// cannot do so far.
int main()
{
    InitializeProgram();

    const wxString name(ApplicationName);
    const wxString version(
        tqDocIO::FormatVersion(ApplicationVersion.major, ApplicationVersion.minor, ApplicationVersion.build));
    std::printf("%s %s\n", name.utf8_str().data(), version.utf8_str().data());
    std::printf("The graphical program is not built yet: this build holds the engines only.\n");
    return 0;
}
