// A figure over the real engine facade with an item placed beside two of
// its points: the item follows its points, is dragged on its own, and goes
// with its points in one removal step.

#include "document/core/tqDocParts.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/tests/DocTestSupport.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
class AttachedItemEndToEnd : public ::testing::Test
{
protected:
    AttachedItemEndToEnd()
    {
        tqDocUndo step(document.Get(), "Add Figure");
        tqDocUpdateBatch batch(document.Get());
        EngineFacade& engine = *document->GetEngine();
        RefCountPtr a;
        RefCountPtr b;
        engine.CreatePoint(a, SymVector(SymScalar(0), SymScalar(0)), true);
        engine.CreatePoint(b, SymVector(SymScalar(3), SymScalar(4)), true);
        pointA = document->AddItem(std::make_shared<tqPoint>(a));
        pointB = document->AddItem(std::make_shared<tqPoint>(b));
        const RefCountPtr ab(new gsegment(as_gobject(a), as_gobject(b)));
        engine.Engine().add_object(as_gobject(ab));
        segment = document->AddItem(std::make_shared<tqLineSegment>(ab));
        const RefCountPtr circleObject(new gcircle(as_gobject(a), as_gobject(b)));
        engine.Engine().add_object(as_gobject(circleObject));
        circle = document->AddItem(std::make_shared<tqCircle>(circleObject));
        bool added = false;
        const RefCountPtr edge = engine.AddDistanceConstraint(a, b, SymScalar(5), added);
        auto item = std::make_shared<EdgeItem>(edge);
        item->SetParent(pointA, 0);
        item->SetParent(pointB, 1);
        item->SetBehavior(MakeTwoParentBehavior(pointA, pointB));
        item->SetAttachMode(tqAttachedItem::ConstantDistance, false);
        distance = item;
        document->AddItem(distance);
        step.unchanged = false;
    }

    tqTwoPointAttachment& Behavior() { return static_cast<tqTwoPointAttachment&>(*distance->GetBehavior()); }

    MarkerStorageScope storage;
    TestDocument document{true};
    tqItemPtr pointA, pointB, segment, circle;
    std::shared_ptr<tqAttachedItem> distance;
};

TEST_F(AttachedItemEndToEnd, TheLabelFollowsItsPointsAndIsDraggedAlone)
{
    ASSERT_FALSE(document->IsUnsolvable());
    // Two units to the left of AB, at its middle.
    distance->SetAttachPoint(s_point(-0.1, 3.2), 0);
    EXPECT_NEAR(Behavior().GetOffset().Value(), 2, 1e-9);
    EXPECT_NEAR(Behavior().GetAlong().Value(), 0, 1e-9);

    // A moves; the label keeps its place beside AB.
    static_cast<gpoint*>(as_gobject(pointA->GetEngineObject()))->set_point(s_point(3, 9));
    ExpectPoint(distance->GetAttachPoint(0), 5, 6.5);

    // Dragged alone, the label moves and the end of the drag reaches its
    // behaviour, which puts its clamp back.
    Behavior().SetClamp(true);
    distance->MoveFromTo(s_point(5, 6.5), s_point(6, 6.5), 1);
    distance->MoveFromTo(s_point(6, 6.5), s_point(6, 7.5), 1);
    EXPECT_FALSE(Behavior().GetClamp());
    ExpectPoint(distance->GetAttachPoint(0), 6, 7.5);
    distance->OnNotify(1);
    EXPECT_TRUE(Behavior().GetClamp());

    // Dragged with its selected point, it leaves its parameters alone.
    pointA->SetSelected(true);
    distance->MoveFromTo(s_point(0, 0), s_point(1, 1), 2);
    EXPECT_NEAR(Behavior().GetOffset().Value(), 3, 1e-9);
}

TEST_F(AttachedItemEndToEnd, DeletingAPointTakesEverythingOnItInOneStep)
{
    segment->SetSelected(true);
    document->SelectionChanged();
    EXPECT_EQ(document->GetSelectionType().CodesInOrder(), (std::vector<int32_t>{30, 25, 26, 3, 11}));

    document->DeselectAll();
    pointA->SetSelected(true);
    document->SelectionChanged();
    const size_t before = document->GetCommandProcessor()->GetCommands().GetCount();
    document->RemoveSelectedItems();
    tqDoc::ItemSet& items = *document->GetItemSet();
    for (const tqItemPtr& gone : {pointA, segment, circle, tqItemPtr(distance)})
        EXPECT_EQ(items.FindShared(*gone), nullptr);
    EXPECT_EQ(document->GetCommandProcessor()->GetCommands().GetCount(), before + 1);
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Remove Items");
    // The selection list is rebuilt at its next read.
    EXPECT_TRUE(document->GetSelectionList()->IsStale());
    EXPECT_EQ(document->GetSelectionCount(), 0);
    EXPECT_FALSE(document->GetSelectionList()->IsStale());
}

TEST_F(AttachedItemEndToEnd, ARefreshInvalidatesTheSampledCurves)
{
    auto arc = std::make_shared<tqArc>(RefCountPtr(), circle, pointA, pointB);
    document->AddItem(arc);
    arc->SetCachedPolyline(tqCachedPolyline(1));
    {
        tqDocUpdateBatch batch(document.Get());
        EXPECT_TRUE(arc->IsCacheValid());
    }
    EXPECT_FALSE(arc->IsCacheValid());
    EXPECT_EQ(arc->GetCachedPolyline().size(), 1u);
    arc->SetCachedPolyline(tqCachedPolyline(1));
    document->RefreshAfterVariableChange();
    EXPECT_FALSE(arc->IsCacheValid());
}
} // namespace
