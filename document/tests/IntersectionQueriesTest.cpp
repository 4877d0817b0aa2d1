// Whether another intersection point can still be added to two curves.

#include "document/search/tqDocSearchVisitors.h"
#include "document/tests/EditOperationsSupport.h"

#include <gtest/gtest.h>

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
} // namespace
