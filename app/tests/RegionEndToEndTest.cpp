// The region tools in the main window as the user meets them: a circle and
// a triangle drawn with the Draw pane's tools, File > Export > Image by its
// mnemonics with the dialogs answered, a region dragged around the triangle
// with the real pointer, the file decoded by libpng; the resolution
// remembered by a new frame's dialog; Edit > Copy Region and a dragged
// rectangle read back from the clipboard by xclip.

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "export/dialogs/tqImageExportDialog.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/tests/RegionImageDecoders.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

#include <cmath>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
class RegionEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        // Only now is the canvas's middle known.
        corners = {middle + wxPoint(40, 60), middle + wxPoint(220, 60), middle + wxPoint(130, -90)};
        EmptyClipboard();
    }
    void TearDown() override
    {
        EmptyClipboard();
        PaneDrawingFrame::TearDown();
    }
    static void EmptyClipboard()
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
    }

    // The circle left of the middle and the triangle right of it, drawn with
    // the pane's tools; then the point tool is chosen.
    void DrawCircleAndTriangle()
    {
        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_CIRCLE_MODE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawCircle);
        CanvasClick(middle + wxPoint(-200, 0));
        CanvasClick(middle + wxPoint(-120, 0));
        ASSERT_EQ(AllItemsOf<tqCircle>(*document).size(), 1u);

        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POLYGON_MODE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPolygon);
        for (const wxPoint& corner : {corners[0], corners[1], corners[2], corners[0]})
            CanvasClick(corner);
        ASSERT_EQ(AllItemsOf<tqLineSegment>(*document).size(), 3u);

        Choose("wxID_PANEL_DRAWING_AUI", "DRAW_POINT_MODE");
        ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
        canvas->MoveTo(middle + wxPoint(0, 250));
        view->PaintNow();
        Settle();
    }

    int ScreenDpi() const { return view->ScreenResolution(); }

    consumers::Folder folder;
    // The triangle's corners on the canvas.
    std::vector<wxPoint> corners;
};
} // namespace

TEST_F(RegionEndToEnd, AnImageExportOfADraggedRegionHasTwiceItsSizeAndTheDialogKeepsTheResolution)
{
    DrawCircleAndTriangle();
    const size_t pointsBefore = AllItemsOf<tqPoint>(*document).size();
    const wxString path = folder.File("triangle.png");
    const wxString doubled = wxString::Format("%d", 2 * ScreenDpi());
    {
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        ModalDriver driver({[&](wxDialog& dialog)
                            {
                                auto* field = FindNamed<wxComboBox>(dialog, "IMAGE_EXPORT_DPI");
                                TypeIntoField(field, [field] { return field->GetValue(); }, doubled.ToStdString());
                            }},
                           wxID_OK);
        DriveWhenShown<tqImageExportDialog> drive(driver);
        ChooseByMnemonics('f', "ei");
        Settle([&] { return view->GetCurrentModeKind() == ModeKind::CopyMarquee; }, 200);
        EXPECT_EQ(files.Shown(), 1);
    }
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);

    const wxRect region(corners[0].x - 20, corners[2].y - 20, 221, 191);
    {
        // A failed export would say so in a message box.
        MessageBoxRecorder boxes;
        CanvasDrag({region.GetTopLeft(), region.GetTopLeft() + wxPoint(60, 40),
                    region.GetTopLeft() + wxPoint(150, 120), region.GetBottomRight()});
        for (const ShownBox& box : boxes.shown)
            ADD_FAILURE() << box.message;
    }
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint) << "the point tool is back";
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), pointsBefore) << "the region's clicks add no point";

    const RegionDecoded image = RegionDecodePng(path.ToStdString());
    ASSERT_TRUE(image.Read()) << image.problem;
    const double factor = 2.0 / view->GetZoomFactor().Value();
    EXPECT_NEAR(image.Size().x, (region.width - 1) * factor + 1, 1);
    EXPECT_NEAR(image.Size().y, (region.height - 1) * factor + 1, 1);
    // Ink on the sides, none inside, and none of the crosshairs along the
    // region's last row and column.
    const auto inImage = [&](const wxPoint& device)
    { return wxPoint(int((device.x - region.x) * factor), int((device.y - region.y) * factor)); };
    const auto inkNear = [&](const wxPoint& at) { return InkNear(image.image, at, 4); };
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(inkNear(inImage((corners[i] + corners[(i + 1) % 3]) / 2))) << "side " << i;
    EXPECT_FALSE(inkNear(inImage((corners[0] + corners[1] + corners[2]) / 3))) << "inside the triangle";
    int crosshair = 0;
    for (int x = 0; x < image.Size().x; ++x)
        crosshair += InkNear(image.image, wxPoint(x, image.Size().y - 1), 0) ? 1 : 0;
    for (int y = 0; y < image.Size().y; ++y)
        crosshair += InkNear(image.image, wxPoint(image.Size().x - 1, y), 0) ? 1 : 0;
    EXPECT_LT(crosshair, 10);

    // A new frame over the same configuration offers that resolution; the
    // drawing goes without the question whether to save it.
    canvas.reset();
    document->Modify(false);
    ASSERT_TRUE(manager->CloseDocuments(true));
    document = nullptr;
    view = nullptr;
    CloseFrame();
    Settle();
    frame = new tqFrame(manager.get(), nullptr, "Quorrin", wxDefaultPosition, frameSize, wxDEFAULT_FRAME_STYLE);
    frame->Show();
    Settle();
    document = dynamic_cast<tqDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<tqDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    canvas = std::make_unique<PointerDriver>(view->GetCanvas());
    Settle();
    wxString offered;
    {
        FileChooserAnswer files(std::vector<FileAnswer>{{folder.File("again.png")}});
        ModalDriver driver({[&](wxDialog& dialog)
                            { offered = FindNamed<wxComboBox>(dialog, "IMAGE_EXPORT_DPI")->GetValue(); }},
                           wxID_CANCEL);
        DriveWhenShown<tqImageExportDialog> drive(driver);
        ChooseByMnemonics('f', "ei");
        Settle([&] { return !offered.empty(); }, 200);
    }
    EXPECT_EQ(offered, doubled);
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::CopyMarquee) << "a cancelled dialog pushes no tool";
}

TEST_F(RegionEndToEnd, EditCopyRegionAndADraggedRectanglePutABitmapOfItsSizeOnTheClipboard)
{
    DrawCircleAndTriangle();
    ChooseByMnemonics('e', "g");
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    const wxRect region(corners[0].x - 10, corners[2].y - 10, 151, 101);
    CanvasDrag({region.GetTopLeft(), region.GetTopLeft() + wxPoint(50, 50), region.GetBottomRight()});
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    const std::string bytes = XclipReadTarget("image/png");
    ASSERT_FALSE(bytes.empty()) << "xclip read no image/png";
    const RegionDecoded copied = RegionDecodePng(XclipSaveBytes(folder, "copied.png", bytes));
    ASSERT_TRUE(copied.Read()) << copied.problem;
    EXPECT_EQ(copied.Size(), region.GetSize());
}
