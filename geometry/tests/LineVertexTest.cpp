#include "geometry/constructions/construct_l_single_edge.h"
#include "geometry/constructions/construct_l_two_edges.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gcircle_equation.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <typeindex>
#include <typeinfo>

namespace
{
// A line (the x axis) with a point above it, a second point, a line
// crossing it and a parallel line.
struct LineFigure
{
    GraphBuilder graph;
    gline* line = graph.hold(new gline(s_line(0, 1, 0)));
    gpoint* p = graph.hold(new gpoint(s_point(0, 5)));
    gpoint* q = graph.hold(new gpoint(s_point(4, 5)));
    gpoint* r = graph.hold(new gpoint(s_point(8, 5)));
    gline* crossing = graph.hold(new gline(s_line(1, 0, 0)));
    gline* parallel = graph.hold(new gline(s_line(0, 1, -3)));
};

struct LineChoiceCase
{
    const char* what;
    std::function<void(LineFigure&)> build;
    // The class of the chosen construction; void when the line answers false.
    std::type_index expected;
};

class LineChoice : public ::testing::TestWithParam<LineChoiceCase>
{
};

TEST_P(LineChoice, PicksTheConstructionOfItsPendingEdges)
{
    const LineChoiceCase& c = GetParam();
    LineFigure figure;
    c.build(figure);
    const std::unique_ptr<construction> chosen = GraphBuilder::choice(*figure.line);
    if (c.expected == std::type_index(typeid(void)))
    {
        EXPECT_EQ(chosen, nullptr);
        return;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::type_index(typeid(*chosen)), c.expected);
    EXPECT_EQ(chosen->target(), figure.line);
    EXPECT_TRUE(GraphBuilder::answers_without_building(*figure.line));
}

LineChoiceCase choice_case(const char* what, std::function<void(LineFigure&)> build, const std::type_info& expected)
{
    return LineChoiceCase{what, std::move(build), std::type_index(expected)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineChoice,
    ::testing::Values(
        choice_case("free", [](LineFigure&) {}, typeid(null_construction)),
        choice_case("one distance to a point",
                    [](LineFigure& f) { f.graph.link(new gdistance(f.p, f.line, ZRReal(2))); }, typeid(construct_l_d)),
        choice_case("one angle", [](LineFigure& f) { f.graph.link(new gangle(f.crossing, f.line, ZRReal(1))); },
                    typeid(construct_l_a)),
        choice_case("one direction", [](LineFigure& f) { f.graph.link(new gdirection(f.line, ZRReal(1), ZRReal(1), 0)); },
                    typeid(construct_l_dir)),
        choice_case("two incidences",
                    [](LineFigure& f) {
                        f.graph.link(new gincidence(f.p, f.line));
                        f.graph.link(new gincidence(f.q, f.line));
                    },
                    typeid(construct_l_d_d)),
        choice_case("an incidence and an angle",
                    [](LineFigure& f) {
                        f.graph.link(new gangle(f.crossing, f.line, ZRReal(1)));
                        f.graph.link(new gincidence(f.p, f.line));
                    },
                    typeid(construct_l_a_d)),
        choice_case("an incidence and a direction",
                    [](LineFigure& f) {
                        f.graph.link(new gdirection(f.line, ZRReal(1), ZRReal(0), 0));
                        f.graph.link(new gincidence(f.p, f.line));
                    },
                    typeid(construct_l_dir_d)),
        choice_case("a distance to a parallel line", [](LineFigure& f) {
            f.graph.link(new gdistance(f.parallel, f.line, ZRReal(3)));
        }, typeid(construct_l_parallel_d)),
        choice_case("a line equation",
                    [](LineFigure& f) { f.graph.link(new gline_equation(f.line, ZRReal(1), ZRReal(1), ZRReal(-1))); },
                    typeid(construct_l_equation)),
        choice_case("a dependency on the line",
                    [](LineFigure& f) { f.graph.link(new gdependency(f.p, f.line)); }, typeid(null_construction)),
        choice_case("a dependency from the line",
                    [](LineFigure& f) { f.graph.link(new gdependency(f.line, f.p)); }, typeid(void)),
        choice_case("three incidences",
                    [](LineFigure& f) {
                        f.graph.link(new gincidence(f.p, f.line));
                        f.graph.link(new gincidence(f.q, f.line));
                        f.graph.link(new gincidence(f.r, f.line));
                    },
                    typeid(void)),
        choice_case("locked", [](LineFigure& f) { f.line->set_lock(gobject::HardFixLock); },
                    typeid(null_construction)),
        choice_case("locked with an incidence",
                    [](LineFigure& f) {
                        f.graph.link(new gincidence(f.p, f.line));
                        f.line->set_lock(gobject::HardFixLock);
                    },
                    typeid(void)),
        choice_case("two angles", [](LineFigure& f) {
            f.graph.link(new gangle(f.crossing, f.line, ZRReal(1)));
            f.graph.link(new gangle(f.parallel, f.line, ZRReal(1)));
        }, typeid(void))),
    [](const ::testing::TestParamInfo<LineChoiceCase>& info) { return case_name(info.param.what); });

TEST(LineVertex, ADistanceToAParallelLineTakesBothFreedomsEvenWithASecondEdge)
{
    LineFigure figure;
    figure.graph.link(new gincidence(figure.p, figure.line));
    figure.graph.link(new gdistance(figure.parallel, figure.line, ZRReal(3)));
    // The parallel distance (weight 2) and the incidence leave weight 3.
    EXPECT_EQ(GraphBuilder::choice(*figure.line), nullptr);
}

TEST(LineVertex, TheVectorFromOnePointToAnotherIsTheirDifference)
{
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(1, 2)));
    auto* b = graph.hold(new gpoint(s_point(4, 6)));
    auto* v = graph.hold(new gvector(a, b));
    EXPECT_EQ(v->kind_code(), 14);
    EXPECT_TRUE(v->has_status(gvector::VectorStatus));
    EXPECT_DOUBLE_EQ(v->get_vector().x.Value(), 3);
    EXPECT_DOUBLE_EQ(v->get_vector().y.Value(), 4);
}

TEST(LineVertex, ASegmentHoldsTheLineThroughItsEndPoints)
{
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(0, 1)));
    auto* b = graph.hold(new gpoint(s_point(2, 1)));
    auto* s = graph.hold(new gsegment(a, b));
    // The normal is the left normal of a -> b.
    EXPECT_NEAR(s->get_line().normal.x.Value(), 0, 1e-15);
    EXPECT_NEAR(s->get_line().normal.y.Value(), 1, 1e-15);
    EXPECT_NEAR(s_line_evaluate(s_point(5, 1), s->get_line()).Value(), 0, 1e-15);
    EXPECT_DOUBLE_EQ(s->reference_point().x.Value(), 1);
}

TEST(LineVertex, ASegmentWhoseEndsCoincideProjectsAtParameterZero)
{
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(1, 1)));
    auto* b = graph.hold(new gpoint(s_point(1, 1)));
    auto* s = graph.hold(new gsegment(a, b));
    s_point foot(0, 0);
    ZRReal t(5);
    ASSERT_TRUE(s->project_point(s_point(3, 4), foot, t));
    EXPECT_EQ(t.Value(), 0);
}

struct ProjectCase
{
    const char* what;
    bool segment;
    double px, py;
    double foot_x, foot_y, parameter;
};

class ProjectOnLine : public ::testing::TestWithParam<ProjectCase>
{
};

TEST_P(ProjectOnLine, GivesTheFootAndItsParameter)
{
    const ProjectCase& c = GetParam();
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(0, 2)));
    auto* b = graph.hold(new gpoint(s_point(4, 2)));
    gline* line = c.segment ? static_cast<gline*>(graph.hold(new gsegment(a, b)))
                            : graph.hold(new gline(s_line(0, 1, -2)));
    s_point foot(0, 0);
    ZRReal t;
    ASSERT_TRUE(line->project_point(s_point(c.px, c.py), foot, t));
    EXPECT_NEAR(foot.x.Value(), c.foot_x, 1e-12);
    EXPECT_NEAR(foot.y.Value(), c.foot_y, 1e-12);
    EXPECT_NEAR(t.Value(), c.parameter, 1e-12);
    const s_point again = line->numeric_point_at(t);
    EXPECT_NEAR(again.x.Value(), c.foot_x, 1e-12);
    EXPECT_NEAR(again.y.Value(), c.foot_y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectOnLine,
                         ::testing::Values(
                             // Along (b, -a) = (1, 0) from the point nearest the origin.
                             ProjectCase{"line", false, 3, 7, 3, 2, 3},
                             ProjectCase{"segment midway", true, 2, -1, 2, 2, 0.5},
                             ProjectCase{"segment beyond its end", true, 8, 2, 8, 2, 2}));

TEST(LineVertex, ACommonPointIsAPointOnBothLines)
{
    GraphBuilder graph;
    auto* first = graph.hold(new gline(s_line(0, 1, 0)));
    auto* second = graph.hold(new gline(s_line(1, 0, 0)));
    auto* only_first = graph.hold(new gpoint(s_point(3, 0)));
    auto* both = graph.hold(new gpoint(s_point(0, 0)));
    graph.link(new gincidence(only_first, first));
    graph.link(new gincidence(both, first));
    graph.link(new gincidence(both, second));
    EXPECT_EQ(first->common_point(second), both);
    EXPECT_EQ(second->common_point(graph.hold(new gline())), nullptr);
}

TEST(LineVertex, SwappingEndPointsExchangesThem)
{
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(0, 0)));
    auto* b = graph.hold(new gpoint(s_point(1, 0)));
    auto* c = graph.hold(new gpoint(s_point(2, 0)));
    auto* ab = graph.hold(new gsegment(a, b));
    auto* bc = graph.hold(new gsegment(b, c));
    EXPECT_EQ(ab->common_end_point(*bc), b);
    ab->swap_end_points();
    EXPECT_EQ(ab->first_end_point(), b);
    EXPECT_EQ(ab->common_end_point(*bc), b);
    EXPECT_EQ(ab->common_end_point(*graph.hold(new gsegment(c, c))), nullptr);
}
}

namespace
{
gpoint* fixed_at(constraint_engine& engine, double x, double y)
{
    gpoint* point = hard_fixed(new gpoint(s_point(x, y)));
    engine.add_object(point);
    return point;
}

TEST(LineSolve, ASegmentFollowsItsEndPoints)
{
    constraint_engine engine;
    gpoint* a = fixed_at(engine, 0, 0);
    gpoint* b = fixed_at(engine, 4, 0);
    auto* s = new gsegment(a, b);
    engine.add_object(s);
    b->MoveTo(s_point(0, 4));
    engine.set_dirty();
    ASSERT_EQ(engine.update(), 0);
    EXPECT_NEAR(s_line_evaluate(s_point(0, 2), s->get_line()).Value(), 0, 1e-12);
    EXPECT_NEAR(std::fabs(s->get_line().normal.x.Value()), 1, 1e-12);
}

TEST(LineSolve, ALineThroughAPointAtAnAngleToAFixedLine)
{
    constraint_engine engine;
    auto* base = new gline(s_line(0, 1, 0));
    base->set_lock(gobject::HardFixLock);
    engine.add_object(base);
    gpoint* p = fixed_at(engine, 3, 1);
    auto* line = new gline(s_line(-1, 1, 0));
    engine.add_object(line);
    engine.add_object(new gincidence(p, line));
    engine.add_object(new gangle(base, line, ZRReal(std::numbers::pi / 2)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_NEAR(s_line_evaluate(s_point(3, 7), line->get_line()).Value(), 0, 1e-12);
}
}

namespace
{
TEST(LineSolve, DeletingAnEndPointDeletesTheSegmentAndItsIncidences)
{
    constraint_engine engine;
    gpoint* a = fixed_at(engine, 0, 0);
    gpoint* b = fixed_at(engine, 4, 0);
    gpoint* c = fixed_at(engine, 4, 4);
    auto* ab = new gsegment(a, b);
    auto* bc = new gsegment(b, c);
    engine.add_object(ab);
    engine.add_object(bc);
    engine.delete_object(a);
    EXPECT_TRUE(ab->is_deleted());
    EXPECT_FALSE(bc->is_deleted());
    // B is still an end of BC, whose incidence edge keeps it.
    EXPECT_FALSE(b->is_deleted());
    for (edge* incident : b->live_edges())
        EXPECT_NE(incident->second(), ab);
}

TEST(LineSolve, DeletingASegmentTakesTheEndPointsNothingElseUses)
{
    constraint_engine engine;
    gpoint* a = fixed_at(engine, 0, 0);
    gpoint* b = fixed_at(engine, 4, 0);
    gpoint* c = fixed_at(engine, 4, 4);
    auto* ab = new gsegment(a, b);
    engine.add_object(ab);
    engine.add_object(new gsegment(b, c));
    engine.delete_object(ab);
    EXPECT_TRUE(a->is_deleted());
    EXPECT_FALSE(b->is_deleted());
    EXPECT_FALSE(c->is_deleted());
}
}
