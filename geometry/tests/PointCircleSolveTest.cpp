#include "geometry/constructions/construct_c_d.h"
#include "geometry/constructions/construct_c_d_d.h"
#include "geometry/constructions/construct_c_d_d_d.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcircle_equation.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gradius.h"
#include "geometry/solver/ganimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace
{
double x_of(const gobject& object)
{
    return object.get_point().x.Value();
}

double y_of(const gobject& object)
{
    return object.get_point().y.Value();
}

// A point that the solver must keep where it is.
gpoint* fixed_point(constraint_engine& engine, double x, double y)
{
    auto* point = new gpoint(s_point(x, y));
    // Hard-fixed in place of held at its drawn position: the engine's
    // locking passes over hard-fixed points.
    point->clear_lock(gobject::DrawnPositionLock);
    point->set_lock(gobject::HardFixLock);
    engine.add_object(point);
    return point;
}

// A circle that the solver must keep as it is: a given circle whose radius
// is not free.
gbasic_circle* fixed_circle(constraint_engine& engine, double x, double y, double r)
{
    auto* circle = new gbasic_circle(s_circle(s_point(x, y), r));
    circle->set_lock(gobject::HardFixLock);
    engine.add_object(circle);
    return circle;
}
}

TEST(PointCircleSolve, TwoPointsAndADistancePlanTheFixedPointFirst)
{
    constraint_engine engine;
    auto* a = new gpoint(s_point(10, 0));
    a->set_name(ZRName::FromText(L"A"));
    auto* b = new gpoint(s_point(1, 1));
    b->set_name(ZRName::FromText(L"B"));
    engine.add_object(a);
    engine.add_object(b);
    engine.add_object(new gdistance(a, b, ZRReal(3)));
    // Adding places the figure; the solve starts from where it was placed.
    const s_point b_drawn = b->get_point();
    s_vector towards_a = s_vector_sub(a->get_point(), b_drawn);
    towards_a.normalize();
    const s_point a_expected = s_vector_add(b_drawn, s_vector_scale_left(ZRReal(3), towards_a));
    ASSERT_EQ(engine.update(), 0);
    ASSERT_EQ(engine.plan().Count(), 2);
    EXPECT_EQ(engine.plan().at(0)->target(), b);
    EXPECT_NE(dynamic_cast<null_construction*>(engine.plan().at(0)), nullptr);
    EXPECT_EQ(engine.plan().at(1)->target(), a);
    EXPECT_NE(dynamic_cast<construct_c_d*>(engine.plan().at(1)), nullptr);
    EXPECT_DOUBLE_EQ(x_of(*b), b_drawn.x.Value());
    EXPECT_DOUBLE_EQ(y_of(*b), b_drawn.y.Value());
    EXPECT_NEAR(x_of(*a), a_expected.x.Value(), 1e-12);
    EXPECT_NEAR(y_of(*a), a_expected.y.Value(), 1e-12);
    EXPECT_NEAR(s_point_distance(a->get_point(), b->get_point()).Value(), 3, 1e-12);
}

struct DistanceCase
{
    const char* what;
    double x;
    double y;
    double expected_x;
    double expected_y;
};

class PointAtDistance : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(PointAtDistance, MovesToTheNearestPointOfTheLocus)
{
    const DistanceCase& c = GetParam();
    constraint_engine engine;
    gpoint* origin = fixed_point(engine, 0, 0);
    auto* p = new gpoint(s_point(c.x, c.y));
    engine.add_object(p);
    engine.add_object(new gdistance(p, origin, ZRReal(3)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_NEAR(x_of(*p), c.expected_x, 1e-12);
    EXPECT_NEAR(y_of(*p), c.expected_y, 1e-12);
    EXPECT_TRUE(p->is_defined());
}

INSTANTIATE_TEST_SUITE_P(Cases, PointAtDistance,
                         ::testing::Values(DistanceCase{"far", 10, 0, 3, 0}, DistanceCase{"at the centre", 0, 0, 3, 0},
                                           DistanceCase{"below", 0, -1, 0, -3}));

TEST(PointCircleSolve, AHardFixedPointIsOfferedDespiteTheLockItWasDrawnWith)
{
    constraint_engine engine;
    auto* origin = new gpoint(s_point(0, 0));
    origin->set_lock(gobject::HardFixLock);
    engine.add_object(origin);
    auto* p = new gpoint(s_point(10, 0));
    engine.add_object(p);
    engine.add_object(new gdistance(p, origin, ZRReal(3)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_FALSE(origin->has_lock(gobject::DrawnPositionLock));
    EXPECT_TRUE(origin->has_lock(gobject::HardFixLock));
    EXPECT_NEAR(x_of(*origin), 0, 1e-12);
    EXPECT_NEAR(x_of(*p), 3, 1e-12);
    EXPECT_NEAR(y_of(*p), 0, 1e-12);
}

struct TwoCirclesCase
{
    const char* what;
    double second_x;
    double y;
    bool defined;
    double expected_y;
};

class PointOnTwoCircles : public ::testing::TestWithParam<TwoCirclesCase>
{
};

TEST_P(PointOnTwoCircles, TakesTheMeetingPointOnItsSide)
{
    const TwoCirclesCase& c = GetParam();
    constraint_engine engine;
    gbasic_circle* first = fixed_circle(engine, 0, 0, 5);
    gbasic_circle* second = fixed_circle(engine, c.second_x, 0, 5);
    auto* p = new gpoint(s_point(3, c.y));
    engine.add_object(p);
    engine.add_object(new gincidence(p, first));
    engine.add_object(new gincidence(p, second));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_EQ(p->is_defined(), c.defined);
    if (c.defined)
    {
        EXPECT_NEAR(x_of(*p), 3, 1e-12);
        EXPECT_NEAR(y_of(*p), c.expected_y, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PointOnTwoCircles,
                         ::testing::Values(TwoCirclesCase{"above", 6, 1, true, 4}, TwoCirclesCase{"below", 6, -2, true, -4},
                                           TwoCirclesCase{"apart", 11, 1, false, 0}));

TEST(PointCircleSolve, UndefinedPointLeavesItsDependantsUndefined)
{
    constraint_engine engine;
    gbasic_circle* first = fixed_circle(engine, 0, 0, 5);
    gbasic_circle* second = fixed_circle(engine, 11, 0, 5);
    auto* p = new gpoint(s_point(3, 1));
    auto* q = new gpoint(s_point(8, 8));
    engine.add_object(p);
    engine.add_object(q);
    engine.add_object(new gincidence(p, first));
    engine.add_object(new gincidence(p, second));
    engine.add_object(new gdistance(q, p, ZRReal(1)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_FALSE(p->is_defined());
    EXPECT_FALSE(q->is_defined());
}

TEST(PointCircleSolve, GivenRadiusCircleTangentToTwoCirclesSolves)
{
    constraint_engine engine;
    gbasic_circle* first = fixed_circle(engine, 0, 0, 2);
    gbasic_circle* second = fixed_circle(engine, 10, 0, 2);
    auto* circle = new gbasic_circle(s_circle(s_point(5, 6), 1));
    circle->clear_status(gobject::GivenValueStatus);
    engine.add_object(circle);
    engine.add_object(new gtangency(circle, first));
    engine.add_object(new gtangency(circle, second));
    engine.add_object(new gradius(circle, ZRReal(11)));
    ASSERT_EQ(engine.update(), 0);
    ASSERT_TRUE(circle->is_defined());
    // Centre distances 13 from both centres: (5, 12).
    EXPECT_NEAR(circle->get_circle().radius.Value(), 11, 1e-9);
    EXPECT_NEAR(x_of(*circle), 5, 1e-9);
    EXPECT_NEAR(y_of(*circle), 12, 1e-9);
}

TEST(PointCircleSolve, CircleEquationWithoutRealCircleLeavesTheCircleUndefined)
{
    constraint_engine engine;
    auto* circle = new gbasic_circle(s_circle(s_point(0, 0), 1));
    circle->clear_status(gobject::GivenValueStatus);
    engine.add_object(circle);
    engine.add_object(new gcircle_equation(circle, ZRReal(0), ZRReal(0), ZRReal(4)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_FALSE(circle->is_defined());
}

TEST(PointCircleSolve, CircleEquationPlacesTheCircle)
{
    constraint_engine engine;
    auto* circle = new gbasic_circle(s_circle(s_point(0, 0), 1));
    circle->clear_status(gobject::GivenValueStatus);
    engine.add_object(circle);
    engine.add_object(new gcircle_equation(circle, ZRReal(-2), ZRReal(0), ZRReal(-3)));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_TRUE(circle->is_defined());
    EXPECT_NEAR(x_of(*circle), 1, 1e-12);
    EXPECT_NEAR(circle->get_circle().radius.Value(), 2, 1e-12);
}

class RadiusAndTangencyOrder : public ::testing::TestWithParam<bool>
{
};

// A circle touching a fixed circle with a given radius solves whichever of
// the two constraints was added first: the incident edges keep the
// distance-type constraint before the radius.
TEST_P(RadiusAndTangencyOrder, SolvesInEitherOrder)
{
    constraint_engine engine;
    gbasic_circle* fixed = fixed_circle(engine, 0, 0, 2);
    auto* circle = new gbasic_circle(s_circle(s_point(0, 8), 1));
    circle->clear_status(gobject::GivenValueStatus);
    engine.add_object(circle);
    if (GetParam())
        engine.add_object(new gradius(circle, ZRReal(3)));
    engine.add_object(new gtangency(circle, fixed));
    if (!GetParam())
        engine.add_object(new gradius(circle, ZRReal(3)));
    ASSERT_EQ(engine.update(), 0);
    ASSERT_TRUE(circle->is_defined());
    EXPECT_NEAR(circle->get_circle().radius.Value(), 3, 1e-9);
    EXPECT_NEAR(x_of(*circle), 0, 1e-9);
    EXPECT_NEAR(y_of(*circle), 5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Orders, RadiusAndTangencyOrder, ::testing::Bool());

namespace
{
// Three mutually touching fixed circles, (x, y, r) each, and a circle with a
// free radius drawn touching all three, either in the gap between them or
// around them. Descartes' theorem gives the radius: with the curvatures
// k = 1/r, 1/R = k1 + k2 + k3 + 2*sqrt(k1*k2 + k2*k3 + k3*k1) in the gap and
// -1/R = k1 + k2 + k3 - 2*sqrt(...) around them.
struct descartes_case
{
    const char* what;
    double circles[3][3];
    double drawn[3];
    bool around;
};

class CircleTouchingThreeCircles : public ::testing::TestWithParam<descartes_case>
{
};

double descartes_radius(const descartes_case& c)
{
    const double k1 = 1 / c.circles[0][2];
    const double k2 = 1 / c.circles[1][2];
    const double k3 = 1 / c.circles[2][2];
    const double root = 2 * std::sqrt(k1 * k2 + k2 * k3 + k3 * k1);
    return c.around ? 1 / (root - (k1 + k2 + k3)) : 1 / (k1 + k2 + k3 + root);
}

// A circle about a centre through a circumference point, both at the
// given places; hard-fixed points keep it as it is.
gcircle* circle_through(constraint_engine& engine, double x, double y, double r, bool fixed)
{
    auto* centre = fixed ? fixed_point(engine, x, y) : new gpoint(s_point(x, y));
    auto* on = fixed ? fixed_point(engine, x + r, y) : new gpoint(s_point(x + r, y));
    if (!fixed)
    {
        engine.add_object(centre);
        engine.add_object(on);
    }
    auto* circle = new gcircle(centre, on);
    engine.add_object(circle);
    return circle;
}

bool plans_three_condition_circle(const construction_list& plan)
{
    for (int32_t i = 0; i < plan.Count(); ++i)
        if (dynamic_cast<construct_c_d_d_d*>(plan.at(i)))
            return true;
    return false;
}
} // namespace

TEST_P(CircleTouchingThreeCircles, HasDescartesRadiusAndTouchesEach)
{
    const descartes_case& c = GetParam();
    constraint_engine engine;
    gcircle* given[3];
    for (int i = 0; i < 3; ++i)
        given[i] = circle_through(engine, c.circles[i][0], c.circles[i][1], c.circles[i][2], true);
    gcircle* circle = circle_through(engine, c.drawn[0], c.drawn[1], c.drawn[2], false);
    for (gcircle* other : given)
        engine.add_object(new gtangency(circle, other));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_TRUE(plans_three_condition_circle(engine.plan()));
    ASSERT_TRUE(circle->is_defined());
    const s_circle found = circle->get_circle();
    const double r = found.radius.Value();
    EXPECT_NEAR(r, descartes_radius(c), 1e-9);
    for (const auto& other : c.circles)
    {
        const double d = std::hypot(found.centre.x.Value() - other[0], found.centre.y.Value() - other[1]);
        EXPECT_NEAR(d, c.around ? r - other[2] : r + other[2], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleTouchingThreeCircles,
    ::testing::Values(
        // Unit circles: radius 1/(3 + 2*sqrt(3)) in the gap, 1/(2*sqrt(3) - 3)
        // around them, both about (1, sqrt(3)/3).
        descartes_case{
            "unit_circles_gap", {{0, 0, 1}, {2, 0, 1}, {1, std::sqrt(3.0), 1}}, {1, 0.6, 0.15}, false},
        descartes_case{
            "unit_circles_around", {{0, 0, 1}, {2, 0, 1}, {1, std::sqrt(3.0), 1}}, {1, 0.6, 2.1}, true},
        // Radii 1, 2 and 3 about the corners of a 3-4-5 triangle: 6/23 in the
        // gap, 6 around them.
        descartes_case{"radii_1_2_3_gap", {{0, 0, 1}, {3, 0, 2}, {0, 4, 3}}, {0.9, 0.8, 0.3}, false},
        descartes_case{"radii_1_2_3_around", {{0, 0, 1}, {3, 0, 2}, {0, 4, 3}}, {2.8, 3.8, 6.1}, true}),
    [](const auto& info) { return std::string(info.param.what); });
