// A pick walks only the items the shape cache finds near the pointer, in
// the figure's draw order; what it finds must be what a walk of the whole
// figure finds: the same target of the same item, topmost first, the same
// list of closest targets bottom first. The figures overlap their items,
// change the draw order and have some shapes recorded early, one by one,
// by the highlights of a paint.

#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "render/images/base/tqItemTarget.h"
#include "view/drawing/tqDrawViewVisitors.h"
#include "view/tests/DrawingToolFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What a pick found, as the test compares it.
struct Found
{
    const tqItem* item = nullptr;
    int subPart = -1;

    bool operator==(const Found& other) const = default;
};

Found Of(const std::shared_ptr<tqItemTarget>& target)
{
    return target ? Found{target->GetItem().lock().get(), target->GetSubPart()} : Found{};
}

std::vector<Found> Of(const std::vector<std::shared_ptr<tqItemTarget>>& targets)
{
    std::vector<Found> found;
    for (const auto& target : targets)
        found.push_back(Of(target));
    return found;
}

class PickOrder;

struct PickFigure
{
    const char* what;
    std::function<void(PickOrder&)> build;
};

class PickOrder : public DrawingToolFixture, public testing::WithParamInterface<PickFigure>
{
public:
    // Three points on a row, the segment between the outer two, a circle
    // about a point below through the middle one, and a second segment
    // across the circle.
    void Overlapping()
    {
        left = PointAt({150, 200});
        middle = PointAt({200, 200});
        right = PointAt({250, 200});
        below = PointAt({200, 260});
        segment = Doc().AddLineSegment(left, right).lock();
        circle = Doc().AddCircle(below, middle).lock();
        across = Doc().AddLineSegment(PointAt({120, 250}), PointAt({300, 270})).lock();
        Settle();
    }

    void BringToFront(const tqItemPtr& item)
    {
        Doc().DeselectAll();
        item->SetSelected(true);
        Doc().SelectionChanged();
        Run("BRING_TO_FRONT");
        Doc().DeselectAll();
        Doc().SelectionChanged();
        Settle();
    }

    // The selection's highlights record the selected items' shapes one by
    // one as the canvas paints them, before any pick records the rest.
    void PaintSelected(const std::vector<tqItemPtr>& items)
    {
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        Doc().SelectionChanged();
        view->PaintNow();
        Settle();
    }

    // A ring far larger than the others about a point off the figure's
    // middle, through the right point, and one reaching past the canvas's
    // left edge through the left point.
    void LargeRings()
    {
        Doc().AddCircle(PointAt({330, 330}), right);
        Doc().AddCircle(PointAt({40, 300}), left);
        Settle();
    }

    // A pick keeps what the rings reach for the canvas's size; the frame
    // then shrinks.
    void PickThenShrinkFrame()
    {
        view->GetTargetsAt({330, 230}, 10);
        host.frame->SetSize(host.frame->GetSize() - wxSize(50, 30));
        Settle();
    }

    // The walk of the whole figure, top first, that the pick did before,
    // each item's shapes asked alone.
    Found WalkedTarget(const wxPoint& at, int radius, int flags)
    {
        view->GetShapeCache();
        tqDrawView::PickItemTargetVisitor visitor(
            view, wxRect(at.x - radius, at.y - radius, 2 * radius, 2 * radius), flags);
        visitor.askSquares = false;
        Doc().VisitItems(visitor, tqDoc::ReverseDrawOrder);
        return Of(visitor.result);
    }

    std::vector<Found> WalkedTargets(const wxPoint& at, int size)
    {
        view->GetShapeCache();
        tqDrawView::PickClosestItemsTargetVisitor visitor(view, wxRect(at.x - size / 2, at.y - size / 2, size, size));
        visitor.askSquares = false;
        Doc().VisitItems(visitor, tqDoc::DrawOrder);
        return Of(visitor.result);
    }

    tqItemPtr left, middle, right, below, segment, circle, across;
};

// Over the points, on the segments and the circle where they cross, on
// the labels beside the points, between items and off every item; with the
// large rings, on them, inside them far from their lines and at the
// canvas's edge.
const std::vector<wxPoint> Pointers = {
    {150, 200}, {200, 200}, {250, 200}, {200, 260}, {175, 200}, {225, 201}, {160, 231}, {240, 231},
    {200, 320}, {141, 254}, {259, 256}, {210, 190}, {258, 190}, {208, 252}, {300, 270}, {400, 400},
    {330, 330}, {330, 230}, {330, 431}, {1, 300},   {0, 288},   {40, 190},  {149, 300}, {3, 251},
};

TEST_P(PickOrder, FindsWhatTheWholeWalkFinds)
{
    GetParam().build(*this);
    // The shapes keep the draw order, so the picks below walk the nearby
    // items alone.
    ASSERT_TRUE(view->GetShapeCache().HasDrawOrder());
    int found = 0;
    for (const wxPoint& at : Pointers)
    {
        const std::string where = std::to_string(at.x) + "," + std::to_string(at.y);
        for (const int flags : {0, 2})
        {
            const Found expected = WalkedTarget(at, 2, flags);
            EXPECT_EQ(Of(view->GetTargetAt(at, 2, flags)), expected) << "target at " << where << " flags " << flags;
            found += expected.item ? 1 : 0;
        }
        EXPECT_EQ(Of(view->GetTargetsAt(at, 10)), WalkedTargets(at, 10)) << "closest targets at " << where;
    }
    // The table's pointers find something most of the time: a pick that
    // found nothing anywhere would agree with any walk.
    EXPECT_GT(found, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PickOrder,
    testing::Values(PickFigure{"Overlapping", [](PickOrder& f) { f.Overlapping(); }},
                    PickFigure{"CircleBroughtToFront",
                               [](PickOrder& f) {
                                   f.Overlapping();
                                   f.BringToFront(f.circle);
                               }},
                    PickFigure{"PointsBroughtToFrontInTurn",
                               [](PickOrder& f) {
                                   f.Overlapping();
                                   f.BringToFront(f.middle);
                                   f.BringToFront(f.segment);
                                   f.BringToFront(f.left);
                               }},
                    PickFigure{"SomeShapesRecordedEarly",
                               [](PickOrder& f) {
                                   f.Overlapping();
                                   f.PaintSelected({f.circle, f.across});
                               }},
                    PickFigure{"LargeRings",
                               [](PickOrder& f) {
                                   f.Overlapping();
                                   f.LargeRings();
                               }},
                    PickFigure{"LargeRingsAfterAResize",
                               [](PickOrder& f) {
                                   f.Overlapping();
                                   f.LargeRings();
                                   f.PickThenShrinkFrame();
                               }},
                    PickFigure{"RecordedEarlyThenReordered",
                               [](PickOrder& f) {
                                   f.Overlapping();
                                   f.PaintSelected({f.segment});
                                   f.BringToFront(f.below);
                                   f.PaintSelected({f.segment, f.middle});
                               }}),
    [](const testing::TestParamInfo<PickFigure>& info) { return std::string(info.param.what); });
} // namespace
