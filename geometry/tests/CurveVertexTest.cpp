#include "geometry/engine/SymGDraggableParametricCurve.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGPolarFunction.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gellipse.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>

// Every curve vertex answers the numeric curve questions through the curve
// base, each class its own way.

namespace
{
constexpr double Pi = std::numbers::pi;
// The searches of the expression curves stop at a fraction of their range.
constexpr double SearchTolerance = 1e-2;

struct curve_vertex_case
{
    const char* what;
    std::function<gobject*(facade_figure&)> make;
    // A point off the curve, its nearest curve point and the direction of
    // the tangent's normal there.
    s_point query;
    s_point nearest;
    s_vector normal;
    // The radius of the circle of curvature at the nearest point; 0 when
    // the curve gives none.
    double curvature_radius;
};

void PrintTo(const curve_vertex_case& c, std::ostream* os)
{
    *os << c.what;
}

// The points are the same within the tolerance.
void ExpectSamePoint(const s_point& a, const s_point& b, double tolerance)
{
    EXPECT_NEAR(a.x.Value(), b.x.Value(), tolerance);
    EXPECT_NEAR(a.y.Value(), b.y.Value(), tolerance);
}

class CurveVertex : public ::testing::TestWithParam<curve_vertex_case>
{
protected:
    // The case's vertex as a curve vertex (null when it is not one) and its
    // point nearest the query, with that point's parameter.
    void SetUp() override
    {
        curve = dynamic_cast<const gcurve*>(GetParam().make(figure));
        ASSERT_NE(curve, nullptr) << "a curve vertex is a gcurve";
        nearest = curve->numeric_nearest_point(GetParam().query, t);
    }

    facade_figure figure;
    const gcurve* curve = nullptr;
    ZRReal t{0};
    s_point nearest{0, 0};
};
} // namespace

// The nearest point carries its curve parameter: the point at that
// parameter is the point found, from any start; the graph object's
// projection answers the same.
TEST_P(CurveVertex, NearestPointAndItsParameter)
{
    const curve_vertex_case& c = GetParam();
    ExpectSamePoint(nearest, c.nearest, SearchTolerance);
    ExpectSamePoint(curve->numeric_point_at(t), nearest, 1e-9);
    s_point projected(0, 0);
    ZRReal through(0);
    ASSERT_TRUE(static_cast<const gobject*>(curve)->project_point(c.query, projected, through));
    ExpectSamePoint(projected, nearest, 1e-9);
    ExpectSamePoint(curve->nearest_point(c.query), nearest, 1e-9);
}

// The tangent at the nearest point passes through it with the curve's
// normal, asked directly or as the graph object's tangent.
TEST_P(CurveVertex, TangentAtTheNearestPoint)
{
    const s_line tangent = curve->numeric_tangent_at(nearest, t);
    const s_vector n = tangent.normal.unit();
    EXPECT_NEAR(std::fabs(s_vector_cross(n, GetParam().normal.unit()).Value()), 0, SearchTolerance);
    EXPECT_NEAR(s_line_evaluate(nearest, tangent).Value() / tangent.normal.length().Value(), 0, 1e-6);
    s_line asked;
    ASSERT_TRUE(static_cast<const gobject*>(curve)->tangent_line_at(nearest, t, asked));
    EXPECT_NEAR(asked.normal.x.Value(), tangent.normal.x.Value(), 1e-12);
    EXPECT_NEAR(asked.normal.y.Value(), tangent.normal.y.Value(), 1e-12);
}

TEST_P(CurveVertex, CircleOfCurvatureWhereTheCurveGivesOne)
{
    const curve_vertex_case& c = GetParam();
    int32_t failure = -1;
    const s_circle circle = curve->curvature_circle(nearest, failure);
    if (c.curvature_radius == 0)
    {
        EXPECT_EQ(failure, 1);
        return;
    }
    EXPECT_EQ(failure, 0);
    EXPECT_NEAR(circle.radius.Value(), c.curvature_radius, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveVertex,
    ::testing::Values(
        // The vertical projection.
        curve_vertex_case{"function graph y = x^2",
                          [](facade_figure& f)
                          {
                              const SymScalar x = Variable(L"x", 0);
                              return as_gobject(f.Register(
                                  new SymGFunction(f.facade.FormulaContext(), x * x, x, ZRReal(-5), ZRReal(5))));
                          },
                          s_point(1.5, 7), s_point(1.5, 2.25), s_vector(3, -1), 0},
        curve_vertex_case{"polar graph r = 2",
                          [](facade_figure& f)
                          {
                              return as_gobject(f.Register(new SymGPolarFunction(f.facade.FormulaContext(),
                                                                                 SymScalar(2), Variable(L"t", 0),
                                                                                 ZRReal(0), ZRReal(2 * Pi), false)));
                          },
                          s_point(0, 5), s_point(0, 2), s_vector(0, 1), 0},
        curve_vertex_case{"parametric curve (t, t^3)",
                          [](facade_figure& f)
                          {
                              const SymScalar t = Variable(L"t", 0);
                              return as_gobject(f.Register(new SymGDraggableParametricCurve(
                                  f.facade.FormulaContext(), t, t * t * t, t, ZRReal(-2), ZRReal(2))));
                          },
                          s_point(0.4, 1.2), s_point(1, 1), s_vector(3, -1), 0},
        curve_vertex_case{"conic: circle of radius 2",
                          [](facade_figure& f)
                          {
                              return as_gobject(f.Register(new gellipse(s_ellipse::from_axes(
                                  s_point(0, 0), s_point(2, 0), s_point(0, 2), s_ellipse::ellipse))));
                          },
                          s_point(0, 5), s_point(0, 2), s_vector(0, 1), 2}));
