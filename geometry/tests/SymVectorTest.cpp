#include "geometry/values/SymVector.h"

#include "algebra/base/ZRFile.h"
#include "algebra/base/ZRObjectFactory.h"
#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/simplify/SimplifyOptions.h"
#include "algebra/tests/CaseName.h"
#include "geometry/values/SymPoint.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

SymVector Polar(const SymScalar& length, const SymScalar& angle)
{
    return SymVector(std::make_unique<SymPolarVector>(length, angle));
}

// The vector with a kind code and two scalars of its own written in place of
// its payload, read back into the given vector.
void ReadPayload(SymVector& vector, int32_t kind)
{
    const RefCountPtr blob = WriteBlob(
        [kind](ZRWriteFile& file)
        {
            file.WriteInt(kind);
            SymScalar(5).WriteTo(file);
            SymScalar(6).WriteTo(file);
        },
        [] {});
    RValueFactory factory;
    ZRMemReadFile reader(blob, &factory);
    vector.ReadFrom(reader);
}
} // namespace

TEST(SymVectorLength, OfEachRepresentation)
{
    const SymVector cartesian(SymScalar(3), SymScalar(4));
    const SymScalar length = cartesian.Length();
    EXPECT_TRUE(SameExpression(length, sqrt(SymScalar(3) * SymScalar(3) + SymScalar(4) * SymScalar(4))));
    EXPECT_DOUBLE_EQ(ValueOf(length), 5);

    const SymScalar r = Variable(L"r", 2);
    EXPECT_EQ(Polar(r, SymScalar(1)).Length().Node(), r.Node());
    EXPECT_TRUE(
        SameExpression(Polar(r, SymScalar(1)).Representation().LengthSquared(), pow(r, SymScalar(2))));

    const SymVector unit(Variable(L"u", 0.6), Variable(L"v", 0.8), true);
    EXPECT_EQ(unit.Representation().Kind(), UnitVectorKind);
    EXPECT_TRUE(unit.Length().IsOne());
    EXPECT_TRUE(unit.Representation().LengthSquared().IsOne());
}

TEST(SymVectorLength, NormalizeDividesOrSetsTheLength)
{
    const SymScalar u = Variable(L"u", 0.6);
    SymVector unit(u, Variable(L"v", 0.8), true);
    unit.Representation().Normalize();
    EXPECT_EQ(unit.X().Node(), u.Node());

    SymVector cartesian(SymScalar(3), SymScalar(4));
    cartesian.Representation().Normalize();
    EXPECT_DOUBLE_EQ(ValueOf(cartesian.X()), 0.6);
    EXPECT_DOUBLE_EQ(ValueOf(cartesian.Y()), 0.8);

    SymVector polar = Polar(Variable(L"r", 2), SymScalar(1));
    polar.Representation().Normalize();
    EXPECT_TRUE(polar.Length().IsOne());
}

TEST(SymVectorDirections, PerpendicularTurnsAQuarterCounterClockwise)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymVector perpendicular = SymVector(x, y).Perpendicular();
    EXPECT_EQ(perpendicular.Representation().Kind(), CartesianVectorKind);
    EXPECT_TRUE(SameExpression(perpendicular.X(), -y));
    EXPECT_EQ(perpendicular.Y().Node(), x.Node());

    const SymScalar theta = Variable(L"t", 0.5);
    const SymVector polar = Polar(SymScalar(2), theta).Perpendicular();
    EXPECT_EQ(polar.Representation().Kind(), PolarVectorKind);
    EXPECT_TRUE(SameExpression(polar.Angle(), theta + SymScalarDivide(SymScalar::Pi(), 2)));
    EXPECT_DOUBLE_EQ(ValueOf(polar.Angle()), 0.5 + pi / 2);

    EXPECT_EQ(SymVector(x, y, true).Perpendicular().Representation().Kind(), CartesianVectorKind);
}

TEST(SymVectorDirections, NegatingAPolarVectorKeepsItsAngleWithinOneTurn)
{
    struct Case
    {
        double angle;
        double negated;
    };
    const Case cases[] = {{3.5, 3.5 - pi}, {pi, 2 * pi}, {0.5, 0.5 + pi}, {6, 6 - pi}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        const SymVector negated = Polar(SymScalar(1), Variable(L"t", c.angle)).Negated();
        EXPECT_EQ(negated.Representation().Kind(), PolarVectorKind);
        EXPECT_NEAR(ValueOf(negated.Angle()), c.negated, 1e-15);
    }
    const SymVector cartesian = SymVector(Variable(L"x", 1), SymScalar(2), true).Negated();
    EXPECT_EQ(cartesian.Representation().Kind(), CartesianVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(cartesian.X()), -1);
    EXPECT_DOUBLE_EQ(ValueOf(cartesian.Y()), -2);
}

TEST(SymVectorDirections, UnitPerpendicularAndRotation)
{
    const SymVector unitPerpendicular = SymVector(SymScalar(3), SymScalar(4)).UnitPerpendicular();
    EXPECT_DOUBLE_EQ(ValueOf(unitPerpendicular.X()), -0.8);
    EXPECT_DOUBLE_EQ(ValueOf(unitPerpendicular.Y()), 0.6);

    SymVector unit(SymScalar(1), SymScalar(0), true);
    unit.Representation().Rotate(Variable(L"a", pi / 2));
    EXPECT_EQ(unit.Representation().Kind(), UnitVectorKind);
    EXPECT_NEAR(ValueOf(unit.X()), 0, 1e-15);
    EXPECT_NEAR(ValueOf(unit.Y()), 1, 1e-15);

    SymVector polar = Polar(SymScalar(2), SymScalar(1));
    polar.Representation().Rotate(SymScalar(2));
    EXPECT_DOUBLE_EQ(ValueOf(polar.Angle()), 3);
}

TEST(SymVectorComponents, PolarComponentsAndAngle)
{
    const SymVector polar = Polar(Variable(L"r", 2), Variable(L"t", pi / 6));
    EXPECT_DOUBLE_EQ(ValueOf(polar.X()), 2 * std::cos(pi / 6));
    EXPECT_DOUBLE_EQ(ValueOf(polar.Y()), 1);
    EXPECT_TRUE(SameExpression(polar.X(), Variable(L"r", 2) * cos(Variable(L"t", 0))));
    const SymVector cartesian(Variable(L"x", 0), Variable(L"y", -1));
    EXPECT_TRUE(SameExpression(cartesian.Angle(), atan2(Variable(L"y", 0), Variable(L"x", 0))));
    EXPECT_EQ(cartesian.Component(0).Node(), cartesian.X().Node());
    EXPECT_EQ(cartesian.Component(1).Node(), cartesian.Y().Node());
    EXPECT_TRUE(cartesian.Component(2).IsZero());
    EXPECT_TRUE(cartesian.Component(-1).IsZero());
}

TEST(SymVectorComponents, MaxAbsComponentKeepsXOnATie)
{
    const SymScalar minusThree(-3);
    const SymScalar three(3);
    const SymScalar tie = SymVector(minusThree, three).MaxAbsComponent();
    EXPECT_TRUE(SameExpression(tie, fabs(minusThree)));
    const SymScalar larger = SymVector(SymScalar(1), SymScalar(-2)).MaxAbsComponent();
    EXPECT_TRUE(SameExpression(larger, fabs(SymScalar(-2))));
    EXPECT_DOUBLE_EQ(ValueOf(larger), 2);
}

TEST(SymVectorComponents, SetValuesSetsCachedValuesOnly)
{
    SymVector polar = Polar(Variable(L"r", 1), Variable(L"t", 0));
    polar.Representation().SetValues(ZRReal(0), ZRReal(-2));
    EXPECT_DOUBLE_EQ(ValueOf(polar.Length()), 2);
    EXPECT_DOUBLE_EQ(ValueOf(polar.Angle()), 3 * pi / 2);
    SymVector cartesian(Variable(L"x", 1), Variable(L"y", 1));
    cartesian.Representation().SetValues(ZRReal(4), ZRReal(5));
    const s_vector numeric = cartesian.ToNumericVector();
    EXPECT_DOUBLE_EQ(numeric.x.Value(), 4);
    EXPECT_DOUBLE_EQ(numeric.y.Value(), 5);
    EXPECT_EQ(cartesian.X().AsString(15), L"x");
}

TEST(SymVectorValue, CopiesAndSetXYKeepRepresentationsApart)
{
    const SymVector polar = Polar(Variable(L"r", 1), Variable(L"t", 0));
    SymVector copy = polar;
    EXPECT_NE(&copy.Representation(), &polar.Representation());
    copy.SetXY(SymScalar(1), SymScalar(2));
    EXPECT_EQ(copy.Representation().Kind(), CartesianVectorKind);
    EXPECT_EQ(polar.Representation().Kind(), PolarVectorKind);
    copy = copy;
    EXPECT_EQ(copy.AsString(15), L"(1,2)");
    copy = polar;
    EXPECT_EQ(copy.Representation().Kind(), PolarVectorKind);
}

TEST(SymVectorArithmetic, GivesCartesianVectors)
{
    const SymVector a = Polar(SymScalar(2), SymScalar(0));
    const SymVector b(SymScalar(1), SymScalar(3));
    const SymVector sum = a + b;
    EXPECT_EQ(sum.Representation().Kind(), CartesianVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(sum.X()), 3);
    EXPECT_DOUBLE_EQ(ValueOf(SymVector_Subtract(b, a).X()), -1);
    const SymScalar k = Variable(L"k", 2);
    const SymVector scaled = b * k;
    EXPECT_TRUE(SameExpression(scaled.Y(), k * SymScalar(3)));
    EXPECT_TRUE(SameExpression(SymVector_Scale(k, b).X(), k));
    EXPECT_DOUBLE_EQ(ValueOf((b / SymScalar(2)).Y()), 1.5);
    SymVector accumulated = a;
    accumulated += b;
    accumulated -= SymVector(SymScalar(1), SymScalar(1));
    EXPECT_EQ(accumulated.Representation().Kind(), CartesianVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(accumulated.X()), 2);
    EXPECT_DOUBLE_EQ(ValueOf(accumulated.Y()), 2);
}

TEST(SymVectorArithmetic, DotAndCrossUseThePolarFormOnlyForTwoPolarVectors)
{
    const SymScalar r = Variable(L"r", 2);
    const SymScalar s = Variable(L"s", 3);
    const SymScalar t = Variable(L"t", 0.25);
    const SymScalar u = Variable(L"u", 1.25);
    const SymVector a = Polar(r, t);
    const SymVector b = Polar(s, u);
    EXPECT_TRUE(SameExpression(Dot(a, b), (r * s) * cos(u - t)));
    EXPECT_TRUE(SameExpression(Cross(a, b), (r * s) * sin(u - t)));
    EXPECT_DOUBLE_EQ(ValueOf(Dot(a, b)), 6 * std::cos(1.0));
    EXPECT_DOUBLE_EQ(ValueOf(Cross(a, b)), 6 * std::sin(1.0));

    const SymVector c(SymScalar(1), SymScalar(2));
    EXPECT_TRUE(SameExpression(Dot(a, c), a.X() * SymScalar(1) + a.Y() * SymScalar(2)));
    EXPECT_TRUE(SameExpression(Cross(c, a), SymScalar(1) * a.Y() - SymScalar(2) * a.X()));
    const SymVector unit(SymScalar(0), SymScalar(1), true);
    EXPECT_DOUBLE_EQ(ValueOf(Cross(c, unit)), 1);
}

TEST(SymVectorExpression, ConversionsOfTheInterface)
{
    const SymVector v(SymScalar(1), SymScalar(2));
    EXPECT_EQ(v.TypeCode(), VectorExpressionKind);
    EXPECT_TRUE(v.ToScalar().IsZero());
    const SymVector zero = ToSymVector(SymScalar(7));
    EXPECT_TRUE(zero.X().IsZero());
    EXPECT_TRUE(zero.Y().IsZero());
    EXPECT_EQ(ToSymVector(Polar(SymScalar(1), SymScalar(2))).Representation().Kind(), PolarVectorKind);
    EXPECT_EQ(v.PrintMathMLList(L"<ci>v</ci>", MathMLContentOptions()), L"<ci>v</ci>");
    EXPECT_EQ(v.AsString(15), L"(1,2)");
}

TEST(SymVectorExpression, DerivedHoldersKeepOrDropTheRepresentation)
{
    const SymScalar x = Variable(L"x", 2);
    const SymVector polar = Polar(x, SymScalar(0));
    const SymExpression substituted = polar.SubstitutedExpression(x, SymScalar(5), 0);
    const auto& held = static_cast<const SymVector&>(*substituted.Object());
    EXPECT_EQ(held.Representation().Kind(), PolarVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(held.Length()), 5);
    EXPECT_EQ(static_cast<const SymVector&>(*polar.PerformedExpression().Object()).Representation().Kind(),
              PolarVectorKind);

    const SymExpression numeric = polar.NumericExpression();
    const auto& numericVector = static_cast<const SymVector&>(*numeric.Object());
    EXPECT_EQ(numericVector.Representation().Kind(), CartesianVectorKind);
    EXPECT_EQ(numericVector.X().Node()->TypeCode(), RealTypeCode);
    EXPECT_DOUBLE_EQ(ValueOf(numericVector.X()), 2);

    const std::unique_ptr<SymExpressionObject> degrees(polar.CloneRadianTrigsToDegreeTrigs());
    EXPECT_EQ(static_cast<const SymVector&>(*degrees).Representation().Kind(), CartesianVectorKind);
    const std::unique_ptr<SymExpressionObject> simplified(polar.FullSubstituteAndSimplify(SimplifyOptions()));
    EXPECT_EQ(simplified->TypeCode(), VectorExpressionKind);
    EXPECT_DOUBLE_EQ(ValueOf(static_cast<const SymVector&>(*simplified).X()), 2);
}

namespace
{
struct VectorTrigCloneCase
{
    const char* what;
    std::function<std::unique_ptr<SymVector>(const SymScalar& x, bool degrees)> make;
};

// The angle, at x = at, of the trigonometric function at the top of the
// component when it is in the given unit; NaN otherwise.
double AngleInUnit(const SymScalar& component, const SymScalar& x, double at, bool degrees)
{
    const RValue& node = *component.Node();
    if (node.TypeCode() != SinTypeCode && node.TypeCode() != CosTypeCode)
        return std::nan("");
    if (static_cast<const TrigonometricRValue&>(node).InDegrees() != degrees)
        return std::nan("");
    return node.Operand1().EvaluateAt(x, ZRReal(at)).Value();
}

class SymVectorTrigClones : public ::testing::TestWithParam<VectorTrigCloneCase>
{
};
} // namespace

// The clones convert every component: (sin x, cos x) comes back in degrees of
// 180x/pi, and the degree form back in radians of pi·x/180.
TEST_P(SymVectorTrigClones, ConvertEveryComponent)
{
    const SymScalar x = Variable(L"x", 0);
    const std::unique_ptr<SymExpressionObject> degrees(
        GetParam().make(x, false)->CloneRadianTrigsToDegreeTrigs());
    const std::unique_ptr<SymExpressionObject> radians(
        GetParam().make(x, true)->CloneDegreeTrigsToRadianTrigs());
    const auto& inDegrees = static_cast<const SymVector&>(*degrees);
    const auto& inRadians = static_cast<const SymVector&>(*radians);
    const double angles[] = {
        AngleInUnit(inDegrees.X(), x, pi / 6, true), AngleInUnit(inDegrees.Y(), x, pi / 6, true),
        AngleInUnit(inRadians.X(), x, 30, false), AngleInUnit(inRadians.Y(), x, 30, false)};
    EXPECT_THAT(angles, ::testing::Pointwise(::testing::DoubleNear(1e-12), {30.0, 30.0, pi / 6, pi / 6}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymVectorTrigClones,
                         ::testing::Values(VectorTrigCloneCase{"vector",
                                                               [](const SymScalar& x, bool degrees)
                                                               {
                                                                   return std::make_unique<SymVector>(
                                                                       SymScalar(new SinRValue(x, degrees)),
                                                                       SymScalar(new CosRValue(x, degrees)));
                                                               }},
                                           VectorTrigCloneCase{"point",
                                                               [](const SymScalar& x, bool degrees)
                                                               {
                                                                   return std::make_unique<SymPoint>(
                                                                       SymScalar(new SinRValue(x, degrees)),
                                                                       SymScalar(new CosRValue(x, degrees)));
                                                               }}),
                         DescribedCaseName());

TEST(SymVectorExpression, HoldersReadBackEveryRepresentationWithSharedNodes)
{
    const SymScalar shared = Variable(L"x", 2) * Variable(L"y", 3);
    const SymVector vectors[] = {SymVector(shared, shared), SymVector(shared, shared, true),
                                 Polar(shared, shared)};
    for (const SymVector& vector : vectors)
    {
        SCOPED_TRACE(vector.Representation().Kind());
        const SymExpression read = ThroughBlob(SymExpression(vector));
        ASSERT_FALSE(read.IsEmpty());
        ASSERT_EQ(read.Object()->TypeCode(), VectorExpressionKind);
        const auto& readVector = static_cast<const SymVector&>(*read.Object());
        EXPECT_EQ(readVector.Representation().Kind(), vector.Representation().Kind());
        SymScalar first;
        SymScalar second;
        readVector.Representation().GetParts(first, second);
        EXPECT_EQ(first.Node(), second.Node());
        EXPECT_NE(first.Node(), shared.Node());
        EXPECT_TRUE(SameExpression(first, shared));
        EXPECT_DOUBLE_EQ(ValueOf(first), 6);
    }
}

TEST(SymVectorExpression, ReadingAnUnknownKindKeepsTheRepresentation)
{
    SymVector polar = Polar(SymScalar(1), SymScalar(2));
    ReadPayload(polar, 7);
    EXPECT_EQ(polar.Representation().Kind(), PolarVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(polar.Length()), 5);
    EXPECT_DOUBLE_EQ(ValueOf(polar.Angle()), 6);
    ReadPayload(polar, UnitVectorKind);
    EXPECT_EQ(polar.Representation().Kind(), UnitVectorKind);
    EXPECT_DOUBLE_EQ(ValueOf(polar.X()), 5);
}

TEST(SymVectorExpression, HoldersMakeVectorsOnceTheKindsAreRegistered)
{
    const SymExpression vector =
        SymExpression::VectorOf(SymExpression(SymScalar(1)), SymExpression(SymScalar(2)));
    ASSERT_EQ(vector.Object()->TypeCode(), VectorExpressionKind);
    EXPECT_EQ(vector.Print(15), L"(1,2)");
    EXPECT_EQ(SymExpression::Plus(vector, SymExpression(SymScalar(1))).Print(15), L"(1,2)");
    EXPECT_EQ(SymExpression::Plus(SymExpression(SymScalar(1)), vector).Print(15), L"1");
    const SymExpression zero = SymScalar(3).ToVector();
    EXPECT_EQ(zero.Print(15), L"(0,0)");
    const SymExpression simplified = vector.Simplified(SimplifyOptions());
    EXPECT_EQ(simplified.Object()->TypeCode(), VectorExpressionKind);
}

namespace
{
struct Vector3DCase
{
    const char* what;
    std::function<std::unique_ptr<SymExpressionObject>()> value;
};

class SymVector3DOfAnyValue : public ::testing::TestWithParam<Vector3DCase>
{
};

bool IsExactZeroVector(const SymVector3D& v)
{
    for (int index = 0; index < 3; ++index)
    {
        const SymScalar component = SymVector3D_Component(v, index);
        if (component.Node()->TypeCode() != IntegerTypeCode || !component.IsZero())
            return false;
    }
    return true;
}
} // namespace

// Every kind answers the zero three-component vector with exact integers.
TEST_P(SymVector3DOfAnyValue, IsTheExactZeroVector)
{
    EXPECT_TRUE(IsExactZeroVector(ToVector3D(*GetParam().value())));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SymVector3DOfAnyValue,
    ::testing::Values(
        Vector3DCase{"scalar", [] { return std::make_unique<SymScalar>(Variable(L"x", 2)); }},
        Vector3DCase{"vector", [] { return std::make_unique<SymVector>(SymScalar(1), SymScalar(2)); }},
        Vector3DCase{"polar vector",
                     [] { return std::make_unique<SymVector>(Polar(SymScalar(2), SymScalar(1))); }},
        Vector3DCase{"point", [] { return std::make_unique<SymPoint>(SymScalar(3), SymScalar(4)); }}),
    DescribedCaseName());

TEST(SymVector3D, ComponentsAndProducts)
{
    const SymVector3D a(SymScalar(1), SymScalar(2), SymScalar(3));
    const SymVector3D b(SymScalar(4), SymScalar(5), SymScalar(6));
    const SymVector3D cross = Cross(a, b);
    EXPECT_DOUBLE_EQ(ValueOf(cross.X()), -3);
    EXPECT_DOUBLE_EQ(ValueOf(cross.Y()), 6);
    EXPECT_DOUBLE_EQ(ValueOf(cross.Z()), -3);
    EXPECT_DOUBLE_EQ(ValueOf(Dot(a, b)), 32);
    EXPECT_DOUBLE_EQ(ValueOf((a + b).Z()), 9);
    const SymVector3D scaled = Variable(L"k", 2) * a;
    EXPECT_DOUBLE_EQ(ValueOf(SymVector3D_Component(scaled, 1)), 4);
    EXPECT_TRUE(SymVector3D_Component(a, 3).IsZero());
    SymVector3D changed = a;
    changed.SetZ(SymScalar(9));
    EXPECT_DOUBLE_EQ(ValueOf(changed.Z()), 9);
    EXPECT_DOUBLE_EQ(ValueOf(a.Z()), 3);
    EXPECT_EQ(a.Context(), nullptr);
}
