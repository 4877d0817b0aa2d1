#include "geometry/values/SymTransform.h"

#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymLine.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
// The cached values of both matrices agree with the numeric transform's.
void ExpectSameMatrices(const SymTransform& exact, const transform& numeric)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            EXPECT_NEAR(ValueOf(exact.M(i, j)), numeric.matrix[i][j].Value(), 1e-12) << i << "," << j;
            EXPECT_NEAR(ValueOf(exact.W(i, j)), numeric.inverse_matrix[i][j].Value(), 1e-12) << i << "," << j;
        }
}

// M times W is the identity in cached values.
void ExpectInverseMatrices(const SymTransform& t)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += ValueOf(t.M(i, k)) * ValueOf(t.W(k, j));
            EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-12) << i << "," << j;
        }
}

struct BuilderCase
{
    const char* name;
    std::function<SymTransform()> exact;
    std::function<transform()> numeric;
};
} // namespace

TEST(SymTransform, DefaultIsTheIdentity)
{
    const SymTransform identity;
    const SymScalar x = Variable(L"x", 2);
    const SymScalar y = Variable(L"y", 3);
    const SymPoint image = TransformPoint(identity, SymPoint(x, y));
    EXPECT_TRUE(SameExpression(image.X(), x));
    EXPECT_TRUE(SameExpression(image.Y(), y));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(SameExpression(identity.W(i, j), SymScalar(i == j ? 1 : 0)));
    EXPECT_TRUE(identity.Determinant().IsOne());
    EXPECT_TRUE(identity.Scale().IsOne());
    EXPECT_EQ(identity.Context(), nullptr);
}

TEST(SymTransform, InvertSwapsTheMatricesAndTakesReciprocals)
{
    const SymTransform scaling = MakeAxisScaling(SymScalar(2), SymScalar(1));
    const SymTransform inverse = scaling.Inverse();
    EXPECT_TRUE(SameExpression(inverse.Determinant(), SymScalarDivide(SymScalar(1), SymScalar(2))));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(SameExpression(inverse.M(i, j), scaling.W(i, j)));
}

TEST(SymTransform, DeterminantAndScaleOfTheLinearPart)
{
    const SymVector zero;
    SymTransform t = SymTransform::ConstructAffine(
        SymVector(SymScalar(2), SymScalar(0)), SymVector(SymScalar(0), SymScalar(3)), zero, zero, zero, zero);
    EXPECT_TRUE(SameExpression(t.Determinant(), SymScalar(2) * SymScalar(3)));
    EXPECT_TRUE(SameExpression(t.Scale(), sqrt(fabs(SymScalar(2) * SymScalar(3)))));

    const SymTransform singular =
        SymTransform::ConstructAffine(SymVector(SymScalar(ZRReal(1e-13)), SymScalar(0)),
                                      SymVector(SymScalar(0), SymScalar(1)), zero, zero, zero, zero);
    EXPECT_TRUE(SameExpression(singular.Scale(), SymScalar(0)));
}

TEST(SymTransform, ComposeAppliesTheSecondFirst)
{
    const SymTransform translation = MakeTranslation(SymVector(SymScalar(1), SymScalar(0)));
    const SymTransform rotation =
        MakeRotationByAngle(SymScalar::Pi() * SymScalarDivide(SymScalar(1), SymScalar(2)));
    const SymTransform composed = SymTransform_Compose(translation, rotation);
    const SymPoint image = TransformPoint(composed, Point(1, 0));
    EXPECT_NEAR(ValueOf(image.X()), 1, 1e-12);
    EXPECT_NEAR(ValueOf(image.Y()), 1, 1e-12);
    ExpectSameMatrices(composed, transform_compose(translation.ToNumeric(), rotation.ToNumeric()));
    EXPECT_TRUE(composed.M(2, 2).IsOne());
    EXPECT_TRUE(composed.M(2, 0).IsZero());
}

TEST(SymTransform, BuildersMatchTheirNumericTwinsAndCarryTheirInverse)
{
    const double angle = 0.7;
    const BuilderCase cases[] = {
        {"rotation", [&] { return MakeRotationByAngle(Variable(L"t", angle)); },
         [&] { return transform::make_rotation(ZRReal(angle)); }},
        {"rotation about", [&] { return MakeRotationAbout(Point(1, 2), Variable(L"t", angle)); },
         [&] { return transform_rotation_about_point(ZRReal(angle), s_point(ZRReal(1), ZRReal(2))); }},
        {"rotation between",
         [] {
             return MakeRotationBetween(SymVector(SymScalar(1), SymScalar(0)),
                                        SymVector(SymScalar(0), SymScalar(1)));
         },
         [] { return transform_rotation_between(s_vector(1, 0), s_vector(0, 1)); }},
        {"axis scaling", [] { return MakeAxisScaling(SymScalar(3), SymScalar(2)); },
         [] { return transform::make_scaling(ZRReal(3), ZRReal(2)); }},
        {"scaling", [] { return MakeScaling(SymScalar(-2)); },
         [] { return transform::make_uniform_scaling(ZRReal(-2)); }},
        {"dilation", [] { return MakeDilation(SymScalar(3), Point(1, -1)); },
         [] { return transform_scaling_about_point(ZRReal(3), s_point(ZRReal(1), ZRReal(-1))); }},
        {"translation", [] { return MakeTranslation(SymVector(SymScalar(2), SymScalar(-5))); },
         [] { return transform::make_translation(s_vector(2, -5)); }},
        {"reflection",
         []
         {
             return MakeReflection(
                 SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(-10), false),
                 nullptr);
         },
         [] { return transform_reflection_in_line(s_line(ZRReal(0.6), ZRReal(0.8), ZRReal(-2))); }},
    };
    for (const BuilderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SymTransform exact = c.exact();
        const transform numeric = c.numeric();
        ExpectSameMatrices(exact, numeric);
        ExpectInverseMatrices(exact);
        EXPECT_NEAR(ValueOf(exact.Determinant()), numeric.get_determinant().Value(), 1e-12);
        EXPECT_NEAR(ValueOf(exact.Scale()), numeric.get_scale().Value(), 1e-12);
        ExpectSameMatrices(exact, exact.ToNumeric());
    }
}

TEST(SymTransform, RotationByCosineAndSineMapsTheUnitPointOntoThem)
{
    const SymScalar c = Variable(L"c", 0.6);
    const SymScalar s = Variable(L"s", 0.8);
    const SymPoint image = TransformPoint(MakeRotation(c, s), SymPoint(SymScalar(1), SymScalar(0)));
    EXPECT_TRUE(SameExpression(image.X(), c));
    EXPECT_TRUE(SameExpression(image.Y(), s));
}

TEST(SymTransform, RotationAboutByZeroKeepsItsTrigonometry)
{
    const SymTransform t = MakeRotationAbout(Point(1, 2), SymScalar(0));
    EXPECT_DOUBLE_EQ(ValueOf(t.M(0, 0)), 1);
    EXPECT_DOUBLE_EQ(ValueOf(t.M(0, 1)), 0);
    EXPECT_DOUBLE_EQ(ValueOf(t.M(0, 2)), 0);
    EXPECT_DOUBLE_EQ(ValueOf(t.M(1, 2)), 0);
    EXPECT_FALSE(t.M(0, 0).Node()->IsOne());
}

TEST(SymTransform, RotationBetweenTurnsTheSecondDirectionOntoTheFirst)
{
    const SymTransform t =
        MakeRotationBetween(SymVector(SymScalar(1), SymScalar(0)), SymVector(SymScalar(0), SymScalar(1)));
    const SymPoint image = TransformPoint(t, SymPoint(SymScalar(0), SymScalar(1)));
    EXPECT_DOUBLE_EQ(ValueOf(image.X()), 1);
    EXPECT_DOUBLE_EQ(ValueOf(image.Y()), 0);
    const SymPoint other = TransformPoint(t, SymPoint(SymScalar(1), SymScalar(0)));
    EXPECT_DOUBLE_EQ(ValueOf(other.X()), 0);
    EXPECT_DOUBLE_EQ(ValueOf(other.Y()), -1);
}

TEST(SymTransform, ReflectionInXEqualsTwo)
{
    ConstructionFormulas record(nullptr);
    const SymLine line = SymLine::ConstructFromCoefficients(SymScalar(1), SymScalar(0), SymScalar(-2), false);
    for (ConstructionFormulas* formulas : {static_cast<ConstructionFormulas*>(nullptr), &record})
    {
        const SymTransform t = MakeReflection(line, formulas);
        const SymPoint image = TransformPoint(t, SymPoint(SymScalar(0), SymScalar(0)));
        EXPECT_DOUBLE_EQ(ValueOf(image.X()), 4);
        EXPECT_DOUBLE_EQ(ValueOf(image.Y()), 0);
        EXPECT_DOUBLE_EQ(ValueOf(t.Determinant()), -1);
    }
}

TEST(SymTransform, ReflectionNamesTheSquaredLengthOnlyWhenItIsNotExactlyOne)
{
    ConstructionFormulas record(nullptr);
    const SymLine unit =
        SymLine::ConstructFromCoefficients(Variable(L"a", 0.6), Variable(L"b", 0.8), SymScalar(1), true);
    EXPECT_FALSE(MakeReflection(unit, &record).M(0, 0).ContainsType(IntermediateVariableTypeCode));
    const SymLine general =
        SymLine::ConstructFromCoefficients(Variable(L"a", 3), Variable(L"b", 4), SymScalar(1), false);
    const SymTransform t = MakeReflection(general, &record);
    EXPECT_TRUE(t.M(0, 0).ContainsType(IntermediateVariableTypeCode));
    ExpectInverseMatrices(t);
}

TEST(SymTransform, NegativeFactorsScaleLengthsByTheirMagnitude)
{
    const SymTransform scaling = MakeScaling(SymScalar(-2));
    EXPECT_DOUBLE_EQ(ValueOf(scaling.Scale()), 2);
    EXPECT_DOUBLE_EQ(ValueOf(scaling.Determinant()), 4);
    const SymTransform dilation = MakeDilation(SymScalar(-3), Point(1, 1));
    EXPECT_DOUBLE_EQ(ValueOf(dilation.Scale()), 3);
    const SymPoint image = TransformPoint(dilation, Point(2, 1));
    EXPECT_DOUBLE_EQ(ValueOf(image.X()), -2);
    EXPECT_DOUBLE_EQ(ValueOf(image.Y()), 1);
}

TEST(SymTransform, UnitVectorsStayUnitOnlyUnderExactIsometries)
{
    const SymVector unit(Variable(L"p", 0.6), Variable(L"q", 0.8), true);
    const SymVector rotated = TransformVector(MakeRotationByAngle(Variable(L"t", 1)), unit);
    EXPECT_EQ(rotated.Representation().Kind(), UnitVectorKind);
    const SymVector scaled = TransformVector(MakeScaling(SymScalar(2)), unit);
    EXPECT_EQ(scaled.Representation().Kind(), CartesianVectorKind);
    const SymVector moved = TransformVector(MakeTranslation(SymVector(SymScalar(5), SymScalar(5))), unit);
    EXPECT_DOUBLE_EQ(ValueOf(moved.X()), 0.6);
}

TEST(SymTransform, LinesMapThroughTheInverse)
{
    const SymLine line =
        SymLine::ConstructFromCoefficients(SymScalar(3), SymScalar(4), SymScalar(-10), false);
    const SymLine moved = TransformLine(MakeTranslation(SymVector(SymScalar(1), SymScalar(2))), line);
    EXPECT_DOUBLE_EQ(ValueOf(moved.CoefficientX()), 3);
    EXPECT_DOUBLE_EQ(ValueOf(moved.CoefficientY()), 4);
    EXPECT_DOUBLE_EQ(ValueOf(moved.Constant()), -1 * 3 - 2 * 4 - 10);

    const transform rotation = transform::make_rotation(ZRReal(0.7));
    const s_line expected = rotation.apply_to_line(line.ToNumeric());
    const s_line turned = TransformLine(MakeRotationByAngle(Variable(L"t", 0.7)), line).ToNumeric();
    EXPECT_NEAR(turned.normal.x.Value(), expected.normal.x.Value(), 1e-12);
    EXPECT_NEAR(turned.normal.y.Value(), expected.normal.y.Value(), 1e-12);
    EXPECT_NEAR(turned.constant.Value(), expected.constant.Value(), 1e-12);
}
