#include "geometry/constructions/construct_bisectors.h"
#include "geometry/constructions/construct_curve_tangent.h"
#include "geometry/constructions/construct_mid_point.h"
#include "geometry/constructions/construct_reflection.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbisector.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve_tangent.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gintersection.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gmidpoint.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/GraphBuilder.h"
#include "numeric/line_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace
{
constexpr double Tolerance = 1e-12;

// The relation's construction once the member at the index has been
// peeled: its dependency edge is done and its weight released.
std::unique_ptr<construction> choice_after_peeling(grelation& relation, int32_t peeled)
{
    relation.reset();
    relation.dependency(peeled)->set_flag(gobject::DoneFlag);
    relation.add_pending_weight(-relation.dependency(peeled)->dof());
    std::unique_ptr<construction> out;
    if (!relation.try_construct(out, true))
        return nullptr;
    return out;
}

void expect_point(const gobject& object, double x, double y)
{
    EXPECT_NEAR(object.get_point().x.Value(), x, Tolerance);
    EXPECT_NEAR(object.get_point().y.Value(), y, Tolerance);
}

// Three points, A and B and the third, related by a midpoint or
// proportional-point relation registered with an engine that is not
// solved: registering creates the dependency edges.
struct PointRelation
{
    PointRelation(double ax, double ay, double bx, double by, double px, double py)
    {
        a = graph.hold(new gpoint(s_point(ax, ay)));
        b = graph.hold(new gpoint(s_point(bx, by)));
        p = graph.hold(new gpoint(s_point(px, py)));
    }

    grelation& add(grelation* made)
    {
        relation = made;
        engine.add_object(made);
        return *made;
    }

    GraphBuilder graph;
    gpoint* a;
    gpoint* b;
    gpoint* p;
    grelation* relation = nullptr;
    constraint_engine engine;
};

struct DividingCase
{
    const char* what;
    // The ratio; 0.5 stands for a midpoint relation.
    double ratio;
    bool midpoint;
    int32_t peeled;
    double ax, ay, bx, by, px, py;
    // The member computed, and where it lands.
    double expected_x, expected_y;
    bool defined;
};

class DividingPoint : public ::testing::TestWithParam<DividingCase>
{
};

TEST_P(DividingPoint, ComputesThePeeledMemberFromTheOthers)
{
    const DividingCase& c = GetParam();
    PointRelation figure(c.ax, c.ay, c.bx, c.by, c.px, c.py);
    grelation& relation =
        c.midpoint ? figure.add(new gmidpoint(figure.a, figure.b, figure.p))
                   : figure.add(new gproportionalpoint(figure.a, figure.b, figure.p, ZRReal(c.ratio)));
    std::unique_ptr<construction> step = choice_after_peeling(relation, c.peeled);
    ASSERT_NE(step, nullptr);
    gobject* computed = relation.member(c.peeled);
    EXPECT_EQ(step->target(), computed);
    GraphBuilder::run(*step);
    EXPECT_EQ(computed->is_defined(), c.defined);
    if (c.defined)
        expect_point(*computed, c.expected_x, c.expected_y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DividingPoint,
    ::testing::Values(DividingCase{"midpoint", 0.5, true, 2, 0, 0, 4, 2, 9, 9, 2, 1, true},
                      DividingCase{"second end from the midpoint", 0.5, true, 1, 0, 0, 9, 9, 1, 1, 2, 2, true},
                      DividingCase{"first end from the midpoint", 0.5, true, 0, 9, 9, 0, 0, 1, 1, 2, 2, true},
                      DividingCase{"quarter point", 0.25, false, 2, 0, 0, 4, 0, 9, 9, 1, 0, true},
                      DividingCase{"second point from the quarter point", 0.25, false, 1, 0, 0, 9, 9, 1, 0, 4, 0, true},
                      DividingCase{"first point from the quarter point", 0.25, false, 0, 9, 9, 4, 0, 1, 0, 0, 0, true},
                      DividingCase{"second point at ratio zero", 0, false, 1, 0, 0, 9, 9, 1, 0, 0, 0, false},
                      DividingCase{"first point at ratio one", 1, false, 0, 9, 9, 4, 0, 1, 0, 0, 0, false}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(RelationVertex, IsConstructibleOnlyAtPendingWeightFour)
{
    PointRelation figure(0, 0, 2, 0, 1, 0);
    grelation& relation = figure.add(new gmidpoint(figure.a, figure.b, figure.p));
    for (const int32_t weight : {6, 5, 2, 0})
    {
        relation.reset();
        relation.set_pending_weight(weight);
        std::unique_ptr<construction> out;
        EXPECT_FALSE(relation.try_construct(out, true)) << weight;
    }
    relation.set_pending_weight(4);
    std::unique_ptr<construction> out;
    EXPECT_TRUE(relation.try_construct(out, false));
    EXPECT_EQ(out, nullptr);
}

TEST(RelationVertex, TheDependencyEdgesRunFromTheRelationToItsMembers)
{
    PointRelation figure(0, 0, 2, 0, 1, 0);
    grelation& relation = figure.add(new gmidpoint(figure.a, figure.b, figure.p));
    for (int32_t i = 0; i < 3; ++i)
    {
        ASSERT_NE(relation.dependency(i), nullptr);
        EXPECT_EQ(relation.dependency(i)->first(), &relation);
        EXPECT_EQ(relation.dependency(i)->second(), relation.member(i));
        EXPECT_EQ(relation.dependency(i)->dof(), 2);
    }
    relation.reset();
    EXPECT_EQ(relation.pending_weight(), 6);
}

struct MidpointSolveCase
{
    const char* what;
    // Which of A, B and the midpoint M are fixed; the other is computed.
    bool a_fixed, b_fixed, m_fixed;
    double ax, ay, bx, by, mx, my;
    // Where the free point lands.
    double expected_x, expected_y;
};

class MidpointSolve : public ::testing::TestWithParam<MidpointSolveCase>
{
};

// The free member is peeled first through its dependency edge; the relation
// then computes it from the two fixed ones.
TEST_P(MidpointSolve, TheEngineComputesTheFreeMember)
{
    const MidpointSolveCase& c = GetParam();
    constraint_engine engine;
    auto* a = new gpoint(s_point(c.ax, c.ay));
    auto* b = new gpoint(s_point(c.bx, c.by));
    auto* m = new gpoint(s_point(c.mx, c.my));
    gpoint* free_point = nullptr;
    for (auto [point, fixed] : {std::pair{a, c.a_fixed}, std::pair{b, c.b_fixed}, std::pair{m, c.m_fixed}})
    {
        if (fixed)
            hard_fixed(point);
        else
            free_point = point;
        engine.add_object(point);
    }
    engine.add_object(new gmidpoint(a, b, m));
    ASSERT_EQ(engine.update(), 0);
    expect_point(*free_point, c.expected_x, c.expected_y);
}

INSTANTIATE_TEST_SUITE_P(Cases, MidpointSolve,
                         ::testing::Values(MidpointSolveCase{"midpoint", true, true, false, 0, 0, 4, 2, 7, 7, 2, 1},
                                           MidpointSolveCase{"second end", true, false, true, 0, 0, 9, 9, 1, 1, 2, 2},
                                           MidpointSolveCase{"first end", false, true, true, 9, 9, 0, 0, 1, 1, 2, 2}),
                         [](const auto& info) { return case_name(info.param.what); });

struct BisectorChoiceCase
{
    const char* what;
    int32_t peeled;
    std::type_index expected;
};

class PerpendicularBisectorChoice : public ::testing::TestWithParam<BisectorChoiceCase>
{
};

TEST_P(PerpendicularBisectorChoice, MirrorsTheKnownPointForAMissingOne)
{
    const BisectorChoiceCase& c = GetParam();
    PointRelation figure(0, 0, 9, 9, 0, 0);
    auto* line = figure.graph.hold(new gline(s_line(1, 0, -1)));
    grelation& relation = figure.add(new gperpendicular_bisector(figure.a, figure.b, line));
    std::unique_ptr<construction> step = choice_after_peeling(relation, c.peeled);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(std::type_index(typeid(*step)), c.expected);
    EXPECT_EQ(step->target(), relation.member(c.peeled));
    if (c.peeled == 1)
    {
        // B is the mirror image of A in x = 1.
        GraphBuilder::run(*step);
        expect_point(*figure.b, 2, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerpendicularBisectorChoice,
    ::testing::Values(BisectorChoiceCase{"the line", 2, typeid(construct_perpendicular_bisector)},
                      BisectorChoiceCase{"the second point", 1, typeid(construct_reflection)},
                      BisectorChoiceCase{"the first point", 0, typeid(construct_reflection)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(RelationVertex, ABisectorAddedWithoutItsLineCreatesIt)
{
    constraint_engine engine;
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(0, 0)));
    auto* b = graph.hold(new gpoint(s_point(4, 0)));
    auto* relation = new gperpendicular_bisector(a, b, nullptr);
    engine.add_object(relation);
    gobject* line = relation->member(2);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(engine.objects().contains(line));
    EXPECT_EQ(line->kind_code(), 7);
    EXPECT_NEAR(s_line_evaluate(s_point(2, 5), line->get_line()).Value(), 0, Tolerance);
}

TEST(RelationVertex, ThePerpendicularBisectorOfCoincidentPointsKeepsTheNormal)
{
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(1, 1)));
    auto* b = graph.hold(new gpoint(s_point(1, 1)));
    auto* line = graph.hold(new gline(s_line(0, 1, -5)));
    construct_perpendicular_bisector step(a, b, line);
    GraphBuilder::run(step);
    EXPECT_NEAR(line->get_line().normal.x.Value(), 0, Tolerance);
    EXPECT_NEAR(line->get_line().normal.y.Value(), 1, Tolerance);
    EXPECT_NEAR(s_line_evaluate(s_point(1, 1), line->get_line()).Value(), 0, Tolerance);
}

TEST(RelationVertex, AnAngleBisectorOfParallelsIsUndefinedAndKeepsItsSenseAfterwards)
{
    GraphBuilder graph;
    auto* first = graph.hold(new gline(s_line(1, 0, 0)));
    auto* second = graph.hold(new gline(s_line(0, 1, 0)));
    // The target's normal points against the bisector's when the plan is made.
    const s_line bisector = s_line_angle_bisector(s_line(1, 0, 0), 1, s_line(0, 1, 0), 1);
    auto* target = graph.hold(new gline(bisector.negated()));
    construct_angle_bisector_mid_line step(first, second, 1, 1, target);
    static_cast<gline*>(second)->set_geometry(s_line(1, 0, -2));
    GraphBuilder::run(step);
    EXPECT_FALSE(target->is_defined());
    static_cast<gline*>(second)->set_geometry(s_line(0, 1, 0));
    GraphBuilder::run(step);
    ASSERT_TRUE(target->is_defined());
    EXPECT_LT(s_vector_dot(target->get_line().normal, bisector.normal).Value(), 0);
    EXPECT_NEAR(fabs(s_vector_dot(target->get_line().normal, bisector.normal)).Value(), 1, Tolerance);
}

TEST(RelationVertex, ACurveTangentComputesTheLineWhicheverMemberWasPeeled)
{
    for (int32_t peeled = 0; peeled < 3; ++peeled)
    {
        PointRelation figure(0, 0, 1, 0, 0, 1);
        auto* curve = figure.graph.hold(new gcircle(figure.a, figure.b));
        auto* line = figure.graph.hold(new gline());
        grelation& relation = figure.add(new gcurve_tangent(curve, figure.p, line));
        EXPECT_EQ(relation.dependency(0)->second(), &relation);
        EXPECT_EQ(relation.dependency(1)->second(), &relation);
        EXPECT_EQ(relation.dependency(2)->second(), line);
        std::unique_ptr<construction> step = choice_after_peeling(relation, peeled);
        ASSERT_NE(step, nullptr) << peeled;
        EXPECT_NE(dynamic_cast<construct_curve_tangent*>(step.get()), nullptr);
        EXPECT_EQ(step->target(), line);
    }
}

TEST(RelationVertex, AnIntersectionIsNeverConstructed)
{
    GraphBuilder graph;
    auto* first = graph.hold(new gline(s_line(1, 0, 0)));
    auto* second = graph.hold(new gline(s_line(0, 1, 0)));
    auto* point = graph.hold(new gpoint());
    auto* intersection = graph.hold(new gintersection(first, second, point));
    for (const int32_t weight : {0, 2, 4, 6})
    {
        intersection->set_pending_weight(weight);
        std::unique_ptr<construction> out;
        EXPECT_FALSE(intersection->try_construct(out, true));
    }
    EXPECT_EQ(intersection->intersection_of(second, first), point);
    EXPECT_EQ(intersection->intersection_of(first, point), nullptr);
    auto* other = graph.hold(new gline());
    EXPECT_TRUE(intersection->replace_member(first, other));
    EXPECT_EQ(intersection->intersection_of(other, second), point);
    EXPECT_FALSE(intersection->replace_member(first, other));
}

TEST(RelationVertex, AMidpointSeesItsOtherMembersOnALine)
{
    PointRelation figure(0, 0, 2, 0, 1, 0);
    auto* line = figure.graph.hold(new gline(s_line(0, 1, 0)));
    grelation& relation = figure.add(new gmidpoint(figure.a, figure.b, figure.p));
    auto* on_line = figure.graph.link(new gincidence(figure.a, line));
    figure.graph.link(new gincidence(figure.b, line));
    EXPECT_FALSE(static_cast<gmidpoint&>(relation).others_lie_on(*on_line));
    figure.graph.link(new gincidence(figure.p, line));
    EXPECT_TRUE(static_cast<gmidpoint&>(relation).others_lie_on(*on_line));
}
}
