#include "algebra/scalar/AngleScalar.h"

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/tests/ConditionTestSupport.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/FractionProbe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

// An expression carrying assumptions: the node kind that keeps them through
// a rebuild around a new expression; the tag stands for the assumptions.
class AssumptionsProbe : public UnaryRValue
{
public:
    AssumptionsProbe(const SymScalar& expression, int tag) : UnaryRValue(expression), tag(tag) {}

    RValue* Rebuild(const SymScalar& expression) const override
    {
        return new AssumptionsProbe(expression, tag);
    }
    ZRReal Combine(const ZRReal& value) const override { return value; }

    const int tag;

private:
    [[no_unique_address]] KindCode<ExpressionWithAssumptionsTypeCode> kindCode{this};
};

// The negation of an expression as a product shows it: numeric coefficient
// -1, and the expression once the coefficient is taken off.
class NegationProbe : public UnaryRValue
{
public:
    explicit NegationProbe(const SymScalar& expression) : UnaryRValue(expression) {}

    SymScalar NumericCoefficient() override { return SymScalar(-1); }
    SymScalar AllButLast() const override { return operands[0]; }
    RValue* Rebuild(const SymScalar& expression) const override { return new NegationProbe(expression); }
    ZRReal Combine(const ZRReal& value) const override { return value.Negated(); }
};

SymScalar Negated(const SymScalar& expression)
{
    return SymScalar(new NegationProbe(expression));
}

} // namespace

TEST(AngleConversion, DegreesToRadiansIsAQuotientBy180)
{
    const SymScalar zero = DegreesToRadians(SymScalar(0));
    EXPECT_EQ(zero.Node()->TypeCode(), ProductTypeCode);
    EXPECT_EQ(zero.Value(), ZRReal(0));
    EXPECT_DOUBLE_EQ(DegreesToRadians(SymScalar(180)).Value().Value(), pi);
    EXPECT_DOUBLE_EQ(DegreesToRadians(Variable(L"x", 90)).Node()->Evaluate().Value(), pi / 2);
}

TEST(AngleConversion, RadiansToDegreesIsAQuotientByPi)
{
    EXPECT_DOUBLE_EQ(RadiansToDegrees(SymScalar::Pi()).Value().Value(), 180.0);
    EXPECT_DOUBLE_EQ(RadiansToDegrees(Variable(L"x", 1)).Value().Value(), 180.0 / pi);
}

TEST(AngleConversion, RadiansToDegreesKeepsTheAssumptions)
{
    const SymScalar x = Variable(L"x", pi / 3);
    const SymScalar withAssumptions(new AssumptionsProbe(x, 7));
    const SymScalar degrees = RadiansToDegrees(withAssumptions);
    ASSERT_EQ(degrees.Node()->TypeCode(), ExpressionWithAssumptionsTypeCode);
    EXPECT_EQ(static_cast<const AssumptionsProbe&>(*degrees.Node()).tag, 7);
    EXPECT_DOUBLE_EQ(degrees.Value().Value(), 60.0);
    EXPECT_EQ(degrees.Node()->Operand1().Node()->TypeCode(), ProductTypeCode);

    // Degrees to radians multiplies the whole expression.
    const SymScalar radians = DegreesToRadians(withAssumptions);
    EXPECT_EQ(radians.Node()->TypeCode(), ProductTypeCode);
}

TEST(QuotientAsTangent, TurnsSineOverCosineIntoATangent)
{
    const SymScalar x = Variable(L"x", 0.3);
    const SymScalar tangent = Over(sin(x), cos(x)).QuotientAsTangent();
    EXPECT_EQ(Text(tangent), L"tan(x)");
    EXPECT_DOUBLE_EQ(tangent.Value().Value(), std::tan(0.3));

    const SymScalar cotangent = Over(cos(x), sin(x)).QuotientAsTangent();
    EXPECT_EQ(cotangent.Node()->TypeCode(), TanTypeCode);
    EXPECT_NEAR(cotangent.Value().Value(), std::cos(0.3) / std::sin(0.3), 1e-12);
}

TEST(QuotientAsTangent, LeavesOtherExpressionsAlone)
{
    const SymScalar x = Variable(L"x", 0.3);
    const SymScalar y = Variable(L"y", 0.4);
    for (const SymScalar& other :
         {Over(sin(x), cos(y)), Over(cos(x), cos(x)), Over(sin(x), sin(x)), x, sin(x),
          Over(SymScalar(new SinRValue(x, true)), SymScalar(new CosRValue(x, true)))})
    {
        SCOPED_TRACE(Narrow(Text(other)));
        EXPECT_EQ(other.QuotientAsTangent().Node(), other.Node());
    }
}

TEST(QuotientAsTangent, TakesAMinusSignIntoTheArgument)
{
    const SymScalar x = Variable(L"x", 0.3);
    const SymScalar tangent = Over(Negated(sin(x)), cos(x)).QuotientAsTangent();
    EXPECT_EQ(tangent.Node()->TypeCode(), TanTypeCode);
    EXPECT_DOUBLE_EQ(tangent.Value().Value(), std::tan(-0.3));

    const SymScalar cotangent = Over(Negated(cos(x)), sin(x)).QuotientAsTangent();
    EXPECT_EQ(cotangent.Node()->TypeCode(), TanTypeCode);
    EXPECT_NEAR(cotangent.Value().Value(), -std::cos(0.3) / std::sin(0.3), 1e-12);
}

TEST(QuotientAsTangent, RecognisesQuotientsBuiltByArithmetic)
{
    const SymScalar x = Variable(L"x", 0.3);
    EXPECT_EQ(Text(SymScalarDivide(sin(x), cos(x)).QuotientAsTangent()), L"tan(x)");
    const SymScalar negative = SymScalarDivide(-sin(x), cos(x)).QuotientAsTangent();
    EXPECT_EQ(negative.Node()->TypeCode(), TanTypeCode);
    EXPECT_DOUBLE_EQ(negative.Value().Value(), std::tan(-0.3));
    const SymScalar different = SymScalarDivide(sin(x), cos(Variable(L"y", 0.4)));
    EXPECT_EQ(different.QuotientAsTangent().Node(), different.Node());
}

namespace
{
struct RightAngleCase
{
    const char* what;
    ZRReal value;
    double bound;
};

const ZRReal quarterPi(0.7853981633974483);

const RightAngleCase rightAngleCases[] = {
    {"-pi/2", ZRReal(-pi / 2), 3 * pi / 2},
    {"0.8", ZRReal(0.8), pi / 2},
    {"pi", ZRReal(pi), pi},
    {"5.5", ZRReal(5.5), 0},
    {"2pi", ZRReal(2 * pi), 0},
    {"0", ZRReal(0), 0},
    {"exactly pi/4 goes down", quarterPi, 0},
    {"just above pi/4", ZRReal(0.7853981633974484), pi / 2},
    {"exactly 3pi/4 goes down", quarterPi* ZRReal(3), pi / 2},
    {"exactly 5pi/4 goes down", quarterPi* ZRReal(5), pi},
    {"exactly 7pi/4", quarterPi* ZRReal(7), 0},
    {"-7pi/2", ZRReal(-3.5 * pi), pi / 2},
    {"9pi", ZRReal(9 * pi), pi},
    {"1e300", ZRReal(1e300), std::nan("")},
    {"-1e300", ZRReal(-1e300), std::nan("")},
    {"plus infinity", ZRReal(ZRReal::PlusInfinity), 0},
    {"minus infinity", ZRReal(ZRReal::MinusInfinity), 0},
    {"indeterminate", ZRReal(ZRReal::Indeterminate), 0},
};
} // namespace

class RightAngle : public ::testing::TestWithParam<RightAngleCase>
{
};

TEST_P(RightAngle, BindsTheVariableToTheNearestMultipleOfPiOverTwo)
{
    const RightAngleCase& c = GetParam();
    SCOPED_TRACE(c.what);
    SymScalar angle(std::wstring(L"t"), c.value);
    angle.BindToNearestRightAngle();
    const double bound = angle.Node()->Evaluate().Value();
    if (std::isnan(c.bound))
    {
        // A huge angle binds to some multiple of a right angle.
        const double quarters = bound / (pi / 2);
        EXPECT_NEAR(quarters, std::round(quarters), 1e-12);
        EXPECT_TRUE(bound >= 0 && bound < 2 * pi);
    }
    else
    {
        EXPECT_NEAR(bound, c.bound, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, RightAngle, ::testing::ValuesIn(rightAngleCases));
