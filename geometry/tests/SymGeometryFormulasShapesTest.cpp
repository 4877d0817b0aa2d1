#include "geometry/values/SymGeometryFormulas.h"

#include "algebra/nodes/RVIntermediateVariable.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
SymLine Line(int a, int b, int c)
{
    return SymLine::ConstructFromCoefficients(SymScalar(a), SymScalar(b), SymScalar(c), false);
}

SymPoint IntPoint(int x, int y)
{
    return SymPoint(SymScalar(x), SymScalar(y));
}

SymVector Polar(double length, double angle)
{
    return SymVector(std::make_unique<SymPolarVector>(Number(length), Number(angle)));
}

// The three coefficients of the line are (a, b, c) within 1e-12.
void ExpectLine(const SymLine& line, double a, double b, double c)
{
    EXPECT_NEAR(ValueOf(line.CoefficientX()), a, 1e-12);
    EXPECT_NEAR(ValueOf(line.CoefficientY()), b, 1e-12);
    EXPECT_NEAR(ValueOf(line.Constant()), c, 1e-12);
}

class FormulaLibraryTest : public ::testing::Test
{
protected:
    ConstructionFormulas record{nullptr};
    SymGeometryFormulas library{&record};
};
} // namespace

TEST(SymGeometryFormulas, FootOfPerpendicularOnTheXAxis)
{
    const SymPoint foot = SymGeometryFormulas::FootOfPerpendicular(IntPoint(3, 4), Line(0, 1, 0));
    EXPECT_TRUE(SameExpression(foot.X(), SymScalar(3)));
    EXPECT_TRUE(SameExpression(foot.Y(), SymScalar(0)));
}

TEST_F(FormulaLibraryTest, LinesMeetAtTheOriginWithDeterminantOne)
{
    const SymPoint meeting = library.IntersectLines(Line(1, 0, 0), Line(0, 1, 0));
    ExpectPoint(meeting, 0, 0);
    // The determinant is exactly 1, so nothing is named.
    EXPECT_FALSE(meeting.X().ContainsType(IntermediateVariableTypeCode));
    EXPECT_FALSE(record.Changed());
}

TEST_F(FormulaLibraryTest, ParallelLinesMeetNowhereFinite)
{
    const SymPoint meeting = library.IntersectLines(Line(1, 0, 0), Line(2, 0, -1));
    EXPECT_FALSE(meeting.X().Value().IsFinite());
}

TEST_F(FormulaLibraryTest, OffsetBySignedDistanceGivesTheFoot)
{
    // (3, 4) lies at signed distance 4 * 2 / 2 = 4 from 2y = 0.
    ExpectPoint(library.OffsetAlongNormal(IntPoint(3, 4), Line(0, 2, 0), SymScalar(4)), 3, 0);
}

struct touch_case
{
    const char* name;
    double x1, y1, r1, x2, y2, r2;
    double x, y;
};

class TouchPointTest : public FormulaLibraryTest, public ::testing::WithParamInterface<touch_case>
{
};

TEST_P(TouchPointTest, LiesOnTheLargerCircleTowardsTheOther)
{
    const touch_case& c = GetParam();
    const SymCircle first(Point(c.x1, c.y1), Number(c.r1));
    const SymCircle second(Point(c.x2, c.y2), Number(c.r2));
    ExpectPoint(library.TouchPointOfCircles(first, second), c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Circles, TouchPointTest,
    ::testing::Values(touch_case{"inside_smaller_first", 0, 0, 1, 2, 0, 3, -1, 0},
                      touch_case{"inside_larger_first", 2, 0, 3, 0, 0, 1, -1, 0},
                      touch_case{"outside", 0, 0, 1, 3, 0, 2, 1, 0},
                      touch_case{"equal_radii_keep_order", 0, 0, 1, 0, 2, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct chord_case
{
    const char* name;
    int h;
    int side;
    double x, y;
    bool named;
};

class CircleLineTest : public FormulaLibraryTest, public ::testing::WithParamInterface<chord_case>
{
};

// The circle about (0, h) with radius 5 against the x axis y = 0.
TEST_P(CircleLineTest, TakesTheSideAlongThePerpendicularOfTheNormal)
{
    const chord_case& c = GetParam();
    int32_t flag = 7;
    const SymPoint p = library.IntersectCircleWithLine(IntPoint(0, c.h), SymScalar(5), Line(0, 1, 0),
                                                       SymScalar(c.h), c.side, flag);
    EXPECT_EQ(flag, 0);
    ExpectPoint(p, c.x, c.y);
    EXPECT_EQ(record.Changed(), c.named);
}

INSTANTIATE_TEST_SUITE_P(
    Chords, CircleLineTest,
    ::testing::Values(chord_case{"centre_on_line_positive", 0, 1, -5, 0, false},
                      chord_case{"centre_on_line_negative", 0, -1, 5, 0, false},
                      chord_case{"centre_above_positive", 3, 1, -4, 0, true},
                      chord_case{"centre_above_negative", 3, -1, 4, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct reach_case
{
    const char* name;
    int h;
    int32_t flag;
};

class CircleLineReachTest : public FormulaLibraryTest, public ::testing::WithParamInterface<reach_case>
{
};

// The circle about (0, h) with radius 5 against y = 0: the flag tells a
// line that misses the circle.
TEST_P(CircleLineReachTest, FlagsALineBeyondTheRadius)
{
    const reach_case& c = GetParam();
    int32_t flag = 7;
    library.IntersectCircleWithLine(IntPoint(0, c.h), SymScalar(5), Line(0, 1, 0), SymScalar(c.h), 1, flag);
    EXPECT_EQ(flag, c.flag);
}

INSTANTIATE_TEST_SUITE_P(Distances, CircleLineReachTest,
                         ::testing::Values(reach_case{"through_centre", 0, 0}, reach_case{"cutting", 4, 0},
                                           reach_case{"touching", 5, 0}, reach_case{"touching_below", -5, 0},
                                           reach_case{"missing", 6, 1}, reach_case{"missing_below", -9, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaLibraryTest, PointAtDistancesFromTwoLines)
{
    // 1 above y = 0 and 2 to the right of x = 0.
    ExpectPoint(library.PointAtDistancesFromLines(Line(0, 1, 0), SymScalar(1), Line(1, 0, 0), SymScalar(2)), 2,
                1);
}

TEST_F(FormulaLibraryTest, PointAtDistancesFromPointAndLine)
{
    // 5 from the origin on the parallel 3 above y = 0; the origin lies at 0.
    int32_t flag = 1;
    const SymPoint p = library.PointAtDistancesFromPointAndLine(IntPoint(0, 0), SymScalar(5), Line(0, 1, 0),
                                                                SymScalar(3), SymScalar(0), -1, flag);
    ExpectPoint(p, 4, 3);
    EXPECT_EQ(flag, 0);
}

TEST_F(FormulaLibraryTest, DescartesRadiiOfThreeUnitCircles)
{
    SymScalar inner, enclosing;
    EXPECT_EQ(library.DescartesInnerRadius(SymScalar(1), SymScalar(1), SymScalar(1), inner), 1);
    EXPECT_NEAR(ValueOf(inner), 1 / (3 + 2 * std::sqrt(3.0)), 1e-12);
    EXPECT_EQ(library.DescartesEnclosingRadius(SymScalar(1), SymScalar(1), SymScalar(1), enclosing), 1);
    EXPECT_NEAR(ValueOf(enclosing), 1 / (2 * std::sqrt(3.0) - 3), 1e-12);

    // The radius and the shared root are both named, root first.
    ASSERT_EQ(inner.Node()->TypeCode(), IntermediateVariableTypeCode);
    const SymScalar definition = inner.Node()->Operand2();
    EXPECT_TRUE(definition.ContainsType(IntermediateVariableTypeCode));
    EXPECT_NEAR(ValueOf(definition), 1 / (3 + 2 * std::sqrt(3.0)), 1e-12);
}

struct inside_case
{
    const char* name;
    double r1, r2, r3;
    int32_t count;
};

class DescartesInsideTest : public FormulaLibraryTest, public ::testing::WithParamInterface<inside_case>
{
};

TEST_P(DescartesInsideTest, CountsTheSecondRadiusOnlyWhenNotNegative)
{
    const inside_case& c = GetParam();
    SymScalar first, second;
    EXPECT_EQ(library.DescartesRadiiInsideFirst(Number(c.r1), Number(c.r2), Number(c.r3), first, second), c.count);
    // Both solutions satisfy Descartes' relation with the enclosing curvature
    // negated.
    for (const SymScalar& radius : {first, second})
    {
        const double k[4] = {-1 / c.r1, 1 / c.r2, 1 / c.r3, 1 / ValueOf(radius)};
        const double sum = k[0] + k[1] + k[2] + k[3];
        const double squares = k[0] * k[0] + k[1] * k[1] + k[2] * k[2] + k[3] * k[3];
        EXPECT_NEAR(sum * sum, 2 * squares, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, DescartesInsideTest,
    ::testing::Values(inside_case{"two_halves_fill_the_diameter", 2, 1, 1, 2},
                      inside_case{"large_enclosing_circle", 10, 1, 1, 2},
                      // A negative first radius makes the second solution
                      // negative.
                      inside_case{"negative_first_radius", -2, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct side_case
{
    const char* name;
    int cx, cy;
    int32_t side;
};

class SideOfPointTest : public FormulaLibraryTest, public ::testing::WithParamInterface<side_case>
{
};

// The directed line from (0, 0) to (2, 0).
TEST_P(SideOfPointTest, LeftOrOnTheLineIsPositive)
{
    const side_case& c = GetParam();
    EXPECT_EQ(library.SideOfPoint(IntPoint(0, 0), IntPoint(2, 0), IntPoint(c.cx, c.cy)), c.side);
}

INSTANTIATE_TEST_SUITE_P(Points, SideOfPointTest,
                         ::testing::Values(side_case{"left", 1, 1, 1}, side_case{"right", 1, -1, -1},
                                           side_case{"on_the_line", 5, 0, 1}, side_case{"behind_on_it", -3, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaLibraryTest, SideAlongLinesComparesTheMeetingPointWithQ)
{
    // The lines meet at (0, 0); p = (1, 0).
    EXPECT_EQ(library.SideAlongLines(IntPoint(1, 0), Line(1, 0, 0), Line(0, 1, 0), IntPoint(-1, 0)), 1);
    EXPECT_EQ(library.SideAlongLines(IntPoint(1, 0), Line(1, 0, 0), Line(0, 1, 0), IntPoint(3, 0)), -1);
}

TEST(SymGeometryFormulas, TwiceTriangleAreaIsNotNegativeForEitherOrientation)
{
    const SymPoint a = IntPoint(0, 0), b = IntPoint(4, 0), c = IntPoint(0, 3);
    EXPECT_DOUBLE_EQ(ValueOf(SymGeometryFormulas::TwiceTriangleArea(a, b, c)), 12);
    EXPECT_DOUBLE_EQ(ValueOf(SymGeometryFormulas::TwiceTriangleArea(a, c, b)), 12);
}

struct through_case
{
    const char* name;
    int x1, y1, x2, y2;
    double a, b, c;
};

class LineThroughPointsTest : public ::testing::TestWithParam<through_case>
{
};

TEST_P(LineThroughPointsTest, NormalIsTheDirectionTurnedLeft)
{
    const through_case& t = GetParam();
    ExpectLine(SymGeometryFormulas::LineThroughPoints(IntPoint(t.x1, t.y1), IntPoint(t.x2, t.y2)), t.a, t.b, t.c);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineThroughPointsTest,
                         ::testing::Values(through_case{"rightwards", 0, 0, 1, 0, 0, 1, 0},
                                           through_case{"leftwards", 1, 0, 0, 0, 0, -1, 0},
                                           through_case{"upwards_at_two", 2, 0, 2, 5, -5, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct direction_case
{
    const char* name;
    int32_t side;
    double b; // the y coefficient of the line through (0, 1) and (3, 1)
};

class LineWithDirectionTest : public FormulaLibraryTest, public ::testing::WithParamInterface<direction_case>
{
};

TEST_P(LineWithDirectionTest, SideZeroAndMinusOneAgree)
{
    const direction_case& c = GetParam();
    const SymLine line = library.LineThroughPointWithDirection(IntPoint(0, 1), IntPoint(3, 1), c.side, SymScalar(3),
                                                               true, SymScalar(0), false);
    ExpectLine(line, 0, c.b, -c.b);
}

INSTANTIATE_TEST_SUITE_P(Sides, LineWithDirectionTest,
                         ::testing::Values(direction_case{"plus", 1, 1}, direction_case{"zero", 0, -1},
                                           direction_case{"minus", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaLibraryTest, LineWithAnAngleUsesTheUnitPolarDirection)
{
    // Direction at angle 0 through (0, 1): the line y = 1, normal (0, 1).
    const SymLine line = library.LineThroughPointWithDirection(IntPoint(0, 1), IntPoint(0, 0), 1, SymScalar(0),
                                                               false, SymScalar(0), true);
    ExpectLine(line, 0, 1, -1);
    const SymLine reversed = library.LineThroughPointWithDirection(IntPoint(0, 1), IntPoint(0, 0), -1,
                                                                   SymScalar(0), false, SymScalar(0), true);
    ExpectLine(reversed, 0, -1, 1);
}

TEST(SymGeometryFormulas, LineAtAngleTurnsTheNormalAboutThePoint)
{
    const SymLine line = SymGeometryFormulas::LineAtAngle(Line(0, 1, 0), SymScalar::Pi() * SymScalarDivide(SymScalar(1), SymScalar(2)), IntPoint(2, 0));
    ExpectLine(line, -1, 0, 2);
}

TEST(SymGeometryFormulas, ParallelAtDistanceShiftsTheConstant)
{
    ExpectLine(SymGeometryFormulas::ParallelAtDistance(Line(0, 1, 0), SymScalar(2)), 0, 1, -2);
    ExpectLine(SymGeometryFormulas::ParallelAtDistance(Line(0, 2, 0), SymScalar(2)), 0, 2, -4);
}

struct row_case
{
    const char* name;
    int32_t radiusFree;
    int32_t side;
    double z, right;
};

class TangencyRowTest : public ::testing::TestWithParam<row_case>
{
};

// The line 3x + 4y - 5 = 0 (|n| = 5) at extra distance 2.
TEST_P(TangencyRowTest, KeepsTheSignedDistance)
{
    const row_case& c = GetParam();
    SymVector3D row(SymScalar(9), SymScalar(9), SymScalar(9));
    SymScalar right;
    SymGeometryFormulas::TangencyRowForLine(Line(3, 4, -5), SymScalar(2), c.radiusFree, c.side, row, right);
    EXPECT_DOUBLE_EQ(ValueOf(row.X()), 3);
    EXPECT_DOUBLE_EQ(ValueOf(row.Y()), 4);
    EXPECT_DOUBLE_EQ(ValueOf(row.Z()), c.z);
    EXPECT_DOUBLE_EQ(ValueOf(right), c.right);
}

INSTANTIATE_TEST_SUITE_P(Rows, TangencyRowTest,
                         ::testing::Values(row_case{"free_plus", 1, 1, -5, 15}, row_case{"free_minus", 1, -1, 5, -5},
                                           row_case{"fixed_plus", 0, 1, 0, 15}, row_case{"fixed_minus", 0, -1, 0, -5},
                                           row_case{"free_side_zero", 1, 0, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SymGeometryFormulas, PerpendicularBisectorOfTwoPointsOnTheXAxis)
{
    const SymLine line = SymGeometryFormulas::PerpendicularBisector(IntPoint(0, 0), IntPoint(2, 0));
    // 2*x - 2 = 0.
    EXPECT_TRUE(SameExpression(line.CoefficientX(), SymScalar(2)));
    EXPECT_TRUE(SameExpression(line.CoefficientY(), SymScalar(0)));
    ExpectLine(line, 2, 0, -2);
}

struct bisector_case
{
    const char* name;
    double first, second, angle;
};

class BisectorDirectionTest : public ::testing::TestWithParam<bisector_case>
{
};

TEST_P(BisectorDirectionTest, PolarDirectionsTakeTheHalfTurnAcrossZero)
{
    const bisector_case& c = GetParam();
    const SymVector d = SymGeometryFormulas::BisectorDirection(Polar(1, c.first), Polar(2, c.second));
    ASSERT_EQ(d.Representation().Kind(), PolarVectorKind);
    EXPECT_TRUE(d.Length().IsOne());
    EXPECT_NEAR(ValueOf(d.Angle()), c.angle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Angles, BisectorDirectionTest,
                         ::testing::Values(bisector_case{"across_zero", 0.1, 6.0, 3.05 + M_PI},
                                           bisector_case{"within_half_turn", 0.1, 3.1, 1.6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SymGeometryFormulas, BisectorAcrossZeroAddsTheExactHalfTurn)
{
    const SymVector d = SymGeometryFormulas::BisectorDirection(Polar(1, 0.1), Polar(1, 6.0));
    EXPECT_TRUE(d.Angle().ContainsType(SymScalar::Pi().Node()->TypeCode()));
}

TEST(SymGeometryFormulas, CartesianBisectorIsTheSumOfUnitVectors)
{
    const SymVector d =
        SymGeometryFormulas::BisectorDirection(SymVector(SymScalar(3), SymScalar(0)), SymVector(SymScalar(0), SymScalar(2)));
    ExpectPoint(d, 1, 1);
    const SymVector opposite =
        SymGeometryFormulas::BisectorDirection(SymVector(SymScalar(3), SymScalar(0)), SymVector(SymScalar(-1), SymScalar(0)));
    ExpectPoint(opposite, 0, 0);
}

TEST_F(FormulaLibraryTest, BisectorOfLinesWithAlikeAndOppositeSenses)
{
    // x = 0 and y = 0 meet at the origin.
    const SymLine alike = library.BisectorOfLines(Line(1, 0, 0), 1, Line(0, 1, 0), 1, IntPoint(9, 9), false);
    // Direction (1, 1): equal signed distances from both lines.
    EXPECT_NEAR(ValueOf(Dot(alike.CoefficientVector(), SymVector(SymScalar(1), SymScalar(1)))), 0, 1e-12);
    EXPECT_NEAR(ValueOf(alike.Constant()), 0, 1e-12);

    const SymLine opposite = library.BisectorOfLines(Line(1, 0, 0), -1, Line(0, 1, 0), 1, IntPoint(0, 2), true);
    // Direction (-1, 1) through (0, 2): x + y - 2 = 0 up to scale.
    EXPECT_NEAR(ValueOf(Dot(opposite.CoefficientVector(), SymVector(SymScalar(-1), SymScalar(1)))), 0, 1e-12);
    const double a = ValueOf(opposite.CoefficientX());
    EXPECT_NEAR(ValueOf(opposite.Constant()) / a, -2, 1e-12);
}

TEST(SymVector, RotateByKeepsTheRepresentation)
{
    SymVector polar = Polar(2, 0.5);
    polar.RotateBy(Number(0.25));
    ASSERT_EQ(polar.Representation().Kind(), PolarVectorKind);
    EXPECT_NEAR(ValueOf(polar.Angle()), 0.75, 1e-12);

    SymVector unit(SymScalar(1), SymScalar(0), true);
    unit.RotateBy(SymScalar::Pi() * SymScalarDivide(SymScalar(1), SymScalar(2)));
    EXPECT_EQ(unit.Representation().Kind(), UnitVectorKind);
    ExpectPoint(unit, 0, 1);
}

namespace
{
// A point as the free points of a figure get it: a reference point's
// coordinates plus a distance along a direction, or exact coordinates.
struct ExactPointForm
{
    const wchar_t* x;
    const wchar_t* y;
};

struct PrintedLineCase
{
    const char* what;
    ExactPointForm first;
    ExactPointForm second;
    int32_t side;
    const wchar_t* a;
    const wchar_t* b;
    const wchar_t* c;
};

// The constant is named: its definition line shows the expression.
std::wstring ConstantText(const SymScalar& constant)
{
    if (constant.Node()->TypeCode() != IntermediateVariableTypeCode)
        return constant.AsString(15);
    return static_cast<const RVIntermediateVariable&>(*constant.Node()).PrintDefinitionMaxima();
}

class PrintedLineTest : public FormulaLibraryTest, public ::testing::WithParamInterface<PrintedLineCase>
{
};
} // namespace

// The line through two points keeps the very expression its formula builds
// (n the direction turned left, c the negated normal dotted with the first
// point): callers print it, save it and compare it term by term.
TEST_P(PrintedLineTest, KeepsTheFormulasExpression)
{
    const PrintedLineCase& c = GetParam();
    const SymPoint p1(Parsed(c.first.x), Parsed(c.first.y));
    const SymPoint p2(Parsed(c.second.x), Parsed(c.second.y));
    const SymLine line = library.LineThroughPointWithDirection(p1, p2, c.side, SymScalar(0), false, SymScalar(0), false);
    EXPECT_EQ(line.CoefficientX().AsString(15), c.a);
    EXPECT_EQ(line.CoefficientY().AsString(15), c.b);
    EXPECT_EQ(ConstantText(line.Constant()), c.c);
    // The cached values are those of the points: both lie on the line.
    for (const SymPoint& p : {p1, p2})
        EXPECT_NEAR(ValueOf(line.CoefficientX()) * ValueOf(p.X()) + ValueOf(line.CoefficientY()) * ValueOf(p.Y()) +
                        ValueOf(line.Constant()),
                    0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PrintedLineTest,
    ::testing::Values(
        PrintedLineCase{"horizontal_free_points",
                        {L"x0+d1*cos(t1)", L"y0"},
                        {L"x0+d2*cos(t2)", L"y0"},
                        0,
                        L"(((-1)*y0)+((-1)*((-1)*y0)))",
                        L"((x0+(d1*cos(t1)))+(((-1)*x0)+((-1)*(d2*cos(t2)))))",
                        L"d_0 : (((((-1)*((-1)*y0))+((-1)*((-1)*((-1)*y0))))*(x0+(d1*cos(t1))))+(((((-1)*x0)+((-1)*(d1*cos(t1))))+(((-1)*((-1)*x0))+((-1)*((-1)*(d2*cos(t2))))))*y0))"},
        PrintedLineCase{"vertical_free_points",
                        {L"x0", L"y0+d1*sin(t1)"},
                        {L"x0", L"y0+d2*sin(t2)"},
                        -1,
                        L"((((-1)*y0)+((-1)*(d1*sin(t1))))+(((-1)*((-1)*y0))+((-1)*((-1)*(d2*sin(t2))))))",
                        L"(x0+((-1)*x0))",
                        L"d_0 : ((((((-1)*((-1)*y0))+((-1)*((-1)*(d1*sin(t1)))))+(((-1)*((-1)*((-1)*y0)))+((-1)*((-1)*((-1)*(d2*sin(t2)))))))*x0)+((((-1)*x0)+((-1)*((-1)*x0)))*(y0+(d1*sin(t1)))))"},
        PrintedLineCase{"chained_free_points",
                        {L"x0+d1*cos(t1)", L"y0+d1*sin(t1)"},
                        {L"x0+d2*cos(t2)", L"y0+d2*sin(t2)"},
                        0,
                        L"((((-1)*y0)+((-1)*(d1*sin(t1))))+(((-1)*((-1)*y0))+((-1)*((-1)*(d2*sin(t2))))))",
                        L"((x0+(d1*cos(t1)))+(((-1)*x0)+((-1)*(d2*cos(t2)))))",
                        L"d_0 : ((((((-1)*((-1)*y0))+((-1)*((-1)*(d1*sin(t1)))))+(((-1)*((-1)*((-1)*y0)))+((-1)*((-1)*((-1)*(d2*sin(t2)))))))*(x0+(d1*cos(t1))))+(((((-1)*x0)+((-1)*(d1*cos(t1))))+(((-1)*((-1)*x0))+((-1)*((-1)*(d2*cos(t2))))))*(y0+(d1*sin(t1)))))"},
        PrintedLineCase{"opposite_orientation",
                        {L"x0+d1*cos(t1)", L"y0+d1*sin(t1)"},
                        {L"x0+d2*cos(t2)", L"y0+d2*sin(t2)"},
                        1,
                        L"((((-1)*y0)+((-1)*(d2*sin(t2))))+(((-1)*((-1)*y0))+((-1)*((-1)*(d1*sin(t1))))))",
                        L"((x0+(d2*cos(t2)))+(((-1)*x0)+((-1)*(d1*cos(t1)))))",
                        L"d_0 : ((((((-1)*((-1)*y0))+((-1)*((-1)*(d2*sin(t2)))))+(((-1)*((-1)*((-1)*y0)))+((-1)*((-1)*((-1)*(d1*sin(t1)))))))*(x0+(d1*cos(t1))))+(((((-1)*x0)+((-1)*(d2*cos(t2))))+(((-1)*((-1)*x0))+((-1)*((-1)*(d1*cos(t1))))))*(y0+(d1*sin(t1)))))"},
        PrintedLineCase{"coincident_coordinates",
                        {L"x0", L"y0"},
                        {L"x0", L"y0"},
                        0,
                        L"(((-1)*y0)+((-1)*((-1)*y0)))",
                        L"(x0+((-1)*x0))",
                        L"d_0 : (((((-1)*((-1)*y0))+((-1)*((-1)*((-1)*y0))))*x0)+((((-1)*x0)+((-1)*((-1)*x0)))*y0))"},
        PrintedLineCase{"exact_coordinates",
                        {L"1/2", L"-3"},
                        {L"4", L"5/3"},
                        0,
                        L"(3+((-1)*((-1)*(5*(3)^((-1))))))",
                        L"((1*(2)^((-1)))+(-4))",
                        L"d_0 : ((((-3)+((-1)*((-1)*((-1)*(5*(3)^((-1)))))))*1*(2)^((-1)))+((((-1)*(1*(2)^((-1))))+4)*(-3)))"},
        PrintedLineCase{"irrational_coordinates",
                        {L"sqrt(2)", L"pi"},
                        {L"-sqrt(3)", L"sqrt(2)/2"},
                        0,
                        L"(((-1)*\u03C0)+((-1)*((-1)*((2)^(1/2)*(2)^((-1))))))",
                        L"((2)^(1/2)+((-1)*((-1)*(3)^(1/2))))",
                        L"d_0 : (((((-1)*((-1)*%pi))+((-1)*((-1)*((-1)*((2)^(1/2)*(2)^((-1)))))))*(2)^(1/2))+((((-1)*(2)^(1/2))+((-1)*((-1)*((-1)*(3)^(1/2)))))*%pi))"}),
    [](const auto& info) { return std::string(info.param.what); });
