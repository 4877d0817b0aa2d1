#include "geometry/values/SymMeasures.h"

#include "geometry/tests/GeometryTestSupport.h"
#include "numeric/intersections.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
SymVector Polar(double length, double angle)
{
    return SymVector(std::make_unique<SymPolarVector>(Number(length), Number(angle)));
}

SymLine Line(double a, double b, double c)
{
    return SymLine::ConstructFromCoefficients(Number(a), Number(b), Number(c), false);
}

SymCircle Circle(double x, double y, double r)
{
    return SymCircle(Point(x, y), Number(r));
}

constexpr double pi = std::numbers::pi;
} // namespace

TEST(SymMeasures, SignedDistanceFromALineGivenByNormalAndConstant)
{
    const SymScalar distance = SignedDistance(Point(0, 0), Line(3, 4, -10));
    EXPECT_DOUBLE_EQ(ValueOf(distance), -2);
    const SymScalar exact =
        SignedDistance(SymPoint(SymScalar(0), SymScalar(0)),
                       SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(-10), false));
    const SymScalar expected =
        SymScalarDivide(SymScalar(-10), sqrt(SymScalar(3) * SymScalar(3) + SymScalar(4) * SymScalar(4)));
    EXPECT_TRUE(SameExpression(exact, expected));
    s_line numeric = Line(3, 4, -10).ToNumeric();
    EXPECT_DOUBLE_EQ(ValueOf(SignedDistance(Point(5, 1), Line(3, 4, -10))),
                     s_line_evaluate(s_point(ZRReal(5), ZRReal(1)), numeric).Value());
}

TEST(SymMeasures, PointAndCircle)
{
    const SymCircle circle = Circle(0, 0, 2);
    const SymScalar atCentre = Distance(Point(0, 0), circle);
    EXPECT_DOUBLE_EQ(ValueOf(atCentre), 2);
    EXPECT_TRUE(SameExpression(atCentre, circle.Radius() - SymPoint_Distance(Point(0, 0), circle.Center())));
    EXPECT_DOUBLE_EQ(ValueOf(Distance(Point(3, 4), circle)), 3);
}

TEST(SymMeasures, LineAndCircleMatchTheNumericGap)
{
    struct Case
    {
        SymLine line;
        double expected;
    };
    const SymCircle circle = Circle(1, 1, 2);
    const Case cases[] = {
        {Line(1, 0, -1), -2}, {Line(0, 2, 4), 1}, {Line(-3, -4, 17), 0}, {Line(3, 4, -1), -0.8}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        const double value = ValueOf(Distance(c.line, circle));
        EXPECT_NEAR(value, c.expected, 1e-12);
        EXPECT_NEAR(value, s_line_circle_gap(c.line.ToNumeric(), circle.ToNumeric()).Value(), 1e-12);
    }
}

TEST(SymMeasures, ParallelLinesWithEqualOrOppositeNormals)
{
    struct Case
    {
        SymLine first;
        SymLine second;
        double expected;
    };
    const Case cases[] = {
        {Line(0, 1, -1), Line(0, 2, -6), -2},
        {Line(0, 1, -1), Line(0, -2, 6), 2},
        {Line(3, 4, 0), Line(-6, -8, 10), 1},
        {Line(-3, -4, 5), Line(3, 4, 5), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        const double value = ValueOf(Distance(c.first, c.second));
        EXPECT_NEAR(value, c.expected, 1e-12);
        EXPECT_NEAR(value, s_line_distance(c.first.ToNumeric(), c.second.ToNumeric()).Value(), 1e-12);
    }
}

TEST(SymMeasures, TwoCirclesChooseTheirCase)
{
    struct Case
    {
        const char* name;
        SymCircle first;
        SymCircle second;
        double expected;
    };
    const Case cases[] = {
        {"touching outside", Circle(0, 0, 1), Circle(2, 0, 1), 0},
        {"apart", Circle(0, 0, 1), Circle(5, 0, 1), 3},
        {"second inside", Circle(0, 0, 3), Circle(0, 0, 1), 2},
        {"first inside", Circle(0, 0, 1), Circle(0, 0, 3), 2},
        {"crossing", Circle(0, 0, 2), Circle(3, 0, 2), -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const double value = ValueOf(Distance(c.first, c.second));
        EXPECT_NEAR(value, c.expected, 1e-12);
        EXPECT_NEAR(value, s_circle_circle_gap(c.first.ToNumeric(), c.second.ToNumeric()).Value(), 1e-12);
    }
    const SymCircle big = Circle(0, 0, 3);
    const SymCircle small = Circle(0, 0, 1);
    const SymScalar inside = Distance(big, small);
    const SymScalar d = SymPoint_Distance(big.Center(), small.Center());
    EXPECT_TRUE(SameExpression(inside, big.Radius() - (d + small.Radius())));
}

TEST(SymMeasures, DirectionAngleLiesInOneTurn)
{
    const SymScalar down = DirectionAngle(SymVector(SymScalar(0), SymScalar(-1)));
    EXPECT_DOUBLE_EQ(ValueOf(down), 3 * pi / 2);
    EXPECT_TRUE(SameExpression(down, atan2(SymScalar(-1), SymScalar(0)) + SymScalar::Pi() * SymScalar(2)));
    EXPECT_DOUBLE_EQ(ValueOf(DirectionAngle(Polar(1, 7))), 7 - 2 * pi);
    EXPECT_NEAR(ValueOf(Angle(Line(1, -1, 3))), s_line_angle(Line(1, -1, 3).ToNumeric()).Value(), 1e-12);
}

TEST(SymMeasures, AngleBetweenMatchesTheNumericAngleForEveryForm)
{
    struct Case
    {
        const char* name;
        SymVector u;
        SymVector v;
        double expected;
    };
    const Case cases[] = {
        {"Cartesian", SymVector(SymScalar(1), SymScalar(0)), SymVector(SymScalar(0), SymScalar(-1)),
         3 * pi / 2},
        {"Cartesian forward", SymVector(SymScalar(1), SymScalar(0)), SymVector(SymScalar(0), SymScalar(2)),
         pi / 2},
        {"polar", Polar(1, 3), Polar(2, 1), 2 * pi - 2},
        {"polar forward", Polar(1, 1), Polar(2, 3), 2},
        {"mixed", Polar(1, 3), SymVector(SymScalar(1), SymScalar(0)), 2 * pi - 3},
        {"unit", SymVector(Number(0.6), Number(-0.8), true), SymVector(Number(0), Number(1), true),
         pi / 2 - std::atan2(-0.8, 0.6)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const double value = ValueOf(AngleBetween(c.u, c.v));
        EXPECT_NEAR(value, c.expected, 1e-12);
        EXPECT_NEAR(value, s_vector_angle_between(c.u.ToNumericVector(), c.v.ToNumericVector()).Value(),
                    1e-12);
    }
}

TEST(SymMeasures, AngleBetweenLinesIsBetweenTheirNormals)
{
    const SymLine first = Line(1, 0, 0);
    const SymLine second = Line(0, -1, 2);
    EXPECT_NEAR(ValueOf(Angle(first, second)), 3 * pi / 2, 1e-12);
    EXPECT_NEAR(ValueOf(Angle(first, second)),
                s_line_angle_between(first.ToNumeric(), second.ToNumeric()).Value(), 1e-12);
}
