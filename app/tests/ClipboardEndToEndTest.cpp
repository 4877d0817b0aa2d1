// The clipboard and the image export in the main window, as the user meets
// them: Ctrl+C, Ctrl+V and Ctrl+Z on the real keyboard, File > Export >
// Image by its mnemonics with the dialogs answered, and what another
// program reads: xclip's targets, Pillow's decoding of the pictures.

#include "document/core/tqDoc.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/tests/DocTestSupport.h"
#include "export/dialogs/tqImageExportDialog.h"
#include "export/tests/PillowReader.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/modes/tqRegionModes.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/uiaction.h>

#include <cstring>
#include <memory>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "export/tests/clipboard/XclipReadBack.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
class ClipboardEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        a = Corner(middle + wxPoint(-120, 80));
        b = Corner(middle + wxPoint(120, 80));
        c = Corner(middle + wxPoint(0, -100));
        ab = document->AddLineSegment(a, b).lock();
        bc = document->AddLineSegment(b, c).lock();
        ca = document->AddLineSegment(c, a).lock();
        view->PaintNow();
        Settle();
        XclipEmptyClipboard();
    }
    void TearDown() override
    {
        XclipEmptyClipboard();
        PaneDrawingFrame::TearDown();
    }
    tqItemPtr Corner(const wxPoint& pixel)
    {
        const tqItemPtr point = document->AddPoint(Model(pixel), ZRReal(0)).lock();
        const tqItemPtr name = document->FindLabelForPoint(point).lock();
        if (name)
        {
            tqDisplayProperties properties = name->GetDisplayProperties();
            properties.SetVisible(false);
            name->SetDisplayProperties(properties);
        }
        return point;
    }
    void SelectOnly(const std::vector<tqItemPtr>& items)
    {
        document->DeselectAll();
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        document->SelectionChanged();
        view->PaintNow();
        Settle();
    }
    // The key with Control, the canvas focused, as the user presses it.
    void Control(char key)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(key, wxMOD_CONTROL);
        Settle();
        view->PaintNow();
        Settle();
    }

    consumers::Folder folder;
    wxUIActionSimulator keys;
    tqItemPtr a, b, c, ab, bc, ca;
};
} // namespace

TEST_F(ClipboardEndToEnd, CtrlCOfAFinishedMeasureOffersItsFormulaInOrderAndInkOnWhite)
{
    const tqItemPtr measure = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
    ASSERT_TRUE(measure);
    document->UpdateSymbolicResults(false);
    ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
    Settle();
    SelectOnly({measure});
    Control('c');

    const std::vector<std::string> targets = XclipOfferedTargets();
    const size_t xml = XclipPlaceOf(targets, {"XML"});
    const size_t text = XclipPlaceOf(targets, XclipTextTargets());
    const size_t png = XclipPlaceOf(targets, {"image/png"});
    const size_t svg = XclipPlaceOf(targets, {"image/svg+xml"});
    ASSERT_LT(svg, targets.size());
    EXPECT_EQ(xml, 0u);
    EXPECT_LT(xml, text);
    EXPECT_LT(text, png);
    EXPECT_LT(png, svg);
    EXPECT_NE(XclipReadTarget("UTF8_STRING").find("<math"), std::string::npos);

    const PillowImage formula = ReadWithPillow(XclipSaveBytes(folder, "formula.png", XclipReadTarget("image/png")));
    ASSERT_TRUE(formula.read) << formula.problem;
    const wxImage& pixels = formula.frames[0].pixels;
    int ink = 0;
    int coloured = 0;
    for (int y = 0; y < pixels.GetHeight(); ++y)
        for (int x = 0; x < pixels.GetWidth(); ++x)
        {
            const int r = pixels.GetRed(x, y), g = pixels.GetGreen(x, y), bl = pixels.GetBlue(x, y);
            ink += r + g + bl < 3 * 100;
            coloured += std::max({std::abs(r - g), std::abs(g - bl), std::abs(r - bl)}) > 40;
        }
    EXPECT_GT(ink, 10) << "the formula's characters";
    EXPECT_EQ(coloured, 0) << "black on white";
    EXPECT_EQ(pixels.GetRed(0, 0) + pixels.GetGreen(0, 0) + pixels.GetBlue(0, 0), 3 * 255);
}

TEST_F(ClipboardEndToEnd, CtrlCThenCtrlVTwiceLeavesCopiesTwentyAndFortyPixelsOffAndCtrlZTakesTheSecond)
{
    SelectOnly({a, b, c, ab, bc, ca});
    Control('c');
    const wxImage before = CaptureWindow(view->GetCanvas());
    const std::vector<wxPoint> corners{Pixel(PositionOf(a)), Pixel(PositionOf(b)), Pixel(PositionOf(c))};
    Control('v');
    Control('v');

    const auto points = AllItemsOf<tqPoint>(*document);
    ASSERT_EQ(points.size(), 9u);
    for (int copy = 1; copy <= 2; ++copy)
        for (size_t n = 0; n < 3; ++n)
            EXPECT_EQ(Pixel(PositionOf(points[3 * copy + n])), corners[n] + wxPoint(20 * copy, -20 * copy))
                << "copy " << copy;
    // Only the sides of the last paste stay selected.
    const auto selected = document->GetSelectedItems();
    ASSERT_EQ(selected.size(), 3u);
    const auto segments = AllItemsOf<tqLineSegment>(*document);
    ASSERT_EQ(segments.size(), 9u);
    for (size_t n = 6; n < 9; ++n)
        EXPECT_TRUE(segments[n]->IsSelected());

    // The capture shows both copies where the model puts them.
    const wxImage after = CaptureWindow(view->GetCanvas());
    const wxPoint bottomMiddle = (corners[0] + corners[1]) / 2;
    for (int copy = 1; copy <= 2; ++copy)
    {
        const wxPoint shifted = bottomMiddle + wxPoint(20 * copy, -20 * copy);
        EXPECT_TRUE(InkNear(after, shifted, 2)) << "copy " << copy;
        EXPECT_FALSE(InkNear(before, shifted, 2)) << "copy " << copy;
    }

    Control('z');
    EXPECT_EQ(AllItemsOf<tqPoint>(*document).size(), 6u);
    const wxImage undone = CaptureWindow(view->GetCanvas());
    EXPECT_FALSE(InkNear(undone, bottomMiddle + wxPoint(40, -40), 2));
    EXPECT_TRUE(InkNear(undone, bottomMiddle + wxPoint(20, -20), 2));
}

namespace
{
struct RecordedRequest
{
    int made = 0;
    ModeFactory::RegionRequest request;
};

// The image-export tool, as a recording stand-in until the region tools
// come: it stays current until the test ends it.
class RecordingRegionTool : public tqDrawView::Mode
{
public:
    using Mode::Mode;
    int GetKind() override { return ModeKind::CopyMarquee; }
};
} // namespace

TEST_F(ClipboardEndToEnd, FileExportImageWritesTheRectangleAtTwiceItsSizeWhereTheTransformPutsTheEdges)
{
    auto recorded = std::make_shared<RecordedRequest>();
    ModeFactory::InstallRegionMode(ModeFactory::ImageExportRegion,
                                   [recorded](tqDrawView* owner, const ModeFactory::RegionRequest& request)
                                   {
                                       ++recorded->made;
                                       recorded->request = request;
                                       return std::make_shared<RecordingRegionTool>(owner);
                                   });
    const wxString path = folder.File("triangle.png");
    {
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        ModalDriver driver({[&](wxDialog& dialog)
                            {
                                auto* field = FindNamed<wxComboBox>(dialog, "IMAGE_EXPORT_DPI");
                                TypeIntoField(field, [field] { return field->GetValue(); }, "144");
                            }},
                           wxID_OK);
        DriveWhenShown<tqImageExportDialog> drive(driver);
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char('f', wxMOD_ALT);
        Settle();
        keys.Char('e');
        Settle();
        keys.Char('i');
        Settle([&] { return recorded->made > 0; }, 200);
        EXPECT_EQ(files.Shown(), 1);
    }
    // The program's own region tools again.
    InstallRegionModes();
    ASSERT_EQ(recorded->made, 1);
    EXPECT_EQ(recorded->request.fileName, path);
    EXPECT_EQ(recorded->request.dpi, 144);
    EXPECT_EQ(recorded->request.imageType, 3);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);

    // The rectangle the tool hands back: around the triangle.
    const wxImage before = CaptureWindow(view->GetCanvas());
    const wxRect rect(middle.x - 130, middle.y - 110, 261, 201);
    ASSERT_TRUE(view->ExportImageToFile(recorded->request.fileName, recorded->request.dpi,
                                        recorded->request.imageType, nullptr, rect));
    view->PopMode();
    Settle();
    const PillowImage image = ReadWithPillow(path.ToStdString());
    ASSERT_TRUE(image.read) << image.problem;
    const double factor = 144.0 / (view->GetZoom()->GetBasePixelsPerMillimetre() * 25.4) /
                          view->GetZoomFactor().Value();
    EXPECT_EQ(image.width, static_cast<int>(std::trunc((rect.width - 1) * factor + 1 + 1e-6)));
    EXPECT_EQ(image.height, static_cast<int>(std::trunc((rect.height - 1) * factor + 1 + 1e-6)));
    ASSERT_TRUE(image.hasDpi);
    EXPECT_NEAR(image.dpiX, 144, 0.01);
    const auto inImage = [&](const wxPoint& device)
    {
        const wxPoint offset = device - rect.GetTopLeft();
        return wxPoint(static_cast<int>(offset.x * factor), static_cast<int>(offset.y * factor));
    };
    const wxImage& pixels = image.frames[0].pixels;
    const wxPoint pa = Pixel(PositionOf(a)), pb = Pixel(PositionOf(b)), pc = Pixel(PositionOf(c));
    EXPECT_TRUE(InkNear(pixels, inImage((pa + pb) / 2), 3));
    EXPECT_TRUE(InkNear(pixels, inImage((pb + pc) / 2), 3));
    EXPECT_TRUE(InkNear(pixels, inImage((pc + pa) / 2), 3));
    EXPECT_FALSE(InkNear(pixels, inImage((pa + pb + pc) / 3), 3)) << "inside the triangle";

    view->PaintNow();
    Settle();
    const wxImage after = CaptureWindow(view->GetCanvas());
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(std::memcmp(after.GetData(), before.GetData(), size_t(before.GetWidth()) * before.GetHeight() * 3), 0);
}
