#include "geometry/constructions/construct_ellipse.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gconic_focus.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gtranslation.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/tests/ChoiceExpectation.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/tests/SolverTestSupport.h"
#include "numeric/conic_constructions.h"
#include "numeric/s_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <typeindex>
#include <typeinfo>

namespace
{
constexpr double Tolerance = 1e-9;

s_ellipse ellipse(double cx, double cy, double a, double b)
{
    return s_ellipse::from_axes(s_point(cx, cy), s_point(cx + a, cy), s_point(cx, cy + b), s_ellipse::ellipse);
}

s_ellipse hyperbola(double a, double b)
{
    return s_ellipse::from_axes(s_point(0, 0), s_point(a, 0), s_point(0, b), s_ellipse::hyperbola);
}

s_ellipse parabola(double focus_x, double focus_y, double vertex_x, double vertex_y)
{
    return s_ellipse::from_axis_and_centre(s_point(focus_x, focus_y), s_point(vertex_x, vertex_y));
}

s_ellipse negated(s_ellipse conic)
{
    conic.scale_coefficients(ZRReal(-1));
    return conic;
}

struct CurvatureCase
{
    const char* what;
    std::function<s_ellipse()> conic;
    s_point at;
    double radius;
    s_point centre;
};

class CurvatureCircle : public ::testing::TestWithParam<CurvatureCase>
{
};

TEST_P(CurvatureCircle, HasTheConicsRadiusAndCentreOfCurvature)
{
    const CurvatureCase& c = GetParam();
    const gellipse conic(c.conic());
    int32_t failure = -1;
    const s_circle circle = conic.curvature_circle(c.at, failure);
    EXPECT_EQ(failure, 0);
    EXPECT_NEAR(circle.radius.Value(), c.radius, Tolerance);
    EXPECT_NEAR(circle.centre.x.Value(), c.centre.x.Value(), Tolerance);
    EXPECT_NEAR(circle.centre.y.Value(), c.centre.y.Value(), Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Conics, CurvatureCircle,
    ::testing::Values(
        CurvatureCase{"circle of radius 2 at (2, 0)", [] { return ellipse(0, 0, 2, 2); }, s_point(2, 0), 2,
                      s_point(0, 0)},
        CurvatureCase{"ellipse at the end of its major axis", [] { return ellipse(0, 0, 3, 2); }, s_point(3, 0),
                      4.0 / 3.0, s_point(3 - 4.0 / 3.0, 0)},
        CurvatureCase{"ellipse at the end of its minor axis", [] { return ellipse(0, 0, 3, 2); }, s_point(0, 2),
                      4.5, s_point(0, 2 - 4.5)},
        CurvatureCase{"ellipse with its equation negated", [] { return negated(ellipse(1, 1, 3, 2)); },
                      s_point(4, 1), 4.0 / 3.0, s_point(4 - 4.0 / 3.0, 1)},
        CurvatureCase{"hyperbola at its vertex, centre on the concave side", [] { return hyperbola(1, 1); },
                      s_point(1, 0), 1, s_point(2, 0)},
        CurvatureCase{"hyperbola x^2/4 - y^2 = 1 at its vertex", [] { return hyperbola(2, 1); }, s_point(2, 0), 0.5,
                      s_point(2.5, 0)},
        CurvatureCase{"parabola at its vertex: twice the focal length", [] { return parabola(0, 1, 0, 0); },
                      s_point(0, 0), 2, s_point(0, 2)},
        CurvatureCase{"parabola with its equation negated", [] { return negated(parabola(0, 1, 0, 0)); },
                      s_point(0, 0), 2, s_point(0, 2)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(CurvatureCircle, FailsOnADegenerateConicWithTheUnitCircle)
{
    const gellipse flat(s_ellipse::from_axes(s_point(0, 0), s_point(2, 0), s_point(0, 1e-9), s_ellipse::ellipse));
    int32_t failure = 0;
    const s_circle circle = flat.curvature_circle(s_point(2, 0), failure);
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(circle.radius.Value(), 1.0);
    EXPECT_EQ(circle.centre.x.Value(), 0.0);
}

struct ParameterCase
{
    const char* what;
    std::function<s_ellipse()> conic;
    double t;
};

class ConicParameter : public ::testing::TestWithParam<ParameterCase>
{
};

// The parameter project_point answers for a point on the curve is the one
// that gives the point back.
TEST_P(ConicParameter, OfAPointOnTheCurveGivesThePointBack)
{
    const ParameterCase& c = GetParam();
    const gellipse conic(c.conic());
    const s_point on = conic.numeric_point_at(ZRReal(c.t));
    s_point projection(0, 0);
    ZRReal t;
    ASSERT_TRUE(conic.project_point(on, projection, t));
    EXPECT_NEAR(projection.x.Value(), on.x.Value(), 1e-9);
    EXPECT_NEAR(projection.y.Value(), on.y.Value(), 1e-9);
    const s_point again = conic.numeric_point_at(t);
    EXPECT_NEAR(again.x.Value(), on.x.Value(), 1e-9);
    EXPECT_NEAR(again.y.Value(), on.y.Value(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Conics, ConicParameter,
    ::testing::Values(ParameterCase{"ellipse first quadrant", [] { return ellipse(1, 2, 3, 2); }, 0.7},
                      ParameterCase{"ellipse fourth quadrant", [] { return ellipse(1, 2, 3, 2); }, 5.5},
                      ParameterCase{"hyperbola upper right", [] { return hyperbola(2, 1); }, 0.6},
                      ParameterCase{"hyperbola lower right", [] { return hyperbola(2, 1); }, -0.9},
                      ParameterCase{"hyperbola other branch", [] { return hyperbola(2, 1); }, 2.5},
                      ParameterCase{"parabola right of the vertex", [] { return parabola(1, 2, 1, 1); }, 1.5},
                      ParameterCase{"parabola left of the vertex", [] { return parabola(1, 2, 1, 1); }, -0.8}),
    [](const auto& info) { return case_name(info.param.what); });

// Off the curve the parameter is still that of the projection, for every
// type.
TEST(ConicParameter, OffTheCurveIsThatOfTheProjection)
{
    for (const s_ellipse& shape : {ellipse(0, 0, 2, 1), hyperbola(2, 1), parabola(0, 1, 0, 0)})
    {
        const gellipse conic(shape);
        s_point projection(0, 0);
        ZRReal t;
        conic.project_point(s_point(4, 2), projection, t);
        const s_point again = conic.numeric_point_at(t);
        EXPECT_NEAR(again.x.Value(), projection.x.Value(), 1e-9);
        EXPECT_NEAR(again.y.Value(), projection.y.Value(), 1e-9);
    }
}

struct ComparisonCase
{
    const char* what;
    std::function<gobject*()> other;
    bool equal;
    bool merges;
};

class ConicComparison : public ::testing::TestWithParam<ComparisonCase>
{
};

TEST_P(ConicComparison, AcceptsConicsOfBothClassesAndCircles)
{
    const ComparisonCase& c = GetParam();
    GraphBuilder graph;
    gobject* other = graph.hold(c.other());
    gellipse conic(ellipse(0, 0, 2, 2));
    EXPECT_EQ(conic.geometry_equals(*other), c.equal);
    EXPECT_EQ(conic.can_merge_with(*other), c.merges);
    gellipse copy(ellipse(5, 5, 1, 3));
    copy.copy_value_from(*other);
    EXPECT_EQ(copy.geometry_equals(conic), c.equal) << "the copy takes the other's value when it is a conic";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConicComparison,
    ::testing::Values(
        ComparisonCase{"same conic", [] { return new gellipse(ellipse(0, 0, 2, 2)); }, true, true},
        ComparisonCase{"other conic", [] { return new gellipse(ellipse(1, 0, 2, 2)); }, false, true},
        ComparisonCase{"conic defined by points",
                       [] {
                           static GraphBuilder points;
                           gpoint* f = points.hold(new gpoint(s_point(0, 0)));
                           gpoint* on = points.hold(new gpoint(s_point(2, 0)));
                           return new gcentral_conic(f, f, on, 0);
                       },
                       true, true},
        ComparisonCase{"circle of the same curve", [] { return new gbasic_circle(s_circle(s_point(0, 0), 2)); },
                       true, true},
        ComparisonCase{"line", [] { return new gline(); }, false, false}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(ConicBoundingRegion, OfAnEllipseIsItsExtremes)
{
    const gellipse conic(s_ellipse::from_axes(s_point(1, 1), s_point(4, 1), s_point(1, 3), s_ellipse::ellipse));
    s_region region;
    ASSERT_TRUE(conic.bounding_region(region));
    EXPECT_NEAR(region.xmin.Value(), -2, 1e-9);
    EXPECT_NEAR(region.xmax.Value(), 4, 1e-9);
    EXPECT_NEAR(region.ymin.Value(), -1, 1e-9);
    EXPECT_NEAR(region.ymax.Value(), 3, 1e-9);
}

TEST(ConicBoundingRegion, OfUnboundedConicsIsRefused)
{
    for (const s_ellipse& unbounded : {hyperbola(1, 1), parabola(0, 1, 0, 0),
                                       s_ellipse::from_axes(s_point(0, 0), s_point(1, 1), s_point(-0.1, 0.1),
                                                            s_ellipse::hyperbola)})
    {
        s_region region = s_region::from_bounds(ZRReal(7), ZRReal(7), ZRReal(8), ZRReal(8));
        EXPECT_FALSE(gellipse(unbounded).bounding_region(region));
        EXPECT_EQ(region.xmin.Value(), 7.0);
    }
}

TEST(ConicTangent, IsPerpendicularToTheGradientAtTheProjection)
{
    const gellipse conic(ellipse(0, 0, 2, 1));
    const s_line tangent = conic.tangent_line_at(s_point(4, 0));
    EXPECT_NEAR(tangent.normal.x.Value(), 1, 1e-12);
    EXPECT_NEAR(s_line_evaluate(s_point(2, 0), tangent).Value(), 0, 1e-12);
}

// The construction a conic chooses, by its pending links and locks.
struct ConicChoiceCase
{
    const char* what;
    std::vector<int32_t> categories;
    bool locked;
    std::type_index expected;
};

class ConicChoice : public ::testing::TestWithParam<ConicChoiceCase>
{
};

TEST_P(ConicChoice, FollowsThePendingLinks)
{
    const ConicChoiceCase& c = GetParam();
    GraphBuilder graph;
    auto* conic = graph.hold(new gellipse(ellipse(0, 0, 2, 1)));
    if (c.locked)
        conic->set_lock(gobject::HardFixLock);
    for (int32_t category : c.categories)
    {
        gpoint* point = graph.hold(new gpoint(s_point(1, 1)));
        const int32_t dof = category == gellipse::AxisCategory ? 1 : 2;
        graph.link(new stub_edge(point, conic, 41, category, dof));
    }
    expect_choice(*conic, c.expected);
}

constexpr int32_t C = gellipse::CentreCategory;
constexpr int32_t A = gellipse::AxisCategory;

INSTANTIATE_TEST_SUITE_P(
    Rows, ConicChoice,
    ::testing::Values(ConicChoiceCase{"free", {}, false, typeid(null_construction)},
                      ConicChoiceCase{"one axis point", {A}, false, typeid(construct_ellipse_ax)},
                      ConicChoiceCase{"locked with one axis point", {A}, true, typeid(void)},
                      ConicChoiceCase{"centre", {C}, false, typeid(construct_ellipse_c)},
                      ConicChoiceCase{"locked", {}, true, typeid(null_construction)},
                      ConicChoiceCase{"two axis points", {A, A}, false, typeid(construct_ellipse_ax_ax)},
                      ConicChoiceCase{"centre and axis point", {C, A}, false, typeid(construct_ellipse_c_ax)},
                      ConicChoiceCase{"centre and two axis points", {C, A, A}, false,
                                      typeid(construct_ellipse_c_ax_ax)},
                      ConicChoiceCase{"a distance", {25}, false, typeid(void)},
                      ConicChoiceCase{"too many", {C, C, A}, false, typeid(void)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(ConicChoice, OfAFreeImageMapsTheSourceConic)
{
    GraphBuilder graph;
    auto* shift = graph.hold(new gtranslation(s_vector(3, 1)));
    shift->set_flag(gobject::DefinedFlag);
    auto* source = graph.hold(new gellipse(ellipse(0, 0, 2, 1)));
    source->set_flag(gobject::DefinedFlag);
    auto* image = graph.hold(new gellipse());
    auto* source_edge = graph.link(new gimage(shift, source, true, 2));
    auto* image_edge = graph.link(new gimage(shift, image, false, 2));
    gimage::pair(*source_edge, *image_edge);
    const std::unique_ptr<construction> chosen = GraphBuilder::choice(*image);
    ASSERT_NE(chosen, nullptr);
    ASSERT_EQ(std::type_index(typeid(*chosen)), std::type_index(typeid(construct_transformation_image)));
    GraphBuilder::run(*chosen);
    EXPECT_TRUE(image->is_defined());
    EXPECT_NEAR(image->get_conic().centre.x.Value(), 3, 1e-12);
    EXPECT_NEAR(image->get_conic().centre.y.Value(), 1, 1e-12);
    EXPECT_NEAR(image->get_conic().semi_major().Value(), 2, 1e-12);
}

TEST(CentralConic, BuiltFromFociThroughAPoint)
{
    GraphBuilder graph;
    gpoint* f1 = graph.hold(new gpoint(s_point(-1, 0)));
    gpoint* f2 = graph.hold(new gpoint(s_point(1, 0)));
    gpoint* on = graph.hold(new gpoint(s_point(2, 0)));
    gcentral_conic conic(f1, f2, on, s_ellipse::ellipse);
    EXPECT_TRUE(conic.is_defined());
    EXPECT_TRUE(conic.is_evaluated());
    EXPECT_NEAR(conic.get_conic().semi_major().Value(), 2, 1e-12);
    EXPECT_TRUE(conic.is_defining_point(on));
    EXPECT_FALSE(conic.is_defining_point(f1));
}

TEST(CentralConic, ParabolaHasNoDefiningPoint)
{
    GraphBuilder graph;
    gpoint* focus = graph.hold(new gpoint(s_point(0, 1)));
    gpoint* vertex = graph.hold(new gpoint(s_point(0, 0)));
    gcentral_conic conic(focus, vertex);
    EXPECT_EQ(conic.first_point(), vertex);
    EXPECT_EQ(conic.second_point(), focus);
    EXPECT_FALSE(conic.is_defining_point(focus));
    EXPECT_FALSE(conic.is_defining_point(vertex));
}

TEST(CentralConic, AddedToAnEngineTiesItselfToItsPoints)
{
    constraint_engine engine;
    auto* f1 = new gpoint(s_point(-1, 0));
    auto* f2 = new gpoint(s_point(1, 0));
    auto* on = new gpoint(s_point(0, 1));
    for (gobject* point : {f1, f2, on})
        engine.add_object(point);
    auto* conic = new gcentral_conic(f1, f2, on, s_ellipse::ellipse);
    engine.add_object(conic);
    ASSERT_NE(conic->focus_edge(0), nullptr);
    EXPECT_EQ(static_cast<gconic_focus*>(conic->focus_edge(0))->focus_index(), 0);
    EXPECT_EQ(static_cast<gconic_focus*>(conic->focus_edge(1))->focus_index(), 1);
    EXPECT_EQ(conic->focus_edge(1)->first(), f2);
    ASSERT_NE(conic->on_curve_edge(), nullptr);
    EXPECT_EQ(conic->on_curve_edge()->first(), on);
}

struct DragCase
{
    const char* what;
    s_point first;
    s_point second;
    double semi_major;
};

class CentralConicDrag : public ::testing::TestWithParam<DragCase>
{
};

// The foci keep their order along the focal axis however the members are
// dragged, and the conic passes through the curve point.
TEST_P(CentralConicDrag, KeepsTheFociInOrder)
{
    const DragCase& c = GetParam();
    GraphBuilder graph;
    gpoint* f1 = graph.hold(new gpoint(s_point(-1, 0)));
    gpoint* f2 = graph.hold(new gpoint(s_point(1, 0)));
    gpoint* on = graph.hold(new gpoint(s_point(0, 4)));
    gcentral_conic conic(f1, f2, on, s_ellipse::ellipse);
    s_point before1(0, 0);
    s_point before2(0, 0);
    conic.get_conic().foci(before1, before2);
    f1->SetPosition(c.first);
    f2->SetPosition(c.second);
    conic.update_from_points();
    s_point after1(0, 0);
    s_point after2(0, 0);
    conic.get_conic().foci(after1, after2);
    EXPECT_GT(s_vector_dot(s_vector_sub(after2, after1), s_vector_sub(before2, before1)).Value(), 0);
    EXPECT_NEAR(conic.get_conic().semi_major().Value(), c.semi_major, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CentralConicDrag,
    ::testing::Values(DragCase{"first focus moved outwards", s_point(-3, 0), s_point(1, 0), (5 + std::sqrt(17.0)) / 2},
                      DragCase{"first focus dragged past the second", s_point(3, 0), s_point(1, 0),
                               (5 + std::sqrt(17.0)) / 2}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(CentralConic, UpdatedParabolaKeepsTheScaleAndSignOfItsEquation)
{
    GraphBuilder graph;
    gpoint* focus = graph.hold(new gpoint(s_point(0, 1)));
    gpoint* vertex = graph.hold(new gpoint(s_point(0, 0)));
    gcentral_conic conic(focus, vertex);
    s_ellipse scaled = conic.get_conic();
    scaled.scale_coefficients(ZRReal(-3));
    conic.set_conic(scaled);
    focus->SetPosition(s_point(0, 1.01));
    conic.update_from_points();
    EXPECT_GT(conic.get_conic().a1.Value() * scaled.a1.Value(), 0.0);
    EXPECT_NEAR(conic.get_conic().a1.Value() / scaled.a1.Value(), 1, 0.05);
}
}

namespace
{
TEST(ConicValue, MovesAndComesBackFromTheSavedState)
{
    GraphBuilder graph;
    auto* conic = graph.hold(new gellipse(ellipse(0, 0, 2, 1)));
    conic->set_status(gobject::SelectedStatus);
    conic->save_state();
    conic->move_by(s_vector(1, 2));
    EXPECT_NEAR(conic->get_conic().centre.x.Value(), 1, 1e-12);
    EXPECT_TRUE(conic->get_conic().equals(ellipse(1, 2, 2, 1), ZRReal(1e-9))) << "the equation moves too";
    conic->clear_status(gobject::SelectedStatus);
    conic->swap_saved_state();
    EXPECT_NEAR(conic->get_conic().centre.x.Value(), 0, 1e-12);
    EXPECT_TRUE(conic->is_selected());
}

struct OffsetCase
{
    const char* what;
    bool by_points;
    s_point at;
    double offset;
};

class ConicSignedOffset : public ::testing::TestWithParam<OffsetCase>
{
};

// Outside the circle of radius 2 the offset is positive for a conic by
// value and negative for a conic defined by points.
TEST_P(ConicSignedOffset, TellsTheSideOfThePoint)
{
    const OffsetCase& c = GetParam();
    GraphBuilder graph;
    gpoint* centre = graph.hold(new gpoint(s_point(0, 0)));
    gpoint* on = graph.hold(new gpoint(s_point(2, 0)));
    gellipse* conic = c.by_points ? static_cast<gellipse*>(graph.hold(new gcentral_conic(centre, centre, on, 0)))
                                  : graph.hold(new gellipse(ellipse(0, 0, 2, 2)));
    ZRReal parameter;
    EXPECT_NEAR(conic->signed_offset(c.at, parameter).Value(), c.offset, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicSignedOffset,
                         ::testing::Values(OffsetCase{"outside", false, s_point(3, 0), 1},
                                           OffsetCase{"inside", false, s_point(0, 1.5), -0.5},
                                           OffsetCase{"outside, by points", true, s_point(3, 0), -1},
                                           OffsetCase{"inside, by points", true, s_point(0, 1.5), 0.5}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(CentralConicSelection, MovesItsPointsWithIt)
{
    GraphBuilder graph;
    gpoint* f1 = graph.hold(new gpoint(s_point(-1, 0)));
    gpoint* f2 = graph.hold(new gpoint(s_point(1, 0)));
    gpoint* on = graph.hold(new gpoint(s_point(2, 0)));
    auto* conic = graph.hold(new gcentral_conic(f1, f2, on, 0));
    conic->select_parts();
    EXPECT_FALSE(on->has_status(gobject::MovesWithSelectionStatus));
    conic->set_status(gobject::SelectedStatus);
    conic->select_parts();
    for (gpoint* member : {f1, f2, on})
        EXPECT_TRUE(member->has_status(gobject::MovesWithSelectionStatus));
}
}
