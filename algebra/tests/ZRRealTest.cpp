#include "algebra/numbers/ZRReal.h"
#include "cmake/TestFolders.h"

#include "algebra/base/CLocale.h"
#include "algebra/tests/CaseName.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double halfPi = 1.5707963267948966;
constexpr double twoPi = 6.283185307179586;

const ZRReal plusInfinity(ZRReal::PlusInfinity);
const ZRReal minusInfinity(ZRReal::MinusInfinity);
const ZRReal indeterminate(ZRReal::Indeterminate);

// The kind and every digit of the value, so that a failure shows both.
std::string Describe(ZRReal x)
{
    static const char* const kindNames[] = {"finite ", "+inf ", "-inf ", "indeterminate "};
    return kindNames[x.GetKind()] + FormatGeneral(x.Value(), 17);
}

void ExpectSame(ZRReal actual, ZRReal expected, double tolerance = 0.0)
{
    if (tolerance == 0.0 || !expected.IsFinite())
    {
        EXPECT_EQ(Describe(actual), Describe(expected));
        return;
    }
    EXPECT_EQ(actual.GetKind(), ZRReal::Finite) << Describe(actual);
    EXPECT_NEAR(actual.Value(), expected.Value(), tolerance);
}

// Operand order of the sum and difference tables: rows are the left operand, columns the right one.
const ZRReal leftOperands[4] = {5.0, plusInfinity, minusInfinity, indeterminate};
const ZRReal rightOperands[4] = {3.0, plusInfinity, minusInfinity, indeterminate};

// Checks an operator and its in-place form against a table over those operands.
void ExpectTable(const char* symbol, const ZRReal (&expected)[4][4], ZRReal (*operation)(ZRReal, ZRReal),
                 void (*inPlace)(ZRReal&, ZRReal))
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            SCOPED_TRACE(Describe(leftOperands[row]) + symbol + Describe(rightOperands[column]));
            ExpectSame(operation(leftOperands[row], rightOperands[column]), expected[row][column]);
            ZRReal accumulated = leftOperands[row];
            inPlace(accumulated, rightOperands[column]);
            ExpectSame(accumulated, expected[row][column]);
        }
}

// A named yes-or-no answer of the code and the answer it should give.
struct Claim
{
    const char* what;
    bool actual;
    bool expected;
};

template <size_t count> void ExpectClaims(const Claim (&claims)[count])
{
    for (const Claim& claim : claims)
    {
        SCOPED_TRACE(claim.what);
        EXPECT_EQ(claim.actual, claim.expected);
    }
}
} // namespace

TEST(ZRReal, StaysAPlainRecord)
{
    static_assert(sizeof(ZRReal) == 16);
    static_assert(std::is_trivially_copyable_v<ZRReal>);
    static_assert(std::is_standard_layout_v<ZRReal>);
    static_assert(!std::is_polymorphic_v<ZRReal>);
}

TEST(ZRReal, LeavesTheLibraryFunctionsOfDoublesAlone)
{
    static_assert(std::is_same_v<decltype(exp(1.0)), double>);
    static_assert(std::is_same_v<decltype(sqrt(2)), double>);
    static_assert(std::is_same_v<decltype(exp(ZRReal(1.0))), ZRReal>);
    EXPECT_EQ(std::exp(1.0), exp(1.0));
}

TEST(ZRReal, KindsHoldTheirPlaceholders)
{
    EXPECT_EQ(plusInfinity.Value(), 1.0);
    EXPECT_EQ(minusInfinity.Value(), -1.0);
    EXPECT_EQ(indeterminate.Value(), 0.0);
    EXPECT_EQ(Describe(ZRReal(ZRReal::Finite)), "finite 0");
    EXPECT_EQ(Describe(ZRReal()), "finite 0");
    EXPECT_EQ(Describe(ZRReal(7)), "finite 7");
}

TEST(ZRReal, Predicates)
{
    const Claim claims[] = {
        {"-inf is negative", minusInfinity.IsNegative(), true},
        {"-0.5 is negative", ZRReal(-0.5).IsNegative(), true},
        {"+inf is not negative", plusInfinity.IsNegative(), false},
        {"indeterminate is not negative", indeterminate.IsNegative(), false},
        {"+inf is infinite", plusInfinity.IsInfinite(), true},
        {"-inf is infinite", minusInfinity.IsInfinite(), true},
        {"indeterminate is not infinite", indeterminate.IsInfinite(), false},
        {"indeterminate", indeterminate.IsIndeterminate(), true},
        {"1e7 is bounded", ZRReal(-1e7).IsBoundedFinite(), true},
        {"1.0000001e7 is not bounded", ZRReal(1.0000001e7).IsBoundedFinite(), false},
        {"+inf is not bounded", plusInfinity.IsBoundedFinite(), false},
        {"1e-9 is nearly zero", IsNearlyZero(ZRReal(-1e-9)), true},
        {"1e-7 is not nearly zero", IsNearlyZero(ZRReal(1e-7)), false},
        {"indeterminate is not nearly zero", IsNearlyZero(indeterminate), false},
        {"-inf is not nearly zero", IsNearlyZero(minusInfinity), false},
        {"double 1e-9 is nearly zero", IsNearlyZero(1e-9), true},
        {"double 1e-8 is not nearly zero", IsNearlyZero(1e-8), false},
    };
    ExpectClaims(claims);
}

TEST(ZRReal, Comparisons)
{
    const Claim claims[] = {
        {"+inf == 1.0", plusInfinity == ZRReal(1.0), false},
        {"+inf != 1.0 (values alone)", plusInfinity != ZRReal(1.0), false},
        {"+inf > 2.0 (values alone)", plusInfinity > ZRReal(2.0), false},
        {"+inf >= 1.0 (values alone)", plusInfinity >= ZRReal(1.0), true},
        {"2.0 < +inf", ZRReal(2.0) < plusInfinity, true},
        {"2.0 <= +inf", ZRReal(2.0) <= plusInfinity, true},
        {"2.0 < -inf", ZRReal(2.0) < minusInfinity, false},
        {"2.0 <= -inf", ZRReal(2.0) <= minusInfinity, false},
        {"2.0 < 3.0", ZRReal(2.0) < ZRReal(3.0), true},
        {"3.0 <= 3.0", ZRReal(3.0) <= ZRReal(3.0), true},
        {"3.0 < 3.0", ZRReal(3.0) < ZRReal(3.0), false},
        {"2.0 == 2", ZRReal(2.0) == ZRReal(2), true},
        {"indeterminate == indeterminate", indeterminate == indeterminate, true},
        {"indeterminate < 1", indeterminate < ZRReal(1.0), false},
        {"indeterminate < +inf", indeterminate < plusInfinity, false},
        {"indeterminate <= indeterminate", indeterminate <= indeterminate, false},
        {"1 < indeterminate", ZRReal(1.0) < indeterminate, false},
        {"1 <= indeterminate", ZRReal(1.0) <= indeterminate, false},
        {"-inf < indeterminate", minusInfinity < indeterminate, false},
        {"-inf <= indeterminate", minusInfinity <= indeterminate, false},
        {"-inf <= -inf", minusInfinity <= minusInfinity, true},
        {"-inf < -inf", minusInfinity < minusInfinity, false},
        {"-inf < 1", minusInfinity < ZRReal(1.0), true},
        {"-inf < +inf", minusInfinity < plusInfinity, true},
        {"+inf < +inf", plusInfinity < plusInfinity, false},
        {"+inf <= +inf", plusInfinity <= plusInfinity, true},
        {"+inf <= 5", plusInfinity <= ZRReal(5.0), false},
        {"+inf < indeterminate", plusInfinity < indeterminate, false},
    };
    ExpectClaims(claims);
}

TEST(ZRReal, SumTable)
{
    const ZRReal sums[4][4] = {
        {8.0, plusInfinity, minusInfinity, indeterminate},
        {plusInfinity, plusInfinity, indeterminate, indeterminate},
        {minusInfinity, indeterminate, minusInfinity, indeterminate},
        {indeterminate, indeterminate, indeterminate, indeterminate},
    };
    ExpectTable(
        " + ", sums, [](ZRReal a, ZRReal b) { return a + b; }, [](ZRReal& a, ZRReal b) { a += b; });
}

TEST(ZRReal, DifferenceTable)
{
    const ZRReal differences[4][4] = {
        {2.0, minusInfinity, plusInfinity, indeterminate},
        {plusInfinity, indeterminate, plusInfinity, indeterminate},
        {minusInfinity, minusInfinity, indeterminate, indeterminate},
        {indeterminate, indeterminate, indeterminate, indeterminate},
    };
    ExpectTable(
        " - ", differences, [](ZRReal a, ZRReal b) { return a - b; }, [](ZRReal& a, ZRReal b) { a -= b; });
}

TEST(ZRReal, ProductsAndOverflow)
{
    struct Case
    {
        ZRReal a;
        ZRReal b;
        ZRReal expected;
    };
    const Case cases[] = {
        {2.0, 3.5, 7.0},
        {1e-13, plusInfinity, indeterminate},
        {plusInfinity, -1e-13, indeterminate},
        {0.0, minusInfinity, indeterminate},
        {-2.0, plusInfinity, minusInfinity},
        {minusInfinity, -2.0, plusInfinity},
        {3.0, minusInfinity, minusInfinity},
        {minusInfinity, minusInfinity, plusInfinity},
        {plusInfinity, minusInfinity, minusInfinity},
        {minusInfinity, plusInfinity, minusInfinity},
        {plusInfinity, plusInfinity, plusInfinity},
        {indeterminate, 2.0, indeterminate},
        {plusInfinity, indeterminate, indeterminate},
        {1e200, 1e200, plusInfinity},
        {-1e200, 1e200, minusInfinity},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.a) + " * " + Describe(c.b));
        ExpectSame(c.a * c.b, c.expected);
    }
    ExpectSame(ZRReal(1e308) + ZRReal(1e308), plusInfinity);
    ExpectSame(ZRReal(-1e308) - ZRReal(1e308), minusInfinity);
}

struct RatioCase
{
    const char* what;
    ZRReal a;
    ZRReal b;
    ZRReal expected;
};

class ZRRealRatio : public ::testing::TestWithParam<RatioCase>
{
};

// A quotient is a product with the reciprocal, which turns divisors near 0
// into infinities.
TEST_P(ZRRealRatio, IsTheProductWithTheReciprocal)
{
    ExpectSame(ZRRealPair_ratio(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZRRealRatio,
    ::testing::Values(RatioCase{"finite", ZRReal(6.0), ZRReal(4.0), ZRReal(1.5)},
                      RatioCase{"by zero", ZRReal(1.0), ZRReal(0.0), plusInfinity},
                      RatioCase{"negative by zero", ZRReal(-2.0), ZRReal(0.0), minusInfinity},
                      RatioCase{"by a tiny negative", ZRReal(1.0), ZRReal(-1e-13), minusInfinity},
                      RatioCase{"by a half", ZRReal(3.0), ZRReal(0.5), ZRReal(6.0)},
                      RatioCase{"zero by zero", ZRReal(0.0), ZRReal(0.0), indeterminate},
                      RatioCase{"by infinity", ZRReal(5.0), plusInfinity, ZRReal(0.0)},
                      RatioCase{"infinity by a negative", plusInfinity, ZRReal(-2.0), minusInfinity},
                      RatioCase{"by indeterminate", ZRReal(5.0), indeterminate, indeterminate}),
    DescribedCaseName());

TEST(ZRReal, UnaryOperations)
{
    struct Case
    {
        const char* what;
        ZRReal (*function)(ZRReal);
        ZRReal argument;
        ZRReal expected;
        double tolerance = 0.0;
    };
    const auto reciprocal = [](ZRReal x) { return x.Reciprocal(); };
    const auto negated = [](ZRReal x) { return x.Negated(); };
    const Case cases[] = {
        {"Reciprocal", reciprocal, 0.0, plusInfinity},
        {"Reciprocal", reciprocal, -1e-13, minusInfinity},
        {"Reciprocal", reciprocal, minusInfinity, 0.0},
        {"Reciprocal", reciprocal, plusInfinity, 0.0},
        {"Reciprocal", reciprocal, 4.0, 0.25},
        {"Reciprocal", reciprocal, indeterminate, indeterminate},
        {"Negated", negated, plusInfinity, minusInfinity},
        {"Negated", negated, minusInfinity, plusInfinity},
        {"Negated", negated, 3.0, -3.0},
        {"Negated", negated, indeterminate, indeterminate},
        {"fabs", fabs, minusInfinity, plusInfinity},
        {"fabs", fabs, -2.0, 2.0},
        {"fabs", fabs, indeterminate, indeterminate},
        {"exp", exp, minusInfinity, 0.0},
        {"exp", exp, plusInfinity, plusInfinity},
        {"exp", exp, indeterminate, indeterminate},
        {"exp", exp, 0.0, 1.0},
        {"exp", exp, 1000.0, plusInfinity},
        {"log", log, 0.0, minusInfinity},
        {"log", log, 1e-13, minusInfinity},
        {"log", log, -1.0, indeterminate},
        {"log", log, minusInfinity, indeterminate},
        {"log", log, plusInfinity, plusInfinity},
        {"log", log, std::exp(2.0), 2.0, 1e-15},
        {"sqrt", sqrt, -1e-13, 0.0},
        {"sqrt", sqrt, -1.0, indeterminate},
        {"sqrt", sqrt, minusInfinity, indeterminate},
        {"sqrt", sqrt, plusInfinity, plusInfinity},
        {"sqrt", sqrt, 6.25, 2.5},
        {"sin", sin, plusInfinity, indeterminate},
        {"sin", sin, indeterminate, indeterminate},
        {"sin", sin, halfPi, 1.0},
        {"cos", cos, minusInfinity, indeterminate},
        {"cos", cos, 0.0, 1.0},
        {"tan", tan, halfPi, plusInfinity},
        {"tan", tan, -halfPi, plusInfinity},
        {"tan", tan, 3 * halfPi, plusInfinity},
        {"tan", tan, halfPi + 5e-13, plusInfinity},
        {"tan", tan, pi, 0.0, 1e-15},
        {"tan", tan, 0.0, 0.0},
        {"tan", tan, minusInfinity, indeterminate},
        {"sinh", sinh, plusInfinity, plusInfinity},
        {"sinh", sinh, minusInfinity, minusInfinity},
        {"sinh", sinh, -1000.0, minusInfinity},
        {"cosh", cosh, minusInfinity, plusInfinity},
        {"cosh", cosh, plusInfinity, plusInfinity},
        {"cosh", cosh, 1000.0, plusInfinity},
        {"tanh", tanh, 0.0, 0.0},
        {"tanh", tanh, plusInfinity, 1.0},
        {"tanh", tanh, minusInfinity, -1.0},
        {"tanh", tanh, indeterminate, indeterminate},
        {"asin", asin, 1.0000000000005, halfPi},
        {"asin", asin, -1.0000000000005, -halfPi},
        {"asin", asin, 1.01, indeterminate},
        {"asin", asin, -1.000000000001, indeterminate},
        {"asin", asin, plusInfinity, indeterminate},
        {"asin", asin, 0.5, pi / 6, 1e-15},
        {"acos", acos, 1.0000000000005, 0.0},
        {"acos", acos, -1.0000000000005, pi},
        {"acos", acos, 1.01, indeterminate},
        {"acos", acos, minusInfinity, indeterminate},
        {"acos", acos, 0.0, halfPi, 1e-15},
        {"atan", atan, plusInfinity, halfPi},
        {"atan", atan, minusInfinity, -halfPi},
        {"atan", atan, indeterminate, indeterminate},
        {"asinh", asinh, minusInfinity, minusInfinity},
        {"asinh", asinh, 0.0, 0.0},
        {"acosh", acosh, 0.5, indeterminate},
        {"acosh", acosh, minusInfinity, indeterminate},
        {"acosh", acosh, plusInfinity, plusInfinity},
        {"acosh", acosh, 1.0, 0.0},
        {"atanh", atanh, 2.0, indeterminate},
        {"atanh", atanh, 1.0, plusInfinity},
        {"atanh", atanh, -1.0, minusInfinity},
        {"atanh", atanh, minusInfinity, indeterminate},
        {"atanh", atanh, plusInfinity, indeterminate},
        {"atanh", atanh, 0.0, 0.0},
        {"ceil", ceil, 2.5, 3.0},
        {"ceil", ceil, minusInfinity, minusInfinity},
        {"floor", floor, -2.5, -3.0},
        {"floor", floor, plusInfinity, plusInfinity},
        {"floor", floor, indeterminate, indeterminate},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + " of " + Describe(c.argument));
        ExpectSame(c.function(c.argument), c.expected, c.tolerance);
    }
}

TEST(ZRReal, TangentJustBelowAPoleIsLargeAndFinite)
{
    ZRReal t = tan(ZRReal(halfPi - 1e-13));
    EXPECT_TRUE(t.IsFinite());
    EXPECT_GT(t.Value(), 1e12);
}

TEST(ZRReal, PowerLimits)
{
    struct Case
    {
        ZRReal base;
        ZRReal exponent;
        ZRReal expected;
    };
    const Case cases[] = {
        {2.0, plusInfinity, plusInfinity},
        {2.0, minusInfinity, 0.0},
        {0.5, plusInfinity, 0.0},
        {0.5, minusInfinity, plusInfinity},
        {1.0, plusInfinity, indeterminate},
        {1.0, minusInfinity, indeterminate},
        {-0.5, plusInfinity, 0.0},
        {-0.5, minusInfinity, indeterminate},
        {-1.0, plusInfinity, indeterminate},
        {-2.0, plusInfinity, indeterminate},
        {-2.0, minusInfinity, indeterminate},
        {0.0, plusInfinity, 0.0},
        {0.0, minusInfinity, plusInfinity},
        {plusInfinity, 2.0, plusInfinity},
        {plusInfinity, -1.0, 0.0},
        {plusInfinity, 0.0, 1.0},
        {plusInfinity, plusInfinity, plusInfinity},
        {plusInfinity, minusInfinity, 0.0},
        {minusInfinity, 3.0, minusInfinity},
        {minusInfinity, 2.0, plusInfinity},
        {minusInfinity, -1.0, 0.0},
        {minusInfinity, -2.0, 0.0},
        {minusInfinity, 0.0, 1.0},
        {minusInfinity, 0.5, indeterminate},
        {minusInfinity, plusInfinity, indeterminate},
        {indeterminate, 0.0, indeterminate},
        {2.0, indeterminate, indeterminate},
        {plusInfinity, indeterminate, indeterminate},
        {0.0, 2.0, 0.0},
        {0.0, 0.0, 1.0},
        {0.0, -1.0, plusInfinity},
        {1e-13, -1.0, plusInfinity},
        {-1e-13, -2.0, plusInfinity},
        {-1e-13, 0.5, 0.0},
        {-8.0, 1.0 / 3.0, indeterminate},
        {2.0, 10.0, 1024.0},
        {-2.0, 3.0, -8.0},
        {10.0, 400.0, plusInfinity},
        {-10.0, 401.0, minusInfinity},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("pow(" + Describe(c.base) + ", " + Describe(c.exponent) + ")");
        ExpectSame(pow(c.base, c.exponent), c.expected);
    }
}

// Integer exponents are computed by repeated squaring with the correctly
// rounded result; where the library's pow is one unit off in the last place
// (the first five cases), the correct rounding stands. The others are the
// rule's edges: steps leaving the range of full precision, exponents beyond
// 2^30 and a zero base go to pow, and 0^0 is the library's 1.
TEST(ZRReal, IntegerPowers)
{
    struct Case
    {
        ZRReal base;
        ZRReal exponent;
        ZRReal expected;
    };
    const Case cases[] = {
        {0.82229661535127452, -34.0, 774.5169192699884},
        {1.3097862786067314, -39.0, 2.68647608897448e-05},
        {17640.955901259193, 18.0, 2.7377769187677934e+76},
        {-0.82772196389676367, -21.0, -53.0183161211746},
        {2.8589637371521972, 36.0, 2.6516200010362388e+16},
        {3.0, -1.0, 1.0 / 3.0},
        {-2.0, -3.0, -0.125},
        {-3.0, 3.0, -27.0},
        {1.1, 2.0, 1.1 * 1.1},
        {7.0, 1.0, 7.0},
        {7.0, 0.0, 1.0},
        {0.0, 0.0, 1.0},
        {0.0, 3.0, 0.0},
        {0.0, -2.0, plusInfinity},
        {1e-13, 2.0, 1e-13 * 1e-13},
        {1e-160, 2.0, 1e-160 * 1e-160},
        {1e-200, 2.0, 0.0},
        {2.0, 1023.0, std::ldexp(1.0, 1023)},
        {2.0, 1024.0, plusInfinity},
        {-2.0, 1025.0, minusInfinity},
        {0.5, 1074.0, std::ldexp(1.0, -1074)},
        {-1.0, 2147483648.0, 1.0},
        {-1.0, 2147483649.0, -1.0},
        {plusInfinity, -3.0, 0.0},
        {minusInfinity, 3.0, minusInfinity},
        {minusInfinity, 4.0, plusInfinity},
        {minusInfinity, -3.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("pow(" + Describe(c.base) + ", " + Describe(c.exponent) + ")");
        ExpectSame(pow(c.base, c.exponent), c.expected);
    }
}

TEST(ZRReal, Atan2)
{
    ExpectSame(atan2(ZRReal(1.0), ZRReal(1.0)), pi / 4);
    ExpectSame(atan2(ZRReal(1.0), ZRReal(0.0)), halfPi);
    ExpectSame(atan2(ZRReal(-1.0), ZRReal(0.0)), -halfPi);
    ExpectSame(atan2(ZRReal(0.0), ZRReal(-1e-9)), pi);
    ExpectSame(atan2(plusInfinity, ZRReal(1.0)), pi / 4);
}

TEST(ZRReal, NormalizeAngle)
{
    struct Case
    {
        const char* what;
        void (ZRReal::*normalize)();
        ZRReal angle;
        ZRReal expected;
    };
    const auto toPi = &ZRReal::NormalizeAngle;
    const auto toTwoPi = &ZRReal::NormalizeAngle2Pi;
    const Case cases[] = {
        {"NormalizeAngle", toPi, 7.0, 7.0 - twoPi},
        {"NormalizeAngle", toPi, -4.0, -4.0 + twoPi},
        {"NormalizeAngle", toPi, pi, pi},
        {"NormalizeAngle", toPi, -pi, -pi},
        {"NormalizeAngle", toPi, plusInfinity, plusInfinity},
        {"NormalizeAngle", toPi, minusInfinity, minusInfinity},
        {"NormalizeAngle", toPi, indeterminate, indeterminate},
        {"NormalizeAngle2Pi", toTwoPi, -1.0, -1.0 + twoPi},
        {"NormalizeAngle2Pi", toTwoPi, 7.0, 7.0 - twoPi},
        {"NormalizeAngle2Pi", toTwoPi, twoPi, twoPi},
        {"NormalizeAngle2Pi", toTwoPi, 0.0, 0.0},
        {"NormalizeAngle2Pi", toTwoPi, minusInfinity, minusInfinity},
        {"NormalizeAngle2Pi", toTwoPi, plusInfinity, plusInfinity},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + " of " + Describe(c.angle));
        ZRReal angle = c.angle;
        (angle.*c.normalize)();
        ExpectSame(angle, c.expected);
    }
}

TEST(ZRReal, NormalizeAngleEndsOnHugeValues)
{
    for (double huge : {1e300, -1e300, 1e17, -3e16, 1e4})
    {
        SCOPED_TRACE(huge);
        ZRReal angle = huge;
        angle.NormalizeAngle();
        EXPECT_TRUE(angle.IsFinite());
        EXPECT_GE(angle.Value(), -pi);
        EXPECT_LE(angle.Value(), pi);
        ZRReal positive = huge;
        positive.NormalizeAngle2Pi();
        EXPECT_GE(positive.Value(), 0.0);
        EXPECT_LE(positive.Value(), twoPi);
    }
}

TEST(ZRReal, CompareAngles)
{
    struct Case
    {
        double a;
        double b;
        int expected;
    };
    const Case cases[] = {
        {3.0, 3.0 + twoPi, 0}, {pi, 0.0, -2}, {1.0, 0.0, 1}, {0.0, 1.0, -1}, {0.0, pi, -1}, {-3.0, 3.0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " against " + std::to_string(c.b));
        EXPECT_EQ(CompareAngles(c.a, c.b), c.expected);
    }
}

TEST(ZRReal, IsAngleBetween)
{
    struct Case
    {
        double a;
        double b;
        double c;
        bool expected;
    };
    const Case cases[] = {
        {1.0, 0.0, 2.0, true}, {1.0, 2.0, 0.0, true}, {3.0, 0.0, 2.0, false}, {0.0, 0.0, 2.0, true},
        {2.0, 0.0, 2.0, true}, {1.0, pi, 0.0, false}, {3.0, 2.5, -2.5, true}, {0.0, 2.5, -2.5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " between " + std::to_string(c.b) + " and " + std::to_string(c.c));
        EXPECT_EQ(IsAngleBetween(c.a, c.b, c.c), c.expected);
    }
}

TEST(ZRReal, DegreesAndRadians)
{
    ExpectSame(DegreesToRadians(180), pi, 1e-15);
    ExpectSame(RadiansToDegrees(halfPi), 90.0, 1e-13);
    ExpectSame(DegreesToRadians(minusInfinity), minusInfinity);
}

TEST(ZRReal, AsString)
{
    struct Case
    {
        ZRReal value;
        int precision;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {1e-13, 15, L"0.0"},
        {0.0, 15, L"0.0"},
        {0.5, 3, L"0.5"},
        {1.0, 15, L"1"},
        {1.0 / 3.0, 4, L"0.3333"},
        {-1234567.0, 3, L"-1.23e+06"},
        {plusInfinity, 15, L"infinity"},
        {minusInfinity, 15, L"-infinity"},
        {indeterminate, 15, L"indeterminate"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.value));
        EXPECT_EQ(c.value.AsString(c.precision), c.expected);
    }
}

TEST(ZRReal, FromWideString)
{
    struct Case
    {
        const wchar_t* text;
        ZRReal expected;
        bool isNumber;
    };
    const Case cases[] = {
        {L"2.5", 2.5, true},
        {L"  -1e3xyz", -1000.0, true},
        {L"abc", 0.0, false},
        {L"", 0.0, false},
        {L"2\u00e9", 2.0, true},
        // The low bytes of these units are the digits 1 and 5; the units themselves are no digits.
        {L"\u0131", 0.0, false},
        {L"2\u0135", 2.0, true},
        {L"nan", indeterminate, true},
        {L"1e999", plusInfinity, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        bool isNumber = !c.isNumber;
        ExpectSame(ZRReal::FromWideString(c.text, &isNumber), c.expected);
        EXPECT_EQ(isNumber, c.isNumber);
    }
    ExpectSame(ZRReal::FromWideString(L"7"), 7.0);
}

namespace
{
// The operators are compiled into their callers, where the compiler may combine them with what is
// around them; the data file holds the results, kinds and every bit of the values, that they gave when
// they were compiled apart, each in a call of its own. Setting QUORRIN_RECORD_ZRREAL_OPERATIONS to a
// path writes the current results there instead.
std::string Bits(ZRReal x)
{
    char text[32];
    std::snprintf(text, sizeof text, " %d:%016llx", static_cast<int>(x.GetKind()),
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x.Value())));
    return text;
}

std::vector<std::string> OperationLines()
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Zeros of both signs, values on both sides of the zero threshold, overflowing and subnormal values,
    // finite records holding not-a-number or an infinity, and the three other kinds.
    const ZRReal values[] = {0.0,    -0.0,     5e-13,    -5e-13,
                             1e-12,  0.1,      -3.0,     1.0 / 3.0,
                             1e308,  -1e308,   4.9e-324, ZRReal(std::numeric_limits<double>::quiet_NaN()),
                             ZRReal(infinity), plusInfinity, minusInfinity, indeterminate};
    const ZRReal addends[] = {0.1, -3.0, 1e308, plusInfinity, indeterminate};
    std::vector<std::string> lines;
    for (ZRReal a : values)
        lines.push_back("U" + Bits(a) + Bits(a.Negated()) + Bits(fabs(a)) + (a.IsNegative() ? " 1" : " 0"));
    for (ZRReal a : values)
        for (ZRReal b : values)
        {
            ZRReal sum = a;
            sum += b;
            ZRReal difference = a;
            difference -= b;
            std::string line = "B" + Bits(a) + Bits(b) + Bits(a + b) + Bits(a - b) + Bits(a * b) + Bits(sum) +
                               Bits(difference) + " ";
            for (bool answer : {a < b, a <= b, a > b, a >= b, a != b, a == b})
                line += answer ? '1' : '0';
            lines.push_back(line);
        }
    for (ZRReal a : values)
        for (ZRReal b : values)
            for (ZRReal c : addends)
                lines.push_back("T" + Bits(a) + Bits(b) + Bits(c) + Bits(a * b + c) + Bits(a * b - c));
    return lines;
}
} // namespace

TEST(ZRReal, OperationsGiveTheRecordedBits)
{
    const std::vector<std::string> lines = OperationLines();
    if (const char* path = std::getenv("QUORRIN_RECORD_ZRREAL_OPERATIONS"))
    {
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << line << '\n';
        return;
    }
    std::ifstream file(std::string(TestFolders::AlgebraTestData) + "/ZRRealOperationsRecord.txt");
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);)
        recorded.push_back(line);
    ASSERT_EQ(recorded.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], recorded[i]) << "line " << i + 1;
}
