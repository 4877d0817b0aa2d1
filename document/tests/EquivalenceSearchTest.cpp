// The searches for equivalent items that the operations run: the points
// two curves share, coinciding points, and the axis of a kind.

#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"

namespace
{
class EquivalenceSearch : public EditOperations
{
protected:
    EquivalenceSearch() : a(Point(0, 0)), b(Point(4, 0)), c(Point(1, 2)) {}

    std::vector<RefCountPtr> Intersections(const tqItemPtr& first, const tqItemPtr& second)
    {
        tqDoc::FindEquivalentIntersectionVisitor search(first->GetEngineObject(), second->GetEngineObject());
        document->VisitItemsOrdered(search, false);
        return search.GetPoints();
    }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr c;
};

TEST_F(EquivalenceSearch, TwoCurvesShareThePointsOnBoth)
{
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr bc = document->AddVector(b, c).lock();
    const tqItemPtr circle = document->AddCircle(a, c).lock();
    const tqItemPtr ca = document->AddLineSegment(c, a).lock();

    const std::vector<RefCountPtr> atB = Intersections(ab, bc);
    ASSERT_EQ(atB.size(), 1u);
    EXPECT_EQ(atB[0].Get(), b->GetEngineObject().Get());
    // The circle carries its radius point c; its centre is not on it.
    const std::vector<RefCountPtr> atC = Intersections(bc, circle);
    ASSERT_EQ(atC.size(), 1u);
    EXPECT_EQ(atC[0].Get(), c->GetEngineObject().Get());
    EXPECT_EQ(Intersections(ab, circle).size(), 0u);
    EXPECT_EQ(Intersections(circle, ca).size(), 1u);
}

TEST_F(EquivalenceSearch, ACurveWithItselfCollectsNothing)
{
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    EXPECT_TRUE(Intersections(ab, ab).empty());
}

TEST_F(EquivalenceSearch, CoincidingPointsAreCountedWithTheirOwnItem)
{
    const tqItemPtr twin = Point(0, 0);
    tqDoc::GetEquivalentPointCountVisitor count(document.Get(), a->GetEngineObject());
    document->VisitItemsOrdered(count, false);
    EXPECT_EQ(count.GetCount(), 2);
    tqDoc::GetEquivalentPointCountVisitor alone(document.Get(), c->GetEngineObject());
    document->VisitItemsOrdered(alone, false);
    EXPECT_EQ(alone.GetCount(), 1);
    (void)twin;
}

TEST_F(EquivalenceSearch, TheSegmentSearchFindsSegmentsAndVectorsOnly)
{
    EXPECT_TRUE(document->FindEquivalentLineSegment(a->GetEngineObject(), b->GetEngineObject()).expired());
    const tqItemPtr circle = document->AddCircle(a, b).lock();
    EXPECT_TRUE(document->FindEquivalentLineSegment(a->GetEngineObject(), b->GetEngineObject()).expired());
    const tqItemPtr vector = document->AddVector(b, a).lock();
    EXPECT_EQ(document->FindEquivalentLineSegment(a->GetEngineObject(), b->GetEngineObject()).lock(), vector);
    EXPECT_TRUE(document->FindEquivalentLineSegment(a->GetEngineObject(), RefCountPtr()).expired());
    (void)circle;
}

TEST_F(EquivalenceSearch, TheAxisSearchTakesTheLastAxisOfTheKind)
{
    document->EnsureAxes();
    auto extra = std::make_shared<tqLineAxis>(RefCountPtr(), 0);
    document->GetItemSet()->Insert(extra);
    tqDoc::FindEquivalentAxisVisitor search(0);
    document->VisitItemsOrdered(search, false);
    EXPECT_EQ(search.GetFound().lock(), extra);
}
// A point's label: the first label on the point in priority order; a label
// on nothing belongs to no point, not even to one that is gone.
TEST_F(EquivalenceSearch, TheLabelSearchTakesTheFirstLabelOnThePoint)
{
    const tqItemPtr own = document->FindLabelForPoint(a).lock();
    ASSERT_TRUE(own);
    auto second = std::make_shared<tqLabel>();
    second->SetParent(a, 0);
    document->AddItem(second);
    auto orphan = std::make_shared<tqLabel>();
    document->AddItem(orphan);

    tqDoc::FindLabelForPointVisitor search(a);
    document->VisitItems(search, tqDoc::PriorityOrder);
    EXPECT_TRUE(search.IsFound());
    EXPECT_EQ(search.GetFound().lock(), own);

    tqDoc::FindLabelForPointVisitor none((tqItemWeakPtr()));
    document->VisitItems(none, tqDoc::PriorityOrder);
    EXPECT_FALSE(none.IsFound()) << "the label on nothing is no gone point's label";
    EXPECT_TRUE(document->FindLabelForPoint(own).expired()) << "a label has no label";
}
} // namespace
