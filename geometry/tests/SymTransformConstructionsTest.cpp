#include "geometry/symconstructions/SymTransformConstructions.h"

#include "algebra/names/NameSpaces.h"
#include "geometry/engine/SymConstructionFactory.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/engine/SymGCurve.h"
#include "geometry/engine/SymGDilatation.h"
#include "geometry/engine/SymGFunction.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/engine/SymGParametricCurve.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGReflection.h"
#include "geometry/engine/SymGRotation.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/engine/SymGVector.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/vertex.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symconstructions/SymPointConstructions.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/SymVectorDifference.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace
{
// One small exact figure: its objects share one formula library and are
// held by the graph, which lets them go before the library.
struct ExactFigure
{
    NameSpaceArray names{4};
    ConstructionFormulas formulas{&names};
    SymGeometryFormulas library{&formulas};
    GraphBuilder graph;

    SymGPoint* point(double x, double y) { return graph.hold(new SymGPoint(&library, Point(x, y))); }
    SymGLine* line(double a, double b, double c)
    {
        return graph.hold(new SymGLine(&library, SymLine(SymVector(Number(a), Number(b)), Number(c))));
    }
    SymGCircle* circle(double x, double y, double radius)
    {
        return graph.hold(new SymGCircle(&library, point(x, y), point(x + radius, y)));
    }
    SymGTranslation* translation(double x, double y)
    {
        return graph.hold(new SymGTranslation(&library, SymVector(Number(x), Number(y))));
    }
};

void ExpectLine(const SymLine& line, double a, double b, double c)
{
    EXPECT_NEAR(ValueOf(line.CoefficientX()), a, 1e-12);
    EXPECT_NEAR(ValueOf(line.CoefficientY()), b, 1e-12);
    EXPECT_NEAR(ValueOf(line.Constant()), c, 1e-12);
}

void ExpectMapsTo(const SymTransform& map, double x, double y, double to_x, double to_y)
{
    const s_point image = map.ToNumeric().apply_to_point(s_point(x, y));
    EXPECT_NEAR(image.x.Value(), to_x, 1e-12);
    EXPECT_NEAR(image.y.Value(), to_y, 1e-12);
}

SymLine ExactLine(gobject* line)
{
    return SymBasicGeomObj::FromGobject(line)->GetLine();
}

SymPoint ExactPoint(gobject* point)
{
    return SymBasicGeomObj::FromGobject(point)->GetPoint();
}

// ---------------------------------------------------------------------------
// The reflection taking P to Q.

struct MirrorCase
{
    const char* what;
    double px, py, qx, qy;
    double a, b, c; // the expected axis
};

class ReflectionFromPointsTest : public ::testing::TestWithParam<MirrorCase>
{
};

// The axis runs through (P + Q) / 2 with normal Q - P, and the map takes P
// to Q.
TEST_P(ReflectionFromPointsTest, AxisIsThePerpendicularBisector)
{
    const MirrorCase& c = GetParam();
    ExactFigure f;
    SymGPoint* p = f.point(c.px, c.py);
    SymGPoint* q = f.point(c.qx, c.qy);
    auto* reflection = f.graph.hold(new SymGReflection(&f.library, SymLine(SymVector(Number(0), Number(1)), Number(7))));
    SymConstructReflectionPP step(&f.library, p, q, reflection);
    step.evaluate();
    ExpectLine(reflection->Axis(), c.a, c.b, c.c);
    EXPECT_FALSE(reflection->has_flag(gobject::SymbolicPassFlag));
    if (c.a != 0 || c.b != 0)
        ExpectMapsTo(reflection->ExactMap(), c.px, c.py, c.qx, c.qy);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReflectionFromPointsTest,
                         ::testing::Values(MirrorCase{"apart_on_the_x_axis", 1, 0, 3, 0, 2, 0, -4},
                                           MirrorCase{"diagonal", 0, 0, 2, 2, 2, 2, -4},
                                           MirrorCase{"reversed", 3, 0, 1, 0, -2, 0, 4},
                                           // P = Q: the zero normal, and no failure.
                                           MirrorCase{"same_point", 1, 1, 1, 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SymTransformConstructionsTest, ReflectionInALineTakesItsExactLine)
{
    ExactFigure f;
    SymGLine* axis = f.line(1, 0, -2);
    auto* reflection = f.graph.hold(new SymGReflection(&f.library, SymLine(SymVector(Number(0), Number(1)), Number(0))));
    SymConstructReflectionL step(&f.library, axis, reflection);
    step.evaluate();
    EXPECT_TRUE(SameExpression(reflection->Axis().Constant(), axis->GetLine().Constant()));
    ExpectMapsTo(reflection->ExactMap(), 0, 5, 4, 5);
}

// ---------------------------------------------------------------------------
// Centres and translation vectors.

TEST(SymTransformConstructionsTest, CentreOfARotationAndOfADilatation)
{
    ExactFigure f;
    SymGPoint* centre = f.point(1, 2);
    const SymScalar quarter = SymScalarDivide(SymScalar::Pi(), SymScalar(2));
    auto* rotation = f.graph.hold(new SymGRotation(&f.library, SymPoint(), quarter));
    auto* dilatation = f.graph.hold(new SymGDilatation(&f.library, SymPoint(), SymScalar(2)));
    SymConstructCentralTransformP turn(&f.library, centre, rotation);
    SymConstructCentralTransformP scale(&f.library, centre, dilatation);
    turn.evaluate();
    scale.evaluate();
    ExpectPoint(rotation->Centre(), 1, 2);
    ExpectMapsTo(rotation->ExactMap(), 2, 2, 1, 3);
    ExpectMapsTo(dilatation->ExactMap(), 2, 2, 3, 2);
    // The numeric transform follows the exact one.
    const s_point turned = rotation->current_transform().apply_to_point(s_point(2, 2));
    EXPECT_NEAR(turned.x.Value(), 1, 1e-12);
    EXPECT_NEAR(turned.y.Value(), 3, 1e-12);
}

struct VectorObjectCase
{
    const char* what;
    bool as_vector; // else a segment
};

class TranslationByObjectTest : public ::testing::TestWithParam<VectorObjectCase>
{
};

// A translation by the segment or vector from A to B has the vector B - A.
TEST_P(TranslationByObjectTest, VectorIsHeadMinusTail)
{
    ExactFigure f;
    SymGPoint* a = f.point(1, 2);
    SymGPoint* b = f.point(4, 6);
    gobject* by = GetParam().as_vector ? static_cast<gobject*>(f.graph.hold(new SymGVector(&f.library, a, b)))
                                       : f.graph.hold(new SymGSegment(&f.library, a, b));
    SymGTranslation* translation = f.translation(0, 0);
    SymConstructTranslationV step(&f.library, by, translation);
    step.evaluate();
    ExpectPoint(translation->Vector(), 3, 4);
    ExpectMapsTo(translation->ExactMap(), 0, 0, 3, 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, TranslationByObjectTest,
                         ::testing::Values(VectorObjectCase{"segment", false}, VectorObjectCase{"vector", true}),
                         [](const auto& info) { return std::string(info.param.what); });

struct DifferenceCase
{
    const char* what;
    bool target_is_second; // else the first end, which lies at minus the vector
    double x, y;
};

class VectorDifferenceTest : public ::testing::TestWithParam<DifferenceCase>
{
};

TEST_P(VectorDifferenceTest, PointIsTheGivenPointMovedByTheVector)
{
    const DifferenceCase& c = GetParam();
    ExactFigure f;
    SymGPoint* given = f.point(1, 2);
    SymGPoint* moved = f.point(0, 0);
    gobject* first = c.target_is_second ? given : moved;
    gobject* second = c.target_is_second ? moved : given;
    auto* difference = f.graph.link(new SymVectorDifference(first, second, SymVector(Number(3), Number(4))));
    SymConstructPVectorDifference step(&f.library, moved, difference);
    step.evaluate();
    ExpectPoint(moved->GetPoint(), c.x, c.y);
    EXPECT_TRUE(moved->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(Cases, VectorDifferenceTest,
                         ::testing::Values(DifferenceCase{"second_end", true, 4, 6},
                                           DifferenceCase{"first_end_reversed", false, -2, -2}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------
// Mirror images in a line.

struct MirrorImageCase
{
    const char* what;
    s_line drawn; // the image line as drawn before the evaluation
    double a, b, c;
};

class MirrorImageOfALineTest : public ::testing::TestWithParam<MirrorImageCase>
{
};

// The line y = 2 in the axis x = 3 is itself; drawn the other way round it
// takes all three coefficients negated.
TEST_P(MirrorImageOfALineTest, KeepsTheDrawnSense)
{
    const MirrorImageCase& c = GetParam();
    ExactFigure f;
    SymGLine* source = f.line(0, 1, -2);
    SymGLine* image = f.line(c.drawn.normal.x.Value(), c.drawn.normal.y.Value(), c.drawn.constant.Value());
    SymConstructReflection step(&f.library, source, f.line(1, 0, -3), image);
    step.reset();
    step.evaluate();
    ExpectLine(image->GetLine(), c.a, c.b, c.c);
    EXPECT_FALSE(image->has_flag(gobject::SymbolicPassFlag));
}

INSTANTIATE_TEST_SUITE_P(Cases, MirrorImageOfALineTest,
                         ::testing::Values(MirrorImageCase{"same_sense", s_line(0, 1, -2), 0, 1, -2},
                                           MirrorImageCase{"opposite_sense", s_line(0, -1, 2), 0, -1, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SymTransformConstructionsTest, MirrorImageOfAPoint)
{
    ExactFigure f;
    SymGPoint* image = f.point(0, 0);
    SymConstructReflection step(&f.library, f.point(1, 2), f.line(1, 0, -3), image);
    step.evaluate();
    ExpectPoint(image->GetPoint(), 5, 2);
}

// ---------------------------------------------------------------------------
// Images under a transformation vertex.

struct ImageCase
{
    const char* what;
    int32_t inverse; // the target is the source of the pair
    double x, y;     // where (2, 3) goes under the translation by (1, 0)
};

class PointImageTest : public ::testing::TestWithParam<ImageCase>
{
};

TEST_P(PointImageTest, MappedOrMappedBack)
{
    const ImageCase& c = GetParam();
    ExactFigure f;
    SymGPoint* target = f.point(0, 0);
    SymConstructTransformationImage step(&f.library, f.translation(1, 0), f.point(2, 3), target, c.inverse);
    step.evaluate();
    ExpectPoint(target->GetPoint(), c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointImageTest,
                         ::testing::Values(ImageCase{"image", 0, 3, 3}, ImageCase{"source", 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SymTransformConstructionsTest, CircleImageUnderADilatationScalesTheRadius)
{
    ExactFigure f;
    SymGCircle* known = f.circle(1, 0, 1);
    SymGCircle* image = f.circle(5, 5, 1);
    auto* dilatation = f.graph.hold(new SymGDilatation(&f.library, SymPoint(), SymScalar(2)));
    SymConstructTransformationImage step(&f.library, dilatation, known, image, 0);
    step.evaluate();
    ExpectPoint(image->GetPoint(), 2, 0);
    EXPECT_NEAR(ValueOf(image->GetRadius()), 2, 1e-12);
}

class LineImageTest : public ::testing::TestWithParam<MirrorImageCase>
{
};

// y = 1 moved up by 2 is y = 3, negated when drawn the other way round.
TEST_P(LineImageTest, KeepsTheDrawnSense)
{
    const MirrorImageCase& c = GetParam();
    ExactFigure f;
    SymGLine* image = f.line(c.drawn.normal.x.Value(), c.drawn.normal.y.Value(), c.drawn.constant.Value());
    SymConstructTransformationImage step(&f.library, f.translation(0, 2), f.line(0, 1, -1), image, 0);
    step.reset();
    step.evaluate();
    ExpectLine(image->GetLine(), c.a, c.b, c.c);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineImageTest,
                         ::testing::Values(MirrorImageCase{"same_sense", s_line(0, 1, -3), 0, 1, -3},
                                           MirrorImageCase{"opposite_sense", s_line(0, -1, 3), 0, -1, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

// A curve that holds its parametric equations and takes images of others.
class EquationCurve : public vertex, public SymGCurve
{
public:
    EquationCurve(const SymScalar& x, const SymScalar& y, double lower, double upper)
        : x(x), y(y), lower(lower), upper(upper)
    {
    }

    int32_t kind_code() const override { return 25; }
    int32_t ce_type() const override { return 0; }
    bool try_construct(std::unique_ptr<construction>&, bool) override { return false; }

    SymPoint PointAt(const SymScalar&) const override { return SymPoint(x, y); }
    int CurveKind() const override { return 25; }
    bool GetParametricEquations(SymScalar& outX, SymScalar& outY, bool) const override
    {
        outX = x;
        outY = y;
        return true;
    }
    bool TakeImageEquations(const SymScalar& imageX, const SymScalar& imageY, const SymGCurve& source) override
    {
        const auto& known = dynamic_cast<const EquationCurve&>(source);
        x = imageX;
        y = imageY;
        lower = known.lower;
        upper = known.upper;
        return true;
    }

    SymScalar x;
    SymScalar y;
    double lower;
    double upper;
};

class CurveImageTest : public ::testing::TestWithParam<ImageCase>
{
};

// The image of x = 2 cos t, y = 2 sin t under the translation by (1, 0)
// has x(t) + 1 (x(t) - 1 for the source) over the same range.
TEST_P(CurveImageTest, EquationsMappedPointByPoint)
{
    const ImageCase& c = GetParam();
    ExactFigure f;
    const SymScalar t = Variable(L"t", 0);
    auto* known = f.graph.hold(new EquationCurve(SymScalar(2) * cos(t), SymScalar(2) * sin(t), 0, 6));
    auto* image = f.graph.hold(new EquationCurve(SymScalar(0), SymScalar(0), -1, 1));
    SymConstructTransformationImage step(&f.library, f.translation(1, 0), known, image, c.inverse);
    step.evaluate();
    const double shift = c.x - 2;
    for (double at : {0.0, 0.7, 2.5})
    {
        EXPECT_NEAR(image->x.EvaluateAt(t, ZRReal(at)).Value(), 2 * std::cos(at) + shift, 1e-12) << at;
        EXPECT_NEAR(image->y.EvaluateAt(t, ZRReal(at)).Value(), 2 * std::sin(at), 1e-12) << at;
    }
    EXPECT_EQ(image->lower, 0);
    EXPECT_EQ(image->upper, 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveImageTest,
                         ::testing::Values(ImageCase{"image", 0, 3, 3}, ImageCase{"source", 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

// Only a curve takes the image of a curve.
TEST(SymTransformConstructionsTest, CurveImageIntoAPointStoresNothing)
{
    ExactFigure f;
    const SymScalar t = Variable(L"t", 0);
    auto* known = f.graph.hold(new EquationCurve(t, t, 0, 1));
    SymGPoint* point = f.point(7, 8);
    SymConstructTransformationImage step(&f.library, f.translation(1, 0), known, point, 0);
    step.evaluate();
    ExpectPoint(point->GetPoint(), 7, 8);
}

namespace
{
class ExpressionCurveImageTest : public ::testing::TestWithParam<ImageCase>
{
};

// Evaluates the image step as the plan does: only once its inputs are
// defined.
void EvaluateImageStep(SymConstructTransformationImage& step, gobject* known)
{
    known->set_flag(gobject::DefinedFlag);
    ASSERT_TRUE(step.ready());
    step.evaluate();
}
} // namespace

// x = 2 cos t, y = 2 sin t translated by (1, 0): the image curve has
// x(t) + 1 (x(t) - 1 for the pre-image) in the same parameter over the same
// range, and is defined, so that its numeric points are drawn.
TEST_P(ExpressionCurveImageTest, TranslatedParametricCurveIsDefined)
{
    const ImageCase& c = GetParam();
    ExactFigure f;
    const SymScalar t = Variable(L"t", 0);
    auto* known = f.graph.hold(new SymGParametricCurve(&f.library, SymScalar(2) * cos(t),
                                                       SymScalar(2) * sin(t), t, ZRReal(0), ZRReal(6)));
    auto* image = f.graph.hold(new SymGParametricCurve(&f.library, Variable(L"s", 0), ZRReal(-1), ZRReal(1)));
    SymConstructTransformationImage step(&f.library, f.translation(1, 0), known, image, c.inverse);
    EvaluateImageStep(step, known);
    EXPECT_TRUE(image->has_flag(gobject::DefinedFlag));
    EXPECT_TRUE(SameExpression(image->ParameterVariable(), t));
    const double shift = c.x - 2;
    for (double at : {0.0, 0.7, 2.5})
    {
        EXPECT_NEAR(image->XExpression().EvaluateAt(t, ZRReal(at)).Value(), 2 * std::cos(at) + shift, 1e-12);
        EXPECT_NEAR(image->YExpression().EvaluateAt(t, ZRReal(at)).Value(), 2 * std::sin(at), 1e-12);
    }
    EXPECT_EQ(image->LowerEnd(), ZRReal(0));
    EXPECT_EQ(image->UpperEnd(), ZRReal(6));
}

// y = x^2 dilated by 2 about (1, 0) is the graph y = (x + 1)^2 / 2; its
// pre-image is y = (2x - 1)^2 / 2.
TEST_P(ExpressionCurveImageTest, DilatedFunctionGraphStaysAGraph)
{
    const ImageCase& c = GetParam();
    ExactFigure f;
    const SymScalar x = Variable(L"x", 0);
    auto* known = f.graph.hold(new SymGFunction(&f.library, x * x, x, ZRReal(-2), ZRReal(2)));
    // The image graph is made in the source's variable, as its image maker does.
    auto* image = f.graph.hold(new SymGFunction(&f.library, SymScalar(0), x));
    auto* dilatation = f.graph.hold(new SymGDilatation(&f.library, Point(1, 0), SymScalar(2)));
    SymConstructTransformationImage step(&f.library, dilatation, known, image, c.inverse);
    EvaluateImageStep(step, known);
    EXPECT_TRUE(image->has_flag(gobject::DefinedFlag));
    for (double at : {-1.0, 0.5, 3.0})
    {
        const double expected = c.inverse != 0 ? (2 * at - 1) * (2 * at - 1) / 2 : (at + 1) * (at + 1) / 2;
        EXPECT_NEAR(image->YExpression().EvaluateAt(x, ZRReal(at)).Value(), expected, 1e-9) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionCurveImageTest,
                         ::testing::Values(ImageCase{"image", 0, 3, 3}, ImageCase{"source", 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

// A graph mirrored in a line is no graph: a function-graph target cannot
// hold it and is left undetermined rather than drawn with stale values.
TEST(SymTransformConstructionsTest, MirroredGraphIntoAGraphStaysUndetermined)
{
    ExactFigure f;
    const SymScalar x = Variable(L"x", 0);
    auto* known = f.graph.hold(new SymGFunction(&f.library, x * x, x, ZRReal(-2), ZRReal(2)));
    auto* image = f.graph.hold(new SymGFunction(&f.library, SymScalar(0), Variable(L"u", 0)));
    auto* mirror =
        f.graph.hold(new SymGReflection(&f.library, SymLine(SymVector(Number(1), Number(-1)), Number(0))));
    SymConstructTransformationImage step(&f.library, mirror, known, image, 0);
    EvaluateImageStep(step, known);
    EXPECT_FALSE(image->has_flag(gobject::DefinedFlag));
    EXPECT_FALSE(step.defined);
}

// ---------------------------------------------------------------------------
// The transformation vertices choose the exact constructions.

enum class Definition
{
    AxisLine,
    PointPair,
    RotationCentre,
    DilatationCentre,
    TranslationVector
};

struct TransformChoiceCase
{
    const char* what;
    Definition by;
    int32_t weight;
    const std::type_info& expected;
};

class TransformChoiceTest : public ::testing::TestWithParam<TransformChoiceCase>
{
};

TEST_P(TransformChoiceTest, BuildsTheExactTwin)
{
    const TransformChoiceCase& c = GetParam();
    ExactFigure f;
    gobject* transformation = nullptr;
    switch (c.by)
    {
    case Definition::AxisLine:
    case Definition::PointPair:
        transformation = f.graph.hold(new SymGReflection(&f.library, SymLine(SymVector(Number(1), Number(0)), Number(0))));
        break;
    case Definition::RotationCentre:
        transformation = f.graph.hold(new SymGRotation(&f.library, SymPoint(), SymScalar(1)));
        break;
    case Definition::DilatationCentre:
        transformation = f.graph.hold(new SymGDilatation(&f.library, SymPoint(), SymScalar(2)));
        break;
    case Definition::TranslationVector:
        transformation = f.translation(1, 0);
        break;
    }
    if (c.by == Definition::PointPair)
    {
        auto* source = f.graph.link(new gimage(transformation, f.point(0, 0), true, 2));
        auto* image = f.graph.link(new gimage(transformation, f.point(2, 0), false, 2));
        gimage::pair(*source, *image);
    }
    else
    {
        gobject* defining = c.by == Definition::AxisLine ? static_cast<gobject*>(f.line(1, 0, -1))
                            : c.by == Definition::TranslationVector
                                ? static_cast<gobject*>(f.graph.hold(new SymGVector(&f.library, f.point(0, 0), f.point(1, 1))))
                                : f.point(1, 1);
        f.graph.link(new gtransform_definition(transformation, defining));
    }
    transformation->reset();
    transformation->set_pending_weight(c.weight);
    std::unique_ptr<construction> out;
    ASSERT_TRUE(transformation->try_construct(out, true));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(typeid(*out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformChoiceTest,
    ::testing::Values(TransformChoiceCase{"reflection_in_a_line", Definition::AxisLine, 2, typeid(SymConstructReflectionL)},
                      TransformChoiceCase{"reflection_from_two_points", Definition::PointPair, 4,
                                          typeid(SymConstructReflectionPP)},
                      TransformChoiceCase{"rotation_about_a_point", Definition::RotationCentre, 2,
                                          typeid(SymConstructCentralTransformP)},
                      TransformChoiceCase{"dilatation_about_a_point", Definition::DilatationCentre, 2,
                                          typeid(SymConstructCentralTransformP)},
                      TransformChoiceCase{"translation_by_a_vector", Definition::TranslationVector, 2,
                                          typeid(SymConstructTranslationV)}),
    [](const auto& info) { return std::string(info.param.what); });

class ImageFactoryTest : public ::testing::TestWithParam<ImageCase>
{
};

// The image edge of the object built gives the known object at the far
// end of its partner and the inverse flag of its side.
TEST_P(ImageFactoryTest, ReadsThePairOfImageEdges)
{
    const ImageCase& c = GetParam();
    ExactFigure f;
    SymGTranslation* translation = f.translation(1, 0);
    SymGPoint* source = f.point(2, 3);
    SymGPoint* image = f.point(0, 0);
    auto* source_edge = f.graph.link(new gimage(translation, source, true, 2));
    auto* image_edge = f.graph.link(new gimage(translation, image, false, 2));
    gimage::pair(*source_edge, *image_edge);
    gobject* target = c.inverse ? source : image;
    ConstructionChoice choice{ChosenConstruction::SymConstructTransformationImage,
                              {c.inverse ? static_cast<edge*>(source_edge) : image_edge}};
    std::unique_ptr<construction> out;
    ASSERT_TRUE(TryConstructChoice(choice, &f.library, target, out, true));
    auto* built = dynamic_cast<SymConstructTransformationImage*>(out.get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->source(), c.inverse ? static_cast<gobject*>(image) : source);
    EXPECT_EQ(built->inverse_flag(), c.inverse);
    EXPECT_EQ(built->target(), target);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageFactoryTest,
                         ::testing::Values(ImageCase{"image", 0, 3, 3}, ImageCase{"source", 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.what); });
} // namespace
