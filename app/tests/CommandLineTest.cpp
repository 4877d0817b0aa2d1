#include "app/tqApp.h"

#include "fileformat/DocXmlSwitches.h"
#include "view/core/tqDrawView.h"
#include "widgets/ProgramFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgout.h>
#include <wx/wfstream.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// One command line and what it leaves behind. The program folder is a
// scratch folder, and the test starts in another one; "res.zip" lies in the
// folders named.
struct CommandLineCase
{
    const char* name;
    std::vector<std::string> arguments;
    bool archiveInProgramFolder;
    bool archiveInStartingFolder;
    // Expected.
    bool parsed;
    bool staysInStartingFolder;
    bool fromArchive;
    int port;
    std::vector<std::string> files; // relative to the starting folder
    int scaleByDefault;
    bool force, xml, convert, test;
};

void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLine : public testing::TestWithParam<CommandLineCase>
{
protected:
    void SetUp() override
    {
        delete wxMessageOutput::Set(new wxMessageOutputStderr);
        originalDirectory = wxGetCwd();
        programFolder = MakeFolder();
        startingFolder = MakeFolder();
        wxSetWorkingDirectory(startingFolder);
    }

    void TearDown() override
    {
        wxSetWorkingDirectory(originalDirectory);
        wxFileName::Rmdir(programFolder, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Rmdir(startingFolder, wxPATH_RMDIR_RECURSIVE);
        g_programFolder.clear();
        g_useCurrentDirectory = false;
        g_scaleByDefault = 1;
        tqDrawView::SetZoomByDefault(true);
        SetForceDisplayProperties(false);
        SetXmlSaving(false);
        SetConvertOnLoad(false);
    }

    static wxString MakeFolder()
    {
        wxString folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/cmdline");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
        return wxFileName::DirName(folder).GetFullPath(); // ends with "/"
    }

    static void PlaceArchive(const wxString& folder)
    {
        wxFileOutputStream(folder + "res.zip").Write("PK", 2);
    }

    wxString originalDirectory;
    wxString programFolder;
    wxString startingFolder;
};

TEST_P(CommandLine, SetsTheFlagsAndFolders)
{
    const CommandLineCase& c = GetParam();
    if (c.archiveInProgramFolder)
        PlaceArchive(programFolder);
    if (c.archiveInStartingFolder)
        PlaceArchive(startingFolder);

    tqApp app;
    g_programFolder = programFolder;
    std::vector<std::wstring> texts{L"quorrin"};
    for (const std::string& argument : c.arguments)
        texts.push_back(wxString(argument).ToStdWstring());
    std::vector<wchar_t*> argv;
    for (std::wstring& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    app.argc = static_cast<int>(texts.size());
    app.argv.Init(app.argc, argv.data());

    EXPECT_EQ(app.ParseCommandLine(), c.parsed);

    EXPECT_EQ(wxFileName::DirName(wxGetCwd()).GetFullPath(), c.staysInStartingFolder ? startingFolder : programFolder);
    EXPECT_EQ(app.m_resourcesFromArchive, c.fromArchive);
    EXPECT_EQ(app.m_port, c.port);
    std::vector<wxString> expectedFiles;
    for (const std::string& file : c.files)
        expectedFiles.push_back(wxFileName(startingFolder + file).GetFullPath());
    EXPECT_EQ(app.m_filesToOpen, expectedFiles);
    EXPECT_EQ(g_scaleByDefault, c.scaleByDefault);
    // With neither Alt nor Control held the views choose by the switch.
    EXPECT_EQ(tqDrawView::ZoomChoice(), c.scaleByDefault != 0) << "the views scale the geometry by default";
    EXPECT_EQ(IsForceDisplayProperties(), c.force);
    EXPECT_EQ(app.m_xmlEnabled, c.xml);
    EXPECT_EQ(IsXmlSaving(), c.xml);
    EXPECT_EQ(app.m_convertOnLoad, c.convert);
    EXPECT_EQ(IsConvertOnLoad(), c.convert);
    EXPECT_EQ(app.m_testMenu, c.test);
}

// name, arguments, archive beside the program, archive where started;
// parsed, stays where started, from archive, port, files, scale, force, xml, convert, test
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        CommandLineCase{"Bare", {}, true, false, true, false, true, -1, {}, 1, false, false, false, false},
        CommandLineCase{"NoArchive", {}, false, true, true, false, false, -1, {}, 1, false, false, false, false},
        CommandLineCase{"ResFolder", {"-r"}, true, false, true, false, false, -1, {}, 1, false, false, false, false},
        CommandLineCase{"Port", {"--PortNumber=4242"}, true, false, true, false, true, 4242, {}, 1, false, false,
                        false, false},
        // The option's short name takes its value after a blank.
        CommandLineCase{"PortByItsShortName", {"-port", "4243"}, true, false, true, false, true, 4243, {}, 1, false,
                        false, false, false},
        // The short name is no long one: "--port" is refused as unknown.
        CommandLineCase{"PortAsALongName", {"--port", "4243"}, true, false, false, true, true, -1, {}, 1, false,
                        false, false, false},
        CommandLineCase{"PortOfLetters", {"--PortNumber=abc"}, true, false, true, false, true, -1, {}, 1, false,
                        false, false, false},
        CommandLineCase{"PortWithTrailingLetters", {"--PortNumber=80ab"}, true, false, true, false, true, -1, {},
                        1, false, false, false, false},
        CommandLineCase{"PortOverflowing", {"--PortNumber=99999999999999999999"}, true, false, true, false, true,
                        -1, {}, 1, false, false, false, false},
        // With cwd the archive is looked for where the user started.
        CommandLineCase{"CurrentDirectory", {"-q"}, false, true, true, true, true, -1, {}, 1, false, false, false,
                        false},
        CommandLineCase{"CurrentDirectoryWithoutArchive", {"-q"}, true, false, true, true, false, -1, {}, 1, false,
                        false, false, false},
        CommandLineCase{"TwoFiles", {"b.qv", "sub/a.qv"}, true, false, true, false, true, -1, {"b.qv", "sub/a.qv"},
                        1, false, false, false, false},
        CommandLineCase{"FilesWithCurrentDirectory", {"-q", "a.qv"}, false, false, true, true, false, -1, {"a.qv"},
                        1, false, false, false, false},
        CommandLineCase{"Zoom", {"-z"}, true, false, true, false, true, -1, {}, 0, false, false, false, false},
        CommandLineCase{"FormatSwitches", {"-f", "-x", "-c", "-t", "-s"}, true, false, true, false, true, -1, {}, 1,
                        true, true, true, true},
        // A rejected line keeps the constructor's values and the directory.
        CommandLineCase{"Rejected", {"--nonsense", "-z", "a.qv"}, true, false, false, true, true, -1, {}, 1, false,
                        false, false, false},
        CommandLineCase{"Help", {"-h"}, true, false, false, true, true, -1, {}, 1, false, false, false, false}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });
} // namespace
