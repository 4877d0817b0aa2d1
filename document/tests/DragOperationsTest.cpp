// Dragging and scaling the selection over the real engine facade, and what
// the drag records.

#include "document/core/tqVariablesChangedHint.h"
#include "document/items/bzAngleQuadrant.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqLineInfinite.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/ZRVariableChangeHandler.h"
#include "numeric/s_line.h"

#include <functional>
#include <memory>
#include <vector>
#include <wx/app.h>

namespace
{
// Counts the drag ends that reach it.
class CountingBehavior : public tqAttachedItemBehavior
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override
    {
        return std::make_shared<CountingBehavior>(*this);
    }
    void OnNotify(tqAttachedItem&) override { ++dragEnds; }
    s_point GetAttachPoint(const tqAttachedItem&, int) override { return s_point(0, 0); }
    void SetAttachPoint(const tqAttachedItem&, const s_point&, int) override {}

    int dragEnds = 0;
};

class DragOperations : public EditOperations
{
protected:
    explicit DragOperations(bool withView = false) : EditOperations(withView) {}
    static s_point At(double x, double y) { return s_point(ZRReal(x), ZRReal(y)); }
};

// The same with a view that counts the document's updates.
class DragStepUpdates : public DragOperations
{
protected:
    DragStepUpdates() : DragOperations(true) {}
};

// A second view of the document, which keeps the variables notices that its
// updates carry.
class NoticeView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject* hint) override
    {
        ++updates;
        if (const auto* variables = dynamic_cast<const tqVariablesChangedHint*>(hint))
            notices.push_back(variables->reason);
    }

    int updates = 0;
    std::vector<int> notices;
};

TEST_F(DragOperations, AWholeDragIsOneEntry)
{
    const tqItemPtr p = Point(1, 1);
    Select({p});
    const auto entries = Entries().size();
    {
        tqDocUndo drag(document.Get(), "Drag");
        for (int i = 0; i < 3; ++i)
            document->DragSelection(At(1 + i, 1), At(2 + i, 1), At(0, 0), At(0, 0));
        document->DragSelectedItems();
        drag.unchanged = false;
    }
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Drag");
    EXPECT_NEAR(PositionOf(p).x.Value(), 4.0, 1e-9);
    EXPECT_NEAR(PositionOf(p).y.Value(), 1.0, 1e-9);
}

TEST_F(DragOperations, ADragOnItsOwnRecordsDragSelection)
{
    const tqItemPtr p = Point(1, 1);
    const tqItemPtr q = Point(5, 5);
    Select({p});
    document->DragSelection(At(1, 1), At(2, 3), At(0, 0), At(0, 0));
    EXPECT_EQ(Entries().back(), "Drag Selection");
    EXPECT_NEAR(PositionOf(p).x.Value(), 2.0, 1e-9);
    EXPECT_NEAR(PositionOf(p).y.Value(), 3.0, 1e-9);
    // What is not selected stays.
    EXPECT_NEAR(PositionOf(q).x.Value(), 5.0, 1e-9);
    document->DragSelectedItems();
    EXPECT_EQ(Entries().back(), "Drag Selected Items");
}

TEST_F(DragOperations, ScalingByOneRecordsNothingAndMovesNothing)
{
    const tqItemPtr p = Point(1, 2);
    Select({p});
    const auto entries = Entries().size();
    document->ScaleSelection(1);
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_NEAR(PositionOf(p).x.Value(), 1.0, 1e-9);
    EXPECT_NEAR(PositionOf(p).y.Value(), 2.0, 1e-9);
}

TEST_F(DragOperations, DraggingALineMovesItToTheTarget)
{
    const tqItemPtr line = document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-1)), {}).lock();
    ASSERT_TRUE(line);
    EXPECT_TRUE(document->DragLine(line, s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)));
    EXPECT_EQ(Entries().back(), "Drag Selection");
    // A point is no line: refused, still recorded.
    const tqItemPtr p = Point(0, 0);
    EXPECT_FALSE(document->DragLine(p, s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)));
    EXPECT_FALSE(document->DragLine(tqItemWeakPtr(), s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)));
}
// The end of a drag lets an attached item's placement follow only when the
// item was dragged alone.
TEST_F(DragOperations, TheEndOfADragReachesThePlacementOnlyWithOneItemSelected)
{
    const tqItemPtr p = Point(0, 0);
    const tqItemPtr q = Point(4, 0);
    const auto label = std::dynamic_pointer_cast<tqAttachedItem>(
        document->AddDistanceAnnotation(p, q, RefCountPtr()).lock());
    ASSERT_TRUE(label);
    auto behavior = std::make_shared<CountingBehavior>();
    label->SetBehavior(behavior);
    struct Case
    {
        std::vector<tqItemWeakPtr> selection;
        int dragEnds;
    };
    const Case cases[] = {{{label}, 1}, {{label, p}, 0}, {{label, p, q}, 0}, {{p}, 0}};
    for (const Case& c : cases)
    {
        behavior->dragEnds = 0;
        document->DeselectAll();
        Select(c.selection);
        ASSERT_EQ(document->GetSelectedItems().size(), c.selection.size());
        document->DragSelectedItems();
        EXPECT_EQ(behavior->dragEnds, c.dragEnds) << c.selection.size() << " selected";
    }
}
// The end of a drag in which the lines swung an angle measure over to
// another of their four angles: the measure takes it only while no other
// angle item of the two lines shows that angle.
TEST_F(DragOperations, AnAngleMeasureTakesTheSwungAngleOnlyWhenNoOtherItemShowsIt)
{
    const bzAngleQuadrant before(true, true);
    const bzAngleQuadrant after(false, true);
    struct Case
    {
        const char* name;
        bool shownElsewhere;
        bzAngleQuadrant expected;
    };
    const Case cases[] = {{"free", false, after}, {"shown by an annotation", true, before}};
    double offset = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Lines of their own for each case, so that the cases do not meet.
        offset += 10;
        const tqItemPtr first =
            document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-offset)), {}).lock();
        const tqItemPtr second =
            document->AddLineInfinite(s_line(ZRReal(1), ZRReal(0), ZRReal(-offset)), {}).lock();
        ASSERT_TRUE(first && second);
        const auto measure = std::dynamic_pointer_cast<tqAngle>(
            document->AddAngleMeasure(before, first, second, 0, nullptr, nullptr, false).lock());
        ASSERT_TRUE(measure);
        if (c.shownElsewhere)
            ASSERT_TRUE(document->AddAngleAnnotation(after, first, second, RefCountPtr()).lock());
        measure->SetPendingQuadrant(after);
        document->DragSelectedItems();
        EXPECT_EQ(measure->GetQuadrant(), c.expected);
        bzAngleQuadrant pending;
        EXPECT_FALSE(measure->GetPendingQuadrant(pending));
    }
}

// Each step of a drag updates the views once, and the engine's notice that
// the variables changed rides on that update: a notice queued besides it
// would make the view paint the step a second time.
TEST_F(DragStepUpdates, EachStepUpdatesTheViewsOnceWithTheVariablesNotice)
{
    const tqItemPtr p = Point(1, 1);
    const tqItemPtr q = Point(5, 1);
    ASSERT_TRUE(document->AddLineSegment(p, q).lock());
    const tqItemPtr line = document->AddLineInfinite(s_line(ZRReal(0), ZRReal(1), ZRReal(-1)), {}).lock();
    ASSERT_TRUE(line);
    Select({p});
    CountingView& view = *document.View();
    // The first view stays, so the document outlives this one.
    const auto second = std::make_unique<NoticeView>();
    second->SetDocument(document.Get());
    int queued = 0;
    view.Bind(tqEVT_DOC_VARIABLES_CHANGED, [&](wxCommandEvent&) { ++queued; });
    wxTheApp->ProcessPendingEvents();
    struct Case
    {
        const char* what;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"a step of the selection", [&] { document->DragSelection(At(1, 1), At(2, 3), At(0, 0), At(0, 0)); }},
        {"a step of a line", [&] { document->DragLine(line, s_line(ZRReal(0), ZRReal(1), ZRReal(-3)), At(0, 3)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        view.updates = 0;
        second->updates = 0;
        second->notices.clear();
        queued = 0;
        c.step();
        EXPECT_EQ(view.updates, 1);
        EXPECT_EQ(second->updates, 1);
        EXPECT_EQ(second->notices, std::vector<int>{ZRVariableChangeHandler::ValuesReread});
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(queued, 0) << "no notice is queued besides";
    }
    EXPECT_NEAR(PositionOf(p).x.Value(), 2.0, 1e-9);
    EXPECT_NEAR(PositionOf(q).x.Value(), 5.0, 1e-9);
}
} // namespace
