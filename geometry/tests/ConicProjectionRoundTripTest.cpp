// The nearest point and curve parameter a conic of the figure answers, as
// the tracing tools use them: a point of the curve comes back as itself with
// a parameter that gives it again, on ellipses, on both branches of a
// hyperbola and on parabolas, for conics built from their points as the
// drawing tools build them and for their images.

#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/GraphBuilder.h"
#include "numeric/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
constexpr double Pi = std::numbers::pi;

// The conic vertex of a case; the builder holds the points it needs.
using ConicMaker = std::function<std::unique_ptr<gellipse>(GraphBuilder&)>;

std::unique_ptr<gellipse> FromPoints(GraphBuilder& graph, s_point f1, s_point f2, s_point on, int32_t type)
{
    return std::make_unique<gcentral_conic>(graph.hold(new gpoint(f1)), graph.hold(new gpoint(f2)),
                                            graph.hold(new gpoint(on)), type);
}

std::unique_ptr<gellipse> Parabola(GraphBuilder& graph, s_point focus, s_point vertex)
{
    return std::make_unique<gcentral_conic>(graph.hold(new gpoint(focus)), graph.hold(new gpoint(vertex)));
}

// The image of the conic under a turn about the origin followed by a shift:
// a conic known by its value alone.
std::unique_ptr<gellipse> Turned(const gellipse& conic, double angle, s_vector shift)
{
    const transform map = transform_compose(transform::make_translation(shift),
                                            transform::make_rotation_cs(ZRReal(std::cos(angle)), ZRReal(std::sin(angle))));
    return std::make_unique<gellipse>(map.apply_to_conic(conic.get_conic()));
}

// The value of the conic's equation at p, over the size of its gradient
// there: about the distance of p from the curve.
double Residual(const gellipse& conic, const s_point& p)
{
    ZRReal c1, c2, c3, c4, c5, c6;
    conic.get_conic().get_conic_coefficients(c1, c2, c3, c4, c5, c6);
    const double x = p.x.Value();
    const double y = p.y.Value();
    const double value = c1.Value() * x * x + c2.Value() * y * y + 2 * c3.Value() * x * y + 2 * c4.Value() * x +
                         2 * c5.Value() * y + c6.Value();
    const double gx = c1.Value() * x + c3.Value() * y + c4.Value();
    const double gy = c3.Value() * x + c2.Value() * y + c5.Value();
    return std::abs(value) / (2 * std::hypot(gx, gy));
}

struct RoundTripCase
{
    const char* what;
    ConicMaker conic;
    // Curve parameters of the points tried.
    std::vector<double> parameters;
};

class ConicProjectionRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

// The ellipse with foci (-3, 1) and (5, 1) through (6, 1): semi-axes 5 and 3.
std::unique_ptr<gellipse> Ellipse(GraphBuilder& graph)
{
    return FromPoints(graph, s_point(-3, 1), s_point(5, 1), s_point(6, 1), s_ellipse::ellipse);
}

// The hyperbola with foci (-5, 0) and (5, 0) through (3, 0): semi-axes 3
// and 4, the branch of parameters in (-pi/2, pi/2) on the side of (5, 0).
std::unique_ptr<gellipse> Hyperbola(GraphBuilder& graph)
{
    return FromPoints(graph, s_point(-5, 0), s_point(5, 0), s_point(3, 0), s_ellipse::hyperbola);
}
} // namespace

TEST_P(ConicProjectionRoundTrip, APointOfTheCurveComesBackWithItsParameter)
{
    const RoundTripCase& c = GetParam();
    GraphBuilder graph;
    const std::unique_ptr<gellipse> conic = c.conic(graph);
    ASSERT_TRUE(conic);
    for (const double t : c.parameters)
    {
        const s_point on = conic->numeric_point_at(ZRReal(t));
        ASSERT_LT(Residual(*conic, on), 1e-9) << "t = " << t;
        s_point projection(0, 0);
        ZRReal parameter(0);
        ASSERT_TRUE(conic->project_point(on, projection, parameter)) << "t = " << t;
        EXPECT_NEAR(projection.x.Value(), on.x.Value(), 1e-9) << "t = " << t;
        EXPECT_NEAR(projection.y.Value(), on.y.Value(), 1e-9) << "t = " << t;
        const s_point again = conic->numeric_point_at(parameter);
        EXPECT_NEAR(again.x.Value(), on.x.Value(), 1e-9) << "t = " << t << ", answered " << parameter.Value();
        EXPECT_NEAR(again.y.Value(), on.y.Value(), 1e-9) << "t = " << t << ", answered " << parameter.Value();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conics, ConicProjectionRoundTrip,
    ::testing::Values(
        RoundTripCase{"ellipse from its foci", Ellipse, {0, 0.4, Pi / 2, 2.5, Pi, 4, 3 * Pi / 2, 6}},
        RoundTripCase{"ellipse turned and moved",
                      [](GraphBuilder& graph) { return Turned(*Ellipse(graph), 2.2, s_vector(-4, 7)); },
                      {0, 1, 2, 3, 4, 5, 6}},
        RoundTripCase{"ellipse whose second axis is the longer",
                      [](GraphBuilder&) {
                          return std::make_unique<gellipse>(s_ellipse::from_axes(
                              s_point(1, 1), s_point(1, 3), s_point(-4, 1), s_ellipse::ellipse));
                      },
                      {0.3, 1.9, 3.3, 5.1}},
        RoundTripCase{"hyperbola branch by the second focus", Hyperbola, {0, 0.5, -0.5, 1.3, -1.3}},
        RoundTripCase{"hyperbola branch by the first focus", Hyperbola, {Pi, 2.0, 2.8, 3.4, 4.2, 4.6}},
        RoundTripCase{"hyperbola with tilted foci, both branches",
                      [](GraphBuilder& graph) {
                          return FromPoints(graph, s_point(1, 2), s_point(4, 6), s_point(3.5, 5), s_ellipse::hyperbola);
                      },
                      {0.2, -1.1, 2.4, Pi, 4.1}},
        RoundTripCase{"hyperbola image, both branches",
                      [](GraphBuilder& graph) { return Turned(*Hyperbola(graph), -0.7, s_vector(2, -3)); },
                      {0.9, -0.2, 2.2, 3.9}},
        RoundTripCase{"parabola opening upwards",
                      [](GraphBuilder& graph) { return Parabola(graph, s_point(1, 3), s_point(1, 1)); },
                      {-3, -1, 0, 0.5, 2.5}},
        RoundTripCase{"parabola opening to the lower left",
                      [](GraphBuilder& graph) { return Parabola(graph, s_point(-2, -1), s_point(0, 0)); },
                      {-2, -0.25, 0, 1.5}}),
    [](const auto& info) { return case_name(info.param.what); });

namespace
{
struct OffCurveCase
{
    const char* what;
    ConicMaker conic;
    s_point from;
};

class ConicProjectionOffCurve : public ::testing::TestWithParam<OffCurveCase>
{
};
} // namespace

// A point beside the curve goes to a point of the curve, and the parameter
// answered with it gives that point.
TEST_P(ConicProjectionOffCurve, LandsOnTheCurveAtItsParameter)
{
    const OffCurveCase& c = GetParam();
    GraphBuilder graph;
    const std::unique_ptr<gellipse> conic = c.conic(graph);
    s_point projection(0, 0);
    ZRReal parameter(0);
    ASSERT_TRUE(conic->project_point(c.from, projection, parameter));
    EXPECT_LT(Residual(*conic, projection), 1e-9);
    const s_point again = conic->numeric_point_at(parameter);
    EXPECT_NEAR(again.x.Value(), projection.x.Value(), 1e-9);
    EXPECT_NEAR(again.y.Value(), projection.y.Value(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Conics, ConicProjectionOffCurve,
    ::testing::Values(OffCurveCase{"inside the ellipse", Ellipse, s_point(3, 2)},
                      OffCurveCase{"outside the ellipse", Ellipse, s_point(-6, -4)},
                      OffCurveCase{"beside the near branch", Hyperbola, s_point(6, 2)},
                      OffCurveCase{"beside the far branch", Hyperbola, s_point(-4, -3)},
                      OffCurveCase{"between the branches", Hyperbola, s_point(-1, 1)},
                      OffCurveCase{"beside the parabola",
                                   [](GraphBuilder& graph) { return Parabola(graph, s_point(1, 3), s_point(1, 1)); },
                                   s_point(4, 2)}),
    [](const auto& info) { return case_name(info.param.what); });
