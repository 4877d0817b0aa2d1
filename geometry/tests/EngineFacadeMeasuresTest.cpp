#include "algebra/scalar/OrderedSymScalarList.h"
#include "geometry/angles/exact_forms.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymGCentralConic.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurvilinearPolygon.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/symedges/EquationVariables.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double pi = std::numbers::pi;

// Objects of a figure that is never resolved: the measures read the exact
// values the objects were made with.
class FacadeMeasures : public ::testing::Test, public facade_figure
{
protected:
    // a x + b y + c = 0.
    RefCountPtr AddLine(double a, double b, double c)
    {
        return Register(
            new SymGLine(facade.FormulaContext(), SymLine(SymVector(Number(a), Number(b)), Number(c))));
    }

    RefCountPtr AddCircle(const RefCountPtr& centre, const RefCountPtr& through)
    {
        return Register(new SymGCircle(facade.FormulaContext(), as_gobject(centre), as_gobject(through)));
    }
};

struct distance_case
{
    const char* what;
    double px, py;
    double expected;
};

class CircleToPoint : public FacadeMeasures, public ::testing::WithParamInterface<distance_case>
{
};

TEST_P(CircleToPoint, IsSignedByTheSideOfTheCircle)
{
    const RefCountPtr centre = AddPoint(0, 0);
    const RefCountPtr circle = AddCircle(centre, AddPoint(4, 0));
    const RefCountPtr p = AddPoint(GetParam().px, GetParam().py);
    EXPECT_NEAR(ValueOf(facade.MeasureDistance(circle, p)), GetParam().expected, 1e-12);
    EXPECT_NEAR(ValueOf(facade.MeasureDistance(p, circle)), GetParam().expected, 1e-12);
    EXPECT_NEAR(facade.MeasureDistanceNumeric(p, circle).Value(), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleToPoint,
                         ::testing::Values(distance_case{"inside", 1, 0, -3},
                                           distance_case{"centre", 0, 0, -4}, distance_case{"on it", 0, 4, 0},
                                           distance_case{"outside", 3, 4, 1}));

class PointToLine : public FacadeMeasures, public ::testing::WithParamInterface<distance_case>
{
};

TEST_P(PointToLine, IsTheSameEitherWayAndNeverNegative)
{
    // y = 2.
    const RefCountPtr line = AddLine(0, 1, -2);
    const RefCountPtr p = AddPoint(GetParam().px, GetParam().py);
    EXPECT_NEAR(ValueOf(facade.MeasureDistance(p, line)), GetParam().expected, 1e-12);
    EXPECT_NEAR(ValueOf(facade.MeasureDistance(line, p)), GetParam().expected, 1e-12);
    EXPECT_NEAR(facade.MeasureDistanceNumeric(line, p).Value(), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointToLine,
                         ::testing::Values(distance_case{"above", 1, 3, 1}, distance_case{"below", 0, 0, 2},
                                           distance_case{"on it", 7, 2, 0}));

TEST_F(FacadeMeasures, PointToPointIsTheLengthBetweenThem)
{
    const RefCountPtr a = AddPoint(1, 1);
    const RefCountPtr b = AddPoint(4, 5);
    EXPECT_NEAR(ValueOf(facade.MeasureDistance(a, b)), 5, 1e-12);
    EXPECT_NEAR(facade.MeasureDistanceNumeric(b, a).Value(), 5, 1e-12);
}

TEST_F(FacadeMeasures, PairsWithoutADistanceMeasureZero)
{
    const RefCountPtr c1 = AddCircle(AddPoint(0, 0), AddPoint(1, 0));
    const RefCountPtr c2 = AddCircle(AddPoint(5, 0), AddPoint(6, 0));
    const RefCountPtr line = AddLine(1, 0, -10);
    const RefCountPtr other = AddLine(1, 0, -20);
    EXPECT_TRUE(facade.MeasureDistance(c1, c2).IsZero());
    EXPECT_TRUE(facade.MeasureDistance(c1, line).IsZero());
    EXPECT_TRUE(facade.MeasureDistance(line, other).IsZero());
}

TEST_F(FacadeMeasures, DistanceOfAConstraintIsTheConstraintsValue)
{
    const RefCountPtr a = AddPoint(0, 0);
    const RefCountPtr b = AddPoint(3, 0);
    const SymScalar d = Variable(L"d", 3);
    bool added = false;
    facade.AddDistanceConstraint(a, b, d, added);
    ASSERT_TRUE(added);
    EXPECT_TRUE(SameExpression(facade.MeasureDistance(b, a), d));
}

struct normalise_case
{
    const char* what;
    double value;
    double expected;
};

class AngleNormalisation : public ::testing::TestWithParam<normalise_case>
{
};

TEST_P(AngleNormalisation, BringsTheValueIntoAHalfTurnInOneStep)
{
    const SymScalar theta = Variable(L"theta", GetParam().value);
    const SymScalar normalised = NormalisedAngle(theta);
    const double expected = GetParam().expected;
    EXPECT_NEAR(ValueOf(normalised), expected, 1e-9);
    EXPECT_NEAR(NormalisedAngleValue(ZRReal(GetParam().value)).Value(), expected, 1e-9);
    // At most one term is added, whatever the size of the angle.
    EXPECT_LE(normalised.NodeCount(), theta.NodeCount() + 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleNormalisation,
                         ::testing::Values(normalise_case{"in range", 1, 1}, normalise_case{"zero", 0, 0},
                                           normalise_case{"half turn", pi, pi},
                                           normalise_case{"slightly negative", -0.3, pi - 0.3},
                                           normalise_case{"beyond a half turn", 3.5, 3.5 - pi},
                                           normalise_case{"several turns below", -7, -7 + 3 * pi},
                                           normalise_case{"very large", 1e6, std::fmod(1e6, pi)}));

TEST(AngleNormalisation, MinusZeroPointThreeBecomesItPlusPi)
{
    const SymScalar theta(ZRReal(-0.3));
    EXPECT_TRUE(SameExpression(NormalisedAngle(theta), theta + SymScalar::Pi()));
    const SymScalar large(ZRReal(3.5));
    EXPECT_TRUE(SameExpression(NormalisedAngle(large), large - SymScalar::Pi()));
}

TEST(AngleNormalisation, AngleWithoutAFiniteValueIsLeftAsItIs)
{
    const ZRReal values[] = {ZRReal(ZRReal::MinusInfinity), ZRReal(ZRReal::PlusInfinity),
                             ZRReal(ZRReal::Indeterminate), ZRReal(-std::numeric_limits<double>::infinity()),
                             ZRReal(std::numeric_limits<double>::quiet_NaN())};
    for (const ZRReal& value : values)
    {
        SymScalar theta = Variable(L"theta", 0);
        theta.SetCachedValue(value);
        EXPECT_TRUE(SameExpression(NormalisedAngle(theta), theta)) << value.Value();
        const ZRReal normalised = NormalisedAngleValue(value);
        EXPECT_EQ(normalised.IsInfinite(), value.IsInfinite());
        EXPECT_EQ(normalised.IsIndeterminate(), value.IsIndeterminate());
        if (value.IsFinite())
            EXPECT_FALSE(std::isfinite(normalised.Value()));
    }
}

struct angle_case
{
    const char* what;
    // The lines a x + b y + c = 0.
    double a1, b1, a2, b2;
    int32_t sign_a, sign_b;
};

class AngleBetweenLines : public FacadeMeasures, public ::testing::WithParamInterface<angle_case>
{
};

TEST_P(AngleBetweenLines, LiesInAHalfTurnAndAgreesWithTheNumericTwin)
{
    const angle_case& c = GetParam();
    const RefCountPtr first = AddLine(c.a1, c.b1, 0);
    const RefCountPtr second = AddLine(c.a2, c.b2, -1);
    const double exact = ValueOf(facade.MeasureAngle(first, second, c.sign_a, c.sign_b, false));
    EXPECT_GE(exact, 0);
    EXPECT_LE(exact, pi);
    EXPECT_NEAR(exact, facade.MeasureAngleNumeric(first, second, c.sign_a, c.sign_b, false).Value(), 1e-12);
    EXPECT_NEAR(ValueOf(facade.MeasureAngle(first, second, c.sign_a, c.sign_b, true)), exact * 180 / pi,
                1e-9);
    // The signs of the other side of one line name the supplement.
    const double other = ValueOf(facade.MeasureAngle(first, second, -c.sign_a, c.sign_b, false));
    EXPECT_NEAR(exact + other, pi, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleBetweenLines,
                         ::testing::Values(angle_case{"quarter of a right angle", 0, 1, 1, 1, 1, -1},
                                           angle_case{"same side", 0, 1, 1, 1, 1, 1},
                                           angle_case{"steep", 1, 0, 1, 3, -1, 1},
                                           angle_case{"right angle", 1, 2, -2, 1, 1, 1}));

TEST_F(FacadeMeasures, CoordinatesOfAPointAndOfAVector)
{
    const RefCountPtr tail = AddPoint(1, 2);
    const RefCountPtr head = AddPoint(4, -2);
    SymScalar x, y;
    facade.MeasureCoordinates(head, x, y);
    EXPECT_NEAR(ValueOf(x), 4, 1e-12);
    EXPECT_NEAR(ValueOf(y), -2, 1e-12);
    const RefCountPtr vector =
        Register(new SymGVector(facade.FormulaContext(), as_gobject(tail), as_gobject(head)));
    facade.MeasureCoordinates(vector, x, y);
    EXPECT_NEAR(ValueOf(x), 3, 1e-12);
    EXPECT_NEAR(ValueOf(y), -4, 1e-12);
    const SymScalar kept = Variable(L"k", 9);
    x = kept;
    facade.MeasureCoordinates(AddLine(1, 0, 0), x, y);
    EXPECT_TRUE(SameExpression(x, kept));
}

TEST_F(FacadeMeasures, SlopeAndDirectionOfALine)
{
    // y = 2 x + 1.
    const RefCountPtr line = AddLine(-2, 1, -1);
    EXPECT_NEAR(ValueOf(facade.MeasureSlope(line)), 2, 1e-12);
    const double direction = ValueOf(facade.MeasureDirection(line, false));
    const double wanted = std::atan2(2.0, 1.0);
    EXPECT_NEAR(direction, wanted, 1e-12);
    EXPECT_NEAR(ValueOf(facade.MeasureDirection(line, true)), wanted * 180 / pi, 1e-9);
    EXPECT_NEAR(facade.MeasureDirectionNumeric(line, false).Value(), direction, 1e-12);
}

TEST_F(FacadeMeasures, DirectionDownwardsLiesInTheSecondHalfTurn)
{
    // The direction vector (b, -a) of x + y = 0 is (1, -1).
    const double direction = ValueOf(facade.MeasureDirection(AddLine(1, 1, 0), false));
    EXPECT_NEAR(direction, 7 * pi / 4, 1e-12);
}

TEST_F(FacadeMeasures, SlopeOfASlopeConstraintIsItsValue)
{
    const RefCountPtr line = AddLine(-2, 1, -1);
    const SymScalar m = Variable(L"m", 2);
    bool added = false;
    facade.AddSlopeConstraint(line, m, added);
    ASSERT_TRUE(added);
    EXPECT_TRUE(SameExpression(facade.MeasureSlope(line), m));
}

TEST_F(FacadeMeasures, RadiusAreaAndPerimeterOfACircle)
{
    const RefCountPtr circle = AddCircle(AddPoint(1, 1), AddPoint(1, 5));
    EXPECT_NEAR(ValueOf(facade.MeasureRadius(circle)), 4, 1e-12);
    EXPECT_NEAR(ValueOf(facade.MeasureArea(circle)), 16 * pi, 1e-9);
    EXPECT_NEAR(facade.AreaValue(circle).Value(), 16 * pi, 1e-9);
    EXPECT_NEAR(facade.PerimeterValue(circle).Value(), 8 * pi, 1e-9);
    const RefCountPtr point = AddPoint(0, 0);
    EXPECT_TRUE(facade.MeasureArea(point).IsZero());
    EXPECT_TRUE(facade.MeasurePerimeter(point).IsZero());
    EXPECT_TRUE(facade.MeasureArcLength(circle).IsZero());
}

TEST_F(FacadeMeasures, EquationsHoldOnTheObjects)
{
    const RefCountPtr line = AddLine(-2, 1, -1);
    const RefCountPtr circle = AddCircle(AddPoint(1, 1), AddPoint(1, 5));
    for (const bool exact : {true, false})
    {
        SymScalar equation;
        ASSERT_TRUE(facade.MeasureEquation(line, equation, false, exact));
        EXPECT_NEAR(ValueAtXY(EquationVariables(nullptr).ImplicitForm(equation), 1, 3), 0, 1e-9);
        ASSERT_TRUE(facade.MeasureEquation(circle, equation, false, exact));
        EXPECT_NEAR(ValueAtXY(EquationVariables(nullptr).ImplicitForm(equation), 5, 1), 0, 1e-9);
    }
    SymScalar untouched;
    EXPECT_FALSE(facade.MeasureEquation(AddPoint(0, 0), untouched, false, true));
}

TEST_F(FacadeMeasures, ParametricEquationsRunAlongTheObjects)
{
    const RefCountPtr circle = AddCircle(AddPoint(1, 1), AddPoint(1, 5));
    SymScalar x, y;
    ASSERT_TRUE(facade.CircleParametricEquations(circle, x, y, true));
    EXPECT_NEAR(ValueOf(x), 1 + 4 * std::cos(1.0), 1e-12);
    EXPECT_NEAR(ValueOf(y), 1 + 4 * std::sin(1.0), 1e-12);
    const RefCountPtr line = AddLine(-2, 1, -1);
    ASSERT_TRUE(facade.LineParametricEquations(line, x, y, false));
    EXPECT_NEAR(ValueOf(y), 2 * ValueOf(x) + 1, 1e-9);
    EXPECT_FALSE(facade.SegmentParametricEquations(line, x, y, true));
    const RefCountPtr segment = Register(
        new SymGSegment(facade.FormulaContext(), as_gobject(AddPoint(1, 1)), as_gobject(AddPoint(4, 5))));
    for (const bool exact : {true, false})
    {
        ASSERT_TRUE(facade.SegmentParametricEquations(segment, x, y, exact));
        // The point at t = 1 lies on the segment's line, away from its start.
        EXPECT_NEAR((ValueOf(x) - 1) * 4 - (ValueOf(y) - 1) * 3, 0, 1e-9);
        EXPECT_GT(std::hypot(ValueOf(x) - 1, ValueOf(y) - 1), 1e-6);
    }
}
} // namespace

namespace
{
TEST_F(FacadeMeasures, VariablesOfTheSelectedObjectsOnly)
{
    const RefCountPtr a = AddPoint(0, 0);
    const RefCountPtr b = AddPoint(3, 0);
    const RefCountPtr circle = AddCircle(a, b);
    bool added = false;
    const RefCountPtr distance =
        facade.AddDistanceConstraint(a, b, Variable(L"d", 3) + Variable(L"e", 1), added);
    facade.AddRadiusConstraint(circle, Variable(L"r", 3), added);
    ASSERT_TRUE(facade.Select(distance));
    OrderedSymScalarList variables;
    facade.CollectVariables(variables);
    EXPECT_EQ(variables.Count(), 2);
    EXPECT_TRUE(variables.Contains(Variable(L"d", 3)));
    EXPECT_TRUE(variables.Contains(Variable(L"e", 1)));
    EXPECT_FALSE(variables.Contains(Variable(L"r", 3)));
}
} // namespace

namespace
{
// The triangle O (0, 0), A (2, 0), B (1, sqrt 3) with its three sides as
// segments; each case adds the constraints that fix (or not) its angles and
// measures the angle between two sides.
struct chased_case
{
    const char* what;
    bool equal_legs;  // |OA| = |OB| = 2
    bool apex_angle;  // the drawn pi/3 between OA and OB
    int first, second; // sides measured: 0 OA, 1 OB, 2 AB
    bool exact;       // the angle follows from the constraints
};

class ChasedAngle : public FacadeMeasures, public ::testing::WithParamInterface<chased_case>
{
protected:
    // theta is exactly pi/3 or 2 pi/3: its difference from one of them
    // expands to the exact 0.
    static bool IsExactThirdOfPi(const SymScalar& theta)
    {
        for (const int thirds : {1, 2})
            if (ExpandedForm(theta - SymScalarDivide(SymScalar(thirds) * SymScalar::Pi(), SymScalar(3))).IsZero())
                return true;
        return false;
    }

    // An angle constraint of pi/3 between the legs on the sides where the
    // drawing shows pi/3.
    void AddApexAngle(const RefCountPtr& oa, const RefCountPtr& ob)
    {
        for (const int32_t sign_a : {1, -1})
            for (const int32_t sign_b : {1, -1})
                if (std::abs(facade.MeasureAngleNumeric(oa, ob, sign_a, sign_b, false).Value() - pi / 3) < 1e-9)
                {
                    bool added = false;
                    facade.AddAngleConstraint(oa, ob, SymScalar(60), added, sign_a, sign_b, true);
                    return;
                }
    }
};

TEST_P(ChasedAngle, AngleOfATriangleIsExactWhenTheConstraintsFixIt)
{
    const chased_case& c = GetParam();
    const RefCountPtr o = AddPoint(0, 0);
    const RefCountPtr a = AddPoint(2, 0);
    const RefCountPtr b = AddPoint(1, std::sqrt(3.0));
    const RefCountPtr sides[] = {
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(a))),
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(b))),
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(a), as_gobject(b)))};
    bool added = false;
    if (c.equal_legs)
    {
        facade.AddDistanceConstraint(o, a, SymScalar(2), added);
        facade.AddDistanceConstraint(o, b, SymScalar(2), added);
    }
    if (c.apex_angle)
        AddApexAngle(sides[0], sides[1]);
    const RefCountPtr& first = sides[c.first];
    const RefCountPtr& second = sides[c.second];
    for (const int32_t sign : {1, -1})
    {
        const SymScalar theta = facade.MeasureAngle(first, second, sign, 1, false);
        EXPECT_NEAR(ValueOf(theta), facade.MeasureAngleNumeric(first, second, sign, 1, false).Value(), 1e-9)
            << theta.AsString(10);
        // Every angle of the triangle is pi/3, its supplement 2 pi/3: a
        // chased angle has that exact form, the drawn one only the number.
        EXPECT_EQ(IsExactThirdOfPi(theta), c.exact)
            << theta.AsString(10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChasedAngle,
    ::testing::Values(chased_case{"base angle of the isosceles triangle", true, true, 0, 2, true},
                      chased_case{"other base angle, measured backwards", true, true, 2, 1, true},
                      chased_case{"apex angle", true, true, 0, 1, true},
                      chased_case{"isosceles without its apex angle", true, false, 0, 2, false},
                      chased_case{"unconstrained", false, false, 0, 2, false}),
    [](const auto& info) { return case_name(info.param.what); });
} // namespace

namespace
{
// The value of the expression with the variable replaced by the number.
double ValueWith(const SymScalar& expression, const SymScalar& variable, double value)
{
    const SymScalar at = expression.Substitute(variable, SymScalar(ZRReal(value)), 0);
    return SymScalar(at.Node()).Value().Value();
}

// The triangle O (0, 0), A (7, 0), B with |OB| = 5 and |AB| = 6, its sides
// fixed by distance constraints: no angle follows from the angle rules, so
// the angle at each corner comes from the three side lengths.
struct sides_case
{
    const char* what;
    int first, second; // 0 OA, 1 OB, 2 AB
};

class AngleFromSideLengths : public FacadeMeasures, public ::testing::WithParamInterface<sides_case>
{
};

TEST_P(AngleFromSideLengths, IsTheArcCosineOfTheLawOfCosines)
{
    const RefCountPtr o = AddPoint(0, 0);
    const RefCountPtr a = AddPoint(7, 0);
    const RefCountPtr b = AddPoint(19.0 / 7, 12 * std::sqrt(6.0) / 7);
    bool added = false;
    facade.AddDistanceConstraint(o, a, SymScalar(7), added);
    facade.AddDistanceConstraint(o, b, SymScalar(5), added);
    facade.AddDistanceConstraint(a, b, SymScalar(6), added);
    const RefCountPtr sides[] = {
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(a))),
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(b))),
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(a), as_gobject(b)))};
    const RefCountPtr& first = sides[GetParam().first];
    const RefCountPtr& second = sides[GetParam().second];
    for (const int32_t sign_a : {1, -1})
        for (const int32_t sign_b : {1, -1})
        {
            const SymScalar theta = facade.MeasureAngle(first, second, sign_a, sign_b, false);
            EXPECT_NEAR(ValueOf(theta),
                        facade.MeasureAngleNumeric(first, second, sign_a, sign_b, false).Value(), 1e-9)
                << theta.AsString(10);
            EXPECT_TRUE(theta.ContainsType(ACosTypeCode)) << theta.AsString(10);
            EXPECT_FALSE(theta.ContainsType(ATan2TypeCode)) << theta.AsString(10);
        }
}

INSTANTIATE_TEST_SUITE_P(Corners, AngleFromSideLengths,
                         ::testing::Values(sides_case{"at_O", 0, 1}, sides_case{"at_A", 0, 2},
                                           sides_case{"at_B_backwards", 2, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// Without the three side lengths the direct formula stands.
TEST_F(FacadeMeasures, AngleWithoutSideLengthsKeepsTheDirectFormula)
{
    const RefCountPtr o = AddPoint(0, 0);
    const RefCountPtr oa =
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(AddPoint(7, 0))));
    const RefCountPtr ob =
        Register(new SymGSegment(facade.FormulaContext(), as_gobject(o), as_gobject(AddPoint(2, 3))));
    const SymScalar theta = facade.MeasureAngle(oa, ob, 1, -1, false);
    EXPECT_FALSE(theta.ContainsType(ACosTypeCode));
    EXPECT_NEAR(ValueOf(theta), facade.MeasureAngleNumeric(oa, ob, 1, -1, false).Value(), 1e-9);
}

// Figures whose corners are exact expressions in a side s.
class ShapeMeasures : public FacadeMeasures
{
protected:
    RefCountPtr ExactPoint(const SymScalar& x, const SymScalar& y)
    {
        return Register(new SymGPoint(facade.FormulaContext(), SymPoint(x, y)));
    }

    const SymScalar s = Variable(L"s", 3);
};

// The square (0, 0), (s, 0), (s, s), (0, s), in both directions: area s^2,
// perimeter 4 s, for every s.
TEST_F(ShapeMeasures, SquarePolygonHasAreaSSquaredAndPerimeterFourS)
{
    const SymScalar zero(0);
    const std::vector<RefCountPtr> corners = {ExactPoint(zero, zero), ExactPoint(s, zero), ExactPoint(s, s),
                                              ExactPoint(zero, s)};
    for (const bool forward : {true, false})
    {
        auto* polygon = new SymGCurvilinearPolygon(facade.FormulaContext());
        for (std::size_t i = 0; i < corners.size(); ++i)
        {
            const std::size_t j = (i + 1) % corners.size();
            gobject* from = as_gobject(corners[forward ? i : j]);
            gobject* to = as_gobject(corners[forward ? j : i]);
            polygon->append(polygon->straight_segment(from, to));
        }
        const RefCountPtr h = Register(polygon);
        for (const double side : {3.0, 0.5, 11.0})
        {
            EXPECT_NEAR(ValueWith(facade.MeasureArea(h), s, side), side * side, 1e-9);
            EXPECT_NEAR(ValueWith(facade.MeasurePerimeter(h), s, side), 4 * side, 1e-9);
        }
        EXPECT_NEAR(facade.AreaValue(h).Value(), 9, 1e-9);
        EXPECT_NEAR(facade.PerimeterValue(h).Value(), 12, 1e-9);
    }
}

// The regular square about the origin with its first vertex at (0, s):
// side s sqrt 2, so area 2 s^2 and perimeter 4 sqrt 2 s.
TEST_F(ShapeMeasures, RegularSquareFollowsItsCircumradius)
{
    gobject* centre = as_gobject(AddPoint(0, 0));
    gobject* first = as_gobject(ExactPoint(SymScalar(0), s));
    auto* ngon = new SymGNgon(facade.FormulaContext(), centre, first, SymScalar(4));
    const RefCountPtr h = Register(ngon);
    facade.Engine().add_object(new gngon_center(centre, ngon), true);
    facade.Engine().add_object(new gngon_point(first, ngon, 0), true);
    facade.AddNgonPoints(h, 1, 3);
    for (const double side : {3.0, 0.5})
    {
        EXPECT_NEAR(ValueWith(facade.MeasureArea(h), s, side), 2 * side * side, 1e-9);
        EXPECT_NEAR(ValueWith(facade.MeasurePerimeter(h), s, side), 4 * std::sqrt(2.0) * side, 1e-9);
    }
}

// The ellipse x^2/a^2 + y^2/b^2 = 1: area pi a b, and its equation and
// parametric equations hold on its points.
TEST_F(ShapeMeasures, EllipseAreaAndEquations)
{
    const SymScalar a = Variable(L"a", 2);
    const SymScalar b = Variable(L"b", 1);
    auto* conic = new SymGCentralConic(facade.FormulaContext(), as_gobject(AddPoint(-1, 0)),
                                       as_gobject(AddPoint(1, 0)), as_gobject(AddPoint(0, 1)), 0);
    const SymEllipse value(facade.FormulaContext(), SymPoint(SymScalar(0), SymScalar(0)),
                           SymPoint(a, SymScalar(0)), b * b, SymEllipse::Ellipse);
    conic->SetValue(value);
    conic->set_conic(value.ToNumeric());
    const RefCountPtr h = Register(conic);

    const SymScalar area = facade.MeasureArea(h);
    EXPECT_NEAR(ValueOf(area), 2 * pi, 1e-9);
    EXPECT_NEAR(ValueWith(area.Substitute(a, SymScalar(5), 0), b, 3), 15 * pi, 1e-9);
    EXPECT_TRUE(facade.MeasurePerimeter(h).IsZero());

    SymScalar measured, drawn;
    ASSERT_TRUE(facade.MeasureEquation(h, measured, false, true));
    ASSERT_TRUE(facade.MeasureEquation(h, drawn, false, false));
    for (const SymScalar& equation : {measured, drawn, facade.EllipseEquation(h)})
    {
        const SymScalar implicit = EquationVariables(nullptr).ImplicitForm(equation);
        for (const double t : {0.0, 1.0, 2.5})
            EXPECT_NEAR(ValueAtXY(implicit, 2 * std::cos(t), std::sin(t)), 0, 1e-9);
        EXPECT_GT(std::abs(ValueAtXY(implicit, 0, 0)), 1e-3);
    }
    for (const bool exact : {true, false})
    {
        SymScalar x, y;
        ASSERT_TRUE(facade.EllipseParametricEquations(h, x, y, exact));
        EXPECT_NEAR(ValueOf(x) * ValueOf(x) / 4 + ValueOf(y) * ValueOf(y), 1, 1e-9);
    }
    EXPECT_FALSE(facade.EllipseParametricEquations(AddPoint(0, 0), measured, measured, true));
}

// An exact approximation of the unit circle from angle 0 to theta: its arc
// is theta long, for every theta; a plain approximation has no arc length.
TEST_F(ShapeMeasures, UnitCircleArcIsAsLongAsItsAngle)
{
    const SymScalar theta = Variable(L"theta", 1.2);
    const RefCountPtr circle = AddCircle(AddPoint(0, 0), AddPoint(1, 0));
    for (const bool exact : {true, false})
    {
        auto* approximation = new SymGCurveApproximation(facade.FormulaContext(), as_gobject(circle),
                                                         SymScalar(2), false, exact);
        const RefCountPtr h = Register(approximation);
        approximation->SetStart(SymScalar(0));
        approximation->SetEndBound(theta);
        const SymScalar length = facade.MeasureArcLength(h);
        if (!exact)
        {
            EXPECT_TRUE(length.IsZero());
            continue;
        }
        EXPECT_NEAR(ValueOf(length), 1.2, 1e-9);
        EXPECT_NEAR(facade.ArcLengthValue(h).Value(), 1.2, 1e-9);
        EXPECT_NEAR(ValueWith(length, theta, 2.5), 2.5, 1e-9);
    }
    EXPECT_TRUE(facade.MeasureArcLength(circle).IsZero());
}
} // namespace
