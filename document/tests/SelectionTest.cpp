// The classification of a selection into its codes, the document's
// selection list over items with free engine objects, and the selection
// forms the edit operations read.

#include "document/core/tqDocParts.h"
#include "document/core/tqFindSelectionTypeVisitor.h"
#include "document/items/tqArc.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/tests/DocTestSupport.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/gsegment.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace
{
RefCountPtr EnginePoint(double x, double y)
{
    return RefCountPtr(new gpoint(s_point(x, y)));
}

RefCountPtr EngineLine(double a, double b, double c)
{
    return RefCountPtr(new gline(s_line(a, b, c)));
}

RefCountPtr EngineSegment(const RefCountPtr& a, const RefCountPtr& b)
{
    return RefCountPtr(new gsegment(as_gobject(a), as_gobject(b)));
}

// Lets every item accept the visitor, as the selection list does.
void VisitAll(tqFindSelectionTypeVisitor& visitor, const std::vector<tqItemPtr>& items)
{
    for (const tqItemPtr& item : items)
        item->Accept(visitor, item);
}

struct ClassifierCase
{
    const char* what;
    // Fills the visitor: by visiting items, or by setting the counts of
    // item classes the visits of which it counts.
    std::function<void(tqFindSelectionTypeVisitor&)> fill;
    std::vector<int32_t> inOrder;
    std::set<int32_t> codes;
    int32_t arcCount;
};

class SelectionClassifier : public ::testing::TestWithParam<ClassifierCase>
{
};

TEST_P(SelectionClassifier, GivesTheCodesOfTheSelection)
{
    tqFindSelectionTypeVisitor visitor;
    GetParam().fill(visitor);
    const tqSelectionType type = visitor.GetSelectionType();
    if (!GetParam().inOrder.empty())
    {
        EXPECT_EQ(type.CodesInOrder(), GetParam().inOrder);
    }
    EXPECT_EQ(type.Codes(), GetParam().codes);
    EXPECT_EQ(type.GetArcCount(), GetParam().arcCount);
}

const RefCountPtr pointA = EnginePoint(0, 0);
const RefCountPtr pointB = EnginePoint(2, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionClassifier,
    ::testing::Values(
        ClassifierCase{"one segment",
                       [](auto& v) { VisitAll(v, {std::make_shared<tqLineSegment>(EngineSegment(pointA, pointB))}); },
                       {30, 25, 26, 3, 11}, {30, 25, 26, 3, 11}, 0},
        ClassifierCase{"two points",
                       [](auto& v) {
                           VisitAll(v, {std::make_shared<tqPoint>(pointA), std::make_shared<tqPoint>(pointB)});
                       },
                       {30, 11}, {30, 11}, 0},
        ClassifierCase{"one distance measure",
                       [](auto& v) {
                           v.total = 1;
                           v.measurements = 1;
                       },
                       {35, 37}, {35, 37}, 0},
        ClassifierCase{"two measurements",
                       [](auto& v) {
                           v.total = 2;
                           v.measurements = 2;
                       },
                       {38}, {38}, 0},
        ClassifierCase{"one incidence",
                       [](auto& v) {
                           v.total = 1;
                           v.incidences = 1;
                       },
                       {35, 45}, {35, 45}, 0},
        ClassifierCase{"one item of no counted class", [](auto& v) { VisitAll(v, {std::make_shared<TestItem>()}); },
                       {35}, {35}, 0},
        ClassifierCase{"an axis and an infinite line",
                       [](auto& v) {
                           VisitAll(v, {std::make_shared<tqLineAxis>(EngineLine(0, 1, 0), 0),
                                        std::make_shared<tqLineInfinite>(EngineLine(1, 1, 0))});
                       },
                       {}, {30, 12, 40}, 0},
        ClassifierCase{"two axes",
                       [](auto& v) {
                           VisitAll(v, {std::make_shared<tqLineAxis>(EngineLine(0, 1, 0), 0),
                                        std::make_shared<tqLineAxis>(EngineLine(1, 0, 0), 1)});
                       },
                       {}, {30, 39, 40}, 0},
        ClassifierCase{"a point and a segment",
                       [](auto& v) {
                           VisitAll(v, {std::make_shared<tqPoint>(pointA),
                                        std::make_shared<tqLineSegment>(EngineSegment(pointA, pointB))});
                       },
                       {30, 19, 16}, {30, 19, 16}, 0},
        ClassifierCase{"one arc",
                       [](auto& v) {
                           VisitAll(v, {std::make_shared<tqArc>(RefCountPtr(), tqItemWeakPtr(), tqItemWeakPtr(),
                                                                tqItemWeakPtr())});
                       },
                       {30, 10}, {30, 10}, 1},
        ClassifierCase{"an arc and a polygon with two curved sides",
                       [](auto& v) {
                           v.total = 2;
                           v.polygons = 1;
                           v.arcs = 3;
                       },
                       {30}, {30}, 3},
        ClassifierCase{"nothing", [](auto&) {}, {}, {}, 0}),
    CaseNameOf());

// A polygon side that runs along a curve approximation.
class CurvedSide : public gpolygon_segment
{
public:
    using gpolygon_segment::gpolygon_segment;
    int32_t kind_code() const override { return 37; }
};

TEST(SelectionClassifier, CountsTheCurvedSidesOfAPolygonAsArcs)
{
    auto* polygon = new gcurvilinear_polygon();
    const RefCountPtr held(polygon);
    const RefCountPtr c = EnginePoint(1, 1);
    polygon->append(new CurvedSide(as_gobject(pointA), as_gobject(pointB)));
    polygon->append(new gpolygon_segment(as_gobject(pointB), as_gobject(c)));
    polygon->append(new CurvedSide(as_gobject(c), as_gobject(pointA)));
    EXPECT_EQ(CountCurvedSides(held), 2);
    EXPECT_EQ(CountCurvedSides(pointA), 0);
    EXPECT_EQ(CountCurvedSides(RefCountPtr()), 0);
}

struct PredicateCase
{
    const char* what;
    std::function<bool(tqSelectionType)> predicate;
    std::vector<int32_t> codes;
    bool expected;
};

class SelectionPredicate : public ::testing::TestWithParam<PredicateCase>
{
};

TEST_P(SelectionPredicate, AnswersForTheCodes)
{
    tqSelectionType type;
    for (const int32_t code : GetParam().codes)
        type.Add(code);
    EXPECT_EQ(GetParam().predicate(type), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionPredicate,
    ::testing::Values(PredicateCase{"3 alone is no congruence", SelectionTypesContain3and11_13_18, {3}, false},
                      PredicateCase{"3 with 11 is one", SelectionTypesContain3and11_13_18, {3, 11}, true},
                      PredicateCase{"18 is one", SelectionTypesContain3and11_13_18, {18}, true},
                      PredicateCase{"12 among others", SelectionTypesContain12_19_11, {30, 12, 40}, true},
                      PredicateCase{"geometry first", SelectionIsGeometry, {30, 11}, true},
                      PredicateCase{"no geometry first", SelectionIsGeometry, {35, 37}, false},
                      PredicateCase{"nothing is no geometry", SelectionIsGeometry, {}, false},
                      PredicateCase{"an ngon alone", SelectionIsGeometryWithoutArcsOrNgons, {34}, true}),
    CaseNameOf());

TEST(SelectionPredicate, ArcsOrNgonsSpoilGeometry)
{
    tqSelectionType type;
    type.Add(30);
    type.SetArcCount(1);
    EXPECT_FALSE(SelectionIsGeometryWithoutArcsOrNgons(type));
    type.SetArcCount(0);
    type.SetNgonCount(1);
    EXPECT_FALSE(SelectionIsGeometryWithoutArcsOrNgons(type));
}

// A document with free engine points A, B, C, the segments AB and BC and
// the two axes.
class DocumentSelection : public ::testing::Test
{
protected:
    DocumentSelection()
    {
        a = Add(std::make_shared<tqPoint>(EnginePoint(0, 0)));
        b = Add(std::make_shared<tqPoint>(EnginePoint(2, 0)));
        c = Add(std::make_shared<tqPoint>(EnginePoint(2, 2)));
        ab = Add(std::make_shared<tqLineSegment>(EngineSegment(a->GetEngineObject(), b->GetEngineObject())));
        bc = Add(std::make_shared<tqLineSegment>(EngineSegment(b->GetEngineObject(), c->GetEngineObject())));
        horizontal = Add(std::make_shared<tqLineAxis>(EngineLine(0, 1, 0), 0));
        vertical = Add(std::make_shared<tqLineAxis>(EngineLine(1, 0, 0), 1));
    }

    tqItemPtr Add(const tqItemPtr& item)
    {
        document->GetItemSet()->Insert(item);
        return item;
    }

    void Select(std::initializer_list<tqItemPtr> items)
    {
        for (const tqItemPtr& item : items)
            item->SetSelected(true);
        document->SelectionChanged();
    }

    TestDocument document;
    tqItemPtr a, b, c, ab, bc, horizontal, vertical;
};

TEST_F(DocumentSelection, ASelectedSegmentGivesItsEndPoints)
{
    Select({ab});
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    ASSERT_TRUE(document->GetTwoSelectedItems(first, second));
    EXPECT_EQ(first.lock(), a);
    EXPECT_EQ(second.lock(), b);
}

TEST_F(DocumentSelection, APointAndASegmentGiveThreePointsInListOrder)
{
    Select({c, ab});
    // The segment comes first in priority order, so its ends come first.
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    tqItemWeakPtr third;
    ASSERT_TRUE(document->GetThreeSelectedItems(first, second, third));
    EXPECT_EQ(first.lock(), a);
    EXPECT_EQ(second.lock(), b);
    EXPECT_EQ(third.lock(), c);
    EXPECT_TRUE(document->GetSelectionType().Contains(16));
}

TEST_F(DocumentSelection, TwoSegmentsAreNoThreePoints)
{
    Select({ab, bc});
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    tqItemWeakPtr third;
    EXPECT_FALSE(document->GetThreeSelectedItems(first, second, third));
    RefCountPtr x;
    RefCountPtr y;
    EXPECT_TRUE(document->GetTwoSelectedObjects(x, y));
    EXPECT_EQ(x.Get(), ab->GetEngineObject().Get());
}

TEST_F(DocumentSelection, SelectingAllLeavesTheAxesOut)
{
    document->SelectAll();
    EXPECT_EQ(document->GetSelectionCount(), 5);
    EXPECT_FALSE(horizontal->IsSelected());
    EXPECT_FALSE(vertical->IsSelected());
    EXPECT_TRUE(a->IsSelected());
}

TEST_F(DocumentSelection, TheListFollowsThePriorityOrderAndIsRebuiltAfterAChange)
{
    Select({b});
    EXPECT_EQ(document->GetSelectionCount(), 1);
    EXPECT_FALSE(document->GetSelectionList()->IsStale());
    Select({a, ab});
    const std::vector<tqItemWeakPtr> selected = document->GetSelectedItems();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0].lock(), ab);
    EXPECT_EQ(selected[1].lock(), a);
    EXPECT_EQ(selected[2].lock(), b);
}

TEST_F(DocumentSelection, DeselectingAllClearsFlagsAndHighlights)
{
    Select({a, ab});
    document->HighlightItems({a, b}, 13);
    EXPECT_EQ(b->GetHighlightCategory(), 13);
    document->DeselectAll();
    EXPECT_EQ(document->GetSelectionCount(), 0);
    EXPECT_EQ(b->GetHighlightCategory(), -1);
    EXPECT_TRUE(document->IsSelectionChanged());
    EXPECT_TRUE(document->GetSelectionType().IsEmpty());
}

TEST_F(DocumentSelection, APointAndAnotherItemAreTold)
{
    Select({c, ab});
    tqItemWeakPtr point;
    tqItemWeakPtr other;
    ASSERT_TRUE(document->GetSelectedPointAndOther(point, other));
    EXPECT_EQ(point.lock(), c);
    EXPECT_EQ(other.lock(), ab);
    RefCountPtr pointObject;
    RefCountPtr otherObject;
    EXPECT_TRUE(document->GetSelectedPointAndOtherObjects(pointObject, otherObject));
    EXPECT_EQ(pointObject.Get(), c->GetEngineObject().Get());
    document->DeselectAll();
    Select({a, c});
    EXPECT_FALSE(document->GetSelectedPointAndOther(point, other));
}

// The one selected item has no engine object: there is nothing to hand to
// an operation that works on engine objects.
TEST_F(DocumentSelection, ASingleItemWithoutEngineObjectGivesNoObject)
{
    auto label = std::make_shared<tqLabel>();
    label->SetParent(a, 0);
    Add(label);
    Select({label});
    tqItemWeakPtr single;
    EXPECT_TRUE(document->TryGetSingleSelection(single));
    RefCountPtr object = a->GetEngineObject();
    EXPECT_FALSE(document->GetSelectedObject(object));
    EXPECT_FALSE(object);
    document->DeselectAll();
    Select({a});
    EXPECT_TRUE(document->GetSelectedObject(object));
    EXPECT_EQ(object.Get(), a->GetEngineObject().Get());
}

TEST_F(DocumentSelection, HoldingTheAxesDeselectsThemUntilRestored)
{
    Select({horizontal, a});
    document->HoldOrRestoreAxes(false);
    EXPECT_FALSE(horizontal->IsSelected());
    EXPECT_EQ(document->GetSelectionCount(), 1);
    document->HoldOrRestoreAxes(true);
    EXPECT_TRUE(horizontal->IsSelected());
    EXPECT_FALSE(vertical->IsSelected());
}
} // namespace
