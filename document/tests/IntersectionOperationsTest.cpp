// Points where two curves cross: how many are made, where they start and
// which crossings already carry a point.

#include "document/items/tqRelationItems.h"
#include "document/tests/EditOperationsSupport.h"
#include "numeric/intersections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
class IntersectionOperations : public EditOperations
{
protected:
    std::vector<tqItemPtr> Points() const
    {
        std::vector<tqItemPtr> points;
        for (const tqItemPtr& item : PriorityOrder())
            if (std::dynamic_pointer_cast<tqPoint>(item))
                points.push_back(item);
        return points;
    }

    tqItemPtr Circle(const tqItemPtr& centre, const tqItemPtr& through)
    {
        tqDocUndo step(document.Get(), "Add Circle");
        tqItemPtr circle = document->AddCircle(centre, through).lock();
        step.unchanged = !circle;
        return circle;
    }

    tqItemPtr Segment(const tqItemPtr& a, const tqItemPtr& b)
    {
        tqDocUndo step(document.Get(), "Add Line Segment");
        tqItemPtr segment = document->AddLineSegment(a, b).lock();
        step.unchanged = !segment;
        return segment;
    }

    void Incident(const tqItemPtr& point, const tqItemPtr& curve)
    {
        tqDocUndo step(document.Get(), "Add Incidence");
        step.unchanged = !document->AddIncidence(point, curve).lock();
    }

    static void ExpectAt(const tqItemPtr& point, double x, double y)
    {
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->Position().x.Value(), x, 1e-9);
        EXPECT_NEAR(point->Position().y.Value(), y, 1e-9);
    }

    // Two circles of radius 5 about (0, 0) and (6, 0); they cross at
    // (3, 4) and (3, -4). The radius points are given by the caller.
    tqItemPtr o = Point(0, 0);
    tqItemPtr q = Point(6, 0);
};

TEST_F(IntersectionOperations, TwoCirclesCrossingTwiceGetBothPointsAndReturnTheSecond)
{
    const tqItemPtr k1 = Circle(o, Point(5, 0));
    const tqItemPtr k2 = Circle(q, Point(6, 5));
    ASSERT_TRUE(k1 && k2);
    const std::vector<tqItemPtr> before = Points();
    const std::vector<wxString> entries = Entries();

    const tqItemPtr result = document->AddIntersection(k1, k2).lock();

    const std::vector<tqItemPtr> after = Points();
    ASSERT_EQ(after.size(), before.size() + 2);
    ASSERT_TRUE(result);
    // The result is the point started at the crossing of side +1.
    int flag = 0;
    const s_point second =
        s_circle_circle_intersect(s_point(0, 0), ZRReal(5), s_point(6, 0), ZRReal(5), 1, flag, s_point(0, 0));
    ExpectAt(result, second.x.Value(), second.y.Value());
    const tqItemPtr other = after[after.size() - 2] == result ? after.back() : after[after.size() - 2];
    ExpectAt(other, 3, -second.y.Value());
    EXPECT_NEAR(std::abs(second.y.Value()), 4, 1e-9);
    ASSERT_EQ(Entries().size(), entries.size() + 1);
    EXPECT_EQ(Entries().back(), "Add Intersection");
    EXPECT_FALSE(document->IsBusy());
    // Both points now lie on both circles.
    EXPECT_FALSE(document->CanAddIntersection(k1->GetEngineObject(), k2->GetEngineObject()));
}

TEST_F(IntersectionOperations, TwoCirclesSharingAPointGetOnlyTheOtherCrossing)
{
    // The shared point is the radius point of both circles.
    const tqItemPtr shared = Point(3, 4);
    const tqItemPtr k1 = Circle(o, shared);
    const tqItemPtr k2 = Circle(q, shared);
    ASSERT_TRUE(k1 && k2);
    const size_t before = Points().size();

    const tqItemPtr result = document->AddIntersection(k1, k2).lock();

    EXPECT_EQ(Points().size(), before + 1);
    ExpectAt(result, 3, -4);
    EXPECT_EQ(Entries().back(), "Add Intersection");
}

TEST_F(IntersectionOperations, APointMadeIncidentCountsAsSharedByTheCircle)
{
    // (3, -4) is the radius point of the first circle and lies on the
    // second by an incidence; (3, 4) is still free.
    const tqItemPtr incident = Point(3, -4);
    const tqItemPtr k1 = Circle(o, incident);
    const tqItemPtr k2 = Circle(q, Point(6, 5));
    ASSERT_TRUE(k1 && k2);
    Incident(incident, k2);
    const size_t before = Points().size();

    const tqItemPtr result = document->AddIntersection(k1, k2).lock();

    EXPECT_EQ(Points().size(), before + 1);
    ExpectAt(result, 3, 4);
}

TEST_F(IntersectionOperations, TwoCirclesSharingTwoPointsGetNothing)
{
    const tqItemPtr shared = Point(3, 4);
    const tqItemPtr k1 = Circle(o, shared);
    const tqItemPtr k2 = Circle(q, shared);
    ASSERT_TRUE(k1 && k2);
    ASSERT_TRUE(document->AddIntersection(k1, k2).lock());
    const size_t before = Points().size();
    const std::vector<wxString> entries = Entries();

    EXPECT_TRUE(document->AddIntersection(k1, k2).expired());
    EXPECT_TRUE(document->AddIntersection(k2, k1).expired());

    EXPECT_EQ(Points().size(), before);
    EXPECT_EQ(Entries(), entries);
    EXPECT_FALSE(document->IsBusy());
}

TEST_F(IntersectionOperations, ARepeatedIntersectionDoesNotDoubleItsPoints)
{
    const tqItemPtr k = Circle(o, Point(5, 0));
    const tqItemPtr ab = Segment(Point(-6, 3), Point(6, 3));
    ASSERT_TRUE(k && ab);
    const tqItemPtr first = document->AddIntersection(ab, k).lock();
    ASSERT_TRUE(first);
    const size_t before = Points().size();
    const std::vector<wxString> entries = Entries();

    EXPECT_TRUE(document->AddIntersection(k, ab).expired());
    EXPECT_TRUE(document->AddIntersection(ab, k).expired());

    EXPECT_EQ(Points().size(), before);
    EXPECT_EQ(Entries(), entries);
}

TEST_F(IntersectionOperations, TwoStraightObjectsThatShareAPointGetNothing)
{
    struct Case
    {
        const char* name;
        bool commonEnd;
    };
    const Case cases[] = {{"a common end point", true}, {"a point incident to both", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const tqItemPtr a = Point(0, 0);
        const tqItemPtr first = Segment(a, Point(4, 0));
        const tqItemPtr second = c.commonEnd ? Segment(a, Point(0, 4)) : Segment(Point(1, -2), Point(1, 2));
        ASSERT_TRUE(first && second);
        if (!c.commonEnd)
        {
            const tqItemPtr p = Point(1, 0);
            Incident(p, first);
            Incident(p, second);
        }
        const size_t before = Points().size();
        const std::vector<wxString> entries = Entries();

        EXPECT_TRUE(document->AddIntersection(first, second).expired());

        EXPECT_EQ(Points().size(), before);
        EXPECT_EQ(Entries(), entries);
    }
}

TEST_F(IntersectionOperations, TwoStraightObjectsGetTheirCrossing)
{
    const tqItemPtr first = Segment(Point(0, 0), Point(4, 0));
    const tqItemPtr second = Segment(Point(1, -2), Point(1, 2));
    ASSERT_TRUE(first && second);
    const tqItemPtr result = document->AddIntersection(first, second).lock();
    ExpectAt(result, 1, 0);
    EXPECT_FALSE(document->CanAddIntersection(first->GetEngineObject(), second->GetEngineObject()));
}

TEST_F(IntersectionOperations, TwoConicsGetNothing)
{
    const tqItemPtr first = document->AddEllipse(o, Point(3, 0), Point(0, 2)).lock();
    const tqItemPtr second = document->AddEllipse(q, Point(8, 0), Point(6, 1)).lock();
    ASSERT_TRUE(first && second);
    const size_t before = Points().size();
    const std::vector<wxString> entries = Entries();

    EXPECT_TRUE(document->AddIntersection(first, second).expired());

    EXPECT_FALSE(document->CanAddIntersection(first->GetEngineObject(), second->GetEngineObject()));
    EXPECT_EQ(Points().size(), before);
    EXPECT_EQ(Entries(), entries);
    EXPECT_FALSE(document->IsBusy());
}

TEST_F(IntersectionOperations, ExpiredCurvesGetNothing)
{
    const tqItemPtr k = Circle(o, Point(5, 0));
    EXPECT_TRUE(document->AddIntersection(k, tqItemWeakPtr()).expired());
    EXPECT_TRUE(document->AddIntersectionPoints(s_point(0, 0), s_point(1, 1), tqItemWeakPtr(), k).expired());
    EXPECT_FALSE(document->IsBusy());
}

// A point already on some straight objects and circles: would making it lie
// on one more curve give two curves one crossing too many?
TEST_F(IntersectionOperations, IncidenceExceedsIntersectionsCountsTheCrossingsLeft)
{
    struct Case
    {
        const char* name;
        int sharedWithCircle; // points the line and the circle already share
        bool onCircleByIncidence;
        bool expected;
    };
    const Case cases[] = {
        {"no crossing taken yet", 0, true, false},
        {"one of two crossings taken", 1, true, false},
        {"both crossings taken", 2, true, true},
        {"on the circle only as its radius point", 2, false, false},
    };
    double x = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case draws its own circle of radius 5 and the line y = 3
        // through it, well apart from the others.
        x += 40;
        const tqItemPtr p = Point(x, 5);
        // The circle's radius point is p itself where p is not made
        // incident, else a point of its own.
        const tqItemPtr k = Circle(Point(x, 0), c.onCircleByIncidence ? Point(x + 5, 0) : p);
        const tqItemPtr line = Segment(Point(x - 6, 3), Point(x + 6, 3));
        ASSERT_TRUE(k && line);
        if (c.onCircleByIncidence)
            Incident(p, k);
        if (c.sharedWithCircle == 2)
            ASSERT_TRUE(document->AddIntersection(k, line).lock());
        else if (c.sharedWithCircle == 1)
        {
            const tqItemPtr crossing = Point(x - 4, 3);
            Incident(crossing, k);
            Incident(crossing, line);
        }
        // Only a further curve counts, never the one in question.
        EXPECT_FALSE(document->IncidenceExceedsIntersections(p->GetEngineObject(), k->GetEngineObject()));
        EXPECT_EQ(document->IncidenceExceedsIntersections(p->GetEngineObject(), line->GetEngineObject()),
                  c.expected);
    }
}

TEST_F(IntersectionOperations, IncidenceExceedsIntersectionsOnlyForStraightObjectsAndCircles)
{
    const tqItemPtr p = Point(0, 2);
    const tqItemPtr first = Segment(Point(-4, 0), Point(4, 0));
    const tqItemPtr second = Segment(Point(0, -4), Point(0, 4));
    const tqItemPtr ellipse = document->AddEllipse(o, Point(3, 0), Point(0, 2)).lock();
    ASSERT_TRUE(first && second && ellipse);
    Incident(p, first);
    ASSERT_TRUE(document->AddIntersection(first, second).lock());
    EXPECT_TRUE(document->IncidenceExceedsIntersections(p->GetEngineObject(), second->GetEngineObject()));
    EXPECT_FALSE(document->IncidenceExceedsIntersections(p->GetEngineObject(), ellipse->GetEngineObject()));
}
} // namespace
