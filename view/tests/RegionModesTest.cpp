// The region tools as the user meets them: crosshairs, a rectangle dragged or
// clicked out with the real pointer, the action handed the rectangle with
// both corner pixels in it, and the tool that was current before back again.
// The copy puts a bitmap of the region on the clipboard, read back by xclip
// and decoded by libpng.

#include "export/tests/clipboard/XclipReadBack.h"
#include "view/core/ModeFactory.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/RegionToolFixture.h"

namespace
{
enum class Gesture
{
    Drag,
    DragBackwards,
    ClickMoveClick
};

struct GestureCase
{
    const char* what;
    Gesture gesture;
};

class RegionGesture : public RegionTool, public testing::WithParamInterface<GestureCase>
{
};
} // namespace

TEST_P(RegionGesture, HandsTheRectangleWithBothCornerPixelsAndGivesThePreviousToolBack)
{
    RecordingCopyMarquee* tool = PushRecording();
    ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    switch (GetParam().gesture)
    {
    case Gesture::Drag:
        Drag({10, 10}, {110, 60});
        break;
    case Gesture::DragBackwards:
        Drag({110, 60}, {10, 10});
        break;
    case Gesture::ClickMoveClick:
        ClickClick({10, 10}, {110, 60});
        break;
    }
    ASSERT_EQ(tool->rects.size(), 1u);
    EXPECT_EQ(tool->rects[0], wxRect(10, 10, 101, 51));
    EXPECT_FALSE(tool->overlayShownDuringAction);
    ExpectPointToolBack();
}

INSTANTIATE_TEST_SUITE_P(Gestures, RegionGesture,
                         testing::Values(GestureCase{"Drag", Gesture::Drag},
                                         GestureCase{"DragBackwards", Gesture::DragBackwards},
                                         GestureCase{"ClickMoveClick", Gesture::ClickMoveClick}),
                         RegionCaseName<GestureCase>);

TEST_F(RegionTool, AClickWithoutMotionOnlyPlacesTheFirstCornerAndASecondThereExportsNothing)
{
    RecordingCopyMarquee* tool = PushRecording();
    Click({40, 40});
    EXPECT_TRUE(tool->rects.empty());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee) << "the release finished nothing";
    OutwaitDoubleClick();
    Click({40, 40});
    EXPECT_TRUE(tool->rects.empty());
    ExpectPointToolBack();
}

TEST_F(RegionTool, TheCopyCommandPushesTheToolOverTheCurrentToolWithItsStatus)
{
    Run("EDIT_COPY_MARQUEE");
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    EXPECT_EQ(host.GetStatusField(1), "Create Region to Copy");
    // Escape gives up and drops the region tool.
    view->GetCanvas()->SetFocus();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_NE(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
}

namespace
{
struct ExportKindCase
{
    const char* what;
    int kind;
};

class RegionExportTool : public RegionTool, public testing::WithParamInterface<ExportKindCase>
{
};
} // namespace

TEST_P(RegionExportTool, ShowsTheExportStatusAndTheInstructionBoxWhichTheCopyToolLacks)
{
    MoveTo({400, 300});
    Run("EDIT_COPY_MARQUEE");
    MoveTo({401, 301});
    const wxRect box(0, 0, 215, 50);
    const int copyInk = RegionDarkPixels(CaptureWindow(view->GetCanvas()), box);
    view->PopMode();
    Settle();

    ModeFactory::RegionRequest request;
    request.fileName = "unused";
    request.dpi = 96;
    tqDrawView::ModePtr tool = ModeFactory::MakeRegionMode(GetParam().kind, view, request);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->GetKind(), ModeKind::CopyMarquee);
    view->PushMode(tool);
    MoveTo({400, 300});
    EXPECT_EQ(host.GetStatusField(1), "Create Export Region");
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_GT(RegionDarkPixels(capture, box), copyInk + 100) << "the instruction text and outline";
    // The box is translucent light grey over the canvas's white.
    const wxColour inside(capture.GetRed(2, 40), capture.GetGreen(2, 40), capture.GetBlue(2, 40));
    EXPECT_LT(inside.Red(), 255);
    EXPECT_GT(inside.Red(), 200);
    view->PopMode();
    Settle();
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
}

INSTANTIATE_TEST_SUITE_P(Exports, RegionExportTool,
                         testing::Values(ExportKindCase{"Image", ModeFactory::ImageExportRegion},
                                         ExportKindCase{"Animation", ModeFactory::AnimationExportRegion},
                                         ExportKindCase{"Eps", ModeFactory::EpsExportRegion},
                                         ExportKindCase{"Emf", ModeFactory::EmfExportRegion},
                                         ExportKindCase{"Html", ModeFactory::HtmlExportRegion}),
                         RegionCaseName<ExportKindCase>);

TEST_F(RegionTool, TheCopyPutsABitmapOfTheRegionWithTheCanvassPixelsAndNoCrosshairsOnTheClipboard)
{
    Triangle();
    MoveTo({600, 400});
    const wxImage canvas = CaptureWindow(view->GetCanvas());
    const wxRect region(200, 150, 101, 51);
    ASSERT_GT(RegionDarkPixels(canvas, region), 50) << "two sides of the triangle cross the region";

    Run("EDIT_COPY_MARQUEE");
    Drag(region.GetTopLeft(), region.GetBottomRight());
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);

    const std::string bytes = XclipReadTarget("image/png");
    ASSERT_FALSE(bytes.empty());
    const RegionDecoded copied = RegionDecodePng(XclipSaveBytes(folder, "region.png", bytes));
    ASSERT_TRUE(copied.Read()) << copied.problem;
    ExpectCanvasPixelsWithoutCrosshairs(copied.image, canvas, region);
}

namespace
{
class CopyRegionCommand : public CommandFixture
{
protected:
    void SetUp() override { OpenDocument(); }
    // The copy-region command's state agrees with the point tool's.
    void ExpectEnabledAsTheTools(bool enabled)
    {
        EXPECT_EQ(Enabled("EDIT_COPY_MARQUEE"), enabled);
        EXPECT_EQ(Enabled("DRAW_POINT_MODE"), enabled);
    }
};
} // namespace

TEST_F(CopyRegionCommand, IsEnabledAsTheToolsAreAndPushesItsToolWithTheSelectionCleared)
{
    ExpectEnabledAsTheTools(true);
    // A stand-in for an in-place edit: the tools stay available under it.
    view->PushMode(std::make_shared<TestMode>(view, ModeKind::EditSymbolic));
    ExpectEnabledAsTheTools(true);
    view->PopMode();
    // Resolving a constraint conflict holds every tool back.
    view->SetBusy(true);
    ExpectEnabledAsTheTools(false);
    view->SetBusy(false);
    ExpectEnabledAsTheTools(true);

    const int before = view->GetCurrentModeKind();
    Select({Point(0, 0)});
    ASSERT_TRUE(Send("EDIT_COPY_MARQUEE"));
    EXPECT_EQ(Doc().GetSelectionCount(), 0);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    EXPECT_FALSE(Query("EDIT_COPY_MARQUEE").checkedSet) << "no tool shows checked for it";
    view->PopMode();
    EXPECT_EQ(view->GetCurrentModeKind(), before);
}
