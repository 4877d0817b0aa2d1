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

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/dataobj.h>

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
        g_programFolder = savedProgramFolder;
        std::filesystem::remove_all(folder);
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

    // A gallery in a scratch folder that the program takes for its own,
    // holding the figure under "/Shapes/".
    int32_t GalleryWith(const wxString& name, const std::vector<uint8_t>& bytes)
    {
        folder = std::filesystem::temp_directory_path() / ("quorrin-figure-db-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        savedProgramFolder = g_programFolder;
        g_programFolder = wxString::FromUTF8(folder.string()) + "/";
        std::ifstream schemaFile(TestFolders::GallerySchema);
        const std::string schema((std::istreambuf_iterator<char>(schemaFile)), std::istreambuf_iterator<char>());
        std::string error;
        EXPECT_TRUE(CreateFigureGallery(tqLocalFigureRepository::DefaultDatabasePath(), schema, error)) << error;
        return StoreOnlyGalleryFigure(tqLocalFigureRepository::DefaultDatabasePath(), name, bytes);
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

    std::filesystem::path folder;
    wxString savedProgramFolder;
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
} // namespace
