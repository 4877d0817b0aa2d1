// Whether another intersection point can still be added to two curves.

#include "document/items/tqItemAllIncidenceVisitor.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/tests/EditOperationsSupport.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{
class IntersectionQueries : public EditOperations
{
protected:
    RefCountPtr Object(const tqItemPtr& item) const { return item ? item->GetEngineObject() : RefCountPtr(); }

    tqItemPtr a = Point(0, 0);
    tqItemPtr b = Point(4, 0);
    tqItemPtr c = Point(0, 4);
    tqItemPtr d = Point(4, 4);
};

TEST_F(IntersectionQueries, TwoSegmentsWithACommonEndHaveTheirCrossing)
{
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr ac = document->AddLineSegment(a, c).lock();
    const tqItemPtr cd = document->AddLineSegment(c, d).lock();
    ASSERT_TRUE(ab && ac && cd);
    EXPECT_FALSE(document->CanAddIntersection(Object(ab), Object(ac)));
    EXPECT_TRUE(document->CanAddIntersection(Object(ab), Object(cd)));
}

TEST_F(IntersectionQueries, ALineAndACircleWithOneCommonPointCanMeetAgain)
{
    const tqItemPtr circle = document->AddCircle(a, b).lock();
    const tqItemPtr segment = document->AddLineSegment(b, d).lock();
    ASSERT_TRUE(circle && segment);
    EXPECT_TRUE(document->CanAddIntersection(Object(circle), Object(segment)));
    EXPECT_TRUE(document->CanAddIntersection(Object(segment), Object(circle)));
}

TEST_F(IntersectionQueries, TwoCirclesThroughOneCommonPointCanMeetAgain)
{
    // Both circles run through b.
    const tqItemPtr first = document->AddCircle(a, b).lock();
    const tqItemPtr second = document->AddCircle(d, b).lock();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(document->CanAddIntersection(Object(first), Object(second)));
}

TEST_F(IntersectionQueries, TwoConicsNeverTakeAnIntersection)
{
    const tqItemPtr first = document->AddEllipse(a, b, c).lock();
    const tqItemPtr second = document->AddEllipse(a, d, c).lock();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(document->CanAddIntersection(Object(first), Object(second)));
    const tqItemPtr segment = document->AddLineSegment(b, d).lock();
    EXPECT_TRUE(document->CanAddIntersection(Object(first), Object(segment)));
}

TEST_F(IntersectionQueries, ACurveWithItselfCollectsNothing)
{
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    ASSERT_TRUE(ab);
    tqDoc::FindEquivalentIntersectionVisitor search(Object(ab), Object(ab));
    document->VisitItems(search, tqDoc::PriorityOrder);
    EXPECT_TRUE(search.GetPoints().empty());
}

TEST_F(IntersectionQueries, OnlyConstraintsMakeAPointIncident)
{
    // The end point of a segment and the radius point of a circle lie on
    // them, but not by an incidence.
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr circle = document->AddCircle(c, b).lock();
    ASSERT_TRUE(ab && circle);
    tqDoc::FindLinesOrCirclesIncidentVisitor search(Object(b));
    document->VisitItems(search, tqDoc::PriorityOrder);
    EXPECT_TRUE(search.GetCurves().empty());
    EXPECT_FALSE(document->IncidenceExceedsIntersections(Object(b), Object(ab)));
}

// Every point-on-curve relation of a walk, as pairs of engine objects.
class RelationRecorder : public tqItemAllIncidenceVisitor
{
public:
    void OnIncidence(const RefCountPtr& point, const RefCountPtr& onObject) override
    {
        relations.emplace_back(point.Get(), onObject.Get());
    }
    std::vector<std::pair<const void*, const void*>> relations;
};

TEST_F(IntersectionQueries, EveryItemThatPlacesAPointOnACurveReportsIt)
{
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr circle = document->AddCircle(c, d).lock();
    const tqItemPtr p = Point(0, 8);
    const tqItemPtr incidence = document->AddIncidence(p, circle).lock();
    ASSERT_TRUE(ab && circle && incidence);
    const std::vector<std::pair<const void*, const void*>> expected = {
        {Object(a).Get(), Object(ab).Get()},
        {Object(b).Get(), Object(ab).Get()},
        {Object(d).Get(), Object(circle).Get()},
        {Object(p).Get(), Object(circle).Get()},
    };
    struct Case
    {
        const char* name;
        tqItemPtr item;
        std::vector<std::pair<const void*, const void*>> relations;
    };
    const Case cases[] = {
        {"segment", ab, {expected[0], expected[1]}},
        {"circle", circle, {expected[2]}},
        {"incidence", incidence, {expected[3]}},
        {"point", p, {}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        RelationRecorder recorder;
        k.item->Accept(recorder, k.item);
        EXPECT_EQ(recorder.relations, k.relations);
    }
}

TEST_F(IntersectionQueries, AProportionalPointReportsItsPointOnItsPath)
{
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr p = Point(1, 0);
    ASSERT_TRUE(ab && p);
    const tqItemPtr proportional =
        document->AddPointProportionality(ab, p, tqValueObjectPtr(L"1/4", 0)).lock();
    ASSERT_TRUE(proportional);
    RelationRecorder recorder;
    proportional->Accept(recorder, proportional);
    const std::vector<std::pair<const void*, const void*>> expected = {{Object(p).Get(), Object(ab).Get()}};
    EXPECT_EQ(recorder.relations, expected);
    // It counts as a point on the segment for the crossings of the segment.
    const tqItemPtr vertical = document->AddLineSegment(Point(1, -3), Point(1, 3)).lock();
    ASSERT_TRUE(vertical);
    EXPECT_TRUE(document->CanAddIntersection(Object(ab), Object(vertical)));
    ASSERT_TRUE(document->AddIncidence(p, vertical).lock());
    EXPECT_FALSE(document->CanAddIntersection(Object(ab), Object(vertical)));
}

TEST_F(IntersectionQueries, OnlyIncidencesOfThePointAreCollected)
{
    // p lies on ab as a proportional point and on the circle by an
    // incidence; another point lies on ab by an incidence.
    const tqItemPtr p = Point(1, 0);
    const tqItemPtr ab = document->AddLineSegment(a, b).lock();
    const tqItemPtr circle = document->AddCircle(Point(1, 3), Point(4, 3)).lock();
    ASSERT_TRUE(ab && circle);
    ASSERT_TRUE(document->AddPointProportionality(ab, p, tqValueObjectPtr(L"1/4", 0)).lock());
    ASSERT_TRUE(document->AddIncidence(p, circle).lock());
    ASSERT_TRUE(document->AddIncidence(Point(2, 0), ab).lock());
    tqDoc::FindLinesOrCirclesIncidentVisitor search(Object(p));
    document->VisitItems(search, tqDoc::PriorityOrder);
    const std::vector<RefCountPtr>& curves = search.GetCurves();
    ASSERT_EQ(curves.size(), 1U);
    EXPECT_EQ(curves[0].Get(), Object(circle).Get());
}

TEST_F(IntersectionQueries, AnIncidenceOnAConicIsNotCollected)
{
    const tqItemPtr ellipse = document->AddEllipse(a, Point(3, 0), Point(0, 2)).lock();
    const tqItemPtr q = Point(0, -2);
    ASSERT_TRUE(ellipse);
    ASSERT_TRUE(document->AddIncidence(q, ellipse).lock());
    tqDoc::FindLinesOrCirclesIncidentVisitor search(Object(q));
    document->VisitItems(search, tqDoc::PriorityOrder);
    EXPECT_TRUE(search.GetCurves().empty());
}
} // namespace
