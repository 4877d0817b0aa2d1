// The searches for equivalent items that the operations run: the points
// two curves share, coinciding points, and the axis of a kind.

#include "document/core/tqDocItemSet.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <functional>
#include <memory>
#include <string>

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

// The segment and circle searches look only at the items joined to the two
// points; on a figure of segments, vectors both ways, circles, a polygon and
// the images of a reflection they answer, for every pair of points, what a
// walk over every item answers.
TEST_F(EquivalenceSearch, TheSegmentSearchFindsWhatTheWalkFinds)
{
    const tqItemPtr d = Point(5, 3);
    document->AddLineSegment(a, b);
    document->AddVector(b, c);
    document->AddVector(d, c);
    document->AddLineSegment(c, d);
    document->AddCircle(a, d);
    const tqItemPtr around = document->AddCircle(c, a).lock();
    document->AddCircle(d, c);
    ASSERT_TRUE(around);
    document->AddPolygonFromPoints({a->GetEngineObject(), c->GetEngineObject(), d->GetEngineObject()}, {});
    const tqItemPtr mirror = document->AddItem(std::make_shared<tqLineInfinite>(
        document->GetEngine()->CreateLine(SymScalar(1), SymScalar(0), SymScalar(-2), false)));
    ASSERT_TRUE(mirror);
    const tqItemPtr hidden = document->AddLineSegment(b, d).lock();
    ASSERT_TRUE(hidden);
    document->SetItemHidden(hidden, true);
    document->AddReflection({a, b, c, document->FindEquivalentLineSegment(a->GetEngineObject(),
                                                                          b->GetEngineObject()).lock(),
                             around},
                            mirror);

    std::vector<RefCountPtr> points;
    for (gobject* object : document->GetEngine()->Engine().objects().live())
        if (object->kind_code() == graph_kind::gpoint)
            points.emplace_back(object);
    ASSERT_GE(points.size(), 7u) << "the four points and the images of three";
    int found = 0;
    int circles = 0;
    for (const RefCountPtr& first : points)
        for (const RefCountPtr& second : points)
        {
            tqDoc::FindEquivalentLineSegmentVisitor walk(document.Get(), first, second);
            document->VisitItemsOrdered(walk, false);
            EXPECT_EQ(document->FindEquivalentLineSegment(first, second).lock(), walk.GetFound().lock());
            found += walk.GetFound().expired() ? 0 : 1;
            tqDoc::FindEquivalentCircleVisitor circleWalk(document.Get(), first, second);
            document->VisitItemsOrdered(circleWalk, false);
            EXPECT_EQ(document->FindEquivalentCircle(first, second).lock(), circleWalk.GetFound().lock());
            circles += circleWalk.GetFound().expired() ? 0 : 1;
        }
    // The circles about a through d, about c through a, about d through c
    // and the image of the second, each from its centre only.
    EXPECT_EQ(circles, 4);
    // ab, bc, dc (which the segment from c to d reuses), the hidden bd and
    // the image of ab, each from both ends.
    EXPECT_EQ(found, 2 * 5);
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

namespace
{
// A change to the figure's labels after they were made, with what it does.
struct LabelChange
{
    const char* what;
    std::function<void(tqDoc&, const tqItemPtr& a, const tqItemPtr& b)> change;
};

class LabelSearchAfterAChange : public EditOperations, public ::testing::WithParamInterface<LabelChange>
{
};

// The label search keeps no stale answer: after each change it finds, for
// every point, the label a walk over every item finds.
TEST_P(LabelSearchAfterAChange, FindsWhatTheWalkFinds)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    // Every point asked once, so that the search has answers to go stale.
    for (const tqItemPtr& point : {a, b})
        ASSERT_TRUE(document->FindLabelForPoint(point).lock());
    GetParam().change(*document, a, b);
    for (const tqItemPtr& point : {a, b})
    {
        tqDoc::FindLabelForPointVisitor walk(point);
        document->VisitItems(walk, tqDoc::PriorityOrder);
        EXPECT_EQ(document->FindLabelForPoint(point).lock(), walk.GetFound().lock());
    }
}

tqAttachedItem& LabelOf(tqDoc& document, const tqItemPtr& point)
{
    return dynamic_cast<tqAttachedItem&>(*document.FindLabelForPoint(point).lock());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LabelSearchAfterAChange,
    ::testing::Values(
        LabelChange{"AMovedLabel", [](tqDoc& d, const tqItemPtr& a, const tqItemPtr& b)
                    { LabelOf(d, a).SetParent(b, 0); }},
        LabelChange{"AClearedLabel", [](tqDoc& d, const tqItemPtr& a, const tqItemPtr&)
                    { LabelOf(d, a).ClearParents(); }},
        LabelChange{"ARemovedLabel", [](tqDoc& d, const tqItemPtr& a, const tqItemPtr&)
                    { d.GetItemSet()->Remove(d.FindLabelForPoint(a).lock()); }},
        LabelChange{"ASecondLabelAdded",
                    [](tqDoc& d, const tqItemPtr& a, const tqItemPtr&)
                    {
                        auto second = std::make_shared<tqLabel>();
                        second->SetParent(a, 0);
                        d.AddItem(second);
                    }},
        LabelChange{"AnEarlierLabelInsertedLater",
                    [](tqDoc& d, const tqItemPtr& a, const tqItemPtr&)
                    {
                        // Made before the point's own label went away, so
                        // first in priority order once inserted.
                        auto earlier = std::make_shared<tqLabel>();
                        earlier->SetParent(a, 0);
                        auto later = std::make_shared<tqLabel>();
                        later->SetParent(a, 0);
                        d.AddItem(later);
                        d.AddItem(earlier);
                    }},
        LabelChange{"TheOwnLabelRemovedWithASecondLeft",
                    [](tqDoc& d, const tqItemPtr& a, const tqItemPtr&)
                    {
                        const tqItemPtr own = d.FindLabelForPoint(a).lock();
                        auto second = std::make_shared<tqLabel>();
                        second->SetParent(a, 0);
                        d.AddItem(second);
                        d.GetItemSet()->Remove(own);
                    }},
        LabelChange{"LabelsReordered",
                    [](tqDoc& d, const tqItemPtr& a, const tqItemPtr& b)
                    {
                        auto second = std::make_shared<tqLabel>();
                        second->SetParent(a, 0);
                        d.AddItem(second);
                        d.GetItemSet()->ReorderItems(
                            {second, d.FindLabelForPoint(b).lock(), d.FindLabelForPoint(a).lock()});
                    }},
        LabelChange{"EverythingCleared", [](tqDoc& d, const tqItemPtr&, const tqItemPtr&)
                    { d.GetItemSet()->Clear(); }}),
    [](const ::testing::TestParamInfo<LabelChange>& info) { return std::string(info.param.what); });
} // namespace

namespace
{
// A figure built again after its items were all let go (as a restore or a
// reading builds one), with what it does; a and b are points held from
// before the clear, their labels with them.
struct RefillAfterClear
{
    const char* what;
    std::function<std::vector<tqItemPtr>(EditOperations&, tqDoc&, const tqItemPtr& a, const tqItemPtr& b)> refill;
};

class LabelSearchAfterARefill : public EditOperations, public ::testing::WithParamInterface<RefillAfterClear>
{
public:
    tqItemPtr MakePoint(double x, double y) { return Point(x, y); }
};

// An emptied item set takes the labels of the items put in again: for every
// point, the search finds the label a walk over every item finds.
TEST_P(LabelSearchAfterARefill, FindsWhatTheWalkFinds)
{
    const tqItemPtr a = Point(0, 0);
    const tqItemPtr b = Point(4, 0);
    for (const tqItemPtr& point : {a, b})
        ASSERT_TRUE(document->FindLabelForPoint(point).lock());
    document->GetItemSet()->Clear();
    const std::vector<tqItemPtr> points = GetParam().refill(*this, *document, a, b);
    ASSERT_FALSE(points.empty());
    for (const tqItemPtr& point : points)
    {
        tqDoc::FindLabelForPointVisitor walk(point);
        document->VisitItems(walk, tqDoc::PriorityOrder);
        EXPECT_EQ(document->FindLabelForPoint(point).lock(), walk.GetFound().lock());
    }
}

// A new label on the point, as the point operation gives it one.
tqItemPtr NewLabel(tqDoc& document, const tqItemPtr& point)
{
    return document.AddPointLabel(point, tqItemWeakPtr());
}

INSTANTIATE_TEST_SUITE_P(
    Refills, LabelSearchAfterARefill,
    ::testing::Values(
        RefillAfterClear{"NothingPutBack",
                         [](EditOperations&, tqDoc&, const tqItemPtr& a, const tqItemPtr& b)
                         { return std::vector<tqItemPtr>{a, b}; }},
        RefillAfterClear{"NewPoints",
                         [](EditOperations& t, tqDoc&, const tqItemPtr&, const tqItemPtr&)
                         {
                             auto& test = static_cast<LabelSearchAfterARefill&>(t);
                             return std::vector<tqItemPtr>{test.MakePoint(1, 1), test.MakePoint(2, 3),
                                                           test.MakePoint(-1, 5)};
                         }},
        RefillAfterClear{"OldPointsWithNewLabels",
                         [](EditOperations&, tqDoc& d, const tqItemPtr& a, const tqItemPtr& b)
                         {
                             d.AddItem(a);
                             d.AddItem(b);
                             NewLabel(d, a);
                             NewLabel(d, b);
                             return std::vector<tqItemPtr>{a, b};
                         }},
        RefillAfterClear{"ALabelOnItsPointBeforeItIsHeld",
                         [](EditOperations& t, tqDoc& d, const tqItemPtr&, const tqItemPtr&)
                         {
                             const tqItemPtr p = static_cast<LabelSearchAfterARefill&>(t).MakePoint(3, 3);
                             auto second = std::make_shared<tqLabel>();
                             second->SetParent(p, 0);
                             d.AddItem(second);
                             return std::vector<tqItemPtr>{p};
                         }},
        RefillAfterClear{"ALabelMovedAfterTheRefill",
                         [](EditOperations& t, tqDoc& d, const tqItemPtr&, const tqItemPtr&)
                         {
                             auto& test = static_cast<LabelSearchAfterARefill&>(t);
                             const tqItemPtr p = test.MakePoint(1, 0);
                             const tqItemPtr q = test.MakePoint(2, 0);
                             LabelOf(d, p).SetParent(q, 0);
                             return std::vector<tqItemPtr>{p, q};
                         }},
        RefillAfterClear{"ClearedAgainAndRefilled",
                         [](EditOperations& t, tqDoc& d, const tqItemPtr&, const tqItemPtr&)
                         {
                             auto& test = static_cast<LabelSearchAfterARefill&>(t);
                             const tqItemPtr gone = test.MakePoint(7, 7);
                             d.GetItemSet()->Clear();
                             return std::vector<tqItemPtr>{gone, test.MakePoint(8, 8), test.MakePoint(9, 9)};
                         }}),
    [](const ::testing::TestParamInfo<RefillAfterClear>& info) { return std::string(info.param.what); });
} // namespace
