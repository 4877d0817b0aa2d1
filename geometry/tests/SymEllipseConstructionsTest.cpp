#include "geometry/symconstructions/SymEllipseConstructions.h"

#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gellipse.h"
#include "geometry/tests/ConicTestSupport.h"
#include "geometry/tests/SolverTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
constexpr double Tolerance = 1e-9;

// The second condition of an ellipse through a first axis end point: a
// touching line a x + b y + c = 0 or a point (a, b) on it.
struct AxisCase
{
    const char* what;
    bool line;
    double a, b, c;
    double square;
};

class EllipseFromAxisEnd : public ::testing::TestWithParam<AxisCase>
{
};
} // namespace

// The centre stays where the ellipse is drawn, the first axis ends at the
// given point and the second semi-axis follows from the condition.
TEST_P(EllipseFromAxisEnd, SecondSemiAxisMeetsTheCondition)
{
    const AxisCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    edge* axis = f.Link(new stub_edge(f.AddPoint(2, 0), conic, 41, gellipse::AxisCategory, 1));
    edge* other = c.line ? static_cast<edge*>(f.Link(new gellipse_tangency(f.AddLine(c.a, c.b, c.c), conic)))
                         : static_cast<edge*>(f.Link(new stub_edge(f.AddPoint(c.a, c.b), conic, 70, 24, 1)));
    SymConstructEllipseAxT step(&f.library, conic, axis, other);
    GraphBuilder::run(step);
    const SymEllipse& value = conic->Value();
    EXPECT_NEAR(ValueOf(value.AxisSquare()), c.square, Tolerance);
    ExpectPoint(value.AxisPoint(), 2, 0);
    EXPECT_EQ(NameOf(value.Centre().X()), L"u[0]");
    EXPECT_EQ(value.ConicType(), SymEllipse::Ellipse);
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseFromAxisEnd,
                         ::testing::Values(AxisCase{"line_parallel_to_the_axis", true, 0, 1, -3, 9},
                                           AxisCase{"line_parallel_below", true, 0, -2, -3, 2.25},
                                           AxisCase{"point_on_the_second_axis", false, 0, 1.5, 0, 2.25},
                                           AxisCase{"point_off_the_axes", false, std::sqrt(2.0),
                                                    std::sqrt(0.5), 0, 1},
                                           AxisCase{"oblique_line", true, 1, 1, -std::sqrt(5.0), 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(EllipseFromAxisEnd, WaitsForBothGivenObjects)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 2, 1));
    SymGPoint* end = f.AddPoint(2, 0);
    edge* axis = f.Link(new stub_edge(end, conic, 41, gellipse::AxisCategory, 1));
    edge* other = f.Link(new stub_edge(f.AddPoint(0, 1), conic, 70, 24, 1));
    end->clear_flag(gobject::DefinedFlag);
    SymConstructEllipseAxT step(&f.library, conic, axis, other);
    GraphBuilder::run(step);
    EXPECT_FALSE(conic->is_defined());
    step.after_plan();
    EXPECT_EQ(conic->dof(), 0);
}

TEST(EllipseFromCentre, AxisEndAndSecondSemiAxisStayFree)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 3, 2));
    edge* centre = f.Link(new stub_edge(f.AddPoint(1, 1), conic, 41, gellipse::CentreCategory, 2));
    SymConstructEllipseC step(&f.library, conic, centre);
    GraphBuilder::run(step);
    ASSERT_TRUE(conic->is_defined());
    const SymEllipse& value = conic->Value();
    const s_ellipse drawn = conic->get_conic();
    ExpectPoint(value.Centre(), 1, 1);
    EXPECT_EQ(NameOf(value.AxisPoint().X()), L"u[0]");
    EXPECT_NEAR(ValueOf(value.AxisPoint().X()), drawn.axisPoint.x.Value(), Tolerance);
    EXPECT_NEAR(ValueOf(value.AxisSquare()), 4, Tolerance);
    EXPECT_FALSE(conic->has_flag(gobject::SymbolicPassFlag));
}

TEST(EllipseFromAxisPoint, CentreAndSecondSemiAxisStayFree)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(0, 0, 3, 2));
    edge* axis = f.Link(new stub_edge(f.AddPoint(1, 5), conic, 41, gellipse::AxisCategory, 1));
    SymConstructEllipseAx step(&f.library, conic, axis);
    GraphBuilder::run(step);
    ASSERT_TRUE(conic->is_defined());
    const SymEllipse& value = conic->Value();
    ExpectPoint(value.AxisPoint(), 1, 5);
    EXPECT_EQ(NameOf(value.Centre().X()), L"u[0]");
    EXPECT_NEAR(ValueOf(value.Centre().X()), conic->get_conic().centre.x.Value(), Tolerance);
}

namespace
{
// A point standing on a special point of the ellipse about (1, 1) with
// semi-axes 3 (along x) and 2, from where it is drawn.
struct SpecialCase
{
    const char* what;
    bool centre;
    double drawnX, drawnY;
    double x, y;
};

class EllipseSpecialPoint : public ::testing::TestWithParam<SpecialCase>
{
};
} // namespace

TEST_P(EllipseSpecialPoint, IsTheExactPointTheDrawingChose)
{
    const SpecialCase& c = GetParam();
    ConicFigure f;
    const double b = 2;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(1, 1, 3, b));
    SymGPoint* point = f.AddPoint(c.drawnX, c.drawnY);
    edge* link =
        f.Link(new stub_edge(point, conic, 41, c.centre ? gellipse::CentreCategory : gellipse::AxisCategory));
    SymConstructCEllipseSpecialPoint step(&f.library, point, link, c.centre ? 1 : 0);
    GraphBuilder::run(step);
    ExpectPoint(ExactPoint(point), c.x, c.y);
    EXPECT_NEAR(point->get_point().x.Value(), c.x, Tolerance);
    EXPECT_NEAR(point->get_point().y.Value(), c.y, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseSpecialPoint,
                         ::testing::Values(SpecialCase{"centre", true, 0, 0, 1, 1},
                                           SpecialCase{"first_axis_end", false, 3.8, 1.2, 4, 1},
                                           SpecialCase{"opposite_first_axis_end", false, -1.8, 0.9, -2, 1},
                                           SpecialCase{"second_axis_end", false, 1.1, 2.9, 1, 3},
                                           SpecialCase{"opposite_second_axis_end", false, 0.9, -0.8, 1, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

namespace
{
struct FocusCase
{
    const char* what;
    int32_t role;
    double drawnX, drawnY;
    double x, y;
};

class ConicFocusPoint : public ::testing::TestWithParam<FocusCase>
{
};
} // namespace

// The exact focus is the one the numeric focus of the same role is.
TEST_P(ConicFocusPoint, IsTheExactFocusOfItsRole)
{
    const FocusCase& c = GetParam();
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Ellipse(1, 1, 5, 3));
    SymGPoint* point = f.AddPoint(c.drawnX, c.drawnY);
    edge* link = f.Link(new gconic_focus(point, conic, c.role));
    SymConstructCConicFocus step(&f.library, point, link);
    GraphBuilder::run(step);
    ExpectPoint(ExactPoint(point), c.x, c.y);
    EXPECT_NEAR(point->get_point().x.Value(), c.x, Tolerance);
    EXPECT_TRUE(point->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicFocusPoint,
                         ::testing::Values(FocusCase{"left_focus", 0, -3.5, 1, -3, 1},
                                           FocusCase{"right_focus", 1, 4.5, 1, 5, 1},
                                           FocusCase{"right_focus_first_role", 0, 4.5, 1, 5, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ConicFocusPointOfParabola, VertexAndFocusByRole)
{
    for (int32_t role : {0, 1})
    {
        ConicFigure f;
        SymGCentralConic* conic = f.AddConic(f.Parabola(3, 2, 1, 2));
        SymGPoint* point = f.AddPoint(role == 0 ? 1 : 3, 2);
        SymConstructCConicFocus step(&f.library, point, f.Link(new gconic_focus(point, conic, role)));
        GraphBuilder::run(step);
        ExpectPoint(ExactPoint(point), role == 0 ? 1 : 3, 2);
    }
}

// A role that names no focus stores nothing, so the point is not marked as
// holding an exact value of this pass.
TEST(ConicFocusPointOfUnknownRole, StoresNothing)
{
    ConicFigure f;
    SymGCentralConic* conic = f.AddConic(f.Parabola(3, 2, 1, 2));
    SymGPoint* point = f.AddPoint(7, 7);
    SymConstructCConicFocus step(&f.library, point, f.Link(new gconic_focus(point, conic, 2)));
    GraphBuilder::run(step);
    ExpectPoint(ExactPoint(point), 7, 7);
    EXPECT_FALSE(point->has_flag(gobject::SymbolicPassFlag));
}
