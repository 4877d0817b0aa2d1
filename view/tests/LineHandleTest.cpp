// The handle of a single selected infinite line in the selection tool:
// where it appears, moving the line parallel to itself, turning it about
// the handle point with its cue, and which presses are not the handle's.

#include "document/items/tqLineInfinite.h"
#include "numeric/intersections.h"
#include "view/modes/tqSelectHandles.h"
#include "view/modes/tqSelectMode.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/cmdproc.h>

namespace
{
// A horizontal line through the canvas row 240, selected by a click at
// (300, 241) with the selection tool.
class LineHandleTest : public DrawingToolFixture
{
protected:
    void SetUp() override
    {
        DrawingToolFixture::SetUp();
        s_line row(s_vector(0, 1), Model(wxPoint(300, 240)));
        row.normalize();
        line = Doc().AddLineInfinite(row, {}).lock();
        view->InstallSelectMode();
        view->PaintNow();
        Settle();
        Click(wxPoint(300, 241));
        OutwaitDoubleClick();
        stepsBefore = Doc().GetCommandProcessor()->GetCommands().GetCount();
    }

    tqDrawView::SelectMode& Select() { return dynamic_cast<tqDrawView::SelectMode&>(*view->GetCurrentMode()); }
    // How far the pixel's model point lies from the line, in pixels.
    double PixelsOff(const wxPoint& pixel)
    {
        const s_point at = Model(pixel);
        return Distance(at, s_point_project_onto_line(at, line->GetNumericLine())) / Pixel();
    }

    std::shared_ptr<tqLineInfinite> line;
};

struct PressCase
{
    const char* name;
    wxPoint press;
    int state;
};

class LineHandlePress : public LineHandleTest, public testing::WithParamInterface<PressCase>
{
};
} // namespace

TEST_F(LineHandleTest, AClickShowsTheWhiteCircleAtTheFootOfThePerpendicular)
{
    ASSERT_TRUE(line->IsSelected());
    const auto& handle = Select().GetLineHandle();
    ASSERT_TRUE(handle);
    EXPECT_LT(Distance(handle->GetAnchor(), Model(wxPoint(300, 240))), 1e-9);
    view->PaintNow();
    Settle();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(HasInkNear(capture, wxPoint(300, 234), 0)) << "the circle's top";
    EXPECT_TRUE(HasInkNear(capture, wxPoint(300, 246), 0)) << "the circle's bottom";
    EXPECT_FALSE(HasInkNear(capture, wxPoint(300, 237), 0)) << "white inside";
    EXPECT_FALSE(HasInkNear(capture, wxPoint(300, 230), 1)) << "nothing beyond the radius";
}

TEST_P(LineHandlePress, TheFirstDragMotionChoosesWhatThePressDoes)
{
    const PressCase& press = GetParam();
    const auto handle = Select().GetLineHandle();
    ASSERT_TRUE(handle);
    Press(press.press);
    MoveTo(press.press + wxPoint(0, -2));
    MoveTo(press.press + wxPoint(0, -3));
    EXPECT_EQ(handle->GetState(), press.state);
    Release();
}

INSTANTIATE_TEST_SUITE_P(
    LineHandlePresses, LineHandlePress,
    testing::Values(PressCase{"OnTheHandle", wxPoint(302, 241), tqDrawView::SelectMode::LineInfinite::Moving},
                    PressCase{"NearTheLine", wxPoint(310, 240), tqDrawView::SelectMode::LineInfinite::Turning},
                    PressCase{"FarFromTheLine", wxPoint(300, 270), tqDrawView::SelectMode::LineInfinite::Ready}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(LineHandleTest, DraggingTheHandleMovesTheLineParallelAsOneStep)
{
    DragFinely(wxPoint(300, 240), wxPoint(330, 200));
    // The motion up to the first idle step only starts the drag.
    EXPECT_LT(PixelsOff(wxPoint(100, 200)), 3);
    EXPECT_NEAR(PixelsOff(wxPoint(100, 200)), PixelsOff(wxPoint(500, 200)), 1e-6) << "parallel";
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag Selection"});
    Doc().GetCommandProcessor()->Undo();
    line = ItemsOf<tqLineInfinite>().front();
    EXPECT_LT(PixelsOff(wxPoint(100, 240)), 1e-6);
    EXPECT_LT(PixelsOff(wxPoint(500, 240)), 1e-6);
}

TEST_F(LineHandleTest, DraggingNearTheLineTurnsItAboutTheHandleWithTheCueShown)
{
    Press(wxPoint(310, 240));
    for (const wxPoint& at : {wxPoint(310, 238), wxPoint(310, 230), wxPoint(310, 215), wxPoint(310, 200)})
        MoveTo(at);
    const auto& handle = Select().GetLineHandle();
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->ShowsTurningCue());
    view->PaintNow();
    Settle();
    const wxImage capture = CaptureWindow(view->GetCanvas());
    EXPECT_TRUE(HasInkNear(capture, wxPoint(280, 240), 1)) << "the arc's left";
    EXPECT_TRUE(HasInkNear(capture, wxPoint(300, 260), 1)) << "the arc's bottom";
    Release();
    EXPECT_LT(PixelsOff(wxPoint(300, 240)), 1.5) << "the handle point stays";
    EXPECT_LT(PixelsOff(wxPoint(310, 200)), 1.5) << "the line runs through the pointer";
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag Selection"});
}

TEST_F(LineHandleTest, APressOnTheHandleKeepsTheSelectionAndRecordsNothing)
{
    Click(wxPoint(300, 240));
    EXPECT_TRUE(line->IsSelected());
    EXPECT_EQ(Doc().GetSelectionCount(), 1);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(LineHandleTest, APressFarFromTheLineBecomesAMarqueeAndRecordsNothing)
{
    DragFinely(wxPoint(200, 300), wxPoint(260, 360));
    EXPECT_LT(PixelsOff(wxPoint(100, 240)), 1e-6);
    EXPECT_TRUE(Steps().empty());
}
