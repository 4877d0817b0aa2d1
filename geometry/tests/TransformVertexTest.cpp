#include "geometry/constructions/construct_ob_definition.h"
#include "geometry/constructions/construct_p_on_curve.h"
#include "geometry/constructions/construct_p_vector_difference.h"
#include "geometry/constructions/construct_reflection.h"
#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/construct_transformation_image.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/ganimation.h"
#include "geometry/solver/gbasic_circle.h"
#include "geometry/solver/gcentral_transform.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/greflection.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtranslation.h"
#include "geometry/solver/gvector.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace
{
constexpr double Tolerance = 1e-12;
constexpr double Pi = std::numbers::pi;

void expect_point(const gobject& object, double x, double y)
{
    EXPECT_NEAR(object.get_point().x.Value(), x, Tolerance);
    EXPECT_NEAR(object.get_point().y.Value(), y, Tolerance);
}

// Joins a transformation to a source and its image by a pair of image edges.
gimage* link_pair(GraphBuilder& graph, gobject* transformation, gobject* source, gobject* image, bool image_first)
{
    auto* source_edge = new gimage(transformation, source, true, 2);
    auto* image_edge = new gimage(transformation, image, false, 2);
    gimage::pair(*source_edge, *image_edge);
    if (image_first)
    {
        graph.link(image_edge);
        graph.link(source_edge);
    }
    else
    {
        graph.link(source_edge);
        graph.link(image_edge);
    }
    return image_edge;
}

struct PairCase
{
    const char* what;
    bool rotation;
    // Each object is a point (kind 6), a line (7) or a circle (4), read
    // from the three values.
    int32_t source_kind;
    double s1, s2, s3;
    int32_t image_kind;
    double i1, i2, i3;
    double expected;
    bool success;
};

gobject* make_object(GraphBuilder& graph, int32_t kind, double v1, double v2, double v3)
{
    switch (kind)
    {
    case 6:
        return graph.hold(new gpoint(s_point(v1, v2)));
    case 7:
        return graph.hold(new gline(s_line(v1, v2, v3)));
    default:
        return graph.hold(new gbasic_circle(s_circle(s_point(v1, v2), v3)));
    }
}

class ParameterFromPair : public ::testing::TestWithParam<PairCase>
{
};

TEST_P(ParameterFromPair, ReadsTheParameterThatMapsTheSourceOntoTheImage)
{
    const PairCase& c = GetParam();
    GraphBuilder graph;
    gcentral_transform* map = c.rotation ? static_cast<gcentral_transform*>(graph.hold(new grotation(s_point(0, 0), 1)))
                                         : graph.hold(new gdilatation(s_point(0, 0), 1));
    gobject* source = make_object(graph, c.source_kind, c.s1, c.s2, c.s3);
    gobject* image = make_object(graph, c.image_kind, c.i1, c.i2, c.i3);
    bool success = !c.success;
    EXPECT_NEAR(map->parameter_from_pair(*source, *image, success).Value(), c.expected, Tolerance);
    EXPECT_EQ(success, c.success);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterFromPair,
    ::testing::Values(PairCase{"dilatation through the centre", false, 6, 1, 0, 0, 6, -2, 0, 0, -2, true},
                      PairCase{"dilatation of the centre", false, 6, 0, 0, 0, 6, 3, 3, 0, 1, true},
                      PairCase{"dilatation of a point onto a circle", false, 6, 1, 0, 0, 4, 2, 0, 1, 1, false},
                      PairCase{"dilatation of a line", false, 7, 1, 0, -1, 7, 1, 0, -3, 3, true},
                      PairCase{"rotation three quarters", true, 6, 1, 0, 0, 6, 0, -1, 0, 3 * Pi / 2, true},
                      PairCase{"rotation quarter", true, 6, 1, 0, 0, 6, 0, 1, 0, Pi / 2, true},
                      PairCase{"rotation of a line", true, 7, 1, 0, -1, 7, 0, 1, -1, Pi / 2, true},
                      PairCase{"rotation of a circle", true, 4, 1, 0, 1, 4, 0, 1, 1, 0, false}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(TransformVertex, TheMeanParameterIsTheStoredOneWithoutImages)
{
    GraphBuilder graph;
    auto* rotation = graph.hold(new grotation(s_point(0, 0), 0.75));
    EXPECT_DOUBLE_EQ(rotation->mean_parameter_from_images().Value(), 0.75);
    auto* source = graph.hold(new gpoint(s_point(1, 0)));
    auto* image = graph.hold(new gpoint(s_point(0, 1)));
    link_pair(graph, rotation, source, image, true);
    EXPECT_NEAR(rotation->mean_parameter_from_images().Value(), Pi / 2, Tolerance);
}

TEST(TransformVertex, ApplyingTheIdentityKeepsTheTransformAndMarksItEvaluated)
{
    GraphBuilder graph;
    auto* rotation = graph.hold(new grotation(s_point(1, 2), 0.5));
    const transform before = rotation->current_transform();
    rotation->clear_status(gobject::EvaluatedStatus);
    rotation->apply_transform(transform());
    EXPECT_TRUE(rotation->is_evaluated());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(rotation->current_transform().matrix[i][j].Value(), before.matrix[i][j].Value(), Tolerance);
}

// A transformation of each class with the objects that can define it.
struct TransformFigure
{
    GraphBuilder graph;
    gpoint* centre = graph.hold(new gpoint(s_point(0, 0)));
    gpoint* source = graph.hold(new gpoint(s_point(1, 0)));
    gpoint* image = graph.hold(new gpoint(s_point(-1, 0)));
    gline* axis = graph.hold(new gline(s_line(1, 0, 0)));
    gline* line_source = graph.hold(new gline(s_line(0, 1, 0)));
    gline* line_image = graph.hold(new gline(s_line(0, 1, -1)));
    gvector* shift = graph.hold(new gvector(centre, source));
    grotation* rotation = graph.hold(new grotation(s_point(0, 0), Pi / 2));
    gdilatation* dilatation = graph.hold(new gdilatation(s_point(0, 0), 2));
    greflection* reflection = graph.hold(new greflection(s_line(1, 0, 0)));
    gtranslation* translation = graph.hold(new gtranslation(s_vector(1, 0)));
    gtransform* plain = graph.hold(new gtransform());
};

struct TransformChoiceCase
{
    const char* what;
    std::function<gobject*(TransformFigure&)> build;
    std::type_index expected;
};

class TransformChoice : public ::testing::TestWithParam<TransformChoiceCase>
{
};

TEST_P(TransformChoice, PicksTheDefiningConstruction)
{
    const TransformChoiceCase& c = GetParam();
    TransformFigure figure;
    gobject* vertex = c.build(figure);
    std::unique_ptr<construction> chosen = GraphBuilder::choice(*vertex);
    if (c.expected == std::type_index(typeid(void)))
    {
        EXPECT_EQ(chosen, nullptr);
        return;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::type_index(typeid(*chosen)), c.expected);
    EXPECT_EQ(chosen->target(), vertex);
}

TransformChoiceCase transform_case(const char* what, std::function<gobject*(TransformFigure&)> build,
                                   const std::type_info& expected)
{
    return TransformChoiceCase{what, std::move(build), std::type_index(expected)};
}

// The transformation, joined to the object that defines it.
template <typename T, typename O>
std::function<gobject*(TransformFigure&)> defined_by(T* TransformFigure::*map, O* TransformFigure::*object)
{
    return [map, object](TransformFigure& f) -> gobject* {
        f.graph.link(new gtransform_definition(f.*map, f.*object));
        return f.*map;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformChoice,
    ::testing::Values(
        transform_case("free rotation", [](TransformFigure& f) { return f.rotation; }, typeid(null_construction)),
        transform_case("rotation about its centre", defined_by(&TransformFigure::rotation, &TransformFigure::centre),
                       typeid(construct_central_transform_p)),
        transform_case("dilatation about its centre", defined_by(&TransformFigure::dilatation, &TransformFigure::centre),
                       typeid(construct_central_transform_p)),
        transform_case("reflection in its axis", defined_by(&TransformFigure::reflection, &TransformFigure::axis),
                       typeid(construct_reflection_l)),
        transform_case("translation by its vector", defined_by(&TransformFigure::translation, &TransformFigure::shift),
                       typeid(construct_translation_v)),
        transform_case("reflection of a point onto its image",
                       [](TransformFigure& f) {
                           link_pair(f.graph, f.reflection, f.source, f.image, false);
                           return f.reflection;
                       },
                       typeid(construct_reflection_p_p)),
        transform_case("reflection of lines",
                       [](TransformFigure& f) {
                           link_pair(f.graph, f.reflection, f.line_source, f.line_image, false);
                           return f.reflection;
                       },
                       typeid(void)),
        transform_case("plain transform with a definition", defined_by(&TransformFigure::plain, &TransformFigure::centre),
                       typeid(void)),
        transform_case("point on a rotation's centre",
                       [](TransformFigure& f) {
                           f.centre->clear_lock(gobject::DrawnPositionLock);
                           f.graph.link(new gtransform_definition(f.rotation, f.centre));
                           return f.centre;
                       },
                       typeid(construct_p_central_transform)),
        transform_case("circle on a rotation's centre",
                       [](TransformFigure& f) -> gobject* {
                           auto* circle = f.graph.hold(new gbasic_circle(s_circle(s_point(0, 0), 1)));
                           f.graph.link(new gtransform_definition(f.rotation, circle));
                           return circle;
                       },
                       typeid(void)),
        transform_case("image point",
                       [](TransformFigure& f) {
                           f.image->clear_lock(gobject::DrawnPositionLock);
                           link_pair(f.graph, f.rotation, f.source, f.image, false);
                           return f.image;
                       },
                       typeid(construct_transformation_image)),
        transform_case("image line",
                       [](TransformFigure& f) {
                           link_pair(f.graph, f.rotation, f.line_source, f.line_image, false);
                           return f.line_image;
                       },
                       typeid(construct_transformation_image))),
    [](const auto& info) { return case_name(info.param.what); });

TEST(TransformVertex, AReflectionFromTwoPointsTakesTheSourceFirstWhicheverEdgeComesFirst)
{
    for (const bool image_first : {false, true})
    {
        TransformFigure figure;
        figure.image->set_geometry(s_line(0, 1, 0));
        figure.image->set_point(s_point(3, 0));
        link_pair(figure.graph, figure.reflection, figure.source, figure.image, image_first);
        std::unique_ptr<construction> step = GraphBuilder::choice(*figure.reflection);
        ASSERT_NE(step, nullptr);
        GraphBuilder::run(*step);
        // The mirror of (1, 0) onto (3, 0) is x = 2, its normal from the
        // source towards the image.
        const s_line mirror = figure.reflection->mirror_line();
        EXPECT_NEAR(mirror.normal.x.Value(), 1, Tolerance) << image_first;
        EXPECT_NEAR(mirror.constant.Value(), -2, Tolerance) << image_first;
    }
}

TEST(TransformVertex, AReflectionFromCoincidentPointsKeepsItsMirrorsNormal)
{
    GraphBuilder graph;
    auto* a = graph.hold(new gpoint(s_point(2, 3)));
    auto* b = graph.hold(new gpoint(s_point(2, 3)));
    auto* reflection = graph.hold(new greflection(s_line(0, 1, 7)));
    construct_reflection_p_p step(a, b, reflection);
    GraphBuilder::run(step);
    EXPECT_NEAR(reflection->mirror_line().normal.y.Value(), 1, Tolerance);
    EXPECT_NEAR(s_line_evaluate(s_point(2, 3), reflection->mirror_line()).Value(), 0, Tolerance);
}

TEST(TransformVertex, AnImageUnderTheInverseTranslationMovesBack)
{
    GraphBuilder graph;
    auto* translation = graph.hold(new gtranslation(s_vector(3, 1)));
    auto* image = graph.hold(new gpoint(s_point(5, 5)));
    auto* source = graph.hold(new gpoint());
    construct_transformation_image step(translation, image, source, 1);
    GraphBuilder::run(step);
    expect_point(*source, 2, 4);
    EXPECT_TRUE(source->is_defined());
}

struct LineImageCase
{
    const char* what;
    // The image's current normal; the stored image keeps its sense.
    double a, b;
    double expected_a, expected_b, expected_c;
};

class LineUnderHalfTurn : public ::testing::TestWithParam<LineImageCase>
{
};

TEST_P(LineUnderHalfTurn, KeepsTheSenseOfTheImagesLine)
{
    const LineImageCase& c = GetParam();
    GraphBuilder graph;
    auto* rotation = graph.hold(new grotation(s_point(0, 0), Pi));
    // y = 1 turns into y = -1, its normal reversed.
    auto* source = graph.hold(new gline(s_line(0, 1, -1)));
    auto* image = graph.hold(new gline(s_line(c.a, c.b, 0)));
    construct_transformation_image step(rotation, source, image, 0);
    GraphBuilder::run(step);
    const s_line line = image->get_line();
    EXPECT_NEAR(line.normal.x.Value(), c.expected_a, Tolerance);
    EXPECT_NEAR(line.normal.y.Value(), c.expected_b, Tolerance);
    EXPECT_NEAR(line.constant.Value(), c.expected_c, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineUnderHalfTurn,
                         ::testing::Values(LineImageCase{"image pointing up", 0, 1, 0, 1, 1},
                                           LineImageCase{"image pointing down", 0, -1, 0, -1, -1}),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(TransformVertex, ARotationWhoseCentreIsNotEvaluatedIsUndefinedAndItsImagesSkip)
{
    GraphBuilder graph;
    auto* centre = graph.hold(new gpoint(s_point(1, 1)));
    auto* rotation = graph.hold(new grotation(s_point(0, 0), Pi / 2));
    auto* source = graph.hold(new gpoint(s_point(2, 1)));
    auto* image = graph.hold(new gpoint(s_point(9, 9)));
    centre->clear_status(gobject::EvaluatedStatus);
    construct_central_transform_p define(centre, rotation);
    GraphBuilder::run(define);
    EXPECT_FALSE(rotation->is_defined());
    EXPECT_FALSE(rotation->is_evaluated());
    construct_transformation_image map(rotation, source, image, 0);
    GraphBuilder::run(map);
    EXPECT_FALSE(image->is_defined());
    centre->set_status(gobject::EvaluatedStatus);
    GraphBuilder::run(define);
    GraphBuilder::run(map);
    expect_point(*image, 1, 2);
}

TEST(TransformVertex, AReflectionOfACircleIsUndefinedRatherThanLeftAsItWas)
{
    GraphBuilder graph;
    auto* mirror = graph.hold(new gline(s_line(1, 0, 0)));
    auto* circle = graph.hold(new gbasic_circle(s_circle(s_point(2, 0), 1)));
    auto* target = graph.hold(new gpoint(s_point(7, 7)));
    construct_reflection step(circle, mirror, target);
    GraphBuilder::run(step);
    EXPECT_FALSE(target->is_defined());
    EXPECT_FALSE(step.defined);
}

TEST(TransformVertex, AReflectionOfAPointIsItsMirrorImage)
{
    GraphBuilder graph;
    auto* mirror = graph.hold(new gline(s_line(1, 0, -1)));
    auto* source = graph.hold(new gpoint(s_point(3, 5)));
    auto* target = graph.hold(new gpoint());
    construct_reflection step(source, mirror, target);
    GraphBuilder::run(step);
    expect_point(*target, -1, 5);
}

struct DifferenceCase
{
    const char* what;
    // Whether the target is the difference's second end.
    bool second;
    double expected_x, expected_y;
};

class VectorDifference : public ::testing::TestWithParam<DifferenceCase>
{
};

TEST_P(VectorDifference, PlacesThePointAndMarksItDefinedAgain)
{
    const DifferenceCase& c = GetParam();
    GraphBuilder graph;
    auto* known = graph.hold(new gpoint(s_point(1, 2)));
    auto* target = graph.hold(new gpoint(s_point(9, 9)));
    if (c.second)
        graph.link(new gvector_difference(known, target, ZRReal(3), ZRReal(4)));
    else
        graph.link(new gvector_difference(target, known, ZRReal(3), ZRReal(4)));
    target->clear_lock(gobject::DrawnPositionLock);
    // An earlier pass left the target undefined.
    target->clear_flag(gobject::DefinedFlag);
    std::unique_ptr<construction> step = GraphBuilder::choice(*target);
    ASSERT_NE(dynamic_cast<construct_p_vector_difference*>(step.get()), nullptr);
    GraphBuilder::run(*step);
    expect_point(*target, c.expected_x, c.expected_y);
    EXPECT_TRUE(target->is_defined());
}

INSTANTIATE_TEST_SUITE_P(Cases, VectorDifference,
                         ::testing::Values(DifferenceCase{"second end", true, 4, 6},
                                           DifferenceCase{"first end", false, -2, -2}),
                         [](const auto& info) { return case_name(info.param.what); });

// An edge that hands its object a given geometry.
class definition_edge : public edge
{
public:
    definition_edge(gobject* object, const s_point& given) : edge(object, nullptr)
    {
        set_dof(2);
        value.set_point(given);
    }

    int32_t ce_type() const override { return 32; }
    const geometry_snapshot* defined_geometry() const override { return &value; }

private:
    geometry_snapshot value;
};

TEST(TransformVertex, ADefinitionGivesItsGeometryAndMarksTheTargetDefined)
{
    GraphBuilder graph;
    auto* target = graph.hold(new gpoint(s_point(9, 9)));
    target->clear_lock(gobject::DrawnPositionLock);
    graph.link(new definition_edge(target, s_point(2, 3)));
    target->clear_flag(gobject::DefinedFlag);
    std::unique_ptr<construction> step = GraphBuilder::choice(*target);
    ASSERT_NE(dynamic_cast<construct_ob_definition*>(step.get()), nullptr);
    GraphBuilder::run(*step);
    expect_point(*target, 2, 3);
    expect_point(*static_cast<gpoint*>(target), 2, 3);
    EXPECT_DOUBLE_EQ(target->previous().point().x.Value(), 9);
    EXPECT_TRUE(target->is_defined());
}

struct CurveEdgeCase
{
    const char* what;
    bool point;
    bool with_on_curve;
    std::type_index expected;
};

class CurveEdgeChoice : public ::testing::TestWithParam<CurveEdgeCase>
{
};

TEST_P(CurveEdgeChoice, AnimatesOnlyPoints)
{
    const CurveEdgeCase& c = GetParam();
    GraphBuilder graph;
    auto* centre = graph.hold(new gpoint(s_point(0, 0)));
    auto* on = graph.hold(new gpoint(s_point(1, 0)));
    auto* curve = graph.hold(new gcircle(centre, on));
    gcirc* vertex = c.point ? static_cast<gcirc*>(graph.hold(new gpoint(s_point(0, 2))))
                            : graph.hold(new gbasic_circle(s_circle(s_point(0, 2), 1)));
    vertex->clear_lock(gobject::DrawnPositionLock);
    vertex->set_status(gobject::GivenValueStatus);
    if (c.with_on_curve)
        graph.link(new gon_curve(vertex, curve, 124));
    graph.link(new ganimation(vertex, curve, ZRReal(0), ZRReal(0), ZRReal(1)));
    std::unique_ptr<construction> chosen = GraphBuilder::choice(*vertex);
    if (c.expected == std::type_index(typeid(void)))
    {
        EXPECT_EQ(chosen, nullptr);
        return;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::type_index(typeid(*chosen)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEdgeChoice,
    ::testing::Values(CurveEdgeCase{"animated point", true, false, typeid(construct_p_animation)},
                      CurveEdgeCase{"animated circle", false, false, typeid(void)},
                      CurveEdgeCase{"animated point on its curve", true, true, typeid(construct_p_animation)}),
    [](const auto& info) { return case_name(info.param.what); });

TEST(TransformVertex, APointOnACurveMovesToTheNearestPointAndKeepsItsParameter)
{
    GraphBuilder graph;
    auto* centre = graph.hold(new gpoint(s_point(0, 0)));
    auto* on = graph.hold(new gpoint(s_point(2, 0)));
    auto* curve = graph.hold(new gcircle(centre, on));
    auto* point = graph.hold(new gpoint(s_point(0, -5)));
    auto* edge_on = graph.link(new gon_curve(point, curve, 124));
    construct_p_on_curve step(point, edge_on);
    GraphBuilder::run(step);
    expect_point(*point, 0, -2);
    EXPECT_NEAR(point->current().values[3].Value(), 3 * Pi / 2, Tolerance);
}

TEST(TransformVertex, AnAnimatedPointStandsAtTheCurvesPointOfItsParameter)
{
    GraphBuilder graph;
    auto* line = graph.hold(new gline(s_line(0, 1, -1)));
    auto* point = graph.hold(new gpoint(s_point(0, 1)));
    auto* animation = graph.link(new ganimation(point, line, ZRReal(0), ZRReal(-10), ZRReal(10)));
    animation->set_parameter(ZRReal(4));
    construct_p_animation step(point, animation);
    GraphBuilder::run(step);
    expect_point(*point, 4, 1);
    animation->set_parameter(ZRReal(ZRReal::PlusInfinity));
    GraphBuilder::run(step);
    EXPECT_FALSE(point->is_defined());
}

// Records what the engine tells of each image made.
class image_record : public image_listener
{
public:
    void image_made(gobject* source, gobject* image, int32_t value) override
    {
        made.push_back({source, image, value});
    }

    struct entry
    {
        gobject* source;
        gobject* image;
        int32_t value;
    };
    std::vector<entry> made;
};

// A rotation by a quarter turn about a hard-fixed centre.
struct RotationFigure
{
    RotationFigure()
    {
        centre = hard_fixed(new gpoint(s_point(1, 1)));
        engine.add_object(centre);
        rotation = new grotation(centre->get_point(), Pi / 2);
        engine.add_object(rotation);
        engine.add_object(new gtransform_definition(rotation, centre));
    }

    gpoint* add_point(const wchar_t* name, double x, double y)
    {
        auto* point = new gpoint(s_point(x, y));
        point->set_name(ZRName::FromText(name));
        engine.add_object(point);
        return point;
    }

    constraint_engine engine;
    gpoint* centre;
    grotation* rotation;
};

TEST(TransformImages, TheImageOfAPointFollowsItsSourceAndIsFoundAgain)
{
    RotationFigure figure;
    gpoint* source = hard_fixed(figure.add_point(L"A", 3, 1));
    image_record record;
    gobject* image = figure.engine.make_image(figure.rotation, source, &record, true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name_text(), L"A'");
    ASSERT_EQ(record.made.size(), 1u);
    EXPECT_EQ(record.made[0].source, source);
    EXPECT_EQ(record.made[0].image, image);
    EXPECT_EQ(record.made[0].value, 1);
    EXPECT_EQ(figure.engine.find_image(figure.rotation, source), image);
    EXPECT_EQ(figure.engine.make_image(figure.rotation, source, &record, true), image);
    EXPECT_EQ(record.made.size(), 1u);
    EXPECT_EQ(figure.engine.find_image(figure.rotation, figure.centre), figure.centre);
    ASSERT_EQ(figure.engine.update(), 0);
    expect_point(*image, 1, 3);
    source->MoveTo(s_point(1, 0));
    figure.engine.set_dirty();
    ASSERT_EQ(figure.engine.update(), 0);
    expect_point(*image, 2, 1);
}

TEST(TransformImages, AFreeSourceFollowsAFixedImageThroughTheInverse)
{
    RotationFigure figure;
    gpoint* source = figure.add_point(L"A", 3, 1);
    gobject* image = figure.engine.make_image(figure.rotation, source, nullptr, true);
    ASSERT_NE(image, nullptr);
    static_cast<gpoint*>(image)->MoveTo(s_point(1, 4));
    hard_fixed(static_cast<gpoint*>(image));
    ASSERT_EQ(figure.engine.update(), 0);
    expect_point(*source, 4, 1);
}

TEST(TransformImages, TheCentreMovesItsRotationAndTheImages)
{
    RotationFigure figure;
    gpoint* source = hard_fixed(figure.add_point(L"A", 3, 1));
    gobject* image = figure.engine.make_image(figure.rotation, source, nullptr, true);
    figure.centre->MoveTo(s_point(3, 0));
    figure.engine.set_dirty();
    ASSERT_EQ(figure.engine.update(), 0);
    expect_point(*image, 2, 0);
}

TEST(TransformImages, TheImageOfAVectorIsNamedWithAPrime)
{
    RotationFigure figure;
    gpoint* a = hard_fixed(figure.add_point(L"A", 2, 1));
    gpoint* b = hard_fixed(figure.add_point(L"B", 3, 1));
    auto* v = new gvector(a, b);
    v->set_name(ZRName::FromText(L"v"));
    figure.engine.add_object(v);
    gobject* image = v->make_image(figure.engine, figure.rotation, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->kind_code(), 14);
    EXPECT_EQ(image->name_text(), L"v'");
    auto* image_vector = static_cast<gvector*>(image);
    EXPECT_EQ(image_vector->first_end_point()->name_text(), L"A'");
    EXPECT_EQ(image_vector->second_end_point()->name_text(), L"B'");
    ASSERT_EQ(figure.engine.update(), 0);
    EXPECT_NEAR(image->get_vector().x.Value(), 0, Tolerance);
    EXPECT_NEAR(image->get_vector().y.Value(), 1, Tolerance);
}

TEST(TransformImages, TheImagesOfTheSelectionAreMadeOnce)
{
    RotationFigure figure;
    gpoint* a = hard_fixed(figure.add_point(L"A", 2, 1));
    gpoint* b = hard_fixed(figure.add_point(L"B", 3, 1));
    a->set_status(gobject::SelectedStatus);
    b->set_status(gobject::SelectedStatus);
    image_record record;
    figure.engine.make_images_of_selection(figure.rotation, &record);
    EXPECT_EQ(record.made.size(), 2u);
    figure.engine.make_images_of_selection(figure.rotation, &record);
    EXPECT_EQ(record.made.size(), 2u);
}

TEST(TransformImages, AnImagePairCarriesWeightTwoAndMarksItsPartnerDone)
{
    RotationFigure figure;
    gpoint* source = hard_fixed(figure.add_point(L"A", 3, 1));
    gobject* image = figure.engine.make_image(figure.rotation, source, nullptr, true);
    edge* image_edge = image->find_edge_of_kind_to(graph_kind::gimage, figure.rotation);
    edge* source_edge = source->find_edge_of_kind_to(graph_kind::gimage, figure.rotation);
    ASSERT_NE(image_edge, nullptr);
    ASSERT_NE(source_edge, nullptr);
    EXPECT_EQ(image_edge->dof(), 2);
    EXPECT_EQ(static_cast<gimage*>(image_edge)->partner(), source_edge);
    figure.engine.reset(true);
    figure.engine.mark_done(image_edge, false);
    EXPECT_TRUE(source_edge->is_done());
}
}

namespace
{
TEST(TransformImages, ATranslationFollowsItsVectorThroughOneDefinitionEdge)
{
    constraint_engine engine;
    gpoint* a = hard_fixed(new gpoint(s_point(0, 0)));
    gpoint* b = hard_fixed(new gpoint(s_point(2, 1)));
    gpoint* source = hard_fixed(new gpoint(s_point(5, 5)));
    for (gpoint* point : {a, b, source})
        engine.add_object(point);
    auto* v = new gvector(a, b);
    engine.add_object(v);
    auto* translation = new gtranslation(s_vector(0, 0));
    engine.add_object(translation);
    auto* definition = new gtransform_definition(translation, v);
    EXPECT_EQ(definition->dof(), 2);
    engine.add_object(definition);
    gobject* image = engine.make_image(translation, source, nullptr, true);
    ASSERT_EQ(engine.update(), 0);
    expect_point(*image, 7, 6);
    b->MoveTo(s_point(-1, 0));
    v->update_from_end_points();
    engine.set_dirty();
    ASSERT_EQ(engine.update(), 0);
    expect_point(*image, 4, 5);
}

TEST(TransformImages, AReflectionInALineMapsALineKeepingTheImagesSense)
{
    constraint_engine engine;
    auto* axis = new gline(s_line(1, 0, 0));
    axis->set_lock(gobject::HardFixLock);
    auto* source = new gline(s_line(1, 0, -2));
    source->set_lock(gobject::HardFixLock);
    engine.add_object(axis);
    engine.add_object(source);
    auto* reflection = new greflection(s_line(1, 0, 0));
    engine.add_object(reflection);
    engine.add_object(new gtransform_definition(reflection, axis));
    gobject* image = source->make_image(engine, reflection, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(engine.update(), 0);
    // x = 2 mirrors onto x = -2; the image was made with the mapped normal
    // (-1, 0) and keeps it.
    EXPECT_NEAR(s_line_evaluate(s_point(-2, 7), image->get_line()).Value(), 0, Tolerance);
    EXPECT_NEAR(image->get_line().normal.x.Value(), -1, Tolerance);
    EXPECT_EQ(engine.find_image(reflection, image), source);
}
}

namespace
{
TEST(TransformImages, CircleImagesFollowTheirSources)
{
    RotationFigure figure;
    gpoint* centre = hard_fixed(figure.add_point(L"C", 3, 1));
    gpoint* on = hard_fixed(figure.add_point(L"D", 4, 1));
    auto* through = new gcircle(centre, on);
    figure.engine.add_object(through);
    auto* given = new gbasic_circle(s_circle(s_point(1, 3), 2));
    given->set_lock(gobject::HardFixLock);
    figure.engine.add_object(given);
    gobject* through_image = through->make_image(figure.engine, figure.rotation, nullptr);
    gobject* given_image = given->make_image(figure.engine, figure.rotation, nullptr);
    ASSERT_NE(through_image, nullptr);
    ASSERT_NE(given_image, nullptr);
    EXPECT_EQ(through_image->kind_code(), 5);
    EXPECT_EQ(given_image->kind_code(), 4);
    EXPECT_EQ(figure.engine.find_image(figure.rotation, given), given_image);
    ASSERT_EQ(figure.engine.update(), 0);
    expect_point(*through_image, 1, 3);
    EXPECT_NEAR(through_image->get_circle().radius.Value(), 1, Tolerance);
    expect_point(*given_image, -1, 1);
    EXPECT_NEAR(given_image->get_circle().radius.Value(), 2, Tolerance);
}
}

namespace
{
TEST(TransformImages, NothingHasAnImageUnderAnObjectThatIsNoTransformation)
{
    constraint_engine engine;
    gpoint* a = hard_fixed(new gpoint(s_point(0, 0)));
    gpoint* b = hard_fixed(new gpoint(s_point(1, 0)));
    auto* not_a_map = new gline(s_line(0, 1, 0));
    auto* circle = new gcircle(a, b);
    auto* segment = new gsegment(a, b);
    for (gobject* object : std::initializer_list<gobject*>{a, b, not_a_map, circle, segment})
        engine.add_object(object);
    const int32_t count = engine.objects().Count();
    for (gobject* object : std::initializer_list<gobject*>{a, not_a_map, circle, segment})
        EXPECT_EQ(object->make_image(engine, not_a_map, nullptr), nullptr);
    EXPECT_EQ(engine.objects().Count(), count);
}
}
