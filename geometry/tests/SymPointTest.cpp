#include "geometry/values/SymPoint.h"

#include "algebra/simplify/SimplifyOptions.h"
#include "geometry/tests/GeometryTestSupport.h"

#include <gtest/gtest.h>

namespace
{
SymVector Polar(const SymScalar& length, const SymScalar& angle)
{
    return SymVector(std::make_unique<SymPolarVector>(length, angle));
}

int32_t KindOf(const SymExpressionObject& value)
{
    return static_cast<const SymVector&>(value).Representation().Kind();
}
} // namespace

TEST(SymPoint, IsAVectorWithItsOwnKindCode)
{
    const SymPoint point(SymScalar(1), SymScalar(2));
    const SymVector vector(SymScalar(1), SymScalar(2));
    EXPECT_EQ(point.TypeCode(), PointExpressionKind);
    EXPECT_EQ(vector.TypeCode(), VectorExpressionKind);
    EXPECT_EQ(point.AsString(15), vector.AsString(15));
    EXPECT_EQ(point.Context(), nullptr);
}

TEST(SymPoint, ConstructionKeepsOrSetsTheRepresentation)
{
    EXPECT_EQ(SymPoint(SymScalar(1), SymScalar(0)).Representation().Kind(), CartesianVectorKind);
    const SymPoint fromPolar(Polar(SymScalar(2), SymScalar(1)));
    EXPECT_EQ(fromPolar.Representation().Kind(), PolarVectorKind);
    const SymPoint fromUnit(SymVector(SymScalar(1), SymScalar(0), true));
    EXPECT_EQ(fromUnit.Representation().Kind(), UnitVectorKind);
    EXPECT_TRUE(SymPoint().X().IsZero());
}

TEST(SymPoint, ClassPreservingOperationsMakePoints)
{
    const SymScalar x = Variable(L"x", 1);
    const SymPoint point(Polar(x, SymScalar(0)));
    const std::unique_ptr<SymExpressionObject> clone(point.Clone());
    EXPECT_EQ(clone->TypeCode(), PointExpressionKind);
    EXPECT_EQ(KindOf(*clone), PolarVectorKind);

    const SymExpression performed = point.PerformedExpression();
    EXPECT_EQ(performed.Object()->TypeCode(), PointExpressionKind);
    const SymExpression substituted = point.SubstitutedExpression(x, SymScalar(3), 0);
    EXPECT_EQ(substituted.Object()->TypeCode(), PointExpressionKind);
    EXPECT_EQ(KindOf(*substituted.Object()), PolarVectorKind);

    const std::unique_ptr<SymExpressionObject> degrees(point.CloneRadianTrigsToDegreeTrigs());
    EXPECT_EQ(degrees->TypeCode(), PointExpressionKind);
    EXPECT_EQ(KindOf(*degrees), CartesianVectorKind);
    const std::unique_ptr<SymExpressionObject> radians(point.CloneDegreeTrigsToRadianTrigs());
    EXPECT_EQ(radians->TypeCode(), PointExpressionKind);
    const std::unique_ptr<SymExpressionObject> simplified(point.FullSubstituteAndSimplify(SimplifyOptions()));
    EXPECT_EQ(simplified->TypeCode(), PointExpressionKind);
}

TEST(SymPoint, NumericAndVectorFormsArePlainVectors)
{
    const SymPoint point(Variable(L"x", 1.5), Variable(L"y", -2));
    const SymExpression numeric = point.NumericExpression();
    EXPECT_EQ(numeric.Object()->TypeCode(), VectorExpressionKind);
    const auto& vector = static_cast<const SymVector&>(*numeric.Object());
    EXPECT_EQ(vector.Y().Node()->TypeCode(), RealTypeCode);
    EXPECT_DOUBLE_EQ(ValueOf(vector.X()), 1.5);
    EXPECT_EQ(point.ToVector().Object()->TypeCode(), VectorExpressionKind);
    const s_point numericPoint = point.ToNumericPoint();
    EXPECT_DOUBLE_EQ(numericPoint.y.Value(), -2);
}

TEST(SymPoint, ArithmeticGivesVectors)
{
    const SymPoint a(SymScalar(1), SymScalar(2));
    const SymPoint b(SymScalar(4), SymScalar(6));
    const SymVector difference = SymVector_Subtract(b, a);
    EXPECT_EQ(difference.TypeCode(), VectorExpressionKind);
    EXPECT_EQ((a + difference).TypeCode(), VectorExpressionKind);
    EXPECT_EQ(SymPoint(a + difference).TypeCode(), PointExpressionKind);
}

TEST(SymPoint, DistanceIsTheUnsimplifiedLengthOfTheDifference)
{
    const SymScalar x = Variable(L"x", 1);
    const SymScalar y = Variable(L"y", 2);
    const SymPoint a(x, y);
    const SymScalar same = SymPoint_Distance(a, a);
    const SymScalar dx = x - x;
    const SymScalar dy = y - y;
    EXPECT_TRUE(SameExpression(same, sqrt(dx * dx + dy * dy)));
    EXPECT_DOUBLE_EQ(ValueOf(same), 0);
    const SymPoint b(SymScalar(4), SymScalar(6));
    EXPECT_DOUBLE_EQ(ValueOf(SymPoint_Distance(a, b)), 5);
}

TEST(SymPoint, HoldersReadPointsBack)
{
    const SymPoint point(Polar(Variable(L"r", 2), Variable(L"t", 1)));
    const SymExpression read = ThroughBlob(SymExpression(point));
    ASSERT_FALSE(read.IsEmpty());
    EXPECT_EQ(read.Object()->TypeCode(), PointExpressionKind);
    EXPECT_EQ(KindOf(*read.Object()), PolarVectorKind);
    EXPECT_EQ(read.Print(15), point.AsString(15));
    SymExpression copy = read;
    EXPECT_NE(copy.Object(), read.Object());
    EXPECT_EQ(copy.Object()->TypeCode(), PointExpressionKind);
}
