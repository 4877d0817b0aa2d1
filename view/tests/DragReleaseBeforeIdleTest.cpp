// A drag of a point with the selection tool whose release arrives before the
// toolkit's idle time, as it does when the program is busy while the user
// drags quickly: the point still ends where the button was released, in one
// undo step.

#include "view/modes/tqSelectMode.h"
#include "view/tests/DrawingToolFixture.h"

#include <ostream>

namespace
{
struct QuickDragCase
{
    const char* what;
    std::vector<wxPoint> motions; // from the press, the button held
    wxPoint release;
};

std::ostream& operator<<(std::ostream& out, const QuickDragCase& c)
{
    return out << c.what;
}

class DragReleaseBeforeIdle : public DrawingToolFixture, public testing::WithParamInterface<QuickDragCase>
{
protected:
    // The events go straight to the canvas one after the other: the
    // simulated pointer always leaves the toolkit idle time between them,
    // which a busy program does not.
    void Send(wxEventType type, const wxPoint& at, bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_leftDown = leftDown;
        event.SetEventObject(view->GetCanvas());
        view->GetCanvas()->GetEventHandler()->ProcessEvent(event);
    }
};
} // namespace

TEST_P(DragReleaseBeforeIdle, ThePointEndsWhereTheButtonWasReleased)
{
    const QuickDragCase& c = GetParam();
    const wxPoint press(200, 150);
    const tqItemPtr point = PointAt(press);
    view->InstallSelectMode();
    Settle();
    Send(wxEVT_LEFT_DOWN, press, true);
    for (const wxPoint& motion : c.motions)
        Send(wxEVT_MOTION, press + motion, true);
    Send(wxEVT_LEFT_UP, press + c.release, false);
    Settle();
    EXPECT_LT(Distance(PositionOf(point), Model(press + c.release)), 1.5 * Pixel());
    EXPECT_EQ(Steps(), std::vector<wxString>{"Drag"});
    EXPECT_EQ(view->GetCurrentModeKind(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    QuickDrags, DragReleaseBeforeIdle,
    testing::Values(QuickDragCase{"released where the one motion went", {wxPoint(40, 30)}, wxPoint(40, 30)},
                    QuickDragCase{"released past the last of several motions",
                                  {wxPoint(10, 5), wxPoint(25, 15), wxPoint(40, 30)},
                                  wxPoint(55, 40)}));
