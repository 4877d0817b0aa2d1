// Importing a figure of the figure database into the drawing: the paste
// scaled to nine tenths of the canvas and centred as one undo step, the
// name a never-saved drawing takes, and the load dialog answered from
// inside its loop over a gallery of the test's own.
#include <gtest/gtest.h>

#include "cmake/TestFolders.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/undo/tqDocUndo.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "fileformat/tqDocIO.h"
#include "render/transform/tqZoom.h"
#include "repository/dialogs/tqLoadFigureFromDBDialog.h"
#include "repository/store/FigureGallerySchema.h"
#include "repository/store/tqLocalFigureRepository.h"
#include "repository/tests/store/StoredGalleryFigure.h"
#include "repository/tqRepositoryRecords.h"
#include "dialogs/tests/ModalDriver.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "widgets/ProgramFolder.h"
#include "repository/tests/OtherProgram.h"
#include "repository/tests/store/UserGalleryScope.h"

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/dataobj.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{
class FigureDatabaseCommands : public CommandFixture
{
protected:
    void SetUp() override
    {
        OpenDocument();
        ClearFigureClipboard();
    }
    void TearDown() override
    {
        ClearFigureClipboard();
        gallery.reset();
        tqLoadFigureFromDBDialog::ResetProcessState();
    }

    static void ClearFigureClipboard()
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }

    tqItemPtr PointAtPixel(const wxPoint& pixel)
    {
        const s_point model = view->GetZoom()->DevicePixelToModel(pixel);
        const tqItemPtr point = Point(model.x.Value(), model.y.Value());
        // Without its name the extent of the figure is its points'.
        HideName(Doc(), point);
        return point;
    }

    // The fragment of a square of the side in canvas pixels, with its four
    // sides and its points' names hidden, drawn in the view's document,
    // copied, and taken out again.
    std::vector<uint8_t> SquareFragment(int side)
    {
        std::vector<uint8_t> bytes;
        {
            tqDocUndo step(&Doc(), "Square");
            step.unchanged = false;
            const tqItemPtr a = PointAtPixel({10, 10});
            const tqItemPtr b = PointAtPixel({10 + side, 10});
            const tqItemPtr c = PointAtPixel({10 + side, 10 + side});
            const tqItemPtr d = PointAtPixel({10, 10 + side});
            Segment(a, b);
            Segment(b, c);
            Segment(c, d);
            Segment(d, a);
            Doc().SelectAll();
            EXPECT_TRUE(tqDocIO::WriteClipboardFragment(Doc(), bytes));
        }
        Doc().SelectAll();
        Doc().SelectionChanged();
        EXPECT_TRUE(Send("EDIT_DELETE"));
        Settle([] { return false; });
        EXPECT_EQ(ItemsOfKind<tqItem>().size(), 0u);
        return bytes;
    }

    static void PutOnClipboard(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        auto* data = new wxCustomDataObject(tqDataObjectFactory::MakeXmlDataFormat());
        data->SetData(bytes.size(), bytes.data());
        wxTheClipboard->SetData(data);
        wxTheClipboard->Close();
    }

    // The device extent of the points.
    wxRect PointExtent()
    {
        wxRect extent;
        bool first = true;
        for (const auto& point : ItemsOfKind<tqPoint>())
        {
            const wxPoint pixel = view->GetZoom()->ModelToDevicePixel(point->Position());
            extent = first ? wxRect(pixel, wxSize(1, 1)) : extent.Union(wxRect(pixel, wxSize(1, 1)));
            first = false;
        }
        return extent;
    }

    // The user's gallery in a scratch data folder, holding the figure
    // under "/Shapes/".
    int32_t GalleryWith(const wxString& name, const std::vector<uint8_t>& bytes)
    {
        gallery = std::make_unique<UserGalleryScope>();
        std::filesystem::create_directories(gallery->User().parent_path());
        std::ifstream schemaFile(TestFolders::GallerySchema);
        const std::string schema((std::istreambuf_iterator<char>(schemaFile)), std::istreambuf_iterator<char>());
        std::string error;
        EXPECT_TRUE(CreateFigureGallery(tqLocalFigureRepository::DefaultDatabasePath(), schema, error)) << error;
        return StoreOnlyGalleryFigure(tqLocalFigureRepository::DefaultDatabasePath(), name, bytes);
    }

    // Opens the figure's page in the load dialog and clicks its Import
    // button, from inside the dialog's loop.
    void LoadThroughTheDialog(int32_t id)
    {
        ModalDriver driver({[id](wxDialog& dialog)
                            {
                                auto& load = dynamic_cast<tqLoadFigureFromDBDialog&>(dialog);
                                ASSERT_TRUE(load.ShowFigureDetail(id, 0));
                                Settle([] { return false; }, 5);
                            }},
                           tqLoadFigureFromDBDialog::ID_SELECT);
        driver.Arm();
        ASSERT_TRUE(Send("FILE_LOAD_FIGURE_FROM_DB"));
        EXPECT_TRUE(driver.Found());
        Settle([] { return false; });
    }

    // The import added one step "Import Figure" to the steps before it,
    // and its undo leaves the empty drawing.
    void ExpectOneImportStepUndoneAtOnce(const std::vector<wxString>& before)
    {
        const std::vector<wxString> after = Steps();
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.back(), "Import Figure");
        view->GetDocument()->GetCommandProcessor()->Undo();
        Settle([] { return false; });
        EXPECT_TRUE(ItemsOfKind<tqItem>().empty());
    }

    std::unique_ptr<UserGalleryScope> gallery;
};

TEST_F(FigureDatabaseCommands, AFigureTwiceTheCanvasEndsAtNineTenthsOfItCentredAsOneStep)
{
    const wxSize canvas = view->GetCanvas()->GetClientSize();
    ASSERT_GT(canvas.x, 100);
    PutOnClipboard(SquareFragment(2 * std::max(canvas.x, canvas.y)));
    const std::vector<wxString> before = Steps();

    {
        tqDocUndo step(&Doc(), _("Import Figure"));
        view->ImportFigure();
        step.unchanged = false;
    }
    Settle([] { return false; });

    ASSERT_EQ(ItemsOfKind<tqPoint>().size(), 4u);
    const wxRect extent = PointExtent();
    // The square: its side limited by the canvas's smaller direction.
    const int limit = static_cast<int>(0.9 * std::min(canvas.x, canvas.y));
    EXPECT_NEAR(extent.width, limit, 3);
    EXPECT_NEAR(extent.height, limit, 3);
    EXPECT_NEAR(extent.x + extent.width / 2, canvas.x / 2, 2);
    EXPECT_NEAR(extent.y + extent.height / 2, canvas.y / 2, 2);
    // Only the sides stay selected.
    for (const auto& segment : ItemsOfKind<tqLineSegment>())
        EXPECT_TRUE(segment->IsSelected());
    for (const auto& point : ItemsOfKind<tqPoint>())
        EXPECT_FALSE(point->IsSelected());
    for (const auto& label : ItemsOfKind<tqLabel>())
        EXPECT_FALSE(label->IsSelected());

    // One step; its undo removes the scaled and moved square at once.
    ExpectOneImportStepUndoneAtOnce(before);
}

TEST_F(FigureDatabaseCommands, AFigureSmallerThanTheCanvasIsEnlarged)
{
    const wxSize canvas = view->GetCanvas()->GetClientSize();
    PutOnClipboard(SquareFragment(40));
    view->ImportFigure();
    Settle([] { return false; });
    // The points' marks, which keep their size, are part of the extent
    // that is scaled: the square comes out a little short of the limit.
    const wxRect extent = PointExtent();
    const int limit = static_cast<int>(0.9 * std::min(canvas.x, canvas.y));
    EXPECT_GT(extent.width, limit - 12);
    EXPECT_LE(extent.width, limit);
}

TEST_F(FigureDatabaseCommands, AnEmptyClipboardImportsNothingAndMovesNothing)
{
    const tqItemPtr kept = PointAtPixel({50, 60});
    const s_point where = kept->Position();
    const size_t count = ItemsOfKind<tqItem>().size();
    view->ImportFigure();
    Settle([] { return false; });
    EXPECT_EQ(ItemsOfKind<tqItem>().size(), count);
    EXPECT_EQ(kept->Position().x.Value(), where.x.Value());
    EXPECT_EQ(kept->Position().y.Value(), where.y.Value());
}

// The whole command: the load dialog, answered from inside its loop, puts
// the stored figure on the clipboard; the never-saved drawing takes the
// figure's name without a folder and stays never-saved, so Save asks.
TEST_F(FigureDatabaseCommands, LoadingIntoANeverSavedDrawingNamesItAfterTheFigureAndOneUndoRemovesIt)
{
    const wxSize canvas = view->GetCanvas()->GetClientSize();
    const int32_t id = GalleryWith("Big/square", SquareFragment(2 * std::max(canvas.x, canvas.y)));
    ClearFigureClipboard();
    const std::vector<wxString> before = Steps();

    // The figure's page is opened directly; its Import button is clicked.
    LoadThroughTheDialog(id);

    EXPECT_EQ(ItemsOfKind<tqPoint>().size(), 4u);
    EXPECT_EQ(ItemsOfKind<tqLineSegment>().size(), 4u);
    const wxRect extent = PointExtent();
    EXPECT_NEAR(extent.width, static_cast<int>(0.9 * std::min(canvas.x, canvas.y)), 3);
    EXPECT_EQ(Doc().GetFilename(), "Big_square.qv");
    EXPECT_FALSE(Doc().GetDocumentSaved());
    EXPECT_TRUE(Doc().IsModified());
    ExpectOneImportStepUndoneAtOnce(before);
}

TEST_F(FigureDatabaseCommands, CancellingTheLoadDialogChangesNothing)
{
    GalleryWith("Square", SquareFragment(60));
    const std::vector<wxString> before = Steps();
    ModalDriver driver({}, wxID_CANCEL);
    driver.Arm();
    ASSERT_TRUE(Send("FILE_LOAD_FIGURE_FROM_DB"));
    EXPECT_TRUE(driver.Found());
    EXPECT_TRUE(ItemsOfKind<tqItem>().empty());
    EXPECT_EQ(Steps(), before);
}
// Answers every message box with OK and keeps its text.
class MessageBoxes : public wxModalDialogHook
{
public:
    MessageBoxes() { Register(); }
    ~MessageBoxes() override { Unregister(); }

    std::vector<wxString> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box == nullptr)
            return wxID_NONE;
        shown.push_back(box->GetMessage());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// A figure whose stored drawing cannot be read is no import: the user is
// told, and the drawing, its history and the clipboard stay as they were.
struct UnreadableFigure
{
    const char* what;
    std::vector<uint8_t> bytes;
};

class UnreadableFigureImport : public FigureDatabaseCommands,
                               public ::testing::WithParamInterface<UnreadableFigure>
{
};

TEST_P(UnreadableFigureImport, IsToldAndChangesNeitherTheDrawingNorItsHistoryNorTheClipboard)
{
    const int32_t id = GalleryWith("Broken", GetParam().bytes);
    // Held only by the drawing, so that it goes when the drawing is read
    // anew.
    const tqItemWeakPtr keptItem = PointAtPixel({50, 60});
    const s_point where = keptItem.lock()->Position();
    Doc().SetItemsSelected({keptItem}, true, false);
    Doc().SelectionChanged();
    Doc().Modify(false);
    const std::vector<wxString> before = Steps();
    const size_t count = ItemsOfKind<tqItem>().size();
    const wxString fileName = Doc().GetFilename();
    ForeignClipboardOwner other;
    ASSERT_TRUE(other.Take("the user's own text"));

    MessageBoxes boxes;
    LoadThroughTheDialog(id);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "The figure could not be imported: its stored drawing cannot be read.");
    EXPECT_EQ(ItemsOfKind<tqItem>().size(), count);
    EXPECT_EQ(Steps(), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetFilename(), fileName);
    // The very point, one of the drawing's items, where it was and still
    // selected: the drawing was not read anew.
    const tqItemPtr still = keptItem.lock();
    ASSERT_NE(still, nullptr);
    const auto points = ItemsOfKind<tqPoint>();
    EXPECT_NE(std::find_if(points.begin(), points.end(),
                           [&](const auto& point) { return point.get() == still.get(); }),
              points.end());
    EXPECT_TRUE(still->IsSelected());
    EXPECT_EQ(still->Position().x.Value(), where.x.Value());
    EXPECT_EQ(still->Position().y.Value(), where.y.Value());
    EXPECT_TRUE(other.Owns());
    EXPECT_EQ(other.Losses(), 0);
}

std::vector<uint8_t> RandomBytes()
{
    std::vector<uint8_t> bytes(4096);
    uint32_t state = 12345;
    for (uint8_t& byte : bytes)
    {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return bytes;
}

std::vector<uint8_t> TextBytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFigureImport,
                         ::testing::Values(UnreadableFigure{"RandomBytes", RandomBytes()},
                                           UnreadableFigure{"Text", TextBytes("A square, drawn by hand.")},
                                           UnreadableFigure{"XmlWithoutItems", TextBytes("<other/>")},
                                           UnreadableFigure{"Null", {}}),
                         [](const ::testing::TestParamInfo<UnreadableFigure>& info)
                         { return std::string(info.param.what); });

// The whole command again with another program holding the clipboard: the
// figure comes from the store, and the clipboard is still the other
// program's afterwards.
TEST_F(FigureDatabaseCommands, ImportingLeavesWhatTheUserCopiedOnTheClipboard)
{
    const int32_t id = GalleryWith("Square", SquareFragment(60));
    ForeignClipboardOwner other;
    ASSERT_TRUE(other.Take("the user's own text"));
    LoadThroughTheDialog(id);
    EXPECT_EQ(ItemsOfKind<tqLineSegment>().size(), 4u);
    EXPECT_TRUE(other.Owns());
    EXPECT_EQ(other.Losses(), 0);
}
} // namespace
