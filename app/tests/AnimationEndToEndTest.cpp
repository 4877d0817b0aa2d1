// A circle whose radius is a variable, in the main window, exported as the
// user meets the exports: File > Export > Animation and EPS by their
// mnemonics with the dialogs answered, then the rectangle the region tool
// would hand back; File > Print Preview opened by its keys. What comes out
// is read by other programs: the GIF by Pillow, the EPS by Ghostscript.

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueObjectPtr.h"
#include "document/tests/DocTestSupport.h"
#include "document/variables/tqVariableContainer.h"
#include "export/animation/VariableAnimation.h"
#include "export/dialogs/tqAnimationExportDialog.h"
#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"
#include "geometry/engine/EngineFacade.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <wx/combobox.h>
#include <wx/print.h>
#include <wx/uiaction.h>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"
#include "app/tests/PrintWindows.h"
#include "app/tests/SweptCircle.h"
#include "export/tests/dialogs/ExportDialogDriver.h"

namespace
{
// The region tool of one kind, as a recording stand-in: the test hands the
// rectangle on itself, as the tool would.
class RegionRecorder
{
public:
    explicit RegionRecorder(int kind) : kind(kind)
    {
        ModeFactory::InstallRegionMode(kind,
                                       [this](tqDrawView* owner, const ModeFactory::RegionRequest& asked)
                                       {
                                           ++made;
                                           request = asked;
                                           return std::make_shared<Tool>(owner);
                                       });
    }
    ~RegionRecorder() { ModeFactory::InstallRegionMode(kind, nullptr); }
    RegionRecorder(const RegionRecorder&) = delete;
    RegionRecorder& operator=(const RegionRecorder&) = delete;

    int made = 0;
    ModeFactory::RegionRequest request;

private:
    class Tool : public tqDrawView::Mode
    {
    public:
        using Mode::Mode;
        int GetKind() override { return ModeKind::CopyMarquee; }
    };
    int kind;
};

// The white page of a preview: from the first to the last white pixel along
// the middle row and the middle column.
wxRect WhitePage(const wxImage& capture)
{
    const auto white = [&](int x, int y)
    { return capture.GetRed(x, y) == 255 && capture.GetGreen(x, y) == 255 && capture.GetBlue(x, y) == 255; };
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < capture.GetWidth(); ++x)
        if (white(x, capture.GetHeight() / 2))
        {
            left = left < 0 ? x : left;
            right = x;
        }
    for (int y = 0; y < capture.GetHeight(); ++y)
        if (white(capture.GetWidth() / 2, y))
        {
            top = top < 0 ? y : top;
            bottom = y;
        }
    return left < 0 || top < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// Saves the image where QUORRIN_KEEP_CAPTURES says, to be looked at.
void KeepCapture(const wxImage& image, const char* name)
{
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
        image.SaveFile(wxString(keep) + "/" + name, wxBITMAP_TYPE_PNG);
}

// The circle's radius on the image: half the distance between its topmost
// and bottommost ink in the column through the centre.
double RadiusInColumn(const wxImage& image, int column)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        if (image.GetRed(column, y) + image.GetGreen(column, y) + image.GetBlue(column, y) < 3 * 128)
        {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return top < 0 ? 0 : (bottom - top) / 2.0;
}

// A circle about the canvas's middle whose radius is the variable r, from 1
// to 2, swept once in one second.
class AnimationEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Made());
        const SweptCircle swept = AddSweptCircle(*document, Model(middle));
        ASSERT_TRUE(swept.Made());
        radius = swept.radius;
        // Only the circle is drawn: its points and their names are hidden.
        for (const tqItemPtr& point : {swept.centre, swept.rim})
        {
            HideName(point);
            Hide(point);
        }
        view->PaintNow();
        Settle();

        // One model unit in canvas pixels, and the rectangle around the
        // circle at its largest.
        unit = Pixel(s_point(1, 0)).x - Pixel(s_point(0, 0)).x;
        const int reach = 2 * unit + 12;
        around = wxRect(middle.x - reach, middle.y - reach, 2 * reach + 1, 2 * reach + 1);
    }

    tqVariable* Variable() { return document->GetVariables().GetVariableRef(L"r"); }

    static void Hide(const tqItemPtr& item)
    {
        tqDisplayProperties properties = item->GetDisplayProperties();
        properties.SetVisible(false);
        item->SetDisplayProperties(properties);
    }
    void HideName(const tqItemPtr& point)
    {
        if (const tqItemPtr name = document->FindLabelForPoint(point).lock())
            Hide(name);
    }

    // The menu keys, each let settle, from the canvas.
    void MenuKeys(const std::string& keysInOrder)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(keysInOrder.front(), wxMOD_ALT);
        for (size_t i = 1; i < keysInOrder.size(); ++i)
        {
            Settle();
            keys.Char(keysInOrder[i]);
        }
    }

    // Image pixels per canvas pixel at the resolution.
    double ImageScale(int dpi)
    {
        return dpi / (view->GetZoom()->GetBasePixelsPerMillimetre() * 25.4) / view->GetZoomFactor().Value();
    }

    consumers::Folder folder;
    wxUIActionSimulator keys;
    tqItemPtr radius;
    int unit = 0;
    wxRect around;
};
} // namespace

TEST_F(AnimationEndToEnd, FileExportAnimationWritesElevenFramesOfTheGrowingCircleAndLeavesRAtOne)
{
    RegionRecorder tool(ModeFactory::AnimationExportRegion);
    const wxString path = folder.File("circle.gif");
    {
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        ModalDriver driver({[](wxDialog& dialog)
                            {
                                auto* dpi = FindNamed<wxComboBox>(dialog, "ANIM_EXPORT_DPI");
                                TypeIntoField(
                                    dpi, [dpi] { return dpi->GetValue(); }, "72");
                            },
                            [](wxDialog& dialog)
                            {
                                auto* fps = FindNamed<wxComboBox>(dialog, "ANIM_EXPORT_FPS");
                                TypeIntoField(
                                    fps, [fps] { return fps->GetValue(); }, "10");
                            }},
                           wxID_OK);
        DriveWhenShown<tqAnimationExportDialog> drive(driver);
        MenuKeys("fea");
        Settle([&] { return tool.made > 0; }, 200);
        EXPECT_EQ(files.Shown(), 1);
        EXPECT_EQ(drive.shown, 1);
    }
    ASSERT_EQ(tool.made, 1);
    EXPECT_EQ(tool.request.fileName, path);
    EXPECT_EQ(tool.request.dpi, 72);
    EXPECT_DOUBLE_EQ(tool.request.framesPerSecond, 10);
    EXPECT_EQ(tool.request.variableName, "r");

    const AnimationOutcome outcome =
        view->EncodeAnimation(tool.request.fileName, tool.request.dpi, tool.request.iterations,
                              tool.request.framesPerSecond, tool.request.variableName, around);
    view->PopMode();
    Settle();
    EXPECT_EQ(outcome, AnimationOutcome::Written);
    EXPECT_EQ(Variable()->GetNumber().Value(), 1);

    const PillowImage gif = ReadWithPillow(path.ToStdString());
    ASSERT_TRUE(gif.read) << gif.problem;
    EXPECT_EQ(gif.format, "GIF");
    ASSERT_EQ(gif.frames.size(), 11u);
    const double scale = ImageScale(72);
    const int column = static_cast<int>(std::lround((middle.x - around.x) * scale));
    KeepCapture(gif.frames.front().pixels, "animation-first.png");
    KeepCapture(gif.frames.back().pixels, "animation-last.png");
    for (size_t i = 0; i < gif.frames.size(); ++i)
    {
        const double expected = (1 + i / 10.0) * unit * scale;
        EXPECT_NEAR(RadiusInColumn(gif.frames[i].pixels, column), expected, 2) << "frame " << i;
    }

    // The figure shows r = 1 again.
    view->PaintNow();
    Settle();
    const wxImage shown = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(InkNear(shown, middle + wxPoint(0, unit), 1));
    EXPECT_FALSE(InkNear(shown, middle + wxPoint(0, 2 * unit), 2));
}

TEST_F(AnimationEndToEnd, FileExportEpsOfTheRectangleShowsTheCircleCentredInTheBoundingBox)
{
    RegionRecorder tool(ModeFactory::EpsExportRegion);
    const wxString path = folder.File("circle.eps");
    {
        // The figure counts as transparent (an item of a filled category
        // has a transparency by default): the export warns, OK goes on.
        MessageBoxRecorder boxes;
        FileChooserAnswer files(std::vector<FileAnswer>{{path}});
        MenuKeys("fee");
        Settle([&] { return tool.made > 0; }, 200);
        EXPECT_EQ(files.Shown(), 1);
    }
    ASSERT_EQ(tool.made, 1);
    EXPECT_EQ(tool.request.fileName, path);
    ASSERT_TRUE(view->WriteEpsFile(tool.request.fileName, around));
    view->PopMode();
    Settle();

    const consumers::Run gs =
        consumers::Execute({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=png16m",
                            "-r72", "-sOutputFile=" + folder.File("circle.png"), path.ToStdString()},
                           folder.Path());
    ASSERT_TRUE(gs.Succeeded()) << "Ghostscript: " << gs.output;
    wxImage page;
    ASSERT_TRUE(page.LoadFile(folder.File("circle.png"), wxBITMAP_TYPE_PNG));
    KeepCapture(page, "eps.png");
    const wxRect ink = DarkBounds(page);
    ASSERT_FALSE(ink.IsEmpty());
    // A circle, not the whole box: as wide as high, inside the margin.
    EXPECT_NEAR(ink.width, ink.height, 2);
    EXPECT_LT(ink.width, page.GetWidth());
    const double inkMiddleX = ink.x + (ink.width - 1) / 2.0;
    const double inkMiddleY = ink.y + (ink.height - 1) / 2.0;
    EXPECT_NEAR(inkMiddleX, (page.GetWidth() - 1) / 2.0, 2);
    EXPECT_NEAR(inkMiddleY, (page.GetHeight() - 1) / 2.0, 2);
}

TEST_F(AnimationEndToEnd, FilePrintPreviewOpensItsFrameShowingTheCircle)
{
    MenuKeys("fv");
    Settle([] { return ShownPreviewFrame() != nullptr; }, 200);
    wxPreviewFrame* frame = ShownPreviewFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), "Print Preview");
    wxPreviewControlBar* bar = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (auto* found = dynamic_cast<wxPreviewControlBar*>(child))
            bar = found;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetPrintPreview(), nullptr);
    Settle();
    const wxImage capture = CaptureWindow(bar->GetPrintPreview()->GetCanvas());
    frame->Close(true);
    Settle();
    KeepCapture(capture, "print-preview.png");
    // The page is the white between the canvas's grey and shadow; on it
    // one round figure: as wide as high, hollow.
    const wxRect page = WhitePage(capture);
    ASSERT_GT(page.width, 100);
    ASSERT_GT(page.height, 100);
    wxRect inside = page;
    inside.Deflate(2);
    wxRect ink = DarkBounds(capture.GetSubImage(inside));
    ink.Offset(inside.GetTopLeft());
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GT(ink.width, 6);
    EXPECT_NEAR(ink.width, ink.height, 2);
    EXPECT_FALSE(InkNear(capture, wxPoint(ink.x + ink.width / 4, ink.y + ink.height / 2), 1));
}
