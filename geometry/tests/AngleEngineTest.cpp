#include "algebra/names/NameSpaces.h"
#include "geometry/angles/AESameDirection.h"
#include "geometry/angles/angle_constraint_engine.h"
#include "geometry/angles/exact_forms.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/greflection.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/values/ConstructionFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{
SymScalar pi_times(int numerator, int denominator)
{
    return SymScalarDivide(SymScalar(numerator) * SymScalar::Pi(), SymScalar(denominator));
}

// A main figure that is only read, and the angle engine filled from it.
struct angle_figure
{
    constraint_engine main;
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};

    gpoint* point(double x, double y)
    {
        auto* p = new gpoint(s_point(x, y));
        main.add_object(p);
        return p;
    }
    gline* line(double a, double b, double c)
    {
        auto* l = new gline(s_line(a, b, c));
        main.add_object(l);
        return l;
    }
    // The line through two points, with the points on it.
    gline* line_through(gpoint* p, gpoint* q)
    {
        const s_point a = p->get_point();
        const s_point b = q->get_point();
        const double nx = -(b.y - a.y).Value();
        const double ny = (b.x - a.x).Value();
        gline* l = line(nx, ny, -(nx * a.x.Value() + ny * a.y.Value()));
        on(p, l);
        on(q, l);
        return l;
    }
    template <typename T>
    T* add(T* e)
    {
        main.add_object(e);
        return e;
    }
    void on(gobject* p, gobject* host) { add(new SymIncidence(p, host)); }
    SymAngle* angle(gobject* a, gobject* b, const SymScalar& value, bool half_turn, bool counterclockwise)
    {
        auto* made = new SymAngle(a, b, FlaggedSymScalar(value, 0));
        made->set_orientation(half_turn, counterclockwise);
        return add(made);
    }

    int count(const angle_constraint_engine& engine, int32_t kind) const
    {
        int found = 0;
        for (gobject* object : engine.objects().live())
            if (object->kind_code() == kind)
                ++found;
        return found;
    }
};

TEST(AngleEngine, SameLineTwiceGivesZero)
{
    angle_figure f;
    gline* l = f.line(1, 2, 3);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle(7);
    ASSERT_TRUE(engine.angle_between(l, l, angle));
    EXPECT_TRUE(angle.IsZero());
}

TEST(AngleEngine, UnrelatedLinesGiveNoAnswer)
{
    angle_figure f;
    gline* a = f.line(1, 0, 0);
    gline* b = f.line(1, 1, -2);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    EXPECT_FALSE(engine.angle_between(a, b, angle));
    EXPECT_EQ(engine.free_directions().size(), 2u);
}

TEST(AngleEngine, ObjectWithoutALineVertexGivesNoAnswer)
{
    angle_figure f;
    gline* a = f.line(1, 0, 0);
    gpoint* p = f.point(1, 1);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    EXPECT_FALSE(engine.angle_between(a, p, angle));
}

// Two lines joined by an angle edge of pi/3 with the given orientation.
struct angle_edge_case
{
    const char* what;
    bool half_turn;
    bool counterclockwise;
    SymScalar expected;
};

class AngleEdgeBetweenLines : public ::testing::TestWithParam<angle_edge_case>
{
};

TEST_P(AngleEdgeBetweenLines, GivesTheSignedAngle)
{
    const angle_edge_case& c = GetParam();
    angle_figure f;
    gline* a = f.line(1, 0, 0);
    gline* b = f.line(1, 1, -2);
    f.angle(a, b, pi_times(1, 3), c.half_turn, c.counterclockwise);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    ASSERT_TRUE(engine.angle_between(a, b, angle));
    EXPECT_TRUE(ExactlyEqual(angle, c.expected)) << angle.AsString(10);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleEdgeBetweenLines,
                         ::testing::Values(angle_edge_case{"counterclockwise", false, true, pi_times(1, 3)},
                                           angle_edge_case{"clockwise", false, false, pi_times(-1, 3)},
                                           angle_edge_case{"half turn", true, true, pi_times(4, 3)}),
                         [](const auto& info) { return case_name(info.param.what); });

// Two lines with given exact directions: the angle between them is the
// difference of the directions, up to a half turn, as drawn.
TEST(AngleEngine, GivenDirectionsFixTheAngle)
{
    angle_figure f;
    gline* flat = f.line(0, 1, 0);
    gline* steep = f.line(-1, std::sqrt(3.0), 4);
    f.add(new SymDirection(flat, FlaggedSymScalar(SymScalar(0), 0), false));
    f.add(new SymDirection(steep, FlaggedSymScalar(pi_times(1, 6), 0), false));
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    ASSERT_TRUE(engine.angle_between(flat, steep, angle)) << angle.AsString(10);
    const double drawn = steep->get_line().normal.angle().Value() - flat->get_line().normal.angle().Value();
    const double turns = (angle.Value().Value() - drawn) / std::numbers::pi;
    EXPECT_NEAR(turns, std::round(turns), 1e-9);
    EXPECT_TRUE(HoldsConstant(angle));
}

// Two lines through the two ends of one segment, each point on both ends'
// lines: the lines are parallel.
TEST(AngleEngine, PerpendicularsOfOneSegmentAreParallel)
{
    angle_figure f;
    gpoint* p = f.point(0, 0);
    gpoint* q = f.point(3, 1);
    gline* first = f.line_through(p, q);
    gline* second = f.line(-1, 3, 0);
    f.on(p, second);
    f.on(q, second);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    ASSERT_TRUE(engine.angle_between(first, second, angle));
    // Equal or opposite normals.
    EXPECT_TRUE(angle.IsZero() || ExactlyEqual(angle, SymScalar::Pi()) || ExactlyEqual(angle, -SymScalar::Pi()))
        << angle.AsString(10);
}

TEST(AngleEngineFill, TwoPointsOnALineMakeOnePerpendicularLink)
{
    angle_figure f;
    gpoint* p = f.point(0, 0);
    gpoint* q = f.point(3, 1);
    gline* l = f.line_through(p, q);
    angle_constraint_engine engine(&f.formulas);
    // A segment stored the other way round is found and kept.
    AESegment* existing = engine.segment_between(q, p);
    engine.fill_from(f.main);
    EXPECT_EQ(f.count(engine, ae_kind::segment), 1);
    EXPECT_EQ(engine.find_segment_vertex(p, q), existing);
    ASSERT_EQ(f.count(engine, ae_kind::same_direction), 1);
    for (gobject* object : engine.objects().live())
        if (auto* link = dynamic_cast<AESameDirection*>(object))
        {
            EXPECT_EQ(link->perpendicular, 1);
            EXPECT_EQ(link->first(), existing);
            EXPECT_EQ(link->second(), engine.find_line_vertex(l));
        }
}

TEST(AngleEngineFill, ThreePointsOnACircleMakeThreeIsoscelesRelations)
{
    angle_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    auto* circle = f.add(new gcircle(centre, a));
    for (gpoint* p : {f.point(0, 2), f.point(-2, 0)})
        f.on(p, circle);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    EXPECT_EQ(f.count(engine, ae_kind::isosceles), 3);
    // Three radii and three chords.
    EXPECT_EQ(f.count(engine, ae_kind::segment), 6);
}

// Two distances from one point whose values are compared for equality.
struct equal_distance_case
{
    const char* what;
    std::function<SymScalar()> first;
    std::function<SymScalar()> second;
    bool equal;
};

class EqualDistances : public ::testing::TestWithParam<equal_distance_case>
{
};

TEST_P(EqualDistances, MakeAnIsoscelesRelationWhenEqualInForm)
{
    const equal_distance_case& c = GetParam();
    angle_figure f;
    gpoint* apex = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    gpoint* b = f.point(0, 2);
    f.add(new SymDistance(apex, a, c.first(), true));
    f.add(new SymDistance(b, apex, c.second(), true));
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    EXPECT_EQ(f.count(engine, ae_kind::isosceles), c.equal ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EqualDistances,
    ::testing::Values(
        equal_distance_case{"same integer", [] { return SymScalar(2); }, [] { return SymScalar(2); }, true},
        equal_distance_case{"two and four halves", [] { return SymScalar(2); },
                            [] { return SymScalarDivide(SymScalar(4), SymScalar(2)); }, true},
        equal_distance_case{"different", [] { return SymScalar(2); }, [] { return SymScalar(3); }, false},
        equal_distance_case{"equal only after expansion",
                            [] {
                                const SymScalar x = Variable(L"x", 1);
                                return (x + SymScalar(1)) * (x + SymScalar(1));
                            },
                            [] {
                                const SymScalar x = Variable(L"x", 1);
                                return x * x + SymScalar(2) * x + SymScalar(1);
                            },
                            false}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(AngleEngineFill, DistanceToALineNeverPairs)
{
    angle_figure f;
    gpoint* p = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    gline* l = f.line(0, 1, -2);
    f.add(new SymDistance(p, a, SymScalar(2), true));
    f.add(new SymDistance(p, l, SymScalar(2), true));
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    EXPECT_EQ(f.count(engine, ae_kind::isosceles), 0);
}

// An isosceles triangle O, A, B (two equal distances from O) with an angle
// of pi/3 at O: the base angles follow, so the angle between a leg's line
// and the base's line is exact, and it is the one the drawing shows.
TEST(AngleEngine, ChasesTheBaseAngleOfAnIsoscelesTriangle)
{
    angle_figure f;
    gpoint* o = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    gpoint* b = f.point(1, std::sqrt(3.0));
    gline* leg = f.line_through(o, a);
    gline* other_leg = f.line_through(o, b);
    gline* base = f.line_through(a, b);
    f.add(new SymDistance(o, a, SymScalar(2), true));
    f.add(new SymDistance(o, b, SymScalar(2), true));
    // From the first leg's normal counterclockwise to the second's, as
    // drawn.
    f.angle(leg, other_leg, pi_times(1, 3), false, true);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    ASSERT_TRUE(engine.angle_between(leg, base, angle)) << angle.AsString(10);
    const double drawn = base->get_line().normal.angle().Value() - leg->get_line().normal.angle().Value();
    const double turns = (angle.Value().Value() - drawn) / std::numbers::pi;
    EXPECT_NEAR(turns, std::round(turns), 1e-9);
    EXPECT_TRUE(HoldsConstant(angle));
}

// The numeric vector (1, 0): a direction pointing against it turns by a
// half turn, and whole turns bring it into [0, 2 pi].
struct orientation_case
{
    const char* what;
    SymScalar given;
    SymScalar expected;
};

class SetOrientedDirection : public ::testing::TestWithParam<orientation_case>
{
};

TEST_P(SetOrientedDirection, FollowsTheNumericVector)
{
    angle_figure f;
    gline* l = f.line(1, 0, 0);
    AELine vertex(&f.formulas, nullptr, l);
    vertex.set_oriented_direction(GetParam().given);
    EXPECT_TRUE(ExactlyEqual(vertex.direction(), GetParam().expected)) << vertex.direction().AsString(10);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetOrientedDirection,
                         ::testing::Values(orientation_case{"full turn stays", pi_times(2, 1), pi_times(2, 1)},
                                           orientation_case{"below zero", pi_times(-1, 4), pi_times(7, 4)},
                                           orientation_case{"above a turn", pi_times(9, 4), pi_times(1, 4)},
                                           orientation_case{"against the vector", pi_times(3, 4), pi_times(-1, 4) + pi_times(2, 1)},
                                           orientation_case{"against, negative", pi_times(-3, 4), pi_times(1, 4)}),
                         [](const auto& info) { return case_name(info.param.what); });

// Two lines at an angle of pi/4, and elsewhere two points A, B on a circle
// about O whose radii are also given as equal distances: circle and
// distances make two isosceles relations over the same three segments,
// which over-determine them. Asking about a line on one of those segments
// marks it, and the stuck hook may not drop its relations.
struct stuck_case
{
    const char* what;
    bool ask_about_the_radius_line;
    bool answered;
};

class OverDeterminedIsosceles : public ::testing::TestWithParam<stuck_case>
{
};

TEST_P(OverDeterminedIsosceles, OneRelationIsDroppedUnlessMeasured)
{
    const stuck_case& c = GetParam();
    angle_figure f;
    gline* m1 = f.line(1, 0, -10);
    gline* m2 = f.line(1, 1, -20);
    f.angle(m1, m2, pi_times(1, 4), false, true);
    gpoint* o = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    gpoint* b = f.point(0, 2);
    auto* circle = f.add(new gcircle(o, a));
    f.on(b, circle);
    f.add(new SymDistance(o, a, SymScalar(2), true));
    f.add(new SymDistance(o, b, SymScalar(2), true));
    gline* radius_line = f.line_through(o, a);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    ASSERT_EQ(f.count(engine, ae_kind::isosceles), 2);
    gline* asked = c.ask_about_the_radius_line ? radius_line : m1;
    SymScalar angle;
    EXPECT_EQ(engine.angle_between(asked, asked, angle), c.answered);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverDeterminedIsosceles,
                         ::testing::Values(stuck_case{"unmarked relations", false, true},
                                           stuck_case{"marked radius", true, false}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(AngleEngineFill, ThreePointCongruenceIsTheSameAsTwoEqualDistances)
{
    angle_figure f;
    gpoint* apex = f.point(0, 0);
    gpoint* p = f.point(2, 0);
    gpoint* q = f.point(0, 2);
    auto* first = f.add(new gsegment(apex, p));
    auto* second = f.add(new gsegment(apex, q));
    f.add(new gcongruence3(first, second, apex));
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    ASSERT_EQ(f.count(engine, ae_kind::isosceles), 1);
    for (gobject* object : engine.objects().live())
        if (auto* relation = dynamic_cast<AEIsosceles*>(object))
        {
            EXPECT_TRUE(relation->first_leg()->joins(apex, p));
            EXPECT_TRUE(relation->second_leg()->joins(apex, q));
            EXPECT_TRUE(relation->base()->joins(p, q));
        }
}

// A and B turned by a quarter turn about O onto A' and B'; the segment
// A'-B' may already exist the other way round.
class RotatedSegment : public ::testing::TestWithParam<bool>
{
};

TEST_P(RotatedSegment, TurnsByTheRotationAngle)
{
    const bool image_reversed = GetParam();
    angle_figure f;
    gpoint* o = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    gpoint* b = f.point(3, 1);
    gpoint* a2 = f.point(0, 2);
    gpoint* b2 = f.point(-1, 3);
    const double quarter = std::numbers::pi / 2;
    auto* rotation = f.add(new grotation(s_point(0, 0), ZRReal(quarter)));
    f.add(new gtransform_definition(rotation, o));
    f.main.link_image(rotation, a, a2, 2);
    f.main.link_image(rotation, b, b2, 2);
    angle_constraint_engine engine(&f.formulas);
    if (image_reversed)
        engine.segment_between(b2, a2);
    engine.fill_from(f.main);
    AESegment* original = engine.find_segment_vertex(a, b);
    AESegment* image = engine.find_segment_vertex(a2, b2);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(image, nullptr);
    const SymAngle* turn = nullptr;
    for (edge* incident : original->live_edges())
        if (incident->OtherEnd(original) == image)
            turn = dynamic_cast<const SymAngle*>(incident);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->first(), original);
    EXPECT_EQ(turn->orientation(), gangle::CounterclockwiseBit);
    // The edge turns the original's stored direction onto the image's.
    const double drawn = image->get_vector().angle().Value() - original->get_vector().angle().Value();
    const double turns = (turn->ScalarValue().Value().Value() - drawn) / (2 * std::numbers::pi);
    EXPECT_NEAR(turns, std::round(turns), 1e-12);
    if (image_reversed)
        EXPECT_NEAR(std::fabs(turn->ScalarValue().Value().Value()), quarter, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatedSegment, ::testing::Bool());

TEST(AngleEngine, RotatedLineKeepsItsTurn)
{
    angle_figure f;
    gpoint* o = f.point(0, 0);
    gpoint* a = f.point(2, 0);
    gpoint* b = f.point(3, 1);
    gpoint* a2 = f.point(0, 2);
    gpoint* b2 = f.point(-1, 3);
    gline* original = f.line_through(a, b);
    gline* image = f.line_through(a2, b2);
    auto* rotation = f.add(new grotation(s_point(0, 0), ZRReal(std::numbers::pi / 2)));
    f.add(new gtransform_definition(rotation, o));
    f.main.link_image(rotation, a, a2, 2);
    f.main.link_image(rotation, b, b2, 2);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    SymScalar angle;
    ASSERT_TRUE(engine.angle_between(original, image, angle)) << angle.AsString(10);
    const double turns = (angle.Value().Value() - std::numbers::pi / 2) / std::numbers::pi;
    EXPECT_NEAR(turns, std::round(turns), 1e-9);
}

// A square about O with corners 0 to 3: every two corners make an isosceles
// triangle with the centre, and corner k lies k quarter turns clockwise of
// corner 0; corner 0 itself gets no central angle.
TEST(AngleEngineFill, RegularNgonCornersAndCentralAngles)
{
    angle_figure f;
    gpoint* centre = f.point(0, 0);
    gpoint* corners[4] = {f.point(1, 0), f.point(0, -1), f.point(-1, 0), f.point(0, 1)};
    auto* square = f.add(new gngon(centre, corners[0], 4));
    for (int k = 0; k < 4; ++k)
        f.add(new gngon_point(corners[k], square, k));
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    EXPECT_EQ(f.count(engine, ae_kind::isosceles), 6);
    AESegment* first = engine.find_segment_vertex(centre, corners[0]);
    ASSERT_NE(first, nullptr);
    int central = 0;
    for (edge* incident : first->live_edges())
        if (auto* angle = dynamic_cast<SymAngle*>(incident))
        {
            ++central;
            EXPECT_EQ(angle->orientation(), 0);
            auto* kth = static_cast<AESegment*>(angle->OtherEnd(first));
            // Clockwise from corner 0 by the angle, as drawn.
            const double drawn = first->get_vector().angle().Value() - kth->get_vector().angle().Value();
            const double turns = (angle->ScalarValue().Value().Value() - drawn) / (2 * std::numbers::pi);
            EXPECT_NEAR(turns, std::round(turns), 1e-12);
        }
    EXPECT_EQ(central, 3);
}

// A line at pi/6 to a mirror and its mirror image: the mirror bisects them,
// so the angle between line and image is exact, as drawn.
TEST(AngleEngine, MirrorBisectsALineAndItsImage)
{
    angle_figure f;
    gline* mirror = f.line(0, 1, 0);
    const double s30 = 0.5;
    const double c30 = std::sqrt(3.0) / 2;
    gline* original = f.line(-s30, c30, 0);
    gline* image = f.line(s30, c30, 0);
    f.angle(mirror, original, pi_times(1, 6), false, true);
    auto* reflection = f.add(new greflection(mirror->get_line()));
    f.add(new gtransform_definition(reflection, mirror));
    f.main.link_image(reflection, original, image, 2);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    EXPECT_EQ(f.count(engine, ae_kind::bisector), 1);
    SymScalar angle;
    ASSERT_TRUE(engine.angle_between(original, image, angle)) << angle.AsString(10);
    const double drawn = image->get_line().normal.angle().Value() - original->get_line().normal.angle().Value();
    const double turns = (angle.Value().Value() - drawn) / std::numbers::pi;
    EXPECT_NEAR(turns, std::round(turns), 1e-9);
    EXPECT_TRUE(HoldsConstant(angle));
}

// Two tangents from one point X to a circle about O: the segment X-O
// bisects them; the radius to each touching point is perpendicular to its
// tangent.
TEST(AngleEngineFill, TangentsToACircle)
{
    angle_figure f;
    gpoint* o = f.point(0, 0);
    gpoint* rim = f.point(1, 0);
    auto* circle = f.add(new gcircle(o, rim));
    gpoint* x = f.point(2, 0);
    gline* upper = f.line(1, std::sqrt(3.0), -2);
    gline* lower = f.line(1, -std::sqrt(3.0), -2);
    gpoint* touching = f.point(0.5, std::sqrt(3.0) / 2);
    for (gline* t : {upper, lower})
    {
        f.on(x, t);
        f.add(new gtangency(t, circle));
    }
    f.on(touching, upper);
    f.on(touching, circle);
    angle_constraint_engine engine(&f.formulas);
    engine.fill_from(f.main);
    ASSERT_EQ(f.count(engine, ae_kind::bisector), 1);
    for (gobject* object : engine.objects().live())
        if (auto* bisector = dynamic_cast<AEBisector*>(object))
        {
            EXPECT_EQ(bisector->mid_line(), engine.find_segment_vertex(x, o));
            // The tangents in the circle's incident order, newest first.
            EXPECT_EQ(bisector->first_line(), engine.find_line_vertex(lower));
            EXPECT_EQ(bisector->second_line(), engine.find_line_vertex(upper));
        }
    AESegment* radius = engine.find_segment_vertex(o, touching);
    ASSERT_NE(radius, nullptr);
    bool linked = false;
    for (edge* incident : radius->live_edges())
        if (auto* link = dynamic_cast<AESameDirection*>(incident))
            linked = linked || (link->perpendicular == 0 && link->OtherEnd(radius) == engine.find_line_vertex(upper));
    EXPECT_TRUE(linked);
}
} // namespace
