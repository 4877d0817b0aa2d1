#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdistance.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymDirectionBetweenPoints.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
constexpr double Pi = std::numbers::pi;

class LookupTest : public ::testing::Test
{
protected:
    // A registered point with an exact value, drawn at (x, y).
    gobject* AddPoint(double x, double y)
    {
        auto* point = new SymGPoint(nullptr, Point(x, y));
        engine.add_object(point);
        return point;
    }

    // A registered circle about the centre through the point.
    gobject* AddCircle(gobject* centre, gobject* through)
    {
        auto* circle = new SymGCircle(&library, centre, through);
        engine.add_object(circle);
        return circle;
    }

    gobject* AddLine(double a, double b, double c)
    {
        auto* line = new SymGLine(&library,
                                  SymLine::ConstructFromCoefficients(Number(a), Number(b), Number(c), false));
        engine.add_object(line);
        return line;
    }

    edge* AddEdge(edge* constraint)
    {
        engine.add_object(constraint);
        return constraint;
    }

    static SymScalar RadiusOf(gobject* circle) { return SymBasicGeomObj::FromGobject(circle)->GetRadius(); }

    static void Evaluated(std::initializer_list<gobject*> objects)
    {
        for (gobject* object : objects)
            object->set_flag(gobject::SymbolicPassFlag);
    }

    NameSpaceArray names{4};
    constraint_engine engine;
    ConstructionFormulas formulas{&names, &engine};
    SymGeometryFormulas library{&formulas};
};
} // namespace

struct TouchingCirclesCase
{
    const char* name;
    double secondCentreX;
    bool smallFirst;
    double expected;
};

class TangencyDistanceTest : public LookupTest, public ::testing::WithParamInterface<TouchingCirclesCase>
{
};

TEST_P(TangencyDistanceTest, IsTheSumOrTheDifferenceOfTheRadii)
{
    const TouchingCirclesCase& c = GetParam();
    gobject* small = AddCircle(AddPoint(0, 0), AddPoint(2, 0));
    gobject* large = AddCircle(AddPoint(c.secondCentreX, 0), AddPoint(c.secondCentreX + 5, 0));
    edge* touching = AddEdge(c.smallFirst ? new gtangency(small, large) : new gtangency(large, small));
    const SymScalar d = ConstructionFormulas::DistanceValue(*touching);
    EXPECT_NEAR(ValueOf(d), c.expected, 1e-12);
    const SymScalar expected = c.expected < 5 ? RadiusOf(large) - RadiusOf(small)
                                              : (c.smallFirst ? RadiusOf(small) + RadiusOf(large)
                                                              : RadiusOf(large) + RadiusOf(small));
    EXPECT_TRUE(SameExpression(d, expected));
}

INSTANTIATE_TEST_SUITE_P(ConstructionFormulas, TangencyDistanceTest,
                         ::testing::Values(TouchingCirclesCase{"insideSmallFirst", 3, true, 3},
                                           TouchingCirclesCase{"insideLargeFirst", 3, false, 3},
                                           TouchingCirclesCase{"apartSmallFirst", 7, true, 7},
                                           TouchingCirclesCase{"apartLargeFirst", 7, false, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CircleLineCase
{
    const char* name;
    double normalY;
    double expected;
};

class CircleLineTangencyTest : public LookupTest, public ::testing::WithParamInterface<CircleLineCase>
{
};

TEST_P(CircleLineTangencyTest, SignsTheRadiusByTheSideOfTheCentre)
{
    gobject* circle = AddCircle(AddPoint(0, 3), AddPoint(2, 3));
    gobject* line = AddLine(0, GetParam().normalY, 0);
    EXPECT_NEAR(ValueOf(ConstructionFormulas::DistanceValue(*AddEdge(new gtangency(line, circle)))),
                GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ConstructionFormulas, CircleLineTangencyTest,
                         ::testing::Values(CircleLineCase{"centreOnThePositiveSide", 1, 2},
                                           CircleLineCase{"centreOnTheNegativeSide", -1, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupTest, AnIncidenceStatesTheRadiusOfItsCircle)
{
    gobject* circle = AddCircle(AddPoint(0, 0), AddPoint(3, 4));
    gobject* p = AddPoint(0, 5);
    EXPECT_NEAR(ValueOf(ConstructionFormulas::DistanceValue(*AddEdge(new SymIncidence(p, circle)))), 5,
                1e-12);
    EXPECT_TRUE(ConstructionFormulas::DistanceValue(*AddEdge(new SymIncidence(p, AddPoint(0, 5)))).IsZero());
}

TEST_F(LookupTest, ARecordedDistanceIsFoundInEitherOrder)
{
    gobject* a = AddPoint(0, 0);
    gobject* b = AddPoint(3, 4);
    const SymScalar r = Variable(L"r", 5);
    formulas.RecordDistance(b, a, r);
    SymScalar d;
    ASSERT_TRUE(formulas.LookupDistance(a, b, d));
    EXPECT_TRUE(SameExpression(d, r));
}

TEST_F(LookupTest, APointOnTheNegativeSideOfALineGetsTheNegatedDistance)
{
    gobject* line = AddLine(0, 1, 0);
    gobject* below = AddPoint(1, -2);
    gobject* above = AddPoint(1, 2);
    AddEdge(new SymDistance(below, line, Number(2), true));
    AddEdge(new SymDistance(above, line, Number(2), true));
    SymScalar d;
    ASSERT_TRUE(formulas.LookupDistance(below, line, d));
    EXPECT_DOUBLE_EQ(ValueOf(d), -2);
    ASSERT_TRUE(formulas.LookupDistance(above, line, d));
    EXPECT_DOUBLE_EQ(ValueOf(d), 2);
    EXPECT_FALSE(formulas.LookupDistance(AddPoint(5, 5), line, d));
}

TEST_F(LookupTest, ADistanceNamedOnceIsFoundAgainInEitherOrder)
{
    gobject* a = AddPoint(0, 0);
    gobject* b = AddPoint(3, 4);
    Evaluated({a, b});
    bool found = true;
    const SymScalar first = formulas.DistanceFormula(a, b, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(NameOf(first), L"d[0]");
    EXPECT_DOUBLE_EQ(ValueOf(first), 5);
    const SymScalar again = formulas.DistanceFormula(b, a, found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(SameExpression(again, first));
}

TEST_F(LookupTest, ADistanceToAnObjectNotYetEvaluatedIsNamedAfreshAndNotRecorded)
{
    gobject* a = AddPoint(0, 0);
    gobject* b = AddPoint(3, 4);
    Evaluated({a});
    bool found = true;
    const SymScalar first = formulas.DistanceFormula(a, b, found);
    const SymScalar second = formulas.DistanceFormula(a, b, found);
    EXPECT_FALSE(found);
    EXPECT_NE(NameOf(first), NameOf(second));
    EXPECT_TRUE(formulas.Records().live().empty());
}

TEST_F(LookupTest, TheDistanceOfTwoCirclesIsRecordedBetweenTheirCentres)
{
    gobject* c1 = AddPoint(0, 0);
    gobject* c2 = AddPoint(6, 8);
    gobject* first = AddCircle(c1, AddPoint(1, 0));
    gobject* second = AddCircle(c2, AddPoint(8, 8));
    Evaluated({c1, c2});
    bool found = true;
    EXPECT_DOUBLE_EQ(ValueOf(formulas.DistanceFormula(first, second, found)), 10);
    EXPECT_FALSE(found);
    EXPECT_NE(formulas.FindDistance(c2, c1), nullptr);
}

TEST_F(LookupTest, TheDistanceToALineIsSignedAndRecorded)
{
    gobject* line = AddLine(0, -2, 4);
    gobject* p = AddPoint(1, 5);
    Evaluated({line, p});
    SymScalar d;
    bool found = true;
    formulas.DistanceToLineFormula(p, line, d, found);
    EXPECT_FALSE(found);
    EXPECT_DOUBLE_EQ(ValueOf(d), -3);
    formulas.DistanceToLineFormula(p, line, d, found);
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(ValueOf(d), -3);
}

TEST_F(LookupTest, ADirectionRecordedTheOtherWayIsTurnedByAHalfTurn)
{
    gobject* a = AddPoint(0, 0);
    gobject* b = AddPoint(1, 1);
    const SymScalar theta = Variable(L"t", 5 * Pi / 4);
    formulas.RecordDirection(b, a, theta);
    SymScalar result;
    ASSERT_TRUE(formulas.AngleBetween(a, b, result));
    EXPECT_TRUE(SameExpression(result, theta + SymScalar::Pi()));
}

TEST_F(LookupTest, AnAngleBetweenLinesRecordedTheOtherWayIsNegated)
{
    gobject* first = AddLine(0, 1, 0);
    gobject* second = AddLine(1, 1, 0);
    const SymScalar theta = Variable(L"t", Pi / 4);
    formulas.RecordDirection(second, first, theta);
    SymScalar result;
    ASSERT_TRUE(formulas.AngleBetween(first, second, result));
    EXPECT_TRUE(SameExpression(result, -theta));
    EXPECT_FALSE(formulas.AngleBetween(first, AddLine(1, 0, 0), result));
}

struct PerpendicularCase
{
    const char* name;
    double t;
    double dx, dy;
    double expected;
};

class PerpendicularDirectionTest : public LookupTest, public ::testing::WithParamInterface<PerpendicularCase>
{
};

TEST_P(PerpendicularDirectionTest, TurnsTowardsTheSecondObjectWithinOneTurn)
{
    const PerpendicularCase& c = GetParam();
    const SymScalar result = ConstructionFormulas::PerpendicularDirection(
        AddPoint(0, 0), AddPoint(c.dx, c.dy), Variable(L"t", c.t));
    EXPECT_NEAR(ValueOf(result), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ConstructionFormulas, PerpendicularDirectionTest,
                         ::testing::Values(PerpendicularCase{"forwardPastOneTurn", 7 * Pi / 4, 1, 1, Pi / 4},
                                           PerpendicularCase{"forward", Pi / 4, -1, 1, 3 * Pi / 4},
                                           PerpendicularCase{"backBelowZero", Pi / 4, 1, -1, 7 * Pi / 4},
                                           PerpendicularCase{"back", Pi, 0, 1, Pi / 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupTest, PointsOnACommonCircleTakeThePerpendicularOfTheMeanDirection)
{
    gobject* centre = AddPoint(0, 0);
    gobject* a = AddPoint(1, 0);
    gobject* b = AddPoint(0, 1);
    gobject* circle = AddCircle(centre, a);
    if (!a->find_edge_of_kind_to(graph_kind::gincidence, circle))
        AddEdge(new SymIncidence(a, circle));
    AddEdge(new SymIncidence(b, circle));
    formulas.RecordDirection(centre, a, Variable(L"s", 0));
    formulas.RecordDirection(centre, b, Variable(L"t", Pi / 2));
    SymScalar theta;
    ASSERT_TRUE(formulas.DirectionFormula(a, b, theta));
    EXPECT_NEAR(ValueOf(theta), 3 * Pi / 4, 1e-12);
}

namespace
{
// An isosceles triangle: the apex (0, 0) is r = 2 from a = (2, 0) and from
// s = (0, 2); the directions s -> a and apex -> s are known.
class IsoscelesTest : public LookupTest
{
protected:
    void SetUp() override
    {
        const SymScalar r = Variable(L"r", 2);
        AddEdge(new SymDistance(a, apex, r, true));
        AddEdge(new SymDistance(apex, s, r, true));
        formulas.RecordDirection(s, a, Variable(L"u", 7 * Pi / 4));
        formulas.RecordDirection(apex, s, Variable(L"v", Pi / 2));
    }

    gobject* apex = AddPoint(0, 0);
    gobject* a = AddPoint(2, 0);
    gobject* s = AddPoint(0, 2);
};
} // namespace

TEST_F(IsoscelesTest, TheApexOfEqualDistancesReflectsAKnownDirection)
{
    SymScalar theta;
    ASSERT_TRUE(formulas.DirectionFromIsosceles(a, apex, theta));
    EXPECT_NEAR(ValueOf(theta), Pi, 1e-12);
    ASSERT_TRUE(formulas.DirectionFormula(a, apex, theta));
    EXPECT_NEAR(ValueOf(theta), Pi, 1e-12);
    // Unequal distances imply nothing.
    gobject* far = AddPoint(0, -3);
    AddEdge(new SymDistance(far, apex, Variable(L"q", 3), true));
    EXPECT_FALSE(formulas.DirectionFromIsosceles(far, AddPoint(9, 9), theta));
}

struct SolvedStateCase
{
    const char* name;
    uint16_t flags;
    bool derived;
};

class IsoscelesSolvedTest : public IsoscelesTest, public ::testing::WithParamInterface<SolvedStateCase>
{
};

TEST_P(IsoscelesSolvedTest, DerivesFromTheConstraintsThatHoldOnceTheFigureIsSolved)
{
    // The plan is evaluated after every edge was marked done; a relaxed
    // constraint does not hold in the figure.
    for (gobject* end : {a, apex, s})
        for (edge* constraint : end->live_edges())
            constraint->set_flag(GetParam().flags);
    SymScalar theta;
    EXPECT_EQ(formulas.DirectionFromIsosceles(a, apex, theta), GetParam().derived);
}

INSTANTIATE_TEST_SUITE_P(ConstructionFormulas, IsoscelesSolvedTest,
                         ::testing::Values(SolvedStateCase{"done", gobject::DoneFlag, true},
                                           SolvedStateCase{"relaxed",
                                                           gobject::DoneFlag | gobject::RelaxedFlag, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IsoscelesTest, EnsureDirectionRecordsTheDerivedDirectionAgreeingWithTheDrawing)
{
    formulas.EnsureDirection(apex, a);
    const edge* recorded = formulas.FindAngleBetween(apex, a);
    ASSERT_NE(recorded, nullptr);
    SymScalar theta;
    ASSERT_TRUE(formulas.AngleBetween(apex, a, theta));
    EXPECT_NEAR(std::cos(ValueOf(theta)), 1, 1e-12);
}

TEST_F(LookupTest, PerpendicularSegmentsMeetAtARightAngle)
{
    gobject* p = AddPoint(0, 0);
    gobject* a = AddPoint(2, 0);
    gobject* b = AddPoint(0, 3);
    auto* first = new SymGSegment(&library, p, a);
    auto* second = new SymGSegment(&library, p, b);
    engine.add_object(first);
    engine.add_object(second);
    AddEdge(new SymDistance(p, a, Number(2), true));
    AddEdge(new SymDistance(a, second, Number(2), true));
    SymScalar theta;
    ASSERT_TRUE(formulas.AngleBetweenSegments(first, second, theta));
    EXPECT_NEAR(std::fabs(ValueOf(theta)), Pi / 2, 1e-12);
    // Without the three side lengths the cosine rule has nothing to go on.
    EXPECT_FALSE(formulas.AngleFromSides(first, second, theta));
    AddEdge(new SymDistance(p, b, Number(3), true));
    AddEdge(new SymDistance(a, b, SymScalar(sqrt(SymScalar(13))), true));
    ASSERT_TRUE(formulas.AngleFromSides(first, second, theta));
    EXPECT_NEAR(std::fabs(ValueOf(theta)), Pi / 2, 1e-12);
}

TEST_F(LookupTest, APointOnACircleHasItsPolarAngleAsParameter)
{
    gobject* circle = AddCircle(AddPoint(1, 1), AddPoint(3, 1));
    EXPECT_NEAR(ValueOf(formulas.ParameterOnCurve(AddPoint(1, 3), circle)), Pi / 2, 1e-12);
    EXPECT_NEAR(ValueOf(formulas.ParameterOnCurve(AddPoint(1, -1), circle)), 3 * Pi / 2, 1e-12);
}
