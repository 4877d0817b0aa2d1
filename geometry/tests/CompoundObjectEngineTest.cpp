#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gtranslation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// A conic defined by two foci and a point, registered with an engine.
struct ConicInEngine
{
    ConicInEngine()
    {
        for (gobject* point : {f1, f2, on})
            engine.add_object(point);
        engine.add_object(conic);
    }

    constraint_engine engine;
    gpoint* f1 = new gpoint(s_point(-1, 0));
    gpoint* f2 = new gpoint(s_point(1, 0));
    gpoint* on = new gpoint(s_point(0, 2));
    gcentral_conic* conic = new gcentral_conic(f1, f2, on, s_ellipse::ellipse);
};

// Deleting the conic or any of its points takes the conic, its edges and
// the points that nothing else needs.
TEST(CentralConicDeletion, TakesItsEdgesAndUnneededPoints)
{
    ConicInEngine figure;
    figure.engine.delete_object(figure.on);
    EXPECT_TRUE(figure.conic->is_deleted());
    EXPECT_TRUE(figure.conic->focus_edge(0)->is_deleted());
    EXPECT_TRUE(figure.conic->on_curve_edge()->is_deleted());
    EXPECT_TRUE(figure.f1->is_deleted());
}

TEST(CentralConicDeletion, LeavesPointsThatAnotherConicNeeds)
{
    ConicInEngine figure;
    auto* other_point = new gpoint(s_point(0, -3));
    figure.engine.add_object(other_point);
    auto* other = new gcentral_conic(figure.f1, figure.f2, other_point, s_ellipse::hyperbola);
    figure.engine.add_object(other);
    figure.engine.delete_object(figure.conic);
    EXPECT_TRUE(figure.conic->is_deleted());
    EXPECT_TRUE(figure.on->is_deleted());
    EXPECT_FALSE(figure.f1->is_deleted());
    EXPECT_FALSE(figure.f2->is_deleted());
    EXPECT_FALSE(other->is_deleted());
}

TEST(ConicImage, OfAConicByPointsStandsOnTheImagesOfItsPoints)
{
    ConicInEngine figure;
    auto* shift = new gtranslation(s_vector(0, 3));
    figure.engine.add_object(shift);
    gobject* image = figure.conic->make_image(figure.engine, shift, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->kind_code(), graph_kind::gcentral_conic);
    const auto* mapped = static_cast<const gcentral_conic*>(image);
    EXPECT_NEAR(mapped->curve_point()->get_point().y.Value(), 5, 1e-12);
    EXPECT_NEAR(mapped->get_conic().centre.y.Value(), 3, 1e-12);
    EXPECT_EQ(figure.conic->make_image(figure.engine, shift, nullptr), image) << "made once";
}

TEST(ConicImage, OfAConicByValueHoldsTheMappedValue)
{
    constraint_engine engine;
    auto* conic = new gellipse(s_ellipse::from_axes(s_point(0, 0), s_point(2, 0), s_point(0, 1), 0));
    engine.add_object(conic);
    auto* shift = new gtranslation(s_vector(1, 1));
    engine.add_object(shift);
    gobject* image = conic->make_image(engine, shift, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->get_conic().centre.x.Value(), 1, 1e-12);
    EXPECT_NEAR(image->get_conic().semi_major().Value(), 2, 1e-12);
    EXPECT_TRUE(image->is_defined());
}

TEST(NgonDeletion, FollowsADeletedCornerAndOrphansItsCentre)
{
    constraint_engine engine;
    auto* centre = new gpoint(s_point(0, 0));
    auto* first = new gpoint(s_point(0, 1));
    auto* corner = new gpoint(s_point(1, 0));
    for (gobject* point : {centre, first, corner})
        engine.add_object(point);
    auto* ngon = new gngon(centre, first, 4);
    engine.add_object(ngon);
    engine.add_object(new gngon_center(centre, ngon));
    engine.add_object(new gngon_point(first, ngon, 0));
    engine.add_object(new gngon_point(corner, ngon, 1));
    engine.delete_object(corner);
    EXPECT_TRUE(ngon->is_deleted());
    EXPECT_TRUE(centre->is_deleted()) << "the centre belongs to the n-gon";
    EXPECT_FALSE(first->is_deleted());
}
}

namespace
{
// The solver places a square whose corner is tied to it: every vertex
// point ends at its vertex.
TEST(NgonSolve, PutsEveryTiedPointOnItsVertex)
{
    constraint_engine engine;
    auto* centre = new gpoint(s_point(0, 0));
    auto* first = new gpoint(s_point(0, 1));
    auto* corner = new gpoint(s_point(1.2, 0.1));
    for (gobject* point : {centre, first, corner})
    {
        point->set_lock(gobject::LockableLock);
        engine.add_object(point);
    }
    auto* ngon = new gngon(centre, first, 4);
    engine.add_object(ngon);
    engine.add_object(new gngon_center(centre, ngon));
    engine.add_object(new gngon_point(first, ngon, 0));
    engine.add_object(new gngon_point(corner, ngon, 1));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_TRUE(ngon->is_defined());
    const s_point vertex = ngon->vertex_position(1);
    EXPECT_NEAR(vertex.x.Value(), corner->get_point().x.Value(), 1e-9);
    EXPECT_NEAR(vertex.y.Value(), corner->get_point().y.Value(), 1e-9);
    EXPECT_NEAR(ngon->vertex_position(0).x.Value(), first->get_point().x.Value(), 1e-9);
}
}

namespace
{
// An open approximation of a circle with samples drawn on the circle: the
// solver fits the approximation to them and keeps them there.
TEST(CurveApproximationSolve, FitsTheApproximationToItsSamples)
{
    constraint_engine engine;
    auto* circle = new gbasic_circle(s_circle(s_point(0, 0), 1));
    engine.add_object(circle);
    auto* approximation = new gcurve_approximation(circle, 4, false, false);
    engine.add_object(approximation);
    auto* start = new gpoint(s_point(1, 0));
    auto* end = new gpoint(s_point(0, 1));
    auto* middle = new gpoint(s_point(std::sqrt(0.5), std::sqrt(0.5)));
    for (gpoint* point : {start, end, middle})
    {
        point->set_lock(gobject::LockableLock);
        engine.add_object(point);
    }
    engine.add_object(new gcurve_approximation_point(start, approximation, 0));
    engine.add_object(new gcurve_approximation_point(end, approximation, -1));
    engine.add_object(new gcurve_approximation_point(middle, approximation, 2));
    ASSERT_EQ(engine.update(), 0);
    EXPECT_TRUE(approximation->is_defined());
    EXPECT_NEAR(approximation->start().Value(), 0, 1e-9);
    EXPECT_NEAR(approximation->step().Value(), std::numbers::pi / 8, 1e-9);
    EXPECT_NEAR(start->get_point().x.Value(), 1, 1e-9);
    EXPECT_NEAR(start->get_point().y.Value(), 0, 1e-9);
}
}
