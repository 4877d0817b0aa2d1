// One segment in the main window, as the user meets it: picked with a click
// of the select tool, it counts as its two end points, so Constrain >
// Distance is offered in the menu bar and in the Constrain pane; the pane's
// button opens the editor on the new constraint's value, and typing 5 and
// Enter makes the segment 5 long; the Construct pane's Midpoint makes the
// point half way between its ends.

#include "document/core/tqDoc.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeKinds.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"
#include "view/modes/tqEditMode.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>

// After the test framework: the X headers' macros clash with its names.
#include "app/tests/PaneDrawingFrame.h"

namespace
{
class SegmentLengthEndToEnd : public PaneDrawingFrame
{
protected:
    void SetUp() override
    {
        PaneDrawingFrame::SetUp();
        if (HasFatalFailure())
            return;
        first = document->AddPoint(Model(middle - wxPoint(120, 40)), ZRReal(0)).lock();
        second = document->AddPoint(Model(middle + wxPoint(100, 60)), ZRReal(0)).lock();
        segment = document->AddLineSegment(first, second).lock();
        ASSERT_TRUE(first && second && segment);
        view->PaintNow();
        Settle();
    }

    // A click a quarter of the way along the segment, clear of its ends.
    void PickSegment()
    {
        const wxPoint p = Pixel(PositionOf(first));
        const wxPoint q = Pixel(PositionOf(second));
        CanvasClick(p + wxPoint((q.x - p.x) / 4, (q.y - p.y) / 4));
        ASSERT_EQ(document->GetSelectionCount(), 1);
        tqItemWeakPtr picked;
        ASSERT_TRUE(document->TryGetSingleSelection(picked));
        ASSERT_EQ(picked.lock(), segment);
    }

    bool MenuOffers(const char* id)
    {
        wxMenuBar* bar = frame->GetMenuBar();
        wxMenuItem* item = bar != nullptr ? bar->FindItem(XRCID(id)) : nullptr;
        if (item == nullptr)
            return false;
        // As the menu bar asks when it opens.
        item->GetMenu()->UpdateUI(frame);
        return item->IsEnabled();
    }

    void Type(int code)
    {
        view->GetCanvas()->SetFocus();
        Settle();
        keys.Char(code);
        Settle();
    }

    double Length() { return s_point_distance(PositionOf(first), PositionOf(second)).Value(); }

    tqItemPtr first;
    tqItemPtr second;
    tqItemPtr segment;
    wxUIActionSimulator keys;
};
} // namespace

TEST_F(SegmentLengthEndToEnd, ThePanesDistanceOnOneSegmentFixesItsLengthToTheTypedValue)
{
    PickSegment();
    EXPECT_TRUE(MenuOffers("CONSTRAIN_DISTANCE"));
    EXPECT_TRUE(MenuOffers("CONSTRUCT_MIDPOINT"));
    EXPECT_FALSE(MenuOffers("CONSTRAIN_COORDINATE"));
    Choose("wxID_PANEL_CONSTRAINTS_AUI", "CONSTRAIN_DISTANCE");
    ASSERT_NE(dynamic_cast<tqDrawView::EditMode*>(view->GetCurrentMode().get()), nullptr);
    Type('5');
    Type(WXK_RETURN);
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::Select);

    const auto constraints = AllItemsOf<tqDistanceConstraint>(*document);
    ASSERT_EQ(constraints.size(), 1u);
    EXPECT_EQ(constraints[0]->GetValueExpression(0).Print(15), L"5");
    EXPECT_NEAR(Length(), 5, 1e-7);
    EXPECT_EQ(Steps().back(), "Add Distance Constraint");
}

TEST_F(SegmentLengthEndToEnd, TheMidpointOfOneSegmentLiesHalfWayBetweenItsEnds)
{
    PickSegment();
    Choose("wxID_PANEL_CONSTRUCTIONS_AUI", "CONSTRUCT_MIDPOINT");
    const auto points = AllItemsOf<tqPoint>(*document);
    ASSERT_EQ(points.size(), 3u);
    const s_point p = PositionOf(first);
    const s_point q = PositionOf(second);
    const auto made = std::find_if(points.begin(), points.end(),
                                   [&](const auto& point) { return point != first && point != second; });
    ASSERT_NE(made, points.end());
    EXPECT_NEAR(PositionOf(*made).x.Value(), (p.x.Value() + q.x.Value()) / 2, 1e-9);
    EXPECT_NEAR(PositionOf(*made).y.Value(), (p.y.Value() + q.y.Value()) / 2, 1e-9);
}
