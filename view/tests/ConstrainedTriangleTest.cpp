// A user's constrained triangle: drawn with the polygon tool, two vertices
// selected with the selection tool, their distance constrained, and the
// third vertex dragged while the constrained side keeps its length. Input
// comes from the simulated mouse and keyboard of the X server; the results
// are read from the document's items, selection and undo history and from a
// capture of the canvas.

#include "document/items/quantities/tqDistance.h"
#include "render/images/base/tqItemImage.h"
#include "view/tests/SelectToolFixture.h"
#include "view/tests/ValueBox.h"

#include <wx/xrc/xmlres.h>

namespace
{
class ConstrainedTriangle : public SelectToolFixture
{
protected:
    double Length(const tqItemPtr& from, const tqItemPtr& to) { return Distance(PositionOf(from), PositionOf(to)); }

    const wxPoint first{100, 100};
    const wxPoint second{300, 110};
    const wxPoint third{200, 250};
};
} // namespace

TEST_F(ConstrainedTriangle, KeepsTheConstrainedSideWhileTheThirdVertexIsDragged)
{
    DrawTriangle(first, second, third);
    if (HasFatalFailure())
        return;

    // Two vertices by a click and a Shift-click.
    const tqItemPtr a = PointNearest(first);
    const tqItemPtr b = PointNearest(second);
    const tqItemPtr c = PointNearest(third);
    OutwaitDoubleClick();
    Click(first);
    OutwaitDoubleClick();
    HoldShift();
    Click(second);
    ReleaseShift();
    ASSERT_EQ(Doc().GetSelectionCount(), 2);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());

    // The command, as the view's menu sends it: the test's frame has no
    // menu bar for the simulated pointer to open, so the event is sent to
    // the view the way the menu would.
    const double constrained = Length(a, b);
    wxCommandEvent command(wxEVT_MENU, XRCID("CONSTRAIN_DISTANCE"));
    view->ProcessEvent(command);
    Settle();
    // The new value's edit, when one opened, is taken as it stands.
    view->EndInPlaceEditing();
    Settle();
    const auto constraints = ItemsOf<tqDistanceConstraint>();
    ASSERT_EQ(constraints.size(), 1u);
    ASSERT_FALSE(Steps().empty());
    EXPECT_EQ(Steps().back(), "Add Distance Constraint");
    EXPECT_EQ(Doc().GetSelectionCount(), 0);

    // The value is drawn beside the side: its label's box is not blank paper
    // (the constraint's light colour counts as ink).
    view->PaintNow();
    Settle();
    const wxRect box = ValueBox(*view, constraints.front());
    ASSERT_FALSE(box.IsEmpty());
    const wxImage capture = CaptureWindow(view->GetCanvas());
    int ink = 0;
    for (int y = box.GetTop(); y <= box.GetBottom(); ++y)
        for (int x = box.GetLeft(); x <= box.GetRight(); ++x)
            if (x >= 0 && y >= 0 && x < capture.GetWidth() && y < capture.GetHeight() &&
                capture.GetRed(x, y) + capture.GetGreen(x, y) + capture.GetBlue(x, y) < 600)
                ++ink;
    EXPECT_GT(ink, 0);
    // Beside the side from A to B: its box is nearer that side's middle than
    // the other vertex.
    const wxPoint middle = (first + second) / 2;
    const wxPoint boxCentre(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_LT(std::hypot(boxCentre.x - middle.x, boxCentre.y - middle.y),
              std::hypot(boxCentre.x - third.x, boxCentre.y - third.y));

    // The third vertex dragged 80 pixels with the selection tool.
    const size_t stepsBeforeDrag = Steps().size();
    const s_point startC = PositionOf(c);
    const double sideBC = Length(b, c);
    const double sideCA = Length(c, a);
    OutwaitDoubleClick();
    Drag(third, third + wxPoint(80, 0));
    EXPECT_GT(Distance(PositionOf(c), startC), 70 * Pixel());
    EXPECT_GT(std::abs(Length(b, c) - sideBC), 10 * Pixel());
    EXPECT_GT(std::abs(Length(c, a) - sideCA), 10 * Pixel());
    EXPECT_NEAR(Length(a, b), constrained, 1e-9);
    ASSERT_EQ(Steps().size(), stepsBeforeDrag + 1);
    EXPECT_EQ(Steps().back(), "Drag");

    // Undo puts the vertex back.
    Doc().GetCommandProcessor()->Undo();
    Settle();
    EXPECT_LT(Distance(PositionOf(PointNearest(third)), startC), 1e-9);
}
