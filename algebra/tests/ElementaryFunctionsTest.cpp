#include "algebra/nodes/ElementaryFunctions.h"

#include "algebra/nodes/PowerRValue.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/NodeTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace
{
constexpr double Pi = 3.141592653589793;

// An angle that reports itself as (p/q)·pi, as a carried-out product of pi
// and a rational does.
class PiFraction : public RValue
{
public:
    PiFraction(int p, int q) : p(static_cast<int16_t>(p)), q(static_cast<int16_t>(q)) {}

    ZRReal Evaluate() const override { return ZRReal(Pi * p / q); }
    bool PiMultiple(int16_t& numerator, int16_t& denominator) const override
    {
        numerator = p;
        denominator = q;
        return true;
    }

private:
    int16_t p;
    int16_t q;
};

// An angle x plus a shift by a multiple of pi/2 that it reports, as a
// carried-out sum does: code 1 for 0, 2 for pi, 3 for pi/2, 4 for 3pi/2.
class ShiftedAngle : public RValue
{
public:
    ShiftedAngle(const SymScalar& rest, int code) : rest(rest), code(code) {}

    ZRReal Evaluate() const override
    {
        static constexpr double shifts[] = {0, 0, Pi, Pi / 2, 3 * Pi / 2};
        return rest.Value() + ZRReal(shifts[code]);
    }
    SymScalar ExtractFactor(int& shift) override
    {
        shift = code;
        return rest;
    }

private:
    SymScalar rest;
    int code;
};

SymScalar OwnPerformed(const SymScalar& x)
{
    return x.Node()->PerformOwn();
}

SymScalar Sine(RValue* angle)
{
    return SymScalar(new SinRValue(SymScalar(angle)));
}

SymScalar Cosine(RValue* angle)
{
    return SymScalar(new CosRValue(SymScalar(angle)));
}

bool HasTrigonometricNode(const SymScalar& x)
{
    return x.ContainsType(SinTypeCode) || x.ContainsType(CosTypeCode);
}

const UnaryRValue& Unary(const SymScalar& x)
{
    return static_cast<const UnaryRValue&>(*x.Node());
}
} // namespace

// Exact sines and cosines.

TEST(SinCosExactValues, EveryTabulatedMultipleOfPiGivesItsExactValue)
{
    for (int q : {1, 2, 3, 4, 5, 6, 8, 10, 12})
    {
        for (int p = 0; p < 2 * q; ++p)
        {
            if (std::gcd(p, q) != 1)
                continue;
            SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(q));
            const SymScalar sine = OwnPerformed(Sine(new PiFraction(p, q)));
            const SymScalar cosine = OwnPerformed(Cosine(new PiFraction(p, q)));
            EXPECT_FALSE(HasTrigonometricNode(sine)) << Narrow(Text(sine));
            EXPECT_FALSE(HasTrigonometricNode(cosine)) << Narrow(Text(cosine));
            EXPECT_FALSE(sine.ContainsType(RealTypeCode));
            EXPECT_NEAR(sine.Value().Value(), std::sin(p * Pi / q), 1e-12);
            EXPECT_NEAR(cosine.Value().Value(), std::cos(p * Pi / q), 1e-12);
        }
    }
}

TEST(SinCosExactValues, HalvesAreRationalsAndWholeValuesIntegers)
{
    const SymScalar half = OwnPerformed(Sine(new PiFraction(1, 6)));
    EXPECT_EQ(half.Node()->TypeCode(), RationalTypeCode);
    EXPECT_EQ(Text(half), L"1/2");
    EXPECT_EQ(Text(OwnPerformed(Sine(new PiFraction(7, 6)))), L"(-1/2)");
    EXPECT_EQ(Text(OwnPerformed(Cosine(new PiFraction(2, 3)))), L"(-1/2)");
    EXPECT_EQ(Text(OwnPerformed(Sine(new PiFraction(1, 2)))), L"1");
    EXPECT_EQ(Text(OwnPerformed(Cosine(new PiFraction(1, 2)))), L"0");
    EXPECT_EQ(Text(OwnPerformed(Cosine(new PiFraction(1, 1)))), L"(-1)");
    EXPECT_EQ(Text(OwnPerformed(sin(SymScalar::Pi()))), L"0");
}

TEST(SinCosExactValues, OtherDenominatorsStayUnevaluated)
{
    for (int q : {7, 9, 11, 13})
    {
        SCOPED_TRACE(q);
        const SymScalar sine = OwnPerformed(Sine(new PiFraction(3, q)));
        ASSERT_EQ(sine.Node()->TypeCode(), SinTypeCode);
        EXPECT_NEAR(sine.Value().Value(), std::sin(3 * Pi / q), 1e-12);
    }
}

TEST(SinCosExactValues, TheUsualAnglesAsBuilt)
{
    const SymScalar pi = SymScalar::Pi();
    const auto over = [&pi](int n, int d) { return SymScalarDivide(SymScalar(n) * pi, SymScalar(d)); };
    EXPECT_EQ(Text(Performed(sin(over(1, 6)))), L"1/2");
    EXPECT_EQ(Text(Performed(sin(over(7, 6)))), L"(-1/2)");
    EXPECT_EQ(Text(Performed(cos(over(2, 3)))), L"(-1/2)");
    const SymScalar reduced = Performed(sin(over(15, 7)));
    EXPECT_TRUE(CanonicallyEqual(reduced, Performed(sin(over(1, 7))))) << Narrow(Text(reduced));
}

TEST(SinCosShifts, AShiftByAMultipleOfAHalfTurnIsTakenOut)
{
    struct Case
    {
        int code;
        bool sine;
        int32_t resultFunction;
    };
    const Case cases[] = {{2, true, SinTypeCode},  {3, true, CosTypeCode},  {4, true, CosTypeCode},
                          {2, false, CosTypeCode}, {3, false, SinTypeCode}, {4, false, SinTypeCode}};
    const SymScalar x = NamedVariable(L"x", 0.4);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.code) + (c.sine ? " sin" : " cos"));
        auto* angle = new ShiftedAngle(x, c.code);
        const SymScalar function = c.sine ? Sine(angle) : Cosine(angle);
        const SymScalar result = OwnPerformed(function);
        EXPECT_NEAR(result.Value().Value(), function.Value().Value(), 1e-12);
        const SymScalar expected(c.resultFunction == SinTypeCode ? sin(x) : cos(x));
        EXPECT_TRUE(result.Contains(expected, false)) << Narrow(Text(result));
    }
}

TEST(SinCosShifts, TheUsualShiftsAsBuilt)
{
    const SymScalar x = NamedVariable(L"x", 0.4);
    const SymScalar pi = SymScalar::Pi();
    const SymScalar halfPi = SymScalarDivide(pi, SymScalar(2));
    const SymScalar threeHalvesPi = SymScalarDivide(SymScalar(3) * pi, SymScalar(2));
    EXPECT_TRUE(CanonicallyEqual(Performed(sin(x + pi)), Performed(-sin(x))));
    EXPECT_TRUE(CanonicallyEqual(Performed(cos(x + halfPi)), Performed(-sin(x))));
    EXPECT_TRUE(CanonicallyEqual(Performed(sin(x + threeHalvesPi)), Performed(-cos(x))));
    EXPECT_TRUE(CanonicallyEqual(Performed(sin(-x)), Performed(-sin(x))));
    EXPECT_TRUE(CanonicallyEqual(Performed(cos(-x)), Performed(cos(x))));
}

TEST(SinCosSymmetry, ANegativeArgumentTurnsRound)
{
    const SymScalar two(2);
    const SymScalar minusTwo(-2);
    const SymScalar sine = Performed(sin(minusTwo));
    EXPECT_TRUE(sine.Contains(sin(two), false));
    EXPECT_DOUBLE_EQ(sine.Value().Value(), std::sin(-2.0));
    EXPECT_TRUE(CanonicallyEqual(Performed(cos(minusTwo)), cos(two)));
    const SymScalar hyperbolicSine = Performed(sinh(minusTwo));
    EXPECT_TRUE(hyperbolicSine.Contains(sinh(two), false));
    EXPECT_DOUBLE_EQ(hyperbolicSine.Value().Value(), std::sinh(-2.0));
    EXPECT_TRUE(CanonicallyEqual(Performed(cosh(minusTwo)), cosh(two)));
}

// Functions of inverse functions and special arguments.

TEST(FunctionPerform, InverseFunctionsAndSpecialArgumentsCancel)
{
    const SymScalar x = NamedVariable(L"x", 0.6);
    EXPECT_EQ(Performed(sin(asin(x))).Node(), x.Node());
    EXPECT_EQ(Performed(cos(acos(x))).Node(), x.Node());
    EXPECT_EQ(Performed(log(exp(x))).Node(), x.Node());
    EXPECT_EQ(Performed(exp(log(x))).Node(), x.Node());
    EXPECT_EQ(Performed(sinh(asinh(x))).Node(), x.Node());
    EXPECT_EQ(Performed(cosh(acosh(x))).Node(), x.Node());
    EXPECT_EQ(Text(Performed(cos(asin(x)))), L"((1+((-1)*(x)^(2))))^(1/2)");
    const SymScalar sineOfArcCosine = Performed(sin(acos(x)));
    EXPECT_EQ(sineOfArcCosine.Node()->TypeCode(), PowerTypeCode);
    EXPECT_NEAR(sineOfArcCosine.Value().Value(), 0.8, 1e-12);
    const SymScalar cosineOfArcTangent = Performed(cos(atan(x)));
    EXPECT_NEAR(cosineOfArcTangent.Value().Value(), 1 / std::sqrt(1.36), 1e-12);
    for (const SymScalar& one : {Performed(log(SymScalar(1))), Performed(sinh(SymScalar(0)))})
        EXPECT_EQ(Text(one), L"0");
    for (const SymScalar& one : {Performed(exp(SymScalar(0))), Performed(cosh(SymScalar(0)))})
        EXPECT_EQ(Text(one), L"1");
    EXPECT_EQ(Performed(sin(Real(0.5))).Node()->TypeCode(), RealTypeCode);
    EXPECT_DOUBLE_EQ(Performed(sin(Real(0.5))).Value().Value(), std::sin(0.5));
}

TEST(FunctionPerform, InverseTrigonometricSpecialValues)
{
    struct Case
    {
        const char* what;
        SymScalar function;
        double value;
    };
    const Case cases[] = {{"asin(1/2)", asin(Rational(1, 2)), Pi / 6},
                          {"asin(-1/2)", asin(Rational(-1, 2)), -Pi / 6},
                          {"asin(0)", asin(SymScalar(0)), 0},
                          {"asin(1)", asin(SymScalar(1)), Pi / 2},
                          {"acos(-1)", acos(SymScalar(-1)), Pi},
                          {"acos(-1/2)", acos(Rational(-1, 2)), 2 * Pi / 3},
                          {"acos(0)", acos(SymScalar(0)), Pi / 2},
                          {"acos(1)", acos(SymScalar(1)), 0},
                          {"acos(1/2)", acos(Rational(1, 2)), Pi / 3},
                          {"atan(1)", atan(SymScalar(1)), Pi / 4},
                          {"atan(-1)", atan(SymScalar(-1)), -Pi / 4},
                          {"atan(0)", atan(SymScalar(0)), 0},
                          {"atan(+inf)", atan(Infinity(1)), Pi / 2},
                          {"atan(-inf)", atan(Infinity(-1)), -Pi / 2},
                          {"asin(0.5)", asin(Real(0.5)), std::asin(0.5)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SymScalar performed = Performed(c.function);
        EXPECT_NE(performed.Node()->TypeCode(), c.function.Node()->TypeCode()) << Narrow(Text(performed));
        EXPECT_TRUE(performed.Node()->IsConstant());
        EXPECT_NEAR(performed.Value().Value(), c.value, 1e-12);
    }
    EXPECT_EQ(Performed(atan(SymScalar(2))).Node()->TypeCode(), ATanTypeCode);
}

TEST(FunctionPerform, TheArcTangentOfAnIndeterminateValueIsIndeterminate)
{
    const SymScalar performed = Performed(atan(Indeterminate()));
    EXPECT_EQ(performed.Node()->TypeCode(), IndeterminateTypeCode);
    EXPECT_TRUE(atan(Indeterminate()).Value().IsIndeterminate());
}

TEST(FunctionPerform, AbsoluteValuesAndSignsOfKnownSign)
{
    const SymScalar x = NamedVariable(L"x", -0.5);
    const SymScalar nonNegative = NonNegativeVariable(L"p", 2);
    const SymScalar negative = NegativeVariable(L"n", -2);
    EXPECT_EQ(Text(Performed(fabs(SymScalar(-3)))), L"3");
    EXPECT_EQ(Performed(fabs(x)).Node()->TypeCode(), FabsTypeCode);
    EXPECT_EQ(Performed(fabs(nonNegative)).Node(), nonNegative.Node());
    EXPECT_DOUBLE_EQ(Performed(fabs(negative)).Value().Value(), 2);
    EXPECT_EQ(Text(Performed(signum(SymScalar(0)))), L"1");
    EXPECT_EQ(Text(Performed(signum(SymScalar(5)))), L"1");
    EXPECT_EQ(Text(Performed(signum(negative))), L"(-1)");
    EXPECT_EQ(Performed(signum(x)).Node()->TypeCode(), SignumTypeCode);
}

struct SignCase
{
    const char* what;
    ZRReal value;
    int sign;
};

class SignumValue : public ::testing::TestWithParam<SignCase>
{
};

// The sign is a side, never 0: zero and indeterminate count as not below 0.
TEST_P(SignumValue, IsMinusOneOnlyBelowZero)
{
    EXPECT_EQ(SignumRValue::SignOf(GetParam().value), ZRReal(GetParam().sign));
}

INSTANTIATE_TEST_SUITE_P(Cases, SignumValue,
                         ::testing::Values(SignCase{"zero", ZRReal(0), 1},
                                           SignCase{"minus zero", ZRReal(-0.0), 1},
                                           SignCase{"tiny negative", ZRReal(-1e-300), -1},
                                           SignCase{"positive", ZRReal(2.5), 1},
                                           SignCase{"minus infinity", ZRReal(ZRReal::MinusInfinity), -1},
                                           SignCase{"plus infinity", ZRReal(ZRReal::PlusInfinity), 1},
                                           SignCase{"indeterminate", ZRReal(ZRReal::Indeterminate), 1}),
                         DescribedCaseName());

struct ZeroSignCase
{
    const char* what;
    std::function<ZRReal()> sign;
};

class SignumOfZero : public ::testing::TestWithParam<ZeroSignCase>
{
};

// Exact and numeric forms of signum(0) agree with the generated (0<0?-1:1).
TEST_P(SignumOfZero, IsOne)
{
    EXPECT_EQ(GetParam().sign(), ZRReal(1));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SignumOfZero,
    ::testing::Values(
        ZeroSignCase{"cached value", [] { return signum(SymScalar(0)).Value(); }},
        ZeroSignCase{"node value", [] { return signum(SymScalar(0)).Node()->Evaluate(); }},
        ZeroSignCase{"performed", [] { return Performed(signum(SymScalar(0))).Node()->Evaluate(); }},
        ZeroSignCase{"real zero", [] { return Performed(signum(Real(0))).Node()->Evaluate(); }},
        ZeroSignCase{"variable at zero", [] { return signum(NamedVariable(L"x", 0)).Node()->Evaluate(); }}));

// Two-argument arc tangents.

TEST(ATan2RValue, OnTheYAxisTheAngleIsExact)
{
    const SymScalar y = NamedVariable(L"y", 2);
    EXPECT_NEAR(Performed(atan2(SymScalar(1), SymScalar(0))).Value().Value(), Pi / 2, 1e-15);
    EXPECT_NEAR(Performed(atan2(SymScalar(-1), SymScalar(0))).Value().Value(), -Pi / 2, 1e-15);
    EXPECT_EQ(Performed(atan2(y, SymScalar(3))).Node()->TypeCode(), ATan2TypeCode);
    EXPECT_EQ(Performed(atan2(Real(1), Real(1))).Node()->TypeCode(), RealTypeCode);
}

struct OriginCase
{
    const char* what;
    std::function<SymScalar()> angle;
};

class ATan2AtTheOrigin : public ::testing::TestWithParam<OriginCase>
{
};

// A zero vector's direction is pi/2, finite, in every form of the angle.
TEST_P(ATan2AtTheOrigin, IsHalfPi)
{
    const SymScalar angle = GetParam().angle();
    ASSERT_TRUE(angle.Value().IsFinite());
    EXPECT_NEAR(angle.Value().Value(), Pi / 2, 1e-15);
}

namespace
{
SymScalar Origin()
{
    return atan2(SymScalar(0), SymScalar(0));
}

// The value a node computes, in a handle.
SymScalar Evaluated(const SymScalar& x)
{
    return SymScalar(x.Node()->Evaluate());
}

SymScalar Parsed(const std::wstring& text)
{
    AlgebraParser parser(false);
    return parser.Parse(text, false).Object()->ToScalar();
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Forms, ATan2AtTheOrigin,
    ::testing::Values(OriginCase{"cached value", [] { return Origin(); }},
                      OriginCase{"node value", [] { return Evaluated(Origin()); }},
                      OriginCase{"performed", [] { return Evaluated(Performed(Origin())); }},
                      OriginCase{"exact form", [] { return Evaluated(Origin().Node()->ExactForm()); }},
                      OriginCase{"real operands",
                                 [] { return Evaluated(Performed(atan2(Real(0), Real(0)))); }},
                      OriginCase{"variables at zero", [] {
                                     return Evaluated(atan2(NamedVariable(L"y", 0), NamedVariable(L"x", 0)));
                                 }}));

TEST(ATan2RValue, AtTheOriginPerformsToTheExactHalfPi)
{
    const SymScalar performed = Performed(Origin());
    EXPECT_FALSE(performed.ContainsType(ATan2TypeCode));
    EXPECT_TRUE(performed.ContainsType(PiTypeCode));
    EXPECT_FALSE(performed.ContainsType(IndeterminateTypeCode));
}

TEST(ATan2RValue, TheExactFormIsTheQuadrantCorrectedArcTangent)
{
    struct Case
    {
        int y;
        int x;
    };
    for (const Case& c : {Case{1, -1}, Case{-1, -1}, Case{1, 1}, Case{-2, 3}, Case{3, -2}})
    {
        SCOPED_TRACE(std::to_string(c.y) + ", " + std::to_string(c.x));
        const SymScalar exact = atan2(SymScalar(c.y), SymScalar(c.x)).Node()->ExactForm();
        EXPECT_FALSE(exact.ContainsType(ATan2TypeCode));
        EXPECT_NEAR(exact.Value().Value(), std::atan2(c.y, c.x), 1e-12);
    }
    // Near the y axis the arc tangent is taken of x/y.
    const SymScalar t = NamedVariable(L"t", 0);
    const SymScalar nearAxis = atan2(SymScalar(-1), t).Node()->ExactForm();
    EXPECT_TRUE(nearAxis.ContainsType(ATanTypeCode));
    EXPECT_FALSE(nearAxis.ContainsType(ATan2TypeCode));
    EXPECT_NEAR(nearAxis.Value().Value(), -Pi / 2, 1e-12);
    EXPECT_NEAR(nearAxis.EvaluateAt(t, ZRReal(0.1)).Value(), std::atan2(-1, 0.1), 1e-12);
}

// One branch, (-pi, pi], for every form of the angle: the node's value, the
// evaluator's and the exact form's are the C library's atan2, which generated
// code calls (the compiled-code tests of the code generators run it).
struct BranchCase
{
    const char* what;
    double x;
    double y;
};

class ATan2Branch : public ::testing::TestWithParam<BranchCase>
{
protected:
    double Expected() const { return std::atan2(GetParam().y, GetParam().x); }
};

TEST_P(ATan2Branch, EveryFormGivesTheSameAngle)
{
    const SymScalar x = NamedVariable(L"x", GetParam().x);
    const SymScalar y = NamedVariable(L"y", GetParam().y);
    const SymScalar angle = atan2(y, x);
    const SymScalar variables[] = {x, y};
    const ZRReal values[] = {x.Value(), y.Value()};
    const double expected = Expected();
    ASSERT_GT(expected, -Pi);
    ASSERT_LE(expected, Pi);
    EXPECT_NEAR(angle.Value().Value(), expected, 1e-12) << "the node's value";
    EXPECT_NEAR(angle.EvaluateAtValues(variables, values, 2).Value(), expected, 1e-12) << "the evaluator";
    SymScalar copy = angle;
    copy.ResolveNode();
    EXPECT_NEAR(copy.Node()->ExactForm().Value().Value(), expected, 1e-12) << "the exact form";
}

TEST_P(ATan2Branch, PrintsAsTheTwoArgumentArcTangentAndReadsBack)
{
    const SymScalar angle = atan2(Real(GetParam().y), Real(GetParam().x));
    const std::wstring text = angle.AsString(17);
    EXPECT_EQ(text.substr(0, 7), L"arctan(");
    const SymScalar read = Parsed(text);
    ASSERT_EQ(read.Node()->TypeCode(), ATan2TypeCode) << Narrow(text);
    EXPECT_NEAR(read.Value().Value(), Expected(), 1e-12) << Narrow(text);
}

INSTANTIATE_TEST_SUITE_P(Points, ATan2Branch,
                         ::testing::Values(BranchCase{"just left of the negative y axis", -1e-9, -1},
                                           BranchCase{"just below the negative x axis", -1, -1e-12},
                                           BranchCase{"positive x axis", 1, 0},
                                           BranchCase{"negative y axis", 0, -1},
                                           BranchCase{"negative x axis", -2, 0},
                                           BranchCase{"first quadrant", 1, 2},
                                           BranchCase{"second quadrant", -3, 1},
                                           BranchCase{"third quadrant", -1, -2},
                                           BranchCase{"fourth quadrant", 2, -1}),
                         DescribedCaseName());

TEST(ATan2RValue, PrintsItsOperandsApart)
{
    const SymScalar angle = atan2(NamedVariable(L"y", 1), NamedVariable(L"x", 1) + SymScalar(1));
    EXPECT_EQ(Text(angle), L"arctan(y, (x+1))");
}

// Degrees.

TEST(TrigonometricRValue, AnAngleInDegreesEvaluatesInRadiansAndKeepsItsMark)
{
    const SymScalar sine(new SinRValue(Real(30), true));
    EXPECT_NEAR(sine.Value().Value(), 0.5, 1e-15);
    const SymScalar read = ThroughBlob(sine);
    ASSERT_EQ(read.Node()->TypeCode(), SinTypeCode);
    EXPECT_TRUE(static_cast<const SinRValue&>(*read.Node()).InDegrees());
    EXPECT_NEAR(read.Node()->Evaluate().Value(), 0.5, 1e-15);
    EXPECT_FALSE(static_cast<const SinRValue&>(*ThroughBlob(sin(Real(30))).Node()).InDegrees());
}

TEST(TrigonometricRValue, RewritesBetweenDegreesAndRadiansKeepTheValue)
{
    const SymScalar x = NamedVariable(L"x", 0.7);
    for (const SymScalar& radian : {sin(x), cos(x), tan(x)})
    {
        SCOPED_TRACE(Narrow(Text(radian)));
        const SymScalar degrees = radian.Node()->RadianTrigToDegreeTrig();
        ASSERT_EQ(degrees.Node()->TypeCode(), radian.Node()->TypeCode());
        EXPECT_TRUE(static_cast<const TrigonometricRValue&>(*degrees.Node()).InDegrees());
        EXPECT_NEAR(degrees.Value().Value(), radian.Value().Value(), 1e-12);
        EXPECT_EQ(degrees.Node()->RadianTrigToDegreeTrig().Node(), degrees.Node());
        const SymScalar back = degrees.Node()->DegreeTrigToRadianTrig();
        EXPECT_FALSE(static_cast<const TrigonometricRValue&>(*back.Node()).InDegrees());
        EXPECT_NEAR(back.Value().Value(), radian.Value().Value(), 1e-12);
        EXPECT_EQ(radian.Node()->DegreeTrigToRadianTrig().Node(), radian.Node());
    }
    const SymScalar arcSine = asin(x);
    EXPECT_NEAR(arcSine.Node()->DegreeTrigToRadianTrig().Value().Value(), std::asin(0.7) * 180 / Pi, 1e-12);
    EXPECT_NEAR(arcSine.Node()->RadianTrigToDegreeTrig().Value().Value(), std::asin(0.7) * Pi / 180, 1e-12);
}

TEST(TrigonometricRValue, CarryingOutAnAngleInDegreesKeepsTheUnit)
{
    const SymScalar sine(new SinRValue(SymScalar(-30), true));
    const SymScalar performed = Performed(sine);
    EXPECT_NEAR(performed.Value().Value(), -0.5, 1e-15);
    EXPECT_TRUE(performed.Contains(SymScalar(new SinRValue(SymScalar(30), true)), false));
    const SymScalar cosine = Performed(SymScalar(new CosRValue(SymScalar(60), true)));
    ASSERT_EQ(cosine.Node()->TypeCode(), CosTypeCode);
    EXPECT_TRUE(static_cast<const CosRValue&>(*cosine.Node()).InDegrees());
    EXPECT_NEAR(cosine.Node()->Evaluate().Value(), 0.5, 1e-15);
}

// Derivatives.

struct SlopeCase
{
    const char* what;
    std::function<SymScalar(const SymScalar&)> build;
    double at;
};

// The derivative's value at the case's argument against the numeric slope.
void ExpectSlope(const SlopeCase& c)
{
    SCOPED_TRACE(c.what);
    const double step = 1e-6;
    const SymScalar x = NamedVariable(L"x", c.at);
    const SymScalar function = c.build(x);
    const double above = function.EvaluateAt(x, ZRReal(c.at + step)).Value();
    const double below = function.EvaluateAt(x, ZRReal(c.at - step)).Value();
    EXPECT_NEAR(DerivativeOf(function, x).Value().Value(), (above - below) / (2 * step), 1e-6);
}

TEST(FunctionDerivative, AgreesWithTheNumericSlope)
{
    const SlopeCase cases[] = {
        {"log", [](const SymScalar& x) { return log(x); }, 0.7},
        {"exp", [](const SymScalar& x) { return exp(x); }, 0.7},
        {"sin", [](const SymScalar& x) { return sin(x); }, 0.7},
        {"cos", [](const SymScalar& x) { return cos(x); }, 0.7},
        {"tan", [](const SymScalar& x) { return tan(x); }, 0.7},
        {"sinh", [](const SymScalar& x) { return sinh(x); }, 0.7},
        {"cosh", [](const SymScalar& x) { return cosh(x); }, 0.7},
        {"tanh", [](const SymScalar& x) { return tanh(x); }, 0.7},
        {"arcsin", [](const SymScalar& x) { return asin(x); }, 0.3},
        {"arccos", [](const SymScalar& x) { return acos(x); }, 0.3},
        {"arctan", [](const SymScalar& x) { return atan(x); }, 0.3},
        {"arcsinh", [](const SymScalar& x) { return asinh(x); }, 0.3},
        {"arccosh", [](const SymScalar& x) { return acosh(x); }, 1.7},
        {"arctanh", [](const SymScalar& x) { return atanh(x); }, 0.3},
        {"abs", [](const SymScalar& x) { return fabs(x); }, -0.7},
        {"atan2 of (x, 2)", [](const SymScalar& x) { return atan2(x, SymScalar(2)); }, 0.7},
        {"atan2 of (1, x)", [](const SymScalar& x) { return atan2(SymScalar(1), x); }, 0.7}};
    for (const SlopeCase& c : cases)
        ExpectSlope(c);
}

TEST(FunctionDerivative, InnerFunctionsAndAnglesInDegreesFollowTheChainRule)
{
    const SlopeCase cases[] = {
        {"sin of the square", [](const SymScalar& x) { return sin(x * x); }, 0.7},
        {"sin in degrees", [](const SymScalar& x) { return SymScalar(new SinRValue(x, true)); }, 30},
        {"cos in degrees", [](const SymScalar& x) { return SymScalar(new CosRValue(x, true)); }, 30},
        {"tan in degrees", [](const SymScalar& x) { return SymScalar(new TanRValue(x, true)); }, 30}};
    for (const SlopeCase& c : cases)
        ExpectSlope(c);
}

TEST(FunctionDerivative, ANodeFreeOfTheVariableHasTheDerivativeZero)
{
    const SymScalar x = NamedVariable(L"x", 1);
    const SymScalar y = NamedVariable(L"y", 2);
    for (const SymScalar& function : {sin(y), log(y), atan2(y, SymScalar(1)), fabs(y)})
    {
        const SymScalar derivative = DerivativeOf(function, x);
        EXPECT_EQ(derivative.Node()->TypeCode(), IntegerTypeCode);
        EXPECT_TRUE(derivative.IsZero());
    }
    EXPECT_EQ(Text(DerivativeOf(sin(x), x)), L"cos(x)");
    EXPECT_EQ(Text(DerivativeOf(fabs(x), x)), L"signum(x)");
}

TEST(FunctionDerivative, TheArcTangentOfAPointFollowsItsCoordinates)
{
    const SymScalar t = NamedVariable(L"t", 0.5);
    const SymScalar derivative = DerivativeOf(atan2(t, SymScalar(1)), t);
    EXPECT_NEAR(derivative.Value().Value(), 1 / (0.25 + 1), 1e-12);
}

// Rewritten forms.

TEST(FunctionForms, TheRewrittenFormsHaveTheFunctionsValue)
{
    const SymScalar x = NamedVariable(L"x", 0.4);
    const SymScalar y = NamedVariable(L"y", 1.6);
    const SymScalar hyperbolic[] = {sinh(x), cosh(x), tanh(x)};
    const SymScalar inverse[] = {asin(x), acos(x), asinh(x), acosh(y), atanh(x)};
    const SymScalar forms[] = {static_cast<const SinhRValue&>(*hyperbolic[0].Node()).ExponentialForm(),
                               static_cast<const CoshRValue&>(*hyperbolic[1].Node()).ExponentialForm(),
                               static_cast<const TanhRValue&>(*hyperbolic[2].Node()).ExponentialForm(),
                               static_cast<const ASinRValue&>(*inverse[0].Node()).ArcTangentForm(),
                               static_cast<const ACosRValue&>(*inverse[1].Node()).ArcTangentForm(),
                               static_cast<const ASinhRValue&>(*inverse[2].Node()).LogarithmForm(),
                               static_cast<const ACoshRValue&>(*inverse[3].Node()).LogarithmForm(),
                               static_cast<const ATanhRValue&>(*inverse[4].Node()).LogarithmForm()};
    const double values[] = {std::sinh(0.4), std::cosh(0.4),  std::tanh(0.4),  std::asin(0.4),
                             std::acos(0.4), std::asinh(0.4), std::acosh(1.6), std::atanh(0.4)};
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(Narrow(Text(forms[i])));
        EXPECT_NEAR(forms[i].Value().Value(), values[i], 1e-12);
    }
}

// Signs.

TEST(FunctionSign, KnownSignsOfTheFunctions)
{
    const SymScalar x = NamedVariable(L"x", -1);
    const SymScalar negative = NegativeVariable(L"n", -1);
    EXPECT_EQ(exp(x).Node()->Sign(), SignNonNegative);
    EXPECT_EQ(cosh(x).Node()->Sign(), SignNonNegative);
    EXPECT_EQ(fabs(x).Node()->Sign(), SignNonNegative);
    EXPECT_EQ(sinh(negative).Node()->Sign(), SignNegative);
    EXPECT_EQ(sin(x).Node()->Sign(), SignUnknown);
    SymScalar angle = NamedVariable(L"a", 1);
    angle.Node()->SetSignCode(SignStronglyNonNegative);
    EXPECT_TRUE(sin(angle).Node()->IsNonNegative());
    EXPECT_EQ(log(x).Node()->Sign(), SignUnknown);
}

// Names in the output syntaxes.

TEST(FunctionNames, EachSyntaxHasItsName)
{
    struct Case
    {
        SymScalar function;
        // Plain and MathML, Mathematica, C#, Visual Basic for Applications and
        // Visual Basic, JavaScript, C, Maple, MuPAD, Derive, Maxima, TI-Nspire;
        // null where the class prints that syntax by a rule of its own.
        const wchar_t* names[12];
    };
    const SymScalar x = NamedVariable(L"x", 0.5);
    const Case cases[] = {{log(x),
                           {L"log", L"Log", L"Math.Log", L"Log", L"Math.Log", L"Math.log", L"log", L"log",
                            nullptr, nullptr, L"log", L"log"}},
                          {exp(x),
                           {L"exp", L"Exp", L"Math.Exp", L"Exp", L"Math.Exp", L"Math.exp", L"exp", L"exp",
                            L"exp", L"exp", L"exp", L"exp"}},
                          {sin(x),
                           {L"sin", L"Sin", L"Math.Sin", L"Sin", L"Math.Sin", L"Math.sin", L"sin", L"sin",
                            L"sin", L"sin", L"sin", L"sin"}},
                          {cos(x),
                           {L"cos", L"Cos", L"Math.Cos", L"Cos", L"Math.Cos", L"Math.cos", L"cos", L"cos",
                            L"cos", L"cos", L"cos", L"cos"}},
                          {tan(x),
                           {L"tan", L"Tan", L"Math.Tan", L"Tan", L"Math.Tan", L"Math.tan", L"tan", L"tan",
                            L"tan", L"tan", L"tan", L"tan"}},
                          {sinh(x),
                           {L"sinh", L"Sinh", L"Math.Sinh", nullptr, L"Math.Sinh", nullptr, L"sinh", L"sinh",
                            L"sinh", L"sinh", L"sinh", L"sinh"}},
                          {cosh(x),
                           {L"cosh", L"Cosh", L"Math.Cosh", nullptr, L"Math.Cosh", nullptr, L"cosh", L"cosh",
                            L"cosh", L"cosh", L"cosh", L"cosh"}},
                          {tanh(x),
                           {L"tanh", L"Tanh", L"Math.Tanh", nullptr, L"Math.Tanh", nullptr, L"tanh", L"tanh",
                            L"tanh", L"tanh", L"tanh", L"tanh"}},
                          {asin(x),
                           {L"arcsin", L"ArcSin", L"Math.Asin", nullptr, L"Math.Asin", L"Math.asin", L"asin",
                            L"arcsin", L"arcsin", L"arcsin", L"asin", L"sin\uF005"}},
                          {acos(x),
                           {L"arccos", L"ArcCos", L"Math.Acos", nullptr, L"Math.Acos", L"Math.acos", L"acos",
                            L"arccos", L"arccos", L"arccos", L"acos", L"cos\uF005"}},
                          {atan(x),
                           {L"arctan", L"ArcTan", L"Math.Atan", L"Atn", L"Math.atan", L"Math.atan", L"atan",
                            L"arctan", L"arctan", L"arctan", L"atan", L"tan\uF005"}},
                          {asinh(x),
                           {L"arcsinh", L"ArcSinh", nullptr, nullptr, nullptr, nullptr, nullptr, L"arcsinh",
                            L"arcsinh", L"arcsinh", L"asinh", L"sinh\uF005"}},
                          {acosh(x),
                           {L"arccosh", L"ArcCosh", nullptr, nullptr, nullptr, nullptr, nullptr, L"arccosh",
                            L"arccosh", L"arccosh", L"acosh", L"cosh\uF005"}},
                          {atanh(x),
                           {L"arctanh", L"ArcTanh", nullptr, nullptr, nullptr, nullptr, nullptr, L"arctanh",
                            L"arctanh", L"arctanh", L"atanh", L"tanh\uF005"}},
                          {fabs(x),
                           {L"abs", L"Abs", L"Math.Abs", L"Abs", L"Math.Abs", L"Math.abs", L"fabs", L"abs",
                            L"abs", L"abs", L"abs", L"abs"}},
                          {signum(x),
                           {L"signum", L"Sign", nullptr, nullptr, nullptr, nullptr, nullptr, L"signum",
                            L"sign", L"sign", L"signum", L"signum"}}};
    for (const Case& c : cases)
    {
        const UnaryRValue& node = Unary(c.function);
        SCOPED_TRACE(Narrow(node.FunctionName()));
        const std::wstring names[12] = {
            node.FunctionName(),     node.MathematicaName(), node.CSharpName(), node.VisualBasicName(1),
            node.VisualBasicName(0), node.JavaScriptName(),  node.CName(),      node.MapleName(),
            node.MuPADName(),        node.DeriveName(),      node.MaximaName(), node.TINspireName()};
        for (int i = 0; i < 12; ++i)
        {
            if (c.names[i])
            {
                EXPECT_EQ(names[i], c.names[i]) << "syntax " << i;
            }
        }
        EXPECT_EQ(node.MathMLName(), node.FunctionName());
    }
}

// Greatest common divisors.

TEST(GCDRValue, StandsForTheDivisorItNames)
{
    const SymScalar divisor(new GCDRValue(SymScalar(12), SymScalar(18)));
    EXPECT_EQ(Text(divisor), L"gcd(12,18)");
    EXPECT_EQ(divisor.Value(), ZRReal(6));
    EXPECT_EQ(Text(Performed(divisor)), L"6");
    const SymScalar read = ThroughBlob(divisor);
    EXPECT_EQ(Text(read), L"gcd(12,18)");
    EXPECT_EQ(read.Node()->Evaluate(), ZRReal(6));

    const SymScalar x = NamedVariable(L"x", 3);
    const SymScalar common(new GCDRValue(x, x));
    EXPECT_EQ(common.Value(), ZRReal(3));
    EXPECT_EQ(common.EvaluateAt(x, ZRReal(5)), ZRReal(5));
    EXPECT_EQ(common.Node()->EvaluateSubstituted(x, ZRReal(7)), ZRReal(7));
}

// Typed gcd(a, b) of two polynomial sums finds their common factor without
// dividing either by it; the text must be the common factor that cancelling
// the expanded a by the expanded b finds, through the node made and through
// the node that performing it makes.
struct TypedGcdCase
{
    const char* what;
    const wchar_t* a;
    const wchar_t* b;
    // Operands parsed performed, as performing would leave them: the
    // divisor made with the node stands.
    bool performed = false;
};

class TypedGcd : public ::testing::TestWithParam<TypedGcdCase>
{
};

TEST_P(TypedGcd, EqualsTheDivisorOfThePerformedOperandsAndTheCancelledFactor)
{
    AlgebraParser parser(false);
    const SymScalar a = parser.Parse(GetParam().a, GetParam().performed).Object()->ToScalar();
    const SymScalar b = parser.Parse(GetParam().b, GetParam().performed).Object()->ToScalar();
    const SymScalar typed(new GCDRValue(a, b));
    const std::wstring performed = Text(Performed(typed));
    EXPECT_EQ(performed, Text(PerformedOperandsFirst(typed)));

    SymScalar x = Performed(a);
    SymScalar y = Performed(b);
    x.ResolveNode();
    y.ResolveNode();
    x = x.Expanded();
    y = y.Expanded();
    x.ResolveNode();
    y.ResolveNode();
    SymScalar common(0);
    x.Node()->CancelCommonFactor(y, common, 1);
    EXPECT_EQ(performed, Text(Performed(common)));
}

INSTANTIATE_TEST_SUITE_P(
    Operands, TypedGcd,
    ::testing::Values(TypedGcdCase{"integers", L"12", L"18"},
                      TypedGcdCase{"a sum and a variable", L"x^2 + x", L"x"},
                      TypedGcdCase{"two sums sharing a linear factor", L"x^2 - 1", L"x^2 + 2*x + 1"},
                      TypedGcdCase{"coprime sums", L"x^2 + 1", L"x + 2"},
                      TypedGcdCase{"integer content", L"6*x + 6", L"4*x^2 - 4"},
                      TypedGcdCase{"bivariate", L"(x+y)^2*(x-y)", L"(x+y)*(x^2+y^2)"},
                      TypedGcdCase{"rational coefficients", L"x^2/2 - 1/2", L"x/3 + 1/3"},
                      TypedGcdCase{"a non-polynomial part", L"sin(y)*x + sin(y)", L"x^2 - 1"},
                      TypedGcdCase{"no common variable", L"x + 1", L"y + 1"},
                      TypedGcdCase{"unperformed products", L"(x+1)*(x+2)*(x+3)", L"(x+2)*(x+3)*(x+4)"},
                      TypedGcdCase{"performed sums", L"x^2 - 1", L"x^2 + 2*x + 1", true},
                      TypedGcdCase{"performed bivariate", L"(x+y)^2*(x-y)", L"(x+y)*(x^2+y^2)", true},
                      TypedGcdCase{"performed integers", L"12", L"18", true},
                      TypedGcdCase{"performed non-polynomial part", L"sin(y)*x + sin(y)", L"x^2 - 1", true}),
    DescribedCaseName());

// A divisor found while a variable was bound, or an operand whose variable
// is bound after the node was made, is found again from what performing
// the operands gives.
TEST(GCDRValue, PerformedAfterABindingChangedFindsTheDivisorAgain)
{
    const SymScalar x = NamedVariable(L"x", 0);
    const SymScalar a = x * x - SymScalar(1);
    const SymScalar b = x * x + SymScalar(2) * x + SymScalar(1);

    const SymScalar madeUnbound(new GCDRValue(a, b));
    x.Node()->Bind(SymScalar(3));
    const std::wstring whileBound = Text(Performed(madeUnbound));
    EXPECT_EQ(whileBound, L"8");
    EXPECT_EQ(whileBound, Text(PerformedOperandsFirst(madeUnbound)));

    const SymScalar madeBound(new GCDRValue(a, b));
    x.Node()->Unbind();
    const std::wstring afterwards = Text(Performed(madeBound));
    EXPECT_EQ(afterwards, Text(PerformedOperandsFirst(madeBound)));
    EXPECT_EQ(afterwards, Text(Performed(SymScalar(new GCDRValue(a, b)))));
}

TEST(GCDRValue, ExpandsPrivateCopiesOfItsOperands)
{
    const SymScalar a = NamedVariable(L"a", 2);
    const SymScalar b = NamedVariable(L"b", 3);
    const SymScalar square = pow(a + b, SymScalar(2)) * SymScalar(2);
    const SymScalar divisor(new GCDRValue(square, SymScalar(4)));
    EXPECT_EQ(Text(square), L"(((a+b))^(2)*2)");
}
