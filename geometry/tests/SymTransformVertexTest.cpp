#include "geometry/constructions/construct_transform_definition.h"
#include "geometry/constructions/null_construction.h"
#include "geometry/engine/SymGDilatation.h"
#include "geometry/engine/SymGReflection.h"
#include "geometry/engine/SymGRotation.h"
#include "geometry/engine/SymGTranslation.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gvector.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "geometry/tests/GraphBuilder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
const SymScalar QuarterTurn = SymScalarDivide(SymScalar::Pi(), SymScalar(2));

bool SameMap(const SymTransform& a, const SymTransform& b)
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            if (!SameExpression(a.M(row, column), b.M(row, column)))
                return false;
    return true;
}

void ExpectMapsTo(const transform& map, double x, double y, double to_x, double to_y)
{
    const s_point image = map.apply_to_point(s_point(x, y));
    EXPECT_NEAR(image.x.Value(), to_x, 1e-12);
    EXPECT_NEAR(image.y.Value(), to_y, 1e-12);
}

struct DilatationValueCase
{
    double numeric_factor;
    double expected;
};

class DilatationValueTest : public ::testing::TestWithParam<DilatationValueCase>
{
};

// A factor of (nearly) zero answers the exact factor's number instead.
TEST_P(DilatationValueTest, NumericValue)
{
    RefCountPtr hold(new SymGDilatation(nullptr, Point(0, 0), SymScalar(2)));
    auto* dilatation = static_cast<SymGDilatation*>(as_gobject(hold));
    dilatation->set_parameter(ZRReal(GetParam().numeric_factor));
    EXPECT_EQ(dilatation->NumericValue(), ZRReal(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DilatationValueTest,
                         ::testing::Values(DilatationValueCase{1e-9, 2}, DilatationValueCase{0.5, 0.5},
                                           DilatationValueCase{-3, -3}));

// About the exact origin the rotation takes the origin form; about any
// other exact centre, even one that is only numerically at the origin, the
// form about a point.
TEST(SymTransformVertexTest, RotationFormByTheExactCentre)
{
    const SymScalar a = Variable(L"a", 1);
    const SymPoint numerically_origin(a - a, SymScalar(0));
    ASSERT_FALSE(numerically_origin.X().IsZero());
    RefCountPtr hold_origin(new SymGRotation(nullptr, SymPoint(), QuarterTurn));
    RefCountPtr hold_above(new SymGRotation(nullptr, Point(0, 1), QuarterTurn));
    RefCountPtr hold_near(new SymGRotation(nullptr, numerically_origin, QuarterTurn));
    auto* origin = static_cast<SymGRotation*>(as_gobject(hold_origin));
    auto* above = static_cast<SymGRotation*>(as_gobject(hold_above));
    auto* near = static_cast<SymGRotation*>(as_gobject(hold_near));
    EXPECT_TRUE(SameMap(origin->ExactMap(), MakeRotationByAngle(QuarterTurn)));
    EXPECT_TRUE(SameMap(above->ExactMap(), MakeRotationAbout(Point(0, 1), QuarterTurn)));
    EXPECT_TRUE(SameMap(near->ExactMap(), MakeRotationAbout(numerically_origin, QuarterTurn)));
    EXPECT_FALSE(SameMap(near->ExactMap(), MakeRotationByAngle(QuarterTurn)));
    // The numeric transform follows: (1, 1) turns about (0, 1) onto (0, 2).
    ExpectMapsTo(above->current_transform(), 1, 1, 0, 2);
    ExpectMapsTo(above->ExactMap().ToNumeric(), 1, 1, 0, 2);
    EXPECT_FALSE(above->is_dilation() || above->is_reflection() || above->is_translation());
}

// A new exact parameter reaches the map only through an update.
TEST(SymTransformVertexTest, NewParameterWaitsForTheUpdate)
{
    RefCountPtr hold(new SymGDilatation(nullptr, Point(1, 0), SymScalar(2)));
    auto* dilatation = static_cast<SymGDilatation*>(as_gobject(hold));
    ExpectMapsTo(dilatation->ExactMap().ToNumeric(), 2, 0, 3, 0);
    dilatation->SetValue(SymScalar(3));
    ExpectMapsTo(dilatation->ExactMap().ToNumeric(), 2, 0, 3, 0);
    EXPECT_EQ(dilatation->parameter(), ZRReal(2));
    dilatation->update_exact_transform();
    ExpectMapsTo(dilatation->ExactMap().ToNumeric(), 2, 0, 4, 0);
    ExpectMapsTo(dilatation->current_transform(), 2, 0, 4, 0);
    EXPECT_EQ(dilatation->parameter(), ZRReal(3));
}

// A parameter in variables is held by an expression vertex; a number set
// from outside reaches the exact cache and the numeric parameter.
TEST(SymTransformVertexTest, ParameterTakesPartInTheVariables)
{
    VariableEngine engine;
    RefCountPtr hold_free(new SymGRotation(nullptr, SymPoint(), Variable(L"t", 0.5)));
    RefCountPtr hold_fixed(new SymGRotation(nullptr, SymPoint(), QuarterTurn));
    auto* free = static_cast<SymGRotation*>(as_gobject(hold_free));
    auto* fixed = static_cast<SymGRotation*>(as_gobject(hold_fixed));
    free->register_expressions(engine);
    fixed->register_expressions(engine);
    EXPECT_TRUE(free->has_expression_vertex());
    EXPECT_FALSE(fixed->has_expression_vertex());
    free->SetNumericValue(ZRReal(0.25));
    EXPECT_EQ(free->ExactValue().Value(), ZRReal(0.25));
    EXPECT_EQ(free->parameter(), ZRReal(0.25));
    EXPECT_TRUE(free->ScalarValue().IsZero());
}

TEST(SymTransformVertexTest, TranslationAndReflectionMaps)
{
    RefCountPtr hold_translation(new SymGTranslation(nullptr, SymVector(SymScalar(3), SymScalar(1))));
    auto* translation = static_cast<SymGTranslation*>(as_gobject(hold_translation));
    EXPECT_TRUE(translation->is_translation());
    ExpectMapsTo(translation->ExactMap().ToNumeric(), 1, 1, 4, 2);
    ExpectMapsTo(translation->current_transform(), 1, 1, 4, 2);

    const SymLine mirror(SymVector(SymScalar(1), SymScalar(0)), SymScalar(-2));
    RefCountPtr hold_reflection(new SymGReflection(nullptr, mirror));
    auto* reflection = static_cast<SymGReflection*>(as_gobject(hold_reflection));
    EXPECT_TRUE(reflection->is_reflection());
    ExpectMapsTo(reflection->ExactMap().ToNumeric(), 0, 5, 4, 5);
    ExpectMapsTo(reflection->current_transform(), 0, 5, 4, 5);
}

// The far end of each pending edge: a point or a vector, through a
// definition edge or an image edge.
struct TranslationChoiceCase
{
    const char* what;
    int32_t weight;
    const char* edges; // per pending edge: 'p' definition to a point, 'v' to a vector, 'i' image of a point
    bool answers;
    int vector_edge; // which edge's vector is translated by; -1 for none
};

class TranslationChoiceTest : public ::testing::TestWithParam<TranslationChoiceCase>
{
};

TEST_P(TranslationChoiceTest, ChoosesByPendingWeightAndEdges)
{
    const TranslationChoiceCase& c = GetParam();
    GraphBuilder graph;
    auto* translation = graph.hold(new SymGTranslation(nullptr, SymVector(SymScalar(1), SymScalar(0))));
    auto* a = graph.hold(new gpoint(s_point(0, 0)));
    auto* b = graph.hold(new gpoint(s_point(1, 0)));
    std::vector<gobject*> far_ends;
    for (const char* kind = c.edges; *kind; ++kind)
    {
        gobject* far = *kind == 'v' ? static_cast<gobject*>(graph.hold(new gvector(a, b)))
                                    : static_cast<gobject*>(graph.hold(new gpoint(s_point(2, 2))));
        far_ends.push_back(far);
        if (*kind == 'i')
            graph.link(new gimage(translation, far, true, 2));
        else
            graph.link(new gtransform_definition(translation, far));
    }
    translation->reset();
    translation->set_pending_weight(c.weight);
    std::unique_ptr<construction> out;
    ASSERT_EQ(translation->try_construct(out, true), c.answers) << c.what;
    if (!c.answers)
        return;
    if (c.vector_edge < 0)
    {
        EXPECT_NE(dynamic_cast<null_construction*>(out.get()), nullptr) << c.what;
        return;
    }
    auto* by_vector = dynamic_cast<construct_translation_v*>(out.get());
    ASSERT_NE(by_vector, nullptr) << c.what;
    translation->set_vector(s_vector(0, 0));
    by_vector->evaluate();
    EXPECT_EQ(translation->get_vector().x, ZRReal(1)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationChoiceTest,
    ::testing::Values(TranslationChoiceCase{"nothing pending", 0, "", true, -1},
                      TranslationChoiceCase{"weight 1", 1, "v", false, -1},
                      // The exact translation chooses as the numeric one does: one
                      // definition of weight 2, to its vector.
                      TranslationChoiceCase{"its vector", 2, "v", true, 0},
                      TranslationChoiceCase{"a point instead of a vector", 2, "p", false, -1},
                      TranslationChoiceCase{"an image", 2, "i", false, -1},
                      TranslationChoiceCase{"three definitions", 3, "pvp", false, -1}));
} // namespace
