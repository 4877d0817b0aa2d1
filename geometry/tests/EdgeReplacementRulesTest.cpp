#include "geometry/angles/exact_forms.h"
#include "geometry/engine/SymbolicEdgeReplacer.h"
#include "geometry/rewrite/pattern_matcher.h"
#include "geometry/rewrite/pattern_objects.h"
#include "geometry/rewrite/replacement_rules.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/SymRadius.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// A figure registered in an engine whose pending weights are those of a
// fresh solve, with every point still held at its drawn position.
struct rewrite_figure
{
    constraint_engine engine;

    gpoint* point(double x, double y)
    {
        auto* p = new gpoint(s_point(x, y));
        engine.add_object(p);
        return p;
    }
    gline* line(double a, double b, double c)
    {
        auto* l = new gline(s_line(a, b, c));
        engine.add_object(l);
        return l;
    }
    template <typename T>
    T* add(T* e)
    {
        engine.add_object(e);
        return e;
    }
    SymDistance* distance(gobject* a, gobject* b, const SymScalar& value)
    {
        return add(new SymDistance(a, b, value, true));
    }
    void on(gobject* p, gobject* l) { add(new SymIncidence(p, l)); }
    // An exact angle from a to b with the given orientation bits.
    SymAngle* angle(gobject* a, gobject* b, const SymScalar& value, bool half_turn, bool counterclockwise)
    {
        auto* made = new SymAngle(a, b, FlaggedSymScalar(value, 0));
        made->set_orientation(half_turn, counterclockwise);
        return add(made);
    }
    void prepare() { engine.reset(false); }
};

// The graph's pending weights, lock words and done flags, to compare before
// and after a rule that must leave no trace.
struct graph_state
{
    std::vector<int32_t> weights;
    std::vector<uint16_t> locks;
    std::vector<bool> done;
    int32_t count = 0;

    explicit graph_state(const constraint_engine& engine)
    {
        for (gobject* object : engine.objects().live())
        {
            weights.push_back(object->pending_weight());
            locks.push_back(object->locks());
            done.push_back(object->is_done());
        }
        count = engine.objects().Count();
    }
    bool operator==(const graph_state&) const = default;
};

SymScalar exact_pi_multiple(int numerator, int denominator)
{
    return SymScalarDivide(SymScalar(numerator) * SymScalar::Pi(), SymScalar(denominator));
}

// Three points on the x axis at the given abscissas with the distances
// first-middle and middle-last.
struct collinear_case
{
    const char* what;
    double first, middle, last;
    int d12, d23, expected;
};

class ThreePointsOnALine : public ::testing::TestWithParam<collinear_case>
{
};

TEST_P(ThreePointsOnALine, GiveTheDistanceOfTheOuterPoints)
{
    const collinear_case& c = GetParam();
    rewrite_figure f;
    gline* axis = f.line(0, 1, 0);
    gpoint* p1 = f.point(c.first, 0);
    gpoint* p2 = f.point(c.middle, 0);
    gpoint* p3 = f.point(c.last, 0);
    for (gpoint* p : {p1, p2, p3})
        f.on(p, axis);
    f.distance(p1, p2, SymScalar(c.d12));
    SymDistance* replaced = f.distance(p2, p3, SymScalar(c.d23));
    f.prepare();

    p_dp_dp_online_replacement_rule rule;
    ASSERT_TRUE(rule.match_and_apply(f.engine, replaced));
    auto* made = dynamic_cast<SymDistance*>(rule.replacement());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE((made->first() == p1 && made->second() == p3) || (made->first() == p3 && made->second() == p1));
    EXPECT_TRUE(ExactlyEqual(made->ScalarValue(), SymScalar(c.expected)));
    EXPECT_NEAR(made->ScalarValue().Value().Value(), c.expected, 1e-12);
    EXPECT_TRUE(made->is_derived());
    EXPECT_TRUE(replaced->is_done());
    EXPECT_TRUE(f.engine.objects().contains(made));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreePointsOnALine,
                         ::testing::Values(collinear_case{"middle between", 0, 5, 7, 5, 2, 7},
                                           collinear_case{"middle beyond the last", 0, 5, 3, 5, 2, 3},
                                           collinear_case{"middle beyond the first", 2, 7, 0, 5, 7, 2}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(ThreePointsOnALineRule, OuterPointsAlreadyJoinedAreLeftAlone)
{
    rewrite_figure f;
    gline* axis = f.line(0, 1, 0);
    gpoint* p1 = f.point(0, 0);
    gpoint* p2 = f.point(5, 0);
    gpoint* p3 = f.point(7, 0);
    for (gpoint* p : {p1, p2, p3})
        f.on(p, axis);
    f.distance(p1, p2, SymScalar(5));
    SymDistance* replaced = f.distance(p2, p3, SymScalar(2));
    // The outer distance is already given: the special points are joined,
    // so the rule does not apply at all.
    f.distance(p1, p3, SymScalar(7));
    f.prepare();
    const graph_state before(f.engine);

    p_dp_dp_online_replacement_rule rule;
    EXPECT_FALSE(rule.match_and_apply(f.engine, replaced));
    EXPECT_EQ(graph_state(f.engine), before);
}

// A rule whose own replacement is refused as a duplicate: the edge that is
// already registered carries the degrees of freedom, and the weights of the
// replacement's ends stay as they were.
class duplicate_distance_rule : public p_dp_dp_online_replacement_rule
{
public:
    explicit duplicate_distance_rule(edge* existing) : existing(existing) {}
    bool build_replacement() override
    {
        set_replacement(new SymDistance(existing->first(), existing->second(), SymScalar(7), true));
        return true;
    }

private:
    edge* existing;
};

TEST(EdgeReplacementRule, RefusedDuplicateLeavesTheEndWeights)
{
    rewrite_figure f;
    gline* axis = f.line(0, 1, 0);
    gpoint* p1 = f.point(0, 0);
    gpoint* p2 = f.point(5, 0);
    gpoint* p3 = f.point(7, 0);
    gpoint* far = f.point(20, 3);
    for (gpoint* p : {p1, p2, p3})
        f.on(p, axis);
    f.distance(p1, p2, SymScalar(5));
    SymDistance* replaced = f.distance(p2, p3, SymScalar(2));
    SymDistance* existing = f.distance(far, p1, SymScalar(9));
    f.prepare();
    const int32_t far_weight = far->pending_weight();
    const int32_t count = f.engine.objects().Count();

    duplicate_distance_rule rule(existing);
    ASSERT_TRUE(rule.match_and_apply(f.engine, replaced));
    EXPECT_EQ(f.engine.objects().Count(), count);
    EXPECT_EQ(far->pending_weight(), far_weight);
}

// Two angles at a common line, with oriented values a (from the second line
// towards the common one) and b (from the common line towards the third).
struct angle_sum_case
{
    const char* what;
    SymScalar a, b, expected;
};

class AnglesAtACommonLine : public ::testing::TestWithParam<angle_sum_case>
{
};

TEST_P(AnglesAtACommonLine, AddUpToTheAngleBetweenTheOthers)
{
    const angle_sum_case& c = GetParam();
    rewrite_figure f;
    gline* common = f.line(0, 1, 0);
    gline* second = f.line(1, 0, 0);
    gline* third = f.line(1, 1, -3);
    // Seen from its second end the first edge keeps its sense; seen from
    // its first end the second edge turns it over.
    f.angle(common, second, c.a, false, true);
    SymAngle* replaced = f.angle(common, third, c.b, false, false);
    f.prepare();

    line_angle_angle_replacement_rule rule;
    ASSERT_TRUE(rule.match_and_apply(f.engine, replaced));
    auto* made = dynamic_cast<SymAngle*>(rule.replacement());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->first(), second);
    EXPECT_EQ(made->second(), third);
    EXPECT_EQ(made->orientation(), gangle::CounterclockwiseBit);
    EXPECT_TRUE(ExactlyEqual(made->ScalarValue(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnglesAtACommonLine,
    ::testing::Values(angle_sum_case{"above a turn", SymScalar(4), SymScalar(3), SymScalar(7) - exact_pi_multiple(2, 1)},
                      angle_sum_case{"below a turn", SymScalar(4), SymScalarDivide(SymScalar(11), SymScalar(5)),
                                     SymScalarDivide(SymScalar(31), SymScalar(5))}),
    [](const auto& info) { return case_name(info.param.what); });

// A quadrilateral of four lines through four corners, with exact or merely
// numeric right angles between neighbouring sides.
struct rectangle_case
{
    const char* what;
    // Per pair of neighbouring sides (1-2, 2-3, 3-4, 4-1): 0 no angle edge,
    // 1 an exact right angle, 2 a right angle given as a decimal number,
    // 3 an exact three quarter turn.
    int angles[4];
    bool rewritten;
};

class RectangleRule : public ::testing::TestWithParam<rectangle_case>
{
};

TEST_P(RectangleRule, NeedsThreeExactRightAngles)
{
    const rectangle_case& c = GetParam();
    rewrite_figure f;
    gpoint* corners[4] = {f.point(0, 0), f.point(4, 0), f.point(4, 3), f.point(0, 3)};
    gline* sides[4] = {f.line(0, 1, 0), f.line(1, 0, -4), f.line(0, 1, -3), f.line(1, 0, 0)};
    for (int k = 0; k < 4; ++k)
    {
        f.on(corners[k], sides[k]);
        f.on(corners[(k + 1) % 4], sides[k]);
    }
    for (int k = 0; k < 4; ++k)
    {
        gline* a = sides[k];
        gline* b = sides[(k + 1) % 4];
        if (c.angles[k] == 1)
            f.angle(a, b, exact_pi_multiple(1, 2), false, true);
        else if (c.angles[k] == 2)
            f.angle(a, b, SymScalar(ZRReal(std::numbers::pi / 2)), false, true);
        else if (c.angles[k] == 3)
            f.angle(a, b, exact_pi_multiple(3, 2), false, true);
    }
    SymDistance* replaced = f.distance(corners[0], corners[1], SymScalar(4));
    f.prepare();
    const graph_state before(f.engine);

    rectangle_side_length_replacement_rule rule;
    ASSERT_EQ(rule.match_and_apply(f.engine, replaced), c.rewritten);
    if (!c.rewritten)
    {
        EXPECT_EQ(graph_state(f.engine), before);
        return;
    }
    auto* made = dynamic_cast<SymDistance*>(rule.replacement());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE((made->first() == corners[2] && made->second() == corners[3])
                || (made->first() == corners[3] && made->second() == corners[2]));
    EXPECT_TRUE(ExactlyEqual(made->ScalarValue(), SymScalar(4)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangleRule,
                         ::testing::Values(rectangle_case{"four exact", {1, 1, 1, 1}, true},
                                           rectangle_case{"three exact", {1, 1, 1, 0}, true},
                                           rectangle_case{"three quarter turn counts", {1, 3, 1, 0}, true},
                                           rectangle_case{"only two exact", {1, 0, 1, 0}, false},
                                           rectangle_case{"third only numeric", {1, 2, 1, 0}, false}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(CentreAndCircumferenceRule, DistanceBecomesTheRadius)
{
    rewrite_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* rim = f.point(3, 0);
    auto* circle = f.add(new gcircle(centre, rim));
    SymDistance* replaced = f.distance(centre, rim, SymScalar(3));
    f.prepare();

    sym_replace_dist_between_center_and_circumference_point rule;
    ASSERT_TRUE(rule.match_and_apply(f.engine, replaced));
    auto* made = dynamic_cast<SymRadius*>(rule.replacement());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->first(), circle);
    EXPECT_TRUE(ExactlyEqual(made->ScalarValue(), SymScalar(3)));
}

TEST(CentreAndCircumferenceRule, CircleWithARadiusIsLeftAlone)
{
    rewrite_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* rim = f.point(3, 0);
    auto* circle = f.add(new gcircle(centre, rim));
    f.add(new SymRadius(circle, SymScalar(3)));
    SymDistance* replaced = f.distance(centre, rim, SymScalar(3));
    f.prepare();
    const graph_state before(f.engine);

    sym_replace_dist_between_center_and_circumference_point rule;
    EXPECT_FALSE(rule.match_and_apply(f.engine, replaced));
    EXPECT_EQ(graph_state(f.engine), before);
}

// A circle's centre on a line: the rule needs the centre's value to be given.
class ConcentricPointOnALine : public ::testing::TestWithParam<bool>
{
};

TEST_P(ConcentricPointOnALine, PutsTheCircleOnTheLineWhenTheCentreIsGiven)
{
    const bool given = GetParam();
    rewrite_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* rim = f.point(3, 0);
    auto* circle = f.add(new gcircle(centre, rim));
    gline* l = f.line(1, 0, 0);
    auto* replaced = f.add(new SymIncidence(centre, l));
    if (given)
        centre->set_status(gobject::GivenValueStatus);
    else
        centre->clear_status(gobject::GivenValueStatus);
    f.prepare();

    c_concentric_incidentl_rule rule;
    ASSERT_EQ(rule.match_and_apply(f.engine, replaced), given);
    if (!given)
        return;
    auto* made = dynamic_cast<SymIncidence*>(rule.replacement());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->first(), circle);
    EXPECT_EQ(made->second(), l);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConcentricPointOnALine, ::testing::Bool());

TEST(SameLineRule, AngleMovesToTheOtherLineThroughBothPoints)
{
    rewrite_figure f;
    gpoint* p = f.point(0, 0);
    gpoint* q = f.point(2, 0);
    gline* first = f.line(0, 1, 0);
    // The same line with its normal turned over.
    gline* second = f.line(0, -1, 0);
    gline* third = f.line(1, 1, -5);
    for (gpoint* point : {p, q})
        for (gline* l : {first, second})
            f.on(point, l);
    SymAngle* replaced = f.angle(first, third, exact_pi_multiple(1, 4), false, true);
    f.prepare();

    angle_to_same_line_replacement_rule rule;
    ASSERT_TRUE(rule.match_and_apply(f.engine, replaced));
    auto* made = dynamic_cast<SymAngle*>(rule.replacement());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->first(), second);
    EXPECT_EQ(made->second(), third);
    EXPECT_EQ(made->orientation(), gangle::CounterclockwiseBit | gangle::HalfTurnBit);
    EXPECT_TRUE(ExactlyEqual(made->ScalarValue(), replaced->OrientedValue(first)));
}

// A line through two corners of a regular hexagon with the given indices.
struct ngon_corner_case
{
    const char* what;
    int32_t first, second;
    bool rewritten;
};

class LineThroughNgonCorners : public ::testing::TestWithParam<ngon_corner_case>
{
};

TEST_P(LineThroughNgonCorners, CarriesASideWhenTheCornersAreAdjacent)
{
    const ngon_corner_case& c = GetParam();
    rewrite_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* p1 = f.point(1, 0);
    gpoint* p2 = f.point(0.5, 0.8);
    auto* ngon = f.add(new gngon(centre, p1, 6));
    f.add(new gngon_point(p1, ngon, c.first));
    f.add(new gngon_point(p2, ngon, c.second));
    gline* l = f.line(0.8, 0.5, -0.8);
    auto* replaced = f.add(new SymIncidence(p1, l));
    f.on(p2, l);
    f.prepare();
    const graph_state before(f.engine);

    l_through_two_ngon_points_rule rule;
    ASSERT_EQ(rule.match_and_apply(f.engine, replaced), c.rewritten);
    if (!c.rewritten)
    {
        EXPECT_EQ(graph_state(f.engine), before);
        return;
    }
    auto* side = dynamic_cast<gngon_side*>(rule.replacement());
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->first(), l);
    EXPECT_EQ(side->second(), ngon);
    EXPECT_EQ(side->first_vertex(), c.first);
    EXPECT_EQ(side->second_vertex(), c.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineThroughNgonCorners,
                         ::testing::Values(ngon_corner_case{"adjacent", 1, 2, true},
                                           ngon_corner_case{"adjacent downwards", 3, 2, true},
                                           ngon_corner_case{"two apart", 1, 3, false}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(SymbolicEdgeReplacer, RewritesTheFirstEdgeByTheFirstRuleThatMatches)
{
    rewrite_figure f;
    gline* axis = f.line(0, 1, 0);
    gpoint* p1 = f.point(0, 0);
    gpoint* p2 = f.point(5, 0);
    gpoint* p3 = f.point(7, 0);
    for (gpoint* p : {p1, p2, p3})
        f.on(p, axis);
    f.distance(p1, p2, SymScalar(5));
    f.distance(p2, p3, SymScalar(2));
    f.prepare();
    const int32_t count = f.engine.objects().Count();

    SymbolicEdgeReplacer replacer;
    ASSERT_TRUE(replacer.replace(f.engine));
    EXPECT_EQ(f.engine.objects().Count(), count + 1);
    gobject* made = f.engine.objects().first_object();
    EXPECT_TRUE(made->is_derived());
    EXPECT_EQ(made->kind_code(), graph_kind::gdistance);

    // The next reset removes the replacement and brings the replaced edge
    // back into play.
    f.engine.reset(false);
    EXPECT_EQ(f.engine.objects().Count(), count);
    for (gobject* object : f.engine.objects().live())
        EXPECT_FALSE(object->is_done());
}

// A square about the origin given by its centre and two adjacent corners,
// and a line through those corners: the replacer turns the line's
// incidence into the square's side.
TEST(SymbolicEdgeReplacer, TurnsALineThroughAdjacentCornersIntoASide)
{
    rewrite_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* first = f.point(1, 0);
    gpoint* second = f.point(0, -1);
    auto* square = f.add(new gngon(centre, first, 4));
    f.add(new gngon_center(centre, square));
    f.add(new gngon_point(first, square, 0));
    f.add(new gngon_point(second, square, 1));
    gline* l = f.line(1, -1, -1);
    f.on(first, l);
    f.on(second, l);
    f.prepare();

    SymbolicEdgeReplacer replacer;
    ASSERT_TRUE(replacer.replace(f.engine));
    std::vector<gngon_side*> sides;
    for (gobject* object : f.engine.objects().live())
        if (auto* side = dynamic_cast<gngon_side*>(object))
            sides.push_back(side);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_TRUE(sides[0]->is_derived());
    EXPECT_EQ(sides[0]->first(), l);
    EXPECT_EQ(sides[0]->second(), square);
    EXPECT_EQ(std::abs(sides[0]->first_vertex() - sides[0]->second_vertex()), 1);
}

// A grid of points on rows and columns, with right angles between every row
// and column given only as decimal numbers, and distances between pairs of
// neighbours: the rectangle pattern matches again and again, and every match
// fails its check. The pass stays within its budget.
TEST(SymbolicEdgeReplacer, WorkStaysWithinTheBudgetOnADenseFigure)
{
    rewrite_figure f;
    std::vector<gline*> rows;
    std::vector<gline*> columns;
    const int size = 6;
    for (int i = 0; i < size; ++i)
    {
        rows.push_back(f.line(0, 1, -i));
        columns.push_back(f.line(1, 0, -i));
    }
    for (gline* r : rows)
        for (gline* c : columns)
            f.angle(r, c, SymScalar(ZRReal(std::numbers::pi / 2)), false, true);
    std::vector<gpoint*> grid;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
        {
            gpoint* p = f.point(j, i);
            f.on(p, rows[i]);
            f.on(p, columns[j]);
            grid.push_back(p);
        }
    for (int i = 0; i < size; ++i)
        for (int j = 0; j + 1 < size; j += 2)
            f.add(new gdistance(grid[i * size + j], grid[i * size + j + 1], ZRReal(1)));
    f.prepare();

    SymbolicEdgeReplacer replacer;
    replacer.replace(f.engine);
    EXPECT_LE(replacer.last_pass_attempts(),
              SymbolicEdgeReplacer::MaxAttemptsPerPass + replacer.rule_count() * edge_replacement_rule::MaxMatchAttempts);
}

// Which graph objects a pattern object of each kind accepts.
struct kind_case
{
    const char* what;
    int32_t pattern_kind, pattern_ce, graph_kind, graph_ce;
    bool accepted;
};

class PatternKinds : public ::testing::TestWithParam<kind_case>
{
};

TEST_P(PatternKinds, AcceptLikeObjects)
{
    const kind_case& c = GetParam();
    RefCountPtr pattern(new pattern_vertex(c.pattern_kind, c.pattern_ce));
    RefCountPtr graph(new pattern_vertex(c.graph_kind, c.graph_ce));
    EXPECT_EQ(pattern_matcher::accepts(*as_gobject(pattern), *as_gobject(graph)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternKinds,
    ::testing::Values(
        kind_case{"line takes segment", graph_kind::gline, 11, graph_kind::gsegment, 11, true},
        kind_case{"line takes vector", graph_kind::gline, 11, graph_kind::gvector, 11, true},
        kind_case{"line refuses point", graph_kind::gline, 11, graph_kind::gpoint, 14, false},
        kind_case{"circle takes basic circle", graph_kind::gcircle, 12, graph_kind::gbasic_circle, 12, true},
        kind_case{"circle refuses ellipse", graph_kind::gcircle, 12, graph_kind::gellipse, 13, false},
        kind_case{"point takes point", graph_kind::gpoint, 14, graph_kind::gpoint, 14, true},
        kind_case{"incidence refuses tangency", graph_kind::gincidence, 25, graph_kind::gtangency, 25, false}),
    [](const auto& info) { return case_name(info.param.what); });

// A point on three lines, and a pattern of a point bound to it on one line:
// the matcher finds a line when its budget allows, and when the budget is
// spent it answers no match with the binding as it was.
class PatternBudget : public ::testing::TestWithParam<int64_t>
{
};

TEST_P(PatternBudget, SpentBudgetMeansNoMatchAndNoTrace)
{
    const int64_t budget = GetParam();
    rewrite_figure f;
    gpoint* p = f.point(0, 0);
    for (int i = 1; i <= 3; ++i)
        f.on(p, f.line(1, i, 0));
    RefCountPtr pattern_point(new pattern_vertex(graph_kind::gpoint, graph_ce_type::gpoint));
    RefCountPtr pattern_line(new pattern_vertex(graph_kind::gline, graph_ce_type::gline));
    RefCountPtr pattern_on(
        new pattern_link(as_gobject(pattern_point), as_gobject(pattern_line), graph_kind::gincidence));
    pattern_matcher matcher(budget);
    matcher.bind(as_gobject(pattern_point), p);
    const bool found = matcher.match({as_gobject(pattern_on), as_gobject(pattern_line), as_gobject(pattern_point)},
                                     f.engine.objects());
    EXPECT_EQ(found, budget > 0);
    EXPECT_LE(matcher.attempts(), budget);
    EXPECT_EQ(matcher.graph_of(as_gobject(pattern_point)), p);
    if (found)
        EXPECT_EQ(matcher.graph_of(as_gobject(pattern_line))->kind_code(), graph_kind::gline);
    else
        EXPECT_EQ(matcher.graph_of(as_gobject(pattern_line)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternBudget, ::testing::Values(0, 1, 100));
} // namespace
