// The point tool's commit over the real engine facade: a point placed on
// straight objects and circles, with the incidences that keep it there.

#include "document/items/tqLine.h"
#include "document/items/tqRelationItems.h"
#include "document/search/tqDocRelationSearchVisitors.h"
#include "document/tests/EditOperationsSupport.h"
#include "geometry/engine/EngineFacade.h"
#include "numeric/s_line.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace
{
class PointOnObjects : public EditOperations
{
protected:
    tqItemPtr Line(double a, double b, double c)
    {
        return document->AddLineInfinite(s_line(ZRReal(a), ZRReal(b), ZRReal(c)), {}).lock();
    }

    bool Incident(const tqItemPtr& point, const tqItemPtr& curve)
    {
        tqDoc::FindEquivalentIncidenceVisitor search(point->GetEngineObject(), curve->GetEngineObject());
        document->VisitItems(search, tqDoc::PriorityOrder);
        return !search.GetFound().expired();
    }

    std::shared_ptr<tqPoint> Click(double x, double y, const tqItemPtr& first, const tqItemPtr& second)
    {
        return document
            ->AddPointOnObjects(s_point(ZRReal(x), ZRReal(y)),
                                first ? first->GetEngineObject() : RefCountPtr(),
                                second ? second->GetEngineObject() : RefCountPtr(), ZRReal(0))
            .lock();
    }
};

TEST_F(PointOnObjects, OnTwoParallelStraightObjectsOnlyTheInfiniteLineIsKept)
{
    const tqItemPtr line = Line(0, 1, 0);
    const tqItemPtr segment = document->AddLineSegment(Point(0, 0), Point(4, 0)).lock();
    ASSERT_TRUE(segment);
    // Either order of the two objects.
    for (const auto& [first, second, x] : {std::tuple{line, segment, 1.0}, std::tuple{segment, line, 3.0}})
    {
        const auto point = Click(x, 0, first, second);
        ASSERT_TRUE(point);
        EXPECT_TRUE(Incident(point, line));
        EXPECT_FALSE(Incident(point, segment));
    }
}

TEST_F(PointOnObjects, NearlyParallelLinesCountAsParallel)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(1e-12, 1, 0);
    const auto point = Click(2, 0, first, second);
    ASSERT_TRUE(point);
    EXPECT_NE(Incident(point, first), Incident(point, second));
}

TEST_F(PointOnObjects, OnTwoCrossingLinesBothIncidencesAreMade)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(1, 0, -2);
    const auto point = Click(2, 0, first, second);
    ASSERT_TRUE(point);
    EXPECT_TRUE(Incident(point, first));
    EXPECT_TRUE(Incident(point, second));
}

// Segments between points: the new point clicked away from their meeting
// point is brought onto it by its two incidences.
TEST_F(PointOnObjects, OnTwoCrossingSegmentsThePointMovesToTheirMeetingPoint)
{
    const tqItemPtr first = document->AddLineSegment(Point(-4, 0), Point(4, 0)).lock();
    const tqItemPtr second = document->AddLineSegment(Point(2, -4), Point(2, 4)).lock();
    ASSERT_TRUE(first && second);
    const auto point = Click(1, 1, first, second);
    ASSERT_TRUE(point);
    s_point at(0, 0);
    ASSERT_TRUE(point->GetPosition(at));
    EXPECT_NEAR(at.x.Value(), 2, 1e-9);
    EXPECT_NEAR(at.y.Value(), 0, 1e-9);
}

// Brought onto a point that already stands at the meeting point, the new
// point is removed again.
TEST_F(PointOnObjects, APointMovedOntoAnExistingOneIsRemovedAgain)
{
    const tqItemPtr existing = Point(2, 0);
    const tqItemPtr first = document->AddLineSegment(Point(-4, 0), Point(4, 0)).lock();
    const tqItemPtr second = document->AddLineSegment(Point(2, -4), Point(2, 4)).lock();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(Click(1, 1, first, second));
    EXPECT_GE(DrawIndex(existing), 0);
}

// Lines drawn in empty space are free, and the new point clicked away from
// their meeting point is placed by its two incidences: it lands on the
// meeting point, and the lines stay where they were drawn.
TEST_F(PointOnObjects, OnTwoFreeLinesThePointMovesToTheirMeetingPoint)
{
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(1, 0, -2);
    const auto point = Click(1, 1, first, second);
    ASSERT_TRUE(point);
    s_point at(0, 0);
    ASSERT_TRUE(point->GetPosition(at));
    EXPECT_NEAR(at.x.Value(), 2, 1e-9);
    EXPECT_NEAR(at.y.Value(), 0, 1e-9);
    for (const tqItemPtr& line : {first, second})
        EXPECT_NEAR(document->GetEngine()
                        ->MeasureDistanceNumeric(point->GetEngineObject(), line->GetEngineObject())
                        .Value(),
                    0, 1e-9);
    // The lines are still y = 0 and x = 2.
    for (const auto& [line, elsewhere] :
         {std::pair{first, s_point(ZRReal(5), ZRReal(0))}, std::pair{second, s_point(ZRReal(2), ZRReal(5))}})
        EXPECT_NEAR(
            s_line_evaluate(elsewhere, std::dynamic_pointer_cast<tqLine>(line)->GetNumericLine()).Value(), 0,
            1e-9);
}

TEST_F(PointOnObjects, OneObjectMakesOneIncidence)
{
    const tqItemPtr line = Line(0, 1, 0);
    const auto point = Click(1, 0, line, tqItemPtr());
    ASSERT_TRUE(point);
    EXPECT_TRUE(Incident(point, line));
}

TEST_F(PointOnObjects, ANewPointLandingOnAnExistingOneIsRemovedAgain)
{
    const tqItemPtr existing = Point(2, 0);
    const tqItemPtr first = Line(0, 1, 0);
    const tqItemPtr second = Line(1, 0, -2);
    std::weak_ptr<tqPoint> made = document->AddPointOnObjects(
        s_point(ZRReal(2), ZRReal(0)), first->GetEngineObject(), second->GetEngineObject(), ZRReal(0));
    EXPECT_TRUE(made.expired());
    EXPECT_GE(DrawIndex(existing), 0);
}
} // namespace
