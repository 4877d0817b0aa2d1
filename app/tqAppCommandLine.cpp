#include "app/tqApp.h"

#include "fileformat/DocXmlSwitches.h"
#include "view/core/tqDrawView.h"
#include "widgets/ProgramFolder.h"

#include <climits>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

tqApp::tqApp()
{
    g_programFolder.clear();
}

void tqApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.AddSwitch("c", "convert", "Convert .qv to .xml on load");
    parser.AddSwitch("r", "res", "Load resources from res folder");
    parser.AddSwitch("s", "skipsplash", "Skip splash screen");
    parser.AddSwitch("t", "test", "Enable test menu");
    parser.AddSwitch("x", "xml", "Enable XML load/save");
    parser.AddSwitch("z", "zoom", "Zoom by default");
    parser.AddSwitch("q", "cwd", "Use current dir as cwd");
    parser.AddSwitch("f", "force", "Force display properties");
    parser.AddOption("port", _("PortNumber"), _("Port Number used to communicate via Socket"));
    parser.AddParam("file(s)", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    parser.AddSwitch("h", "help", "Show this help", wxCMD_LINE_OPTION_HELP);
}

bool tqApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    // The files are named relative to where the user started the program,
    // so they are made absolute before the working directory moves.
    const wxString startingDirectory = wxGetCwd();
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
    {
        wxFileName file(parser.GetParam(i));
        file.MakeAbsolute(startingDirectory);
        m_filesToOpen.push_back(file.GetFullPath());
    }

    g_useCurrentDirectory = parser.Found("q");
    if (!g_useCurrentDirectory)
        wxSetWorkingDirectory(GetProgramFolder());
    m_convertOnLoad = parser.Found("c");
    m_skipSplash = parser.Found("s");
    m_testMenu = parser.Found("t");
    m_resourcesFromArchive = wxFileExists(GetProgramFolder() + "res.zip") && !parser.Found("r");
    m_xmlEnabled = parser.Found("x");
    if (parser.Found("z"))
    {
        g_scaleByDefault = 0;
        // The views' choice without Alt or Control: zoom the view instead
        // of scaling the geometry.
        tqDrawView::SetZoomByDefault(false);
    }
    SetForceDisplayProperties(parser.Found("f"));
    SetXmlSaving(m_xmlEnabled);
    SetConvertOnLoad(m_convertOnLoad);

    m_port = -1;
    wxString portText;
    long port = 0;
    if (parser.Found("port", &portText) && portText.ToLong(&port, 10) && port >= INT_MIN && port <= INT_MAX)
        m_port = static_cast<int>(port);
    return true;
}
