// Where the dialogs that write the user's files start, as the user meets
// them in the main window (the program's working folder is its own): Save
// As, the image, EPS and SVG exports by their mnemonics, and Print to File,
// which writes where GTK's print dialog proposes. They start in the
// drawing's folder, else in the user's documents folder, else in the home
// folder. The home folder and the XDG folder list are the test's own.

#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "export/tests/Consumers.h"
#include "render/transform/tqZoom.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "app/tests/PrintWindows.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
// HOME and XDG_CONFIG_HOME point into the test's folder for its length;
// the user's folder list names "Papers" as the documents folder when asked.
class UserFolders
{
public:
    UserFolders(const consumers::Folder& folder, bool documentsFolder)
        : home(folder.File("home")), hadHome(wxGetEnv("HOME", &previousHome)),
          hadConfig(wxGetEnv("XDG_CONFIG_HOME", &previousConfig))
    {
        wxMkdir(home);
        wxMkdir(home + "/.config");
        if (documentsFolder)
        {
            wxMkdir(home + "/Papers");
            folder.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        }
        wxSetEnv("HOME", home);
        wxSetEnv("XDG_CONFIG_HOME", home + "/.config");
    }
    ~UserFolders()
    {
        Restore("HOME", hadHome, previousHome);
        Restore("XDG_CONFIG_HOME", hadConfig, previousConfig);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    const std::string home;

private:
    static void Restore(const char* name, bool had, const wxString& value)
    {
        if (had)
            wxSetEnv(name, value);
        else
            wxUnsetEnv(name);
    }

    wxString previousHome;
    bool hadHome;
    wxString previousConfig;
    bool hadConfig;
};

enum class Drawing
{
    Unsaved,
    UnsavedWithoutDocumentsFolder,
    Saved
};

struct FolderCase
{
    const char* name;
    char menu;
    const char* keys;
    Drawing drawing;
};

class DialogFolder : public NewDocumentFrame, public testing::WithParamInterface<FolderCase>
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        folders = std::make_unique<UserFolders>(folder, GetParam().drawing == Drawing::Unsaved);
        const wxSize size = view->GetCanvasClientSize();
        const wxPoint middle(size.x / 2, size.y / 2);
        const tqItemPtr a =
            document->AddPoint(view->GetZoom()->DevicePixelToModel(middle + wxPoint(-60, 0)), ZRReal(0)).lock();
        const tqItemPtr b =
            document->AddPoint(view->GetZoom()->DevicePixelToModel(middle + wxPoint(60, 0)), ZRReal(0)).lock();
        ASSERT_TRUE(document->AddLineSegment(a, b).lock());
        if (GetParam().drawing == Drawing::Saved)
        {
            wxMkdir(folder.File("work"));
            ASSERT_TRUE(document->OnSaveDocument(folder.File("work/figure.qv")));
        }
        view->PaintNow();
        Settle();
    }
    void TearDown() override
    {
        NewDocumentFrame::TearDown();
        folders.reset();
    }

    std::string Expected() const
    {
        switch (GetParam().drawing)
        {
        case Drawing::Saved: return folder.File("work");
        case Drawing::Unsaved: return folders->home + "/Papers";
        default: return folders->home;
        }
    }

    consumers::Folder folder;
    std::unique_ptr<UserFolders> folders;
};
} // namespace

TEST_P(DialogFolder, TheSaveDialogStartsWhereTheDrawingsFilesGo)
{
    FileChooserAnswer files(std::vector<FileAnswer>{{""}});
    MessageBoxRecorder boxes;
    ChooseByMnemonics(GetParam().menu, GetParam().keys);
    Settle([&] { return files.Shown() > 0; }, 300);
    ASSERT_EQ(files.Shown(), 1);
    EXPECT_EQ(files.shown[0].directory, wxString(Expected()));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFolder,
    testing::Values(FolderCase{"save_as_unsaved", 'f', "a", Drawing::Unsaved},
                    FolderCase{"save_as_unsaved_without_documents", 'f', "a", Drawing::UnsavedWithoutDocumentsFolder},
                    FolderCase{"save_as_saved", 'f', "a", Drawing::Saved},
                    FolderCase{"image_unsaved", 'f', "ei", Drawing::Unsaved},
                    FolderCase{"image_saved", 'f', "ei", Drawing::Saved},
                    FolderCase{"eps_saved", 'f', "ee", Drawing::Saved},
                    FolderCase{"svg_without_documents", 'f', "es", Drawing::UnsavedWithoutDocumentsFolder}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
// GTK's print dialog answered with OK once a printer is selected.
class PrintOk : public PrintDialogAnswer
{
protected:
    bool Answer(void* dialog) override
    {
        PressPrint(dialog);
        return true;
    }
};

class PrintToFileFolder : public DialogFolder
{
};
} // namespace

TEST_P(PrintToFileFolder, PrintToFileWritesWhereTheDrawingsFilesGo)
{
    document->GetPageSetup().GetPrintData().SetPrinterName("Print to File");
    const wxString written = wxString(Expected()) + "/output.pdf";
    const wxString beside = wxGetCwd() + "/output.pdf";
    const bool besideBefore = wxFileExists(beside);
    {
        PrintOk answer;
        ChooseByMnemonics('f', "p");
        Settle([&] { return answer.answered; }, 600);
        ASSERT_TRUE(answer.answered);
        Settle([&] { return wxFileExists(written) || (!besideBefore && wxFileExists(beside)); }, 600);
    }
    if (!besideBefore && wxFileExists(beside))
    {
        wxRemoveFile(beside);
        ADD_FAILURE() << "Print to File wrote into the working folder";
    }
    EXPECT_TRUE(wxFileExists(written)) << written;
}

INSTANTIATE_TEST_SUITE_P(Drawings, PrintToFileFolder,
                         testing::Values(FolderCase{"saved", 'f', "p", Drawing::Saved},
                                         FolderCase{"unsaved_without_documents", 'f', "p",
                                                    Drawing::UnsavedWithoutDocumentsFolder}),
                         [](const auto& info) { return std::string(info.param.name); });
