#include "geometry/symconstructions/SymConicTangentConstructions.h"

#include "geometry/solver/gangle.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gdistance.h"
#include "geometry/tests/ConicTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-9;

struct NumericLine
{
    double a, b, c;
};

NumericLine ValuesOf(const SymLine& line)
{
    return NumericLine{ValueOf(line.CoefficientX()), ValueOf(line.CoefficientY()), ValueOf(line.Constant())};
}

// Whether a x + b y + c = 0 touches x^2/A^2 + y^2/B^2 = 1 (minus for a
// hyperbola): A^2 a^2 +- B^2 b^2 = c^2.
double TangencyDefect(const NumericLine& l, double A, double B, bool hyperbola)
{
    const double second = B * B * l.b * l.b;
    return A * A * l.a * l.a + (hyperbola ? -second : second) - l.c * l.c;
}

double ValueAt(const NumericLine& l, double x, double y)
{
    return l.a * x + l.b * y + l.c;
}

// A tangent through (0, 2) to x^2/4 + y^2 = 1, which touches it at
// (+-sqrt(3), 1/2), drawn near one of them in either orientation.
struct ThroughPointCase
{
    const char* what;
    double drawnA, drawnB, drawnC;
    double touchX;
};

class TangentThroughPoint : public ::testing::TestWithParam<ThroughPointCase>
{
};
} // namespace

TEST_P(TangentThroughPoint, IsTheDrawnTangentInItsOrientation)
{
    const ThroughPointCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(c.drawnA, c.drawnB, c.drawnC);
    SymGPoint* through = f.AddPoint(0, 2);
    edge* tangency = f.Link(new gellipse_tangency(conic, line));
    edge* incidence = f.Link(new gincidence(through, line));
    SymConstructLTangentEllipseTP step(&f.library, line, tangency, incidence);
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    const NumericLine l = ValuesOf(ExactLine(line));
    EXPECT_NEAR(ValueAt(l, 0, 2), 0, Tolerance);
    EXPECT_NEAR(ValueAt(l, c.touchX, 0.5), 0, Tolerance);
    EXPECT_GT(l.a * c.drawnA + l.b * c.drawnB, 0);
    EXPECT_TRUE(line->has_flag(gobject::SymbolicPassFlag));
    // The touching point is kept for the constructions that meet the line
    // with the conic.
    gobject* touching = f.formulas.FindIntersection(conic, line);
    ASSERT_NE(touching, nullptr);
    ExpectPoint(ExactPoint(touching), c.touchX, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, TangentThroughPoint,
                         ::testing::Values(ThroughPointCase{"right", 1, 2, -4, std::sqrt(3.0)},
                                           ThroughPointCase{"right_reversed", -1, -2, 4, std::sqrt(3.0)},
                                           ThroughPointCase{"left", -1, 2, -4, -std::sqrt(3.0)},
                                           ThroughPointCase{"left_reversed", 1, -2, 4, -std::sqrt(3.0)}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TangentThroughPoint, BothTangentsGiveTheChordOfContact)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGPoint* through = f.AddPoint(0, 2);
    std::vector<SymGLine*> lines;
    for (double a : {1.0, -1.0})
    {
        SymGLine* line = lines.emplace_back(f.AddLine(a, 2, -4));
        SymConstructLTangentEllipseTP step(&f.library, line, f.Link(new gellipse_tangency(conic, line)),
                                           f.Link(new gincidence(through, line)));
        GraphBuilder::run(step);
    }
    // The first tangent left its touching point for the second, which
    // recorded the chord y = 1/2 between the two.
    gobject* first = f.formulas.FindIntersection(conic, lines[0]);
    gobject* second = f.formulas.FindIntersection(conic, lines[1]);
    ASSERT_TRUE(first && second);
    gobject* chord = f.formulas.FindIntersection(first, second);
    ASSERT_NE(chord, nullptr);
    const NumericLine l = ValuesOf(ExactLine(chord));
    EXPECT_NEAR(ValueAt(l, 0, 0.5), 0, Tolerance);
    EXPECT_NEAR(l.a, 0, Tolerance);
}

TEST(TangentThroughPoint, InsideAnEllipseLeavesTheLineUndetermined)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(0, 1, -0.5);
    SymGPoint* inside = f.AddPoint(0.5, 0.5);
    SymConstructLTangentEllipseTP step(&f.library, line, f.Link(new gellipse_tangency(conic, line)),
                                       f.Link(new gincidence(inside, line)));
    GraphBuilder::run(step);
    EXPECT_FALSE(line->is_defined());
    EXPECT_FALSE(step.defined);
}

TEST(TangentThroughPoint, PointOnTheConicGivesTheTangentThere)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(0, -1, 1.1);
    SymGPoint* on = f.AddPoint(0, 1);
    f.Link(new gon_curve(on, conic, ganimation::AnimationCode));
    SymConstructLTangentEllipseTP step(&f.library, line, f.Link(new gellipse_tangency(conic, line)),
                                       f.Link(new gincidence(on, line)));
    GraphBuilder::run(step);
    const NumericLine l = ValuesOf(ExactLine(line));
    EXPECT_NEAR(ValueAt(l, 0, 1), 0, Tolerance);
    EXPECT_NEAR(l.a, 0, Tolerance);
    EXPECT_LT(l.b, 0);
}

namespace
{
// A tangent drawn as the line a x + b y + c = 0 near a tangent of the conic
// about the origin with semi-axes 2 and 1.
struct FreeTangentCase
{
    const char* what;
    bool hyperbola;
    double a, b, c;
    double sideOfCentre;
};

class TangentWithFreeDirection : public ::testing::TestWithParam<FreeTangentCase>
{
};
} // namespace

// The tangent keeps the drawn normal direction and the drawn side of the
// centre.
TEST_P(TangentWithFreeDirection, KeepsTheDrawnSide)
{
    const FreeTangentCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(c.hyperbola ? f.Hyperbola(0, 0, 2, 1) : f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(c.a, c.b, c.c);
    SymConstructLTangentEllipse step(&f.library, line, f.Link(new gellipse_tangency(conic, line)));
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    const NumericLine l = ValuesOf(ExactLine(line));
    EXPECT_NEAR(TangencyDefect(l, 2, 1, c.hyperbola), 0, 1e-8);
    EXPECT_NEAR(l.a * c.b - l.b * c.a, 0, Tolerance);
    EXPECT_GT(l.a * c.a + l.b * c.b, 0);
    EXPECT_GT(l.c * c.sideOfCentre, 0);
    EXPECT_FALSE(line->has_flag(gobject::SymbolicPassFlag));
    step.after_plan();
    EXPECT_EQ(line->dof(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TangentWithFreeDirection,
                         ::testing::Values(FreeTangentCase{"above", false, 0, 1, -1.2, -1},
                                           FreeTangentCase{"below", false, 0, 1, 1.3, 1},
                                           FreeTangentCase{"oblique", false, 1, 1, -2.5, -1},
                                           FreeTangentCase{"hyperbola_right", true, 1, 0.2, -2, -1},
                                           FreeTangentCase{"hyperbola_left", true, 1, 0.2, 2, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TangentWithDirection, IsParallelToTheDirection)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(1, 1, 2, 1));
    SymGLine* line = f.AddLine(-1, 1, -2.5);
    edge* direction = f.Link(new gdirection(line, ZRReal(1), ZRReal(1), 0));
    SymConstructLTangentEllipseDirection step(&f.library, line, f.Link(new gellipse_tangency(conic, line)),
                                              direction);
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    const NumericLine l = ValuesOf(ExactLine(line));
    EXPECT_NEAR(l.a + l.b, 0, Tolerance);
    EXPECT_GT(-l.a + l.b, 0);
    // Moved to the centre, the line touches the ellipse about the origin.
    EXPECT_NEAR(TangencyDefect(NumericLine{l.a, l.b, l.c + l.a + l.b}, 2, 1, false), 0, 1e-8);
}

TEST(TangentAtAngle, MakesTheAngleWithTheOtherLine)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* axis = f.AddLine(0, 1, 0);
    SymGLine* line = f.AddLine(-1, 1, -2.5);
    edge* angle = f.Link(new gangle(axis, line, ZRReal(std::numbers::pi / 4)));
    SymConstructLTangentEllipseAngle step(&f.library, line, f.Link(new gellipse_tangency(conic, line)),
                                          angle);
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    const NumericLine l = ValuesOf(ExactLine(line));
    EXPECT_NEAR(std::fabs(l.a), std::fabs(l.b), Tolerance);
    EXPECT_NEAR(TangencyDefect(l, 2, 1, false), 0, 1e-8);
}

namespace
{
// The angle of pi/6 between the x axis and the tangent, with the tangent as
// the relation's first or second line and the relation's orientation bits.
struct AngleCase
{
    const char* what;
    bool tangentSecond;
    bool counterclockwise;
    bool halfTurn;
    double normalAngle;
};

class TangentAtOrientedAngle : public ::testing::TestWithParam<AngleCase>
{
};

double Wrapped(double angle)
{
    const double turn = 2 * std::numbers::pi;
    return angle - turn * std::floor(angle / turn);
}
} // namespace

TEST_P(TangentAtOrientedAngle, TurnsTheOtherLinesNormal)
{
    const AngleCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* axis = f.AddLine(0, 1, 0);
    SymGLine* line = f.AddLine(0.3, 1, -3);
    auto* angle = f.Link(c.tangentSecond ? new gangle(axis, line, ZRReal(std::numbers::pi / 6))
                                         : new gangle(line, axis, ZRReal(std::numbers::pi / 6)));
    angle->set_orientation(c.halfTurn, c.counterclockwise);
    SymConstructLTangentEllipseAngle step(&f.library, line, f.Link(new gellipse_tangency(conic, line)),
                                          angle);
    GraphBuilder::run(step);
    ASSERT_TRUE(line->is_defined());
    const NumericLine l = ValuesOf(ExactLine(line));
    EXPECT_NEAR(Wrapped(std::atan2(l.b, l.a)), Wrapped(c.normalAngle), 1e-9);
    EXPECT_NEAR(TangencyDefect(l, 2, 1, false), 0, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TangentAtOrientedAngle,
    ::testing::Values(
        AngleCase{"second_counterclockwise", true, true, false, std::numbers::pi*(1.0 / 2 + 1.0 / 6)},
        AngleCase{"second_clockwise", true, false, false, std::numbers::pi*(1.0 / 2 - 1.0 / 6)},
        AngleCase{"first_counterclockwise", false, true, false, std::numbers::pi*(1.0 / 2 - 1.0 / 6)},
        AngleCase{"first_clockwise", false, false, false, std::numbers::pi*(1.0 / 2 + 1.0 / 6)},
        AngleCase{"second_half_turn", true, true, true, std::numbers::pi*(3.0 / 2 + 1.0 / 6)}),
    [](const auto& info) { return std::string(info.param.what); });
