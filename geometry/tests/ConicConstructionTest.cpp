#include "geometry/constructions/construct_central_conic.h"
#include "geometry/constructions/construct_conic_points.h"
#include "geometry/constructions/construct_ellipse.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gcircle_equation.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/tests/SolverTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
s_ellipse ellipse(double cx, double cy, double a, double b)
{
    return s_ellipse::from_axes(s_point(cx, cy), s_point(cx + a, cy), s_point(cx, cy + b), s_ellipse::ellipse);
}

// The conic's equation at p, relative to the size of its coefficients.
double residual(const s_ellipse& conic, const s_point& p)
{
    ZRReal c[6];
    conic.get_conic_coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    const double x = p.x.Value();
    const double y = p.y.Value();
    double scale = 0;
    for (const ZRReal& each : c)
        scale = std::max(scale, std::fabs(each.Value()));
    const double value = c[0].Value() * x * x + c[1].Value() * y * y + 2 * c[2].Value() * x * y +
                         2 * c[3].Value() * x + 2 * c[4].Value() * y + c[5].Value();
    return std::fabs(value) / scale;
}

bool near(const s_point& a, const s_point& b, double tolerance = 1e-9)
{
    return s_point_distance(a, b).Value() < tolerance;
}

// A conic target and the points that its links join to it.
class ConicFigure
{
public:
    explicit ConicFigure(const s_ellipse& value) : conic(graph.hold(new gellipse(value)))
    {
        conic->set_flag(gobject::DefinedFlag);
    }

    gpoint* point(double x, double y)
    {
        gpoint* p = graph.hold(new gpoint(s_point(x, y)));
        p->set_flag(gobject::DefinedFlag);
        return p;
    }
    edge* focus(double x, double y, int32_t index) { return graph.link(new gconic_focus(point(x, y), conic, index)); }
    edge* on_curve(double x, double y)
    {
        edge* link = graph.link(new gon_curve(point(x, y), conic, ganimation::AnimationCode));
        link->set_flag(gobject::DefinedFlag);
        return link;
    }
    edge* axis(double x, double y) { return graph.link(new stub_edge(point(x, y), conic, 41, 23, 1)); }
    edge* centre(double x, double y) { return graph.link(new stub_edge(point(x, y), conic, 41, 22, 2)); }

    // Runs the construction and answers the conic it leaves.
    s_ellipse run(construction& step)
    {
        GraphBuilder::run(step);
        return conic->get_conic();
    }

    GraphBuilder graph;
    gellipse* conic;
};

s_point first_focus(const s_ellipse& conic)
{
    s_point f1(0, 0);
    s_point f2(0, 0);
    conic.foci(f1, f2);
    return f1;
}

s_point second_focus(const s_ellipse& conic)
{
    s_point f1(0, 0);
    s_point f2(0, 0);
    conic.foci(f1, f2);
    return f2;
}

TEST(CentralConicFromFoci, GivesTheSameConicWhicheverLinkComesFirst)
{
    for (int32_t kept : {0, 1})
    {
        ConicFigure forward(ellipse(0, 0, 3, 2));
        edge* a = forward.focus(-3, 1, 0);
        edge* b = forward.focus(3, 1, 1);
        construct_central_conic_focus_focus in_order(forward.conic, a, b, kept);
        const s_ellipse first = forward.run(in_order);
        ConicFigure backward(ellipse(0, 0, 3, 2));
        edge* c = backward.focus(3, 1, 1);
        edge* d = backward.focus(-3, 1, 0);
        construct_central_conic_focus_focus reversed(backward.conic, c, d, kept);
        const s_ellipse second = backward.run(reversed);
        EXPECT_TRUE(first.equals(second, ZRReal(1e-9)));
        EXPECT_EQ(first.conicType, kept);
        EXPECT_NEAR(minor_semi_axis(first).Value(), 2, 1e-9) << "the minor semi-axis is kept";
    }
}

TEST(CentralConicFromFoci, ThroughAPointGivesTheSameConicWhicheverLinkComesFirst)
{
    ConicFigure forward(ellipse(0, 0, 3, 2));
    edge* on = forward.on_curve(0, 5);
    edge* a = forward.focus(-2, 0, 0);
    edge* b = forward.focus(2, 0, 1);
    construct_central_conic_oncurve_focus_focus in_order(forward.conic, on, a, b, 0);
    const s_ellipse first = forward.run(in_order);
    construct_central_conic_oncurve_focus_focus reversed(forward.conic, on, b, a, 0);
    const s_ellipse second = forward.run(reversed);
    EXPECT_TRUE(first.equals(second, ZRReal(1e-9)));
    EXPECT_LT(residual(first, s_point(0, 5)), 1e-9);
    EXPECT_TRUE(near(first_focus(first), s_point(-2, 0)));
}

TEST(CentralConicFromOneFocus, KeepsTheConicWhenGivenItsOwnFocus)
{
    const s_ellipse start = ellipse(1, 1, 5, 3);
    ConicFigure figure(start);
    const s_point f2 = second_focus(start);
    construct_central_conic_focus step(figure.conic, figure.focus(f2.x.Value(), f2.y.Value(), 1), 0);
    EXPECT_TRUE(figure.run(step).equals(start, ZRReal(1e-9)));
}

TEST(CentralConicFromOneFocus, ReplacesTheNearerFocus)
{
    ConicFigure figure(ellipse(0, 0, 5, 3));
    construct_central_conic_focus step(figure.conic, figure.focus(3.5, 1, 0), 0);
    const s_ellipse result = figure.run(step);
    s_point f1(0, 0);
    s_point f2(0, 0);
    result.foci(f1, f2);
    EXPECT_TRUE((near(f1, s_point(-4, 0)) && near(f2, s_point(3.5, 1))) ||
                (near(f2, s_point(-4, 0)) && near(f1, s_point(3.5, 1))));
}

TEST(CentralConicThroughAPoint, KeepsTheFociOfAnEllipse)
{
    const s_ellipse start = ellipse(0, 0, 5, 3);
    ConicFigure figure(start);
    construct_central_conic_oncurve step(figure.conic, figure.on_curve(1, 7), 0);
    const s_ellipse result = figure.run(step);
    EXPECT_LT(residual(result, s_point(1, 7)), 1e-9);
    EXPECT_TRUE(near(first_focus(result), s_point(-4, 0)) || near(second_focus(result), s_point(-4, 0)));
}

// The parabola keeps its focus and axis and passes through the point,
// wherever it lies beside the axis.
TEST(CentralConicThroughAPoint, PutsAParabolaThroughThePoint)
{
    for (const s_point p : {s_point(1, 0), s_point(3, 5), s_point(-2, -1), s_point(0.5, 9)})
    {
        ConicFigure figure(s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0)));
        construct_central_conic_oncurve step(figure.conic, figure.on_curve(p.x.Value(), p.y.Value()), 0);
        const s_ellipse result = figure.run(step);
        EXPECT_TRUE(figure.conic->is_defined());
        EXPECT_LT(residual(result, p), 1e-9);
        EXPECT_TRUE(near(result.axisPoint, s_point(0, 1)));
    }
}

TEST(CentralConicThroughAPoint, ParabolaWithThePointOnItsAxisBeyondTheFocusStaysPending)
{
    ConicFigure figure(s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0)));
    construct_central_conic_oncurve step(figure.conic, figure.on_curve(0, 4), 0);
    figure.run(step);
    EXPECT_FALSE(figure.conic->is_defined());
    EXPECT_FALSE(step.trial());
}

struct ParabolaFocusCase
{
    const char* what;
    int32_t index;
    s_point given;
    s_point through;
    bool defined;
};

class ParabolaPointAndFocus : public ::testing::TestWithParam<ParabolaFocusCase>
{
};

TEST_P(ParabolaPointAndFocus, PassesThroughThePoint)
{
    const ParabolaFocusCase& c = GetParam();
    ConicFigure figure(s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0)));
    edge* on = figure.on_curve(c.through.x.Value(), c.through.y.Value());
    edge* focus = figure.focus(c.given.x.Value(), c.given.y.Value(), c.index);
    construct_central_conic_oncurve_focus step(figure.conic, on, focus, 0);
    const s_ellipse result = figure.run(step);
    ASSERT_EQ(figure.conic->is_defined(), c.defined);
    EXPECT_EQ(step.trial(), c.defined);
    if (!c.defined)
        return;
    EXPECT_LT(residual(result, c.through), 1e-9);
    EXPECT_TRUE(near(c.index == 0 ? result.centre : result.axisPoint, c.given));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParabolaPointAndFocus,
    ::testing::Values(
        ParabolaFocusCase{"vertex given", 0, s_point(0, 1), s_point(2, 2), true},
        ParabolaFocusCase{"vertex given, point on the axis", 0, s_point(0, 1), s_point(0, 3), false},
        ParabolaFocusCase{"vertex given, point level with it", 0, s_point(0, 1), s_point(2, 1), false},
        ParabolaFocusCase{"focus given, point ahead", 1, s_point(0, 2), s_point(3, 4), true},
        ParabolaFocusCase{"focus given, point behind", 1, s_point(0, 2), s_point(3, -4), true}),
    [](const auto& info) { return case_name(info.param.what); });

// A conic of no known type is never given a value: it stays pending.
TEST(CentralConicConstructions, LeaveAConicOfUnknownTypePending)
{
    s_ellipse pair = ellipse(0, 0, 2, 1);
    pair.conicType = s_ellipse::line_pair;
    ConicFigure figure(pair);
    std::vector<std::unique_ptr<construction>> steps;
    steps.push_back(std::make_unique<construct_central_conic_oncurve>(figure.conic, figure.on_curve(1, 1), 0));
    steps.push_back(std::make_unique<construct_central_conic_focus>(figure.conic, figure.focus(1, 0, 0), 0));
    steps.push_back(std::make_unique<construct_central_conic_focus_focus>(figure.conic, figure.focus(1, 0, 0),
                                                                          figure.focus(-1, 0, 1), 0));
    for (auto& step : steps)
    {
        figure.conic->set_flag(gobject::DefinedFlag);
        figure.conic->set_status(gobject::EvaluatedStatus);
        GraphBuilder::run(*step);
        EXPECT_FALSE(figure.conic->is_defined());
        EXPECT_FALSE(figure.conic->is_evaluated());
        EXPECT_FALSE(step->defined);
        EXPECT_EQ(figure.conic->get_conic().conicType, s_ellipse::line_pair) << "no unit circle is stored";
    }
}

TEST(CentralConicThroughPoints, PassesThroughEveryPoint)
{
    const std::vector<s_point> points{s_point(3, 0), s_point(0, 2), s_point(-3, 0.1), s_point(1, -1.9),
                                      s_point(2, 1.5)};
    ConicFigure figure(ellipse(0, 0, 3, 2));
    std::vector<edge*> links;
    for (const s_point& p : points)
        links.push_back(figure.on_curve(p.x.Value(), p.y.Value()));
    construct_central_conic_oncurve5 five(figure.conic, links[0], links[1], links[2], links[3], links[4]);
    const s_ellipse result = figure.run(five);
    for (const s_point& p : points)
        EXPECT_LT(residual(result, p), 1e-9);
    construct_central_conic_oncurve4 four(figure.conic, links[0], links[1], links[2], links[3]);
    const s_ellipse through_four = figure.run(four);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(residual(through_four, points[i]), 1e-9);
}

TEST(CentralConicThroughPoints, KeepsTheCentre)
{
    ConicFigure figure(ellipse(1, 1, 3, 2));
    edge* a = figure.on_curve(4, 1.5);
    edge* b = figure.on_curve(1, 3.2);
    construct_central_conic_oncurve2 two(figure.conic, a, b);
    const s_ellipse result = figure.run(two);
    EXPECT_TRUE(near(result.centre, s_point(1, 1)));
    EXPECT_LT(residual(result, s_point(4, 1.5)), 1e-9);
    EXPECT_LT(residual(result, s_point(1, 3.2)), 1e-9);
    construct_central_conic_oncurve3 three(figure.conic, a, b, figure.on_curve(-1, 0));
    const s_ellipse result3 = figure.run(three);
    EXPECT_TRUE(near(result3.centre, s_point(1, 1)));
    EXPECT_LT(residual(result3, s_point(-1, 0)), 1e-9);
}

TEST(EllipseFromCentreAndAxes, MovedToItsOwnCentreStaysTheSame)
{
    const s_ellipse start = s_ellipse::from_axes(s_point(1, 2), s_point(4, 3), s_point(0.5, 3.5), 0);
    ConicFigure figure(start);
    construct_ellipse_c step(figure.conic, figure.centre(1, 2));
    EXPECT_TRUE(figure.run(step).equals(start, ZRReal(1e-9)));
    construct_ellipse_c moved(figure.conic, figure.centre(3, 2));
    EXPECT_TRUE(near(figure.run(moved).axisPoint, s_point(6, 3)));
}

TEST(EllipseFromCentreAndAxes, TwoAxisPointsAtTheCurrentEndsReproduceIt)
{
    const s_ellipse start = ellipse(1, 1, 3, 2);
    ConicFigure figure(start);
    construct_ellipse_ax_ax step(figure.conic, figure.axis(4, 1), figure.axis(1, 3));
    const s_ellipse result = figure.run(step);
    EXPECT_TRUE(near(result.centre, s_point(1, 1)));
    EXPECT_TRUE(result.equals(start, ZRReal(1e-9)));
}

TEST(EllipseFromCentreAndAxes, OneAxisPointMovesTheSecondEndThere)
{
    ConicFigure figure(ellipse(0, 0, 3, 2));
    construct_ellipse_ax step(figure.conic, figure.axis(1, 5));
    const s_ellipse result = figure.run(step);
    EXPECT_TRUE(near(result.secondAxisPoint, s_point(1, 5)));
    EXPECT_TRUE(near(result.centre, s_point(1, 3)));
}

TEST(EllipseFromCentreAndAxes, CentreAndAxisPointKeepTheOtherSemiAxis)
{
    ConicFigure figure(ellipse(0, 0, 3, 2));
    construct_ellipse_c_ax step(figure.conic, figure.centre(0, 0), figure.axis(0, 5));
    const s_ellipse result = figure.run(step);
    EXPECT_NEAR(result.semi_major().Value(), 5, 1e-9);
    EXPECT_NEAR(result.semi_minor().Value(), 3, 1e-9);
    construct_ellipse_c_ax_ax all(figure.conic, figure.centre(1, 1), figure.axis(3, 1), figure.axis(1, 2));
    EXPECT_TRUE(figure.run(all).equals(ellipse(1, 1, 2, 1), ZRReal(1e-9)));
}

TEST(EllipseFromEquation, KeepsTheSignOfTheEquation)
{
    ConicFigure figure(ellipse(0, 0, 3, 2));
    s_ellipse given = s_ellipse::from_axes(s_point(0, 0), s_point(-3, 0), s_point(0, -2), 0);
    edge* equation = figure.graph.link(new gellipse_equation(figure.conic, given));
    construct_ellipse_equation step(figure.conic, equation);
    const s_ellipse result = figure.run(step);
    EXPECT_TRUE(figure.conic->is_defined());
    EXPECT_NEAR(result.a1.Value(), -given.a1.Value(), 1e-12);
}

struct SpecialPointCase
{
    const char* what;
    s_point from;
    s_point expected;
};

class EllipseVertex : public ::testing::TestWithParam<SpecialPointCase>
{
};

TEST_P(EllipseVertex, TakesTheNearerEndOfTheNearerAxis)
{
    const SpecialPointCase& c = GetParam();
    ConicFigure figure(ellipse(0, 0, 3, 2));
    gpoint* target = figure.point(c.from.x.Value(), c.from.y.Value());
    edge* link = figure.graph.link(new stub_edge(target, figure.conic, 41, 23, 1));
    construct_c_ellipse_special_point step(target, link, 0);
    GraphBuilder::run(step);
    EXPECT_TRUE(near(target->get_point(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Points, EllipseVertex,
    ::testing::Values(SpecialPointCase{"right of the centre", s_point(2, 0.5), s_point(3, 0)},
                      SpecialPointCase{"left of the centre", s_point(-2, 0.5), s_point(-3, 0)},
                      SpecialPointCase{"above", s_point(0.2, 1), s_point(0, 2)},
                      SpecialPointCase{"below", s_point(0.2, -1), s_point(0, -2)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(EllipseCentre, PutsThePointOnTheCentre)
{
    ConicFigure figure(ellipse(1, 2, 3, 2));
    gpoint* target = figure.point(7, 7);
    edge* link = figure.graph.link(new stub_edge(target, figure.conic, 41, 22, 2));
    construct_c_ellipse_special_point step(target, link, 1);
    GraphBuilder::run(step);
    EXPECT_TRUE(near(target->get_point(), s_point(1, 2)));
}

TEST(ConicFocusPoint, FollowsTheFocusOnItsSide)
{
    ConicFigure figure(ellipse(0, 0, 5, 3));
    gpoint* target = figure.point(3, 0.5);
    edge* link = figure.graph.link(new gconic_focus(target, figure.conic, 0));
    construct_c_conic_focus step(target, link);
    GraphBuilder::run(step);
    EXPECT_TRUE(near(target->get_point(), s_point(4, 0)));
    EXPECT_EQ(step.chosen(), 1);
    figure.conic->set_conic(ellipse(0, 0, 3, 5));
    GraphBuilder::run(step);
    EXPECT_TRUE(near(target->get_point(), s_point(0, -4)) || near(target->get_point(), s_point(0, 4)));
}

TEST(ConicFocusPoint, OfAParabolaTakesTheFocusOfItsIndex)
{
    ConicFigure figure(s_ellipse::from_axis_and_centre(s_point(0, 1), s_point(0, 0)));
    gpoint* target = figure.point(5, 5);
    edge* link = figure.graph.link(new gconic_focus(target, figure.conic, 1));
    construct_c_conic_focus step(target, link);
    GraphBuilder::run(step);
    EXPECT_TRUE(near(target->get_point(), s_point(0, 1)));
}

TEST(ConicConstructions, LeaveTheirTargetPendingWhenAnInputIsUndefined)
{
    ConicFigure figure(ellipse(0, 0, 3, 2));
    edge* a = figure.focus(-2, 0, 0);
    edge* b = figure.focus(2, 0, 1);
    a->first()->clear_flag(gobject::DefinedFlag);
    construct_central_conic_focus_focus step(figure.conic, a, b, 0);
    GraphBuilder::run(step);
    EXPECT_FALSE(figure.conic->is_defined());
    EXPECT_FALSE(figure.conic->is_evaluated());
}
}
