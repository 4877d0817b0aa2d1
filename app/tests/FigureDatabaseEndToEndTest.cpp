// The figure database in the main window as the user meets it: File > Load
// Figure from Database by its mnemonics, the load dialog answered with a
// figure of a gallery the test made, the figure seen on the canvas and
// taken away again by Ctrl+Z; File > Save Figure to Database into a store
// that refuses the save, which the user is told of while the drawing keeps
// its name and state.

#include "document/core/tqDoc.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "fileformat/tqDocIO.h"
#include "render/transform/tqZoom.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "repository/dialogs/tqSaveFigureToDBDialog.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/tests/store/StoredGalleryFigure.h"
#include "repository/tqRepositoryRecords.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqFramePage.h"
#include "view/core/tqDrawView.h"
#include "widgets/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <fstream>
#include <iterator>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/NewDocumentFrame.h"
#include "export/tests/Consumers.h"
#include "export/tests/dialogs/ExportDialogDriver.h"
#include "repository/dialogs/ImportBars.h"
#include "repository/dialogs/ImportPanels.h"
#include "repository/tests/OtherProgram.h"

namespace
{
const wxString SaveRefused =
    "Unfortunately, the attempt to save this as a template has failed, we apologize for the inconvenience.";

// Keeps the image where QUORRIN_KEEP_CAPTURES says, to be looked at.
void KeepFigureCapture(const wxImage& image, const char* name)
{
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
        image.SaveFile(wxString(keep) + "/" + name, wxBITMAP_TYPE_PNG);
}

// Runs one statement on the gallery file; false with SQLite's reason.
testing::AssertionResult RunOnGallery(const wxString& path, const std::string& sql)
{
    sqlite3* database = nullptr;
    char* error = nullptr;
    const bool opened = sqlite3_open_v2(path.utf8_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const bool ran = opened && sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    const std::string reason = error != nullptr ? error : (database != nullptr ? sqlite3_errmsg(database) : "");
    sqlite3_free(error);
    sqlite3_close(database);
    if (ran)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << sql << ": " << reason;
}

// A main frame whose user's data folder is a scratch folder: the user's
// gallery there is made, as on first use, from the empty gallery the
// program ships beside itself.
class FigureDatabaseEndToEnd : public NewDocumentFrame
{
protected:
    void SetUp() override
    {
        NewDocumentFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        tqLoadFigureFromDBDialog::ResetProcessState();
        ASSERT_TRUE(wxFileExists(tqLocalFigureRepository::ShippedDatabasePath()))
            << tqLocalFigureRepository::ShippedDatabasePath();
        hadDataFolder = wxGetEnv("XDG_DATA_HOME", &savedDataFolder);
        wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8(folder.Path()));
        ASSERT_TRUE(tqLocalFigureRepository::PrepareDefaultDatabase());
        view->PaintNow();
        Settle();
    }
    void TearDown() override
    {
        if (hadDataFolder)
            wxSetEnv("XDG_DATA_HOME", savedDataFolder);
        else
            wxUnsetEnv("XDG_DATA_HOME");
        tqLoadFigureFromDBDialog::ResetProcessState();
        NewDocumentFrame::TearDown();
    }

    wxString Gallery() const { return tqLocalFigureRepository::DefaultDatabasePath(); }

    // Types the title into the save dialog's title field on the real
    // keyboard.
    static ModalDriver::Step TypeTitle(const wxString& text)
    {
        return [text](wxDialog& dialog)
        {
            auto* title = FindNamed<wxTextCtrl>(dialog, "EXPORT_TITLE_TEXT");
            ASSERT_NE(title, nullptr);
            title->SetFocus();
            Settle();
            wxUIActionSimulator typing;
            typing.Text(text.utf8_str());
            SettleUntil([title, text] { return title->GetValue() == text; }, std::chrono::seconds(10));
        };
    }

    // The text of the drawing's tab in the document notebook.
    wxString TabText()
    {
        auto* book = wxDynamicCast(frame->GetNotebook(), wxAuiNotebook);
        const int index = book != nullptr ? book->GetPageIndex(view->GetPage()) : wxNOT_FOUND;
        return index == wxNOT_FOUND ? wxString("<no tab>") : book->GetPageText(static_cast<size_t>(index));
    }

    // The fragment of a square of the side in canvas pixels with its
    // points' names hidden, as the clipboard's copy writes it; drawn in the
    // drawing and taken out again.
    std::vector<uint8_t> SquareFragment(int side)
    {
        std::vector<uint8_t> bytes;
        {
            tqDocUndo step(document, "Square");
            step.unchanged = false;
            std::vector<tqItemPtr> corners;
            for (const wxPoint& pixel : {wxPoint(10, 10), wxPoint(10 + side, 10), wxPoint(10 + side, 10 + side),
                                         wxPoint(10, 10 + side)})
            {
                corners.push_back(document->AddPoint(view->GetZoom()->DevicePixelToModel(pixel), ZRReal(0)).lock());
                if (const tqItemPtr name = document->FindLabelForPoint(corners.back()).lock())
                {
                    tqDisplayProperties properties = name->GetDisplayProperties();
                    properties.SetVisible(false);
                    name->SetDisplayProperties(properties);
                }
            }
            for (size_t i = 0; i < corners.size(); ++i)
                document->AddLineSegment(corners[i], corners[(i + 1) % corners.size()]);
            document->SelectAll();
            EXPECT_TRUE(tqDocIO::WriteClipboardFragment(*document, bytes));
        }
        // Undone, the step goes from the history with the next one.
        document->GetCommandProcessor()->Undo();
        document->Modify(false);
        Settle();
        EXPECT_TRUE(AllItemsOf<tqItem>(*document).empty());
        return bytes;
    }

    // The figure stored under "/Shapes/"; answers its id.
    int32_t StoreFigure(const wxString& name, const std::vector<uint8_t>& bytes)
    {
        return StoreOnlyGalleryFigure(Gallery(), name, bytes);
    }

    // A triangle about the canvas's middle in the drawing; answers its
    // points.
    std::vector<tqItemPtr> DrawTriangle()
    {
        std::vector<tqItemPtr> corners;
        const wxSize canvas = view->GetCanvasClientSize();
        for (const wxPoint& offset : {wxPoint(-100, 60), wxPoint(100, 60), wxPoint(0, -90)})
            corners.push_back(document
                                  ->AddPoint(view->GetZoom()->DevicePixelToModel(
                                                 wxPoint(canvas.x / 2, canvas.y / 2) + offset),
                                             ZRReal(0))
                                  .lock());
        for (size_t i = 0; i < corners.size(); ++i)
            document->AddLineSegment(corners[i], corners[(i + 1) % corners.size()]);
        return corners;
    }

    consumers::Folder folder;
    bool hadDataFolder = false;
    wxString savedDataFolder;
    wxUIActionSimulator keys;
};

} // namespace

TEST_F(FigureDatabaseEndToEnd, ASquareTwiceTheCanvasLoadsCentredAtNineTenthsWithOnlyItsSidesSelectedAndCtrlZTakesItAway)
{
    const wxSize canvas = view->GetCanvasClientSize();
    const int32_t id = StoreFigure("Big square", SquareFragment(2 * std::max(canvas.x, canvas.y)));
    ASSERT_GT(id, 0);

    {
        // The figure's page opened and its Import button clicked.
        ModalDriver driver({[id](wxDialog& dialog)
                            {
                                auto& load = dynamic_cast<tqLoadFigureFromDBDialog&>(dialog);
                                ASSERT_TRUE(load.ShowFigureDetail(id, 0));
                                Settle();
                            }},
                           tqLoadFigureFromDBDialog::ID_SELECT);
        DriveWhenShown<tqLoadFigureFromDBDialog> drive(driver);
        ChooseByMnemonics('f', "d");
        Settle([&] { return !AllItemsOf<tqLineSegment>(*document).empty(); }, 300);
        EXPECT_EQ(drive.shown, 1);
        EXPECT_TRUE(driver.Ended());
        EXPECT_FALSE(driver.Posted()) << "the Import button's click had to be posted";
    }
    ASSERT_EQ(AllItemsOf<tqLineSegment>(*document).size(), 4u);
    ASSERT_EQ(AllItemsOf<tqPoint>(*document).size(), 4u);
    for (const auto& side : AllItemsOf<tqLineSegment>(*document))
        EXPECT_TRUE(side->IsSelected());
    for (const auto& corner : AllItemsOf<tqPoint>(*document))
        EXPECT_FALSE(corner->IsSelected());
    for (const auto& name : AllItemsOf<tqLabel>(*document))
        EXPECT_FALSE(name->IsSelected());

    // What the user sees: the square's ink spans nine tenths of the
    // canvas's shorter side, about its middle.
    view->PaintNow();
    const wxImage shown = CaptureWindow(view->GetCanvas());
    KeepFigureCapture(shown, "figure-db-imported.png");
    const wxRect ink = DarkBounds(shown);
    const int limit = static_cast<int>(0.9 * std::min(canvas.x, canvas.y));
    // The sides' strokes and the points' marks reach a few pixels beyond
    // the corners.
    EXPECT_NEAR(ink.width, limit, 8);
    EXPECT_NEAR(ink.height, limit, 8);
    EXPECT_NEAR(ink.x + ink.width / 2.0, canvas.x / 2.0, 3);
    EXPECT_NEAR(ink.y + ink.height / 2.0, canvas.y / 2.0, 3);
    // The newest step is the import's (the square's undone step made for
    // the gallery goes with it).
    const wxCommand* newest = document->GetCommandProcessor()->GetCurrentCommand();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetName(), "Import Figure");

    // Ctrl+Z on the real keyboard takes the whole import away. Without a
    // window manager the keys go to the window under the pointer, which
    // the dialog's button left elsewhere.
    PointerDriver(view->GetCanvas()).MoveTo(wxPoint(canvas.x / 2, canvas.y - 20));
    view->GetCanvas()->SetFocus();
    Settle();
    keys.Char('z', wxMOD_CONTROL);
    Settle([&] { return AllItemsOf<tqItem>(*document).empty(); }, 100);
    EXPECT_TRUE(AllItemsOf<tqItem>(*document).empty());
    view->PaintNow();
    const wxImage undone = CaptureWindow(view->GetCanvas());
    KeepFigureCapture(undone, "figure-db-undone.png");
    EXPECT_TRUE(DarkBounds(undone).IsEmpty());
}

namespace
{
// A store that refuses the save, each in its own way.
struct RefusingStore
{
    const char* what;
    std::string damage; // SQL run on the shipped gallery
    // The beginnings of the messages told, in order.
    std::vector<wxString> messages;
    bool dialogShown;
};

class StoreRefusal : public FigureDatabaseEndToEnd, public testing::WithParamInterface<RefusingStore>
{
};
} // namespace

TEST_P(StoreRefusal, EndsTheDialogWithItsMessageAndLeavesTheDrawingsNameAndStateAsBefore)
{
    // A triangle in the drawing, which is modified and was never saved.
    DrawTriangle();
    document->Modify(true);
    view->PaintNow();
    Settle();
    ASSERT_TRUE(RunOnGallery(Gallery(), GetParam().damage));

    const wxString fileName = document->GetFilename();
    const wxString title = document->GetUserReadableName();
    const wxString tab = TabText();
    const bool saved = document->GetDocumentSaved();
    const bool modified = document->IsModified();
    const size_t steps = document->GetCommandProcessor()->GetCommands().GetCount();
    const size_t items = AllItemsOf<tqItem>(*document).size();

    MessageBoxRecorder boxes;
    {
        ModalDriver driver({TypeTitle("Triangle")}, wxID_OK);
        DriveWhenShown<tqSaveFigureToDBDialog> drive(driver);
        ChooseByMnemonics('f', "b");
        Settle([&] { return boxes.shown.size() == GetParam().messages.size(); }, 300);
        // A store that cannot take the figure says so before the dialog
        // shows, so nothing the user types is lost; one that refuses the
        // figure itself is found out only by the save.
        EXPECT_EQ(drive.shown, GetParam().dialogShown ? 1 : 0)
            << "the dialog is shown once at most, and not again after the refusal";
        EXPECT_EQ(driver.Ended(), GetParam().dialogShown);
    }
    ASSERT_EQ(boxes.shown.size(), GetParam().messages.size());
    for (size_t i = 0; i < boxes.shown.size(); ++i)
        EXPECT_TRUE(boxes.shown[i].message.StartsWith(GetParam().messages[i])) << boxes.shown[i].message;

    EXPECT_EQ(document->GetFilename(), fileName);
    EXPECT_EQ(document->GetUserReadableName(), title);
    EXPECT_EQ(TabText(), tab);
    EXPECT_EQ(document->GetDocumentSaved(), saved);
    EXPECT_EQ(document->IsModified(), modified);
    EXPECT_EQ(document->GetCommandProcessor()->GetCommands().GetCount(), steps);
    EXPECT_EQ(AllItemsOf<tqItem>(*document).size(), items);
    for (const tqItemPtr& item : AllItemsOf<tqItem>(*document))
        EXPECT_FALSE(item->IsSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRefusal,
    testing::Values(
        RefusingStore{
            "InsertRefused",
            "CREATE TRIGGER refuse BEFORE INSERT ON figures BEGIN SELECT RAISE(ABORT, 'refused'); END",
            {"failure in addFigureToRepository", SaveRefused},
            true},
        RefusingStore{
            "FigureTableMissing", "DROP TABLE figures", {"The Figure Gallery has been corrupted."}, false}),
    [](const testing::TestParamInfo<RefusingStore>& info) { return std::string(info.param.what); });

// What Save reports as saved is what Load brings back, through the real
// dialogs and keys, while another program takes the clipboard each time
// the program puts something on it, as a clipboard manager does: neither
// the save nor the load may depend on reading back the clipboard.
TEST_F(FigureDatabaseEndToEnd, AFigureSavedComesBackIntoANewDrawingWhileAClipboardManagerRuns)
{
    DrawTriangle();
    view->PaintNow();
    Settle();
    ForeignClipboardOwner clipboardManager(true);
    ASSERT_TRUE(clipboardManager.Ready());
    ASSERT_TRUE(clipboardManager.Take("kept by the clipboard manager"));
    auto installed = []
    {
        std::ifstream file(tqLocalFigureRepository::ShippedDatabasePath().ToStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    const std::string shipped = installed();

    MessageBoxRecorder boxes;
    {
        ModalDriver driver({TypeTitle("Triangle")}, wxID_OK);
        DriveWhenShown<tqSaveFigureToDBDialog> drive(driver);
        ChooseByMnemonics('f', "b");
        Settle([&] { return !boxes.shown.empty(); }, 300);
        EXPECT_EQ(drive.shown, 1);
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].message, "Figure successfully saved to local figure gallery");
    // The installed gallery stays as it shipped.
    EXPECT_EQ(installed(), shipped);

    // Ctrl+N on the real keyboard: a new, empty drawing.
    tqDoc* first = document;
    view->GetCanvas()->SetFocus();
    Settle();
    keys.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(Settle(
        [&]
        {
            auto* current = dynamic_cast<tqDoc*>(manager->GetCurrentDocument());
            return current != nullptr && current != first;
        },
        300));
    // The first drawing asks nothing when the frame closes.
    first->Modify(false);
    document = dynamic_cast<tqDoc*>(manager->GetCurrentDocument());
    view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    view->PaintNow();
    Settle();
    ASSERT_TRUE(AllItemsOf<tqItem>(*document).empty());

    // File > Load Figure from Database: the figure's panel on the first
    // page, clicked, Select, and Import.
    {
        ModalDriver driver({[](wxDialog& dialog)
                            {
                                auto& load = dynamic_cast<tqLoadFigureFromDBDialog&>(dialog);
                                tqLoadFigureFromDBDialog::RepositoryObjectDisplayPanel* panel = nullptr;
                                for (auto* shown : load.GetMainPanel()->CurrentPage())
                                    if (shown->GetRecord()->name == "Triangle")
                                        panel = shown;
                                ASSERT_NE(panel, nullptr);
                                PointerDriver(panel).Click(
                                    wxPoint(panel->GetClientSize().x / 2, panel->GetClientSize().y - 8));
                                Settle();
                                ASSERT_EQ(load.GetSelectedPanel(), panel);
                                ClickInMiddle(load.GetBottomPanel()->selectButton);
                                Settle([&] { return load.GetMainPanel()->CurrentPage().size() == 1; }, 100);
                            }},
                           tqLoadFigureFromDBDialog::ID_SELECT);
        DriveWhenShown<tqLoadFigureFromDBDialog> drive(driver);
        ChooseByMnemonics('f', "d");
        Settle([&] { return !AllItemsOf<tqLineSegment>(*document).empty(); }, 300);
        EXPECT_EQ(drive.shown, 1);
    }
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 3u);
    EXPECT_EQ(AllItemsOf<tqLineSegment>(*document).size(), 3u);
    EXPECT_EQ(boxes.shown.size(), 1u) << boxes.shown.back().message;
    const wxCommand* newest = document->GetCommandProcessor()->GetCurrentCommand();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetName(), "Import Figure");
    // The manager kept the clipboard throughout the load.
    EXPECT_TRUE(clipboardManager.Owns());
    view->PaintNow();
    EXPECT_FALSE(DarkBounds(CaptureWindow(view->GetCanvas())).IsEmpty());
}
