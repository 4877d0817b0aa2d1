// The point tool driven by the real pointer: where its clicks put points,
// what they record, and what it shows of itself.

#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqRelationItems.h"
#include "view/core/ModeKinds.h"
#include "view/modes/tqPointLineModes.h"
#include "view/tests/DrawingToolFixture.h"

#include <wx/xrc/xmlres.h>

namespace
{
// A point tool that counts its cancels.
class CountingPointMode : public tqDrawView::DrawPointMode
{
public:
    using DrawPointMode::DrawPointMode;
    void Cancel() override { ++cancels; }
    int cancels = 0;
};

using PointTool = DrawingToolFixture;
} // namespace

TEST_F(PointTool, TwoClicksAtOnePlaceMakeOnePointAndOneStep)
{
    Install<tqDrawView::DrawPointMode>();
    Click(wxPoint(150, 120));
    ASSERT_EQ(ItemsOf<tqPoint>().size(), 1u);
    EXPECT_EQ(Steps(), std::vector<wxString>{"Add Point"});
    EXPECT_LT(Distance(PositionOf(ItemsOf<tqPoint>()[0]), Model(wxPoint(150, 120))), 1e-9);

    OutwaitDoubleClick();
    Click(wxPoint(151, 121));
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u);
    EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(PointTool, AClickOnASegmentPutsThePointOnItAndItStaysThereWhenAnEndMoves)
{
    const tqItemPtr a = PointAt(wxPoint(100, 200));
    const tqItemPtr b = PointAt(wxPoint(300, 200));
    ASSERT_TRUE(Doc().AddLineSegment(a, b).lock());
    view->PaintNow();
    Settle();
    Install<tqDrawView::DrawPointMode>();

    Click(wxPoint(220, 202));
    ASSERT_EQ(ItemsOf<tqPoint>().size(), 3u);
    const tqItemPtr placed = ItemsOf<tqPoint>().back() == a || ItemsOf<tqPoint>().back() == b
                                 ? ItemsOf<tqPoint>().front()
                                 : ItemsOf<tqPoint>().back();
    ASSERT_NE(placed, a);
    ASSERT_NE(placed, b);
    EXPECT_NEAR(PositionOf(placed).y.Value(), PositionOf(a).y.Value(), 1e-9);
    EXPECT_EQ(ItemsOf<tqIncidence>().size(), 1u);

    // The end point B goes up: the new point follows the segment.
    Doc().SetItemsSelected({b}, true, true);
    Doc().DragSelection(PositionOf(b), Model(wxPoint(300, 100)), s_point(0, 0), s_point(0, 0));
    Doc().DragSelectedItems();
    const s_point pa = PositionOf(a);
    const s_point pb = PositionOf(b);
    const s_point pp = PositionOf(placed);
    EXPECT_GT(Distance(pb, Model(wxPoint(300, 200))), 50 * Pixel());
    const double cross = ((pb.x - pa.x) * (pp.y - pa.y) - (pb.y - pa.y) * (pp.x - pa.x)).Value();
    EXPECT_NEAR(cross / Distance(pa, pb), 0.0, 1e-6);
}

TEST_F(PointTool, AClickWhereTwoLinesCrossPutsThePointAtTheCrossing)
{
    const s_point crossing = Model(wxPoint(200, 150));
    ASSERT_TRUE(Doc().AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(0) - crossing.y), {}).lock());
    ASSERT_TRUE(Doc().AddLineInfinite(s_line(ZRReal(1), ZRReal(1), ZRReal(0) - crossing.x - crossing.y), {}).lock());
    view->PaintNow();
    Settle();
    Install<tqDrawView::DrawPointMode>();

    Click(wxPoint(202, 149));
    ASSERT_EQ(ItemsOf<tqPoint>().size(), 1u);
    EXPECT_LT(Distance(PositionOf(ItemsOf<tqPoint>()[0]), crossing), 1e-6);
    EXPECT_EQ(ItemsOf<tqIncidence>().size(), 2u);
}

TEST_F(PointTool, ShowsItselfAndChoosingItAgainSelects)
{
    Install<tqDrawView::DrawPointMode>();
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint);
    EXPECT_EQ(host.GetStatusField(1), "Drawing Points");
    EXPECT_TRUE(view->GetCanvas()->GetCursor().IsSameAs(*wxCROSS_CURSOR));
    MoveTo(wxPoint(130, 90));
    const s_point model = Model(wxPoint(130, 90));
    EXPECT_EQ(host.GetStatusField(2), wxString::Format("(%g,%g)", model.x.Value(), model.y.Value()));

    Install<tqDrawView::DrawPointMode>();
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
}

TEST_F(PointTool, EscapeCancelsTheToolAndSelects)
{
    CountingPointMode* tool = Install<CountingPointMode>();
    MoveTo(wxPoint(120, 90));
    view->GetCanvas()->SetFocus();
    Settle();
    TypeKey(simulator, WXK_ESCAPE);
    EXPECT_EQ(tool->cancels, 1);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);
}

TEST_F(PointTool, ThePreviewPointIsDrawnOnlyWhileThePointerIsInside)
{
    Install<tqDrawView::DrawPointMode>();
    const wxPoint inside(260, 170);
    EXPECT_FALSE(HasInkNear(CaptureWindow(view->GetCanvas()), inside, 2));
    MoveTo(inside - wxPoint(10, 10));
    MoveTo(inside);
    EXPECT_TRUE(HasInkNear(CaptureWindow(view->GetCanvas()), inside, 2));

    MovePointer(simulator, host.frame->GetScreenPosition() + wxPoint(host.frame->GetSize().x + 40, 40));
    Settle();
    EXPECT_FALSE(view->IsPointerInside());
    EXPECT_FALSE(HasInkNear(CaptureWindow(view->GetCanvas()), inside, 2));
}

TEST_F(PointTool, TheDeleteKeyDeletesNothingWhileTheEditCommandDoes)
{
    const tqItemPtr point = PointAt(wxPoint(200, 150));
    tqDrawView::DrawPointMode* tool = Install<tqDrawView::DrawPointMode>();
    Doc().SetItemsSelected({point}, true, true);
    Doc().SelectionChanged();
    MoveTo(wxPoint(60, 60));
    view->GetCanvas()->SetFocus();
    Settle();
    TypeKey(simulator, WXK_DELETE);
    EXPECT_EQ(ItemsOf<tqPoint>().size(), 1u);
    // The tool leaves the delete command to the view.
    wxCommandEvent command(wxEVT_MENU, XRCID("EDIT_DELETE"));
    EXPECT_FALSE(tool->OnDelete(command));
}
