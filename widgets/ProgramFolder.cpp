#include "widgets/ProgramFolder.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString g_programFolder;
bool g_useCurrentDirectory = false;
int g_scaleByDefault = 1;

wxString GetProgramFolder()
{
    if (g_useCurrentDirectory)
        return wxString();
    if (g_programFolder.empty())
    {
        const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
        g_programFolder = program.GetPath(wxPATH_GET_VOLUME) + "/";
    }
    return g_programFolder;
}
