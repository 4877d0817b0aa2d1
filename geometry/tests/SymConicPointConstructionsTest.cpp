#include "geometry/symconstructions/SymConicPointConstructions.h"

#include "geometry/solver/ganimation.h"
#include "geometry/solver/gdistance.h"
#include "geometry/tests/ConicTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
constexpr double Tolerance = 1e-9;

void ExpectDrawnAndExactAt(gobject* point, double x, double y)
{
    ExpectPoint(ExactPoint(point), x, y);
    EXPECT_NEAR(point->get_point().x.Value(), x, Tolerance);
    EXPECT_NEAR(point->get_point().y.Value(), y, Tolerance);
}

// A point drawn at (x, y) near the conic: its exact point is the conic's
// point at the same position along the first axis, on the drawn side.
struct OnConicCase
{
    const char* what;
    int32_t type;
    double x, y;
    double expectedX, expectedY;
};

class PointOnConic : public ::testing::TestWithParam<OnConicCase>
{
};
} // namespace

TEST_P(PointOnConic, LiesOnTheConicWhereDrawn)
{
    const OnConicCase& c = GetParam();
    ConicFigure f;
    // About (1, 2) with semi-axes 2 along x and 1, or the parabola with
    // focus (1, 3) and vertex (1, 2).
    const SymEllipse value = c.type == SymEllipse::Ellipse     ? f.Ellipse(1, 2, 2, 1)
                             : c.type == SymEllipse::Hyperbola ? f.Hyperbola(1, 2, 2, 1)
                                                               : f.Parabola(1, 3, 1, 2);
    SymGCentralConic* conic = f.AddConic(value);
    SymGPoint* point = f.AddPoint(c.x, c.y);
    SymConstructCTouchesEllipse step(&f.library, point, f.Link(new gellipse_tangency(point, conic)));
    GraphBuilder::run(step);
    ASSERT_TRUE(point->is_defined());
    ExpectDrawnAndExactAt(point, c.expectedX, c.expectedY);
    EXPECT_NEAR(ConicValue(conic->Value(), c.expectedX, c.expectedY), 0, 1e-9);
    EXPECT_FALSE(point->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointOnConic,
    ::testing::Values(OnConicCase{"first_axis_end", SymEllipse::Ellipse, 3, 2.01, 3, 2},
                      OnConicCase{"above", SymEllipse::Ellipse, 1, 3.2, 1, 3},
                      OnConicCase{"below", SymEllipse::Ellipse, 1, 0.7, 1, 1},
                      OnConicCase{"hyperbola_above", SymEllipse::Hyperbola, 1 + 2 * std::sqrt(2.0), 3.1,
                                  1 + 2 * std::sqrt(2.0), 3},
                      OnConicCase{"hyperbola_other_branch_below", SymEllipse::Hyperbola,
                                  1 - 2 * std::sqrt(2.0), 0.9, 1 - 2 * std::sqrt(2.0), 1},
                      OnConicCase{"parabola", SymEllipse::Parabola, 3, 3.1, 3, 3}),
    [](const auto& info) { return std::string(info.param.what); });

namespace
{
// The line a x + b y + c = 0 meets x^2/4 + y^2 = 1 about the origin; the
// point is drawn at (x, y).
struct OnLineCase
{
    const char* what;
    double a, b, c;
    double drawnX, drawnY;
    double x, y;
};

class PointOnConicAndLine : public ::testing::TestWithParam<OnLineCase>
{
};
} // namespace

TEST_P(PointOnConicAndLine, IsTheDrawnIntersection)
{
    const OnLineCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(c.a, c.b, c.c);
    SymGPoint* point = f.AddPoint(c.drawnX, c.drawnY);
    edge* onCurve = f.Link(new gon_curve(point, conic, ganimation::AnimationCode));
    edge* incidence = f.Link(new gincidence(point, line));
    SymConstructCTouchesEllipseOnLine step(&f.library, point, onCurve, incidence);
    GraphBuilder::run(step);
    ASSERT_TRUE(point->is_defined());
    ExpectDrawnAndExactAt(point, c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointOnConicAndLine,
                         ::testing::Values(OnLineCase{"right", 0, 1, 0, 1.8, 0.1, 2, 0},
                                           OnLineCase{"left", 0, 1, 0, -1.7, -0.1, -2, 0},
                                           OnLineCase{"upper", 1, 0, 0, 0.1, 0.9, 0, 1},
                                           OnLineCase{"lower", 1, 0, 0, 0.1, -1.2, 0, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PointOnConicAndLine, LineMissingTheConicLeavesThePointPending)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(0, 1, -3);
    SymGPoint* point = f.AddPoint(0, 3);
    SymConstructCTouchesEllipseOnLine step(&f.library, point,
                                           f.Link(new gon_curve(point, conic, ganimation::AnimationCode)),
                                           f.Link(new gincidence(point, line)));
    GraphBuilder::run(step);
    EXPECT_FALSE(point->is_defined());
}

TEST(PointOnConicAndLine, TangentLineGivesTheChordMidpoint)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(0, 1, -1);
    f.Link(new gellipse_tangency(conic, line));
    SymGPoint* point = f.AddPoint(0.2, 1);
    SymConstructCTouchesEllipseOnLine step(&f.library, point,
                                           f.Link(new gon_curve(point, conic, ganimation::AnimationCode)),
                                           f.Link(new gincidence(point, line)));
    GraphBuilder::run(step);
    ExpectDrawnAndExactAt(point, 0, 1);
}

TEST(PointOnConicAndLine, KnownPointGivesTheOtherByReflection)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGLine* line = f.AddLine(1, -2, 0);
    SymGPoint* known = f.AddPoint(std::sqrt(2.0), std::sqrt(0.5));
    known->set_flag(gobject::SymbolicPassFlag);
    f.Link(new gon_curve(known, conic, ganimation::AnimationCode));
    f.Link(new gincidence(known, line));
    SymGPoint* point = f.AddPoint(-1.5, -0.6);
    SymConstructCTouchesEllipseOnLine step(&f.library, point,
                                           f.Link(new gon_curve(point, conic, ganimation::AnimationCode)),
                                           f.Link(new gincidence(point, line)));
    GraphBuilder::run(step);
    ExpectDrawnAndExactAt(point, -std::sqrt(2.0), -std::sqrt(0.5));
    // No square root: the reflection of the known point in the midpoint.
    EXPECT_EQ(ExactPoint(point).X().AsString(10).find(L"^(1/2)"), std::wstring::npos);
}

TEST(PointOnConicAndLine, LineAlongTheParabolaAxisMeetsItOnce)
{
    ConicFigure f;
    // y = (x - 1)^2 / 8 + 0: focus (1, 2), vertex (1, 0).
    SymGCentralConic* conic = f.AddConic(f.Parabola(1, 2, 1, 0));
    SymGLine* line = f.AddLine(1, 0, -5);
    SymGPoint* point = f.AddPoint(5, 2.5);
    SymConstructCTouchesEllipseOnLine step(&f.library, point,
                                           f.Link(new gon_curve(point, conic, ganimation::AnimationCode)),
                                           f.Link(new gincidence(point, line)));
    GraphBuilder::run(step);
    ASSERT_TRUE(point->is_defined());
    ExpectDrawnAndExactAt(point, 5, 2);
}
