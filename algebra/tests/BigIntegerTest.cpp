#include "algebra/numbers/BigInteger.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/base/ZRFile.h"
#include "algebra/numbers/ZRReal.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
BigInteger Dec(const wchar_t* text)
{
    return BigInteger::FromDecimal(text);
}

// A value from its limbs, most significant first.
BigInteger FromLimbs(const std::vector<uint16_t>& limbs)
{
    BigInteger value;
    for (uint16_t limb : limbs)
    {
        value.Multiply(BigInteger(65536));
        value.Add(BigInteger(limb, false));
    }
    return value;
}

BigInteger Overflow()
{
    return BigInteger(1).Quotient(BigInteger(0));
}

// 65536^power, cheap to build even when large because all lower limbs are zero.
BigInteger LimbPower(uint16_t power)
{
    return BigInteger(65536).Power(power);
}

RefCountPtr BlobWriting(const std::function<void(ZRWriteFile&)>& writeEverything)
{
    return WriteBlob(writeEverything, [] {});
}

// The bytes a value writes, without the blob's header.
std::vector<uint8_t> WrittenBytes(const BigInteger& value)
{
    const RefCountPtr blob = BlobWriting([&value](ZRWriteFile& file) { value.Write(file); });
    const ZRBufObject* buffer = ZRBufObject::From(blob);
    constexpr int32_t HeaderSize = 8;
    return std::vector<uint8_t>(buffer->Data() + HeaderSize, buffer->Data() + buffer->Length());
}

// Reads a value from the blob into a copy of into.
BigInteger ReadFrom(const RefCountPtr& blob, BigInteger into = BigInteger())
{
    ZRMemReadFile reader(blob, nullptr);
    into.Read(reader);
    return into;
}
} // namespace

TEST(BigIntegerConstruction, FromShort)
{
    const struct
    {
        short value;
        const wchar_t* text;
        bool negative;
    } cases[] = {
        {-5, L"-5", true},        {0, L"0", false},          {5, L"5", false},
        {32767, L"32767", false}, {-32768, L"-32768", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const BigInteger value(c.value);
        EXPECT_EQ(value.ToDecimal(), c.text);
        EXPECT_EQ(value.IsNegative(), c.negative);
        EXPECT_EQ(value.ToShort(), c.value);
    }
}

TEST(BigIntegerConstruction, FromInt)
{
    const struct
    {
        int value;
        const wchar_t* text;
    } cases[] = {
        {0, L"0"},           {65535, L"65535"},        {65536, L"65536"},
        {-65536, L"-65536"}, {INT_MAX, L"2147483647"}, {INT_MIN, L"-2147483648"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigInteger(c.value).ToDecimal(), c.text);
    }
}

TEST(BigIntegerConstruction, FromLimbAndSign)
{
    EXPECT_EQ(BigInteger(uint16_t(5), true).ToDecimal(), L"-5");
    EXPECT_EQ(BigInteger(uint16_t(65535), false).ToDecimal(), L"65535");
    EXPECT_FALSE(BigInteger(uint16_t(0), true).IsNegative());
    EXPECT_TRUE(BigInteger().IsZero());
}

TEST(BigIntegerAccess, ShortForm)
{
    const struct
    {
        BigInteger value;
        bool isShort;
        short toShort;
    } cases[] = {
        {BigInteger(-5), true, -5},          {BigInteger(32767), true, 32767},
        {BigInteger(-32768), false, -32768}, {BigInteger(65536), false, 0},
        {BigInteger(65536 + 7), false, 7},   {BigInteger(-(65536 + 7)), false, -7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value.ToDecimal());
        EXPECT_EQ(c.value.IsShort(), c.isShort);
        EXPECT_EQ(c.value.ToShort(), c.toShort);
    }
    EXPECT_FALSE(Overflow().IsShort());
}

TEST(BigIntegerAccess, Predicates)
{
    EXPECT_TRUE(BigInteger(1).IsOne());
    EXPECT_FALSE(BigInteger(-1).IsOne());
    EXPECT_FALSE(BigInteger(65537).IsOne());
    EXPECT_TRUE(BigInteger(0).IsZero());
    EXPECT_FALSE(Overflow().IsZero());
    EXPECT_TRUE(Overflow().IsOverflow());
    EXPECT_TRUE(Overflow().IsSpecial());
    EXPECT_FALSE(BigInteger(3).IsSpecial());
}

struct BinaryCase
{
    const wchar_t* a;
    const wchar_t* b;
    const wchar_t* result;
};

TEST(BigIntegerArithmetic, Add)
{
    const BinaryCase cases[] = {
        {L"65535", L"1", L"65536"},
        {L"65536", L"-1", L"65535"},
        {L"5", L"-5", L"0"},
        {L"-5", L"5", L"0"},
        {L"-7", L"3", L"-4"},
        {L"3", L"-7", L"-4"},
        {L"-3", L"-4", L"-7"},
        {L"4294967295", L"1", L"4294967296"},
        {L"18446744073709551616", L"-1", L"18446744073709551615"},
        {L"-18446744073709551616", L"18446744073709551617", L"1"},
        // Across 2^62, where values leave the inline form and come back.
        {L"4611686018427387903", L"1", L"4611686018427387904"},
        {L"-4611686018427387903", L"-1", L"-4611686018427387904"},
        {L"4611686018427387903", L"4611686018427387903", L"9223372036854775806"},
        {L"-9223372036854775808", L"9223372036854775807", L"-1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.a) + L" + " + c.b);
        BigInteger value = Dec(c.a);
        value.Add(Dec(c.b));
        EXPECT_EQ(value.ToDecimal(), c.result);
        EXPECT_EQ((Dec(c.a) + Dec(c.b)).ToDecimal(), c.result);
        EXPECT_EQ((Dec(c.result) - Dec(c.b)).ToDecimal(), c.a);
    }
}

TEST(BigIntegerArithmetic, CarryAndShrinkChangeTheLimbCount)
{
    BigInteger value(65535);
    value.Add(BigInteger(1));
    EXPECT_EQ(value.CompareMagnitude(BigInteger(65535)), 1);
    EXPECT_FALSE(value.IsShort());
    value.Subtract(BigInteger(1));
    EXPECT_EQ(value, BigInteger(65535));
}

TEST(BigIntegerArithmetic, ZeroSumIsNotNegative)
{
    BigInteger value(5);
    value.Add(BigInteger(-5));
    EXPECT_TRUE(value.IsZero());
    EXPECT_FALSE(value.IsNegative());
    EXPECT_EQ(value.Compare(BigInteger(0)), 0);
}

TEST(BigIntegerArithmetic, Multiply)
{
    const BinaryCase cases[] = {
        {L"0", L"-5", L"0"},
        {L"-3", L"4", L"-12"},
        {L"-3", L"-4", L"12"},
        {L"65535", L"65535", L"4294836225"},
        {L"65536", L"65536", L"4294967296"},
        {L"4294967296", L"4294967296", L"18446744073709551616"},
        {L"123456789012345678901234567890", L"-987654321098765432109876543210",
         L"-121932631137021795226185032733622923332237463801111263526900"},
        {L"2147483648", L"2147483648", L"4611686018427387904"},
        {L"2147483647", L"-2147483648", L"-4611686016279904256"},
        {L"3037000499", L"-3037000499", L"-9223372030926249001"},
        {L"-4611686018427387904", L"4611686018427387904", L"-21267647932558653966460912964485513216"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.a) + L" * " + c.b);
        BigInteger value = Dec(c.a);
        value.Multiply(Dec(c.b));
        EXPECT_EQ(value.ToDecimal(), c.result);
        EXPECT_EQ((Dec(c.b) * Dec(c.a)).ToDecimal(), c.result);
        EXPECT_EQ(value.IsNegative(), c.result[0] == L'-');
    }
}

TEST(BigIntegerArithmetic, OperandsMayBeTheValueItself)
{
    BigInteger value = Dec(L"-4294967297");
    value.Multiply(value);
    EXPECT_EQ(value.ToDecimal(), L"18446744082299486209");
    value.Add(value);
    EXPECT_EQ(value.ToDecimal(), L"36893488164598972418");
    value.Subtract(value);
    EXPECT_TRUE(value.IsZero());
}

TEST(BigIntegerArithmetic, MultiplySmall)
{
    const struct
    {
        const wchar_t* value;
        uint16_t factor;
        const wchar_t* result;
    } cases[] = {
        {L"-7", 3, L"-21"},
        {L"65535", 65535, L"4294836225"},
        {L"-5", 0, L"0"},
        {L"18446744073709551615", 2, L"36893488147419103230"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        BigInteger value = Dec(c.value);
        value.MultiplySmall(c.factor);
        EXPECT_EQ(value.ToDecimal(), c.result);
        EXPECT_EQ(value.IsNegative(), c.result[0] == L'-');
    }
}

TEST(BigIntegerArithmetic, DivideSmall)
{
    const struct
    {
        const wchar_t* value;
        uint16_t divisor;
        const wchar_t* quotient;
        uint16_t remainder;
    } cases[] = {
        {L"100000", 7, L"14285", 5},
        {L"-100000", 7, L"-14285", 5},
        {L"-3", 7, L"0", 3},
        {L"18446744073709551616", 65535, L"281479271743489", 1},
        {L"12345678901234567890", 10000, L"1234567890123456", 7890},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.value) + L" / " + std::to_wstring(c.divisor));
        BigInteger value = Dec(c.value);
        uint16_t remainder = 0;
        EXPECT_TRUE(value.DivideSmall(c.divisor, remainder));
        EXPECT_EQ(value.ToDecimal(), c.quotient);
        EXPECT_EQ(remainder, c.remainder);
        EXPECT_EQ(value.IsNegative(), c.quotient[0] == L'-');
    }
}

TEST(BigIntegerArithmetic, Negate)
{
    BigInteger value(7);
    value.Negate();
    EXPECT_EQ(value, BigInteger(-7));
    EXPECT_EQ(-value, BigInteger(7));
    BigInteger zero;
    zero.Negate();
    EXPECT_FALSE(zero.IsNegative());
}

struct DivisionCase
{
    const wchar_t* dividend;
    const wchar_t* divisor;
    const wchar_t* quotient;
    const wchar_t* remainder;
};

TEST(BigIntegerDivision, QuotientAndRemainder)
{
    const DivisionCase cases[] = {
        {L"-7", L"2", L"-3", L"-1"},
        {L"7", L"-2", L"-3", L"1"},
        {L"-7", L"-2", L"3", L"-1"},
        {L"7", L"2", L"3", L"1"},
        {L"0", L"5", L"0", L"0"},
        {L"-6", L"3", L"-2", L"0"},
        {L"5", L"4294967296", L"0", L"5"},
        {L"-5", L"4294967296", L"0", L"-5"},
        {L"4294967295", L"4294967296", L"0", L"4294967295"},
        {L"10000000000000000000000000000000000012345", L"98765432109876543", L"101249999988609375216437",
         L"68668044025675054"},
        {L"115792089237316195423570985008687907853269984665640564039457584007913129639935",
         L"340282366920938463463374607431768211457", L"340282366920938463463374607431768211455", L"0"},
        {L"4611686018427387909", L"2147483648", L"2147483648", L"5"},
        {L"-4611686018427387909", L"7", L"-658812288346769701", L"-2"},
        {L"4611686018427387903", L"-4611686018427387904", L"0", L"4611686018427387903"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.dividend) + L" / " + c.divisor);
        BigInteger quotient;
        BigInteger remainder;
        EXPECT_TRUE(Dec(c.dividend).DivMod(Dec(c.divisor), quotient, remainder));
        EXPECT_EQ(quotient.ToDecimal(), c.quotient);
        EXPECT_EQ(remainder.ToDecimal(), c.remainder);
        EXPECT_EQ(Dec(c.dividend).Quotient(Dec(c.divisor)).ToDecimal(), c.quotient);
    }
}

// Multi-limb operands for long division, most significant limb first. Several are
// built so that a quotient estimate is one too large and the step must add the
// divisor back; others sit at the edges of the scaling factor.
class LongDivision : public ::testing::TestWithParam<std::pair<std::vector<uint16_t>, std::vector<uint16_t>>>
{
};

TEST_P(LongDivision, DividendIsQuotientTimesDivisorPlusRemainder)
{
    const BigInteger n = FromLimbs(GetParam().first);
    const BigInteger d = FromLimbs(GetParam().second);
    for (int signs = 0; signs < 4; ++signs)
    {
        const BigInteger dividend = signs & 1 ? -n : n;
        const BigInteger divisor = signs & 2 ? -d : d;
        SCOPED_TRACE(dividend.ToDecimal() + L" / " + divisor.ToDecimal());
        BigInteger quotient;
        BigInteger remainder;
        ASSERT_TRUE(dividend.DivMod(divisor, quotient, remainder));
        EXPECT_EQ(quotient * divisor + remainder, dividend);
        EXPECT_EQ(remainder.CompareMagnitude(divisor), 2);
        EXPECT_TRUE(remainder.IsZero() || remainder.IsNegative() == dividend.IsNegative());
        EXPECT_TRUE(quotient.IsZero() ||
                    quotient.IsNegative() == (dividend.IsNegative() != divisor.IsNegative()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operands, LongDivision,
    ::testing::Values(
        // Add-back cases.
        std::make_pair(std::vector<uint16_t>{0xFFFE, 0x0002, 0x0002, 0x3D85},
                       std::vector<uint16_t>{0xFFFE, 0x0002, 0xA9AD}),
        std::make_pair(std::vector<uint16_t>{0x7FFF, 0x8001, 0x7FFF, 0x0002, 0x0000, 0x0000},
                       std::vector<uint16_t>{0x8000, 0x0001, 0x8001, 0x8E25}),
        std::make_pair(std::vector<uint16_t>{0x7FFF, 0x7FFF, 0x7FFF, 0x0002, 0x8001},
                       std::vector<uint16_t>{0x8000, 0x8000, 0xFFFF, 0x8000}),
        std::make_pair(std::vector<uint16_t>{0xFFFF, 0x8000, 0x8001, 0x8001, 0xFFFF, 0x8001},
                       std::vector<uint16_t>{0xFFFF, 0x8000, 0xC69C, 0x96DC}),
        std::make_pair(std::vector<uint16_t>{0xFFFF, 0x8000, 0xFFFF, 0xAE6F, 0x8001},
                       std::vector<uint16_t>{0x8000, 0x0000, 0xFFFF}),
        // Divisor top limbs 0xFFFF and 0x8000 (scaling factor 1), and 1 (largest factor).
        std::make_pair(std::vector<uint16_t>{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                       std::vector<uint16_t>{0xFFFF, 0xFFFF}),
        std::make_pair(std::vector<uint16_t>{0x7FFF, 0xFFFF, 0x0000, 0x0000, 0x0001},
                       std::vector<uint16_t>{0x8000, 0x0000, 0x0001}),
        std::make_pair(std::vector<uint16_t>{0xFFFF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
                       std::vector<uint16_t>{0x0001, 0xFFFF, 0xFFFF}),
        // Same length, dividend below the divisor; and equal operands.
        std::make_pair(std::vector<uint16_t>{0x8000, 0x0000, 0x0000},
                       std::vector<uint16_t>{0x8000, 0x0000, 0x0001}),
        std::make_pair(std::vector<uint16_t>{0x1234, 0x5678, 0x9ABC},
                       std::vector<uint16_t>{0x1234, 0x5678, 0x9ABC}),
        // Longer operands.
        std::make_pair(std::vector<uint16_t>{0xFFFF, 0x8000, 0x0001, 0x1234, 0xFFFF, 0x0000, 0x8000, 0x7FFF,
                                             0x4321, 0xFFFF, 0x0000, 0x0000, 0x0001, 0xFFFE},
                       std::vector<uint16_t>{0x8000, 0x0000, 0x0000, 0xFFFF, 0xFFFF, 0x0001})));

TEST(BigIntegerDivision, ZeroDivisorIsReported)
{
    BigInteger quotient(9);
    BigInteger remainder(9);
    EXPECT_FALSE(BigInteger(-17).DivMod(BigInteger(0), quotient, remainder));
    EXPECT_TRUE(quotient.IsOverflow());
    EXPECT_EQ(remainder, BigInteger(-17));
    EXPECT_TRUE(BigInteger(5).Quotient(BigInteger()).IsOverflow());

    BigInteger value(100);
    uint16_t small = 1;
    EXPECT_FALSE(value.DivideSmall(0, small));
    EXPECT_TRUE(value.IsOverflow());
    EXPECT_EQ(small, 0);
}

TEST(BigIntegerDivision, SpecialOperands)
{
    BigInteger quotient;
    BigInteger remainder;
    EXPECT_TRUE(Overflow().DivMod(BigInteger(3), quotient, remainder));
    EXPECT_TRUE(quotient.IsOverflow());
    EXPECT_EQ(remainder, BigInteger(3));
    EXPECT_TRUE(BigInteger(3).DivMod(Overflow(), quotient, remainder));
    EXPECT_TRUE(quotient.IsOverflow());
    EXPECT_EQ(remainder, BigInteger(3));
}

TEST(BigIntegerDivision, OutputsMayBeTheOperands)
{
    BigInteger value(-7);
    BigInteger divisor(2);
    value.DivMod(divisor, value, divisor);
    EXPECT_EQ(value, BigInteger(-3));
    EXPECT_EQ(divisor, BigInteger(-1));
}

TEST(BigIntegerAccess, ToReal)
{
    const struct
    {
        BigInteger value;
        ZRReal real;
    } cases[] = {
        {BigInteger(0), ZRReal(0.0)},
        {BigInteger(-5), ZRReal(-5.0)},
        {BigInteger(65536).Power(2), ZRReal(4294967296.0)},
        {BigInteger(-3).Power(41), ZRReal(-36472996377170786403.0)},
        {LimbPower(59), ZRReal(std::ldexp(1.0, 944))},
        {LimbPower(60), ZRReal(std::ldexp(1.0, 960))},
        {-LimbPower(60), ZRReal(-std::ldexp(1.0, 960))},
        {BigInteger(2).Power(1023), ZRReal(std::ldexp(1.0, 1023))},
        {BigInteger(2).Power(1024), ZRReal(ZRReal::PlusInfinity)},
        {-BigInteger(2).Power(1024), ZRReal(ZRReal::MinusInfinity)},
        {LimbPower(1000), ZRReal(ZRReal::PlusInfinity)},
        // Rounding to the nearest double, ties to even, also far above 2^64.
        {BigInteger(2).Power(1024) - BigInteger(1), ZRReal(ZRReal::PlusInfinity)},
        {BigInteger(2).Power(53) + BigInteger(1), ZRReal(std::ldexp(1.0, 53))},
        {BigInteger(2).Power(62) - BigInteger(1), ZRReal(std::ldexp(1.0, 62))},
        {-BigInteger(2).Power(62) + BigInteger(1), ZRReal(-std::ldexp(1.0, 62))},
        {BigInteger(2).Power(54) + BigInteger(3), ZRReal(std::ldexp(1.0, 54) + 4)},
        {BigInteger(2).Power(200) + BigInteger(2).Power(147), ZRReal(std::ldexp(1.0, 200))},
        {BigInteger(2).Power(200) + BigInteger(2).Power(147) + BigInteger(1),
         ZRReal(std::ldexp(1.0, 200) + std::ldexp(1.0, 148))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value.ToDecimal());
        EXPECT_EQ(c.value.ToReal(), c.real);
    }
}

TEST(BigIntegerAccess, RatioToReal)
{
    const BigInteger big = BigInteger(2).Power(1100);
    const struct
    {
        const char* what;
        BigInteger numerator;
        BigInteger denominator;
        ZRReal real;
    } cases[] = {
        {"small parts", BigInteger(1), BigInteger(4), ZRReal(0.25)},
        {"both parts beyond a double", big + BigInteger(1), big, ZRReal(1.0)},
        {"a negative quotient", -(big * BigInteger(3)), big * BigInteger(2), ZRReal(-1.5)},
        {"rounded once", big, big * BigInteger(3), ZRReal(1.0 / 3.0)},
        {"a quotient beyond a double", big * big, BigInteger(3), ZRReal(ZRReal::PlusInfinity)},
        {"a negative quotient beyond a double", -(big * big), big, ZRReal(ZRReal::MinusInfinity)},
        {"a quotient below the smallest double", BigInteger(1), big, ZRReal(0.0)},
        {"zero", BigInteger(0), big, ZRReal(0.0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BigInteger::RatioToReal(c.numerator, c.denominator), c.real);
    }
}

TEST(BigIntegerComparison, Compare)
{
    const struct
    {
        BigInteger a;
        BigInteger b;
        int code;
    } cases[] = {
        {BigInteger(3), BigInteger(3), 0},
        {BigInteger(4), BigInteger(3), 1},
        {BigInteger(3), BigInteger(4), 2},
        {BigInteger(-3), BigInteger(2), 2},
        {BigInteger(2), BigInteger(-3), 1},
        {BigInteger(-3), BigInteger(-4), 1},
        {BigInteger(-65536), BigInteger(-3), 2},
        {BigInteger(65536), BigInteger(65535), 1},
        {Overflow(), BigInteger(INT_MAX), 1},
        {BigInteger(INT_MIN), Overflow(), 2},
        {Overflow(), Overflow(), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.a.ToDecimal() + L" <=> " + c.b.ToDecimal());
        EXPECT_EQ(c.a.Compare(c.b), c.code);
        EXPECT_EQ(c.b.Compare(c.a), c.code == 0 ? 0 : 3 - c.code);
    }
}

TEST(BigIntegerComparison, MagnitudeAndSmall)
{
    EXPECT_EQ(BigInteger(-5).CompareMagnitude(BigInteger(3)), 1);
    EXPECT_EQ(BigInteger(3).CompareMagnitude(BigInteger(-65536)), 2);
    EXPECT_EQ(BigInteger(-5).CompareMagnitude(BigInteger(5)), 0);
    EXPECT_EQ(BigInteger(-5).CompareSmall(-5), 0);
    EXPECT_EQ(BigInteger(-5).CompareSmall(-6), 1);
    EXPECT_EQ(BigInteger(65536).CompareSmall(32767), 1);
    EXPECT_EQ(Overflow().CompareSmall(32767), 1);
    EXPECT_EQ(BigInteger(2).Power(62).CompareSmall(32767), 1);
    EXPECT_EQ((-BigInteger(2).Power(62)).CompareSmall(-32768), 2);
    EXPECT_EQ((-BigInteger(2).Power(61)).CompareSmall(-32768), 2);
}

TEST(BigIntegerPower, Values)
{
    const struct
    {
        BigInteger base;
        uint16_t exponent;
        const wchar_t* result;
    } cases[] = {
        {BigInteger(2), 0, L"1"},
        {BigInteger(0), 0, L"1"},
        {BigInteger(0), 5, L"0"},
        {BigInteger(7), 1, L"7"},
        {BigInteger(-3), 3, L"-27"},
        {BigInteger(-3), 4, L"81"},
        {BigInteger(-1), 65535, L"-1"},
        {BigInteger(2), 100, L"1267650600228229401496703205376"},
        {BigInteger(10), 30, L"1000000000000000000000000000000"},
        {BigInteger(3), 40, L"12157665459056928801"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.base.ToDecimal() + L" ^ " + std::to_wstring(c.exponent));
        EXPECT_EQ(c.base.Power(c.exponent).ToDecimal(), c.result);
    }
}

TEST(BigIntegerGcd, GcdAndLcm)
{
    const struct
    {
        const wchar_t* a;
        const wchar_t* b;
        const wchar_t* gcd;
        const wchar_t* lcm;
    } cases[] = {
        {L"0", L"12", L"12", L"0"},
        {L"12", L"0", L"12", L"0"},
        {L"0", L"0", L"0", L"0"},
        {L"12", L"18", L"6", L"36"},
        {L"-12", L"18", L"6", L"-36"},
        {L"-12", L"-18", L"6", L"36"},
        {L"4", L"6", L"2", L"12"},
        {L"1", L"-9", L"1", L"-9"},
        {L"7", L"1", L"1", L"7"},
        {L"17", L"17", L"17", L"17"},
        {L"65536", L"98304", L"32768", L"196608"},
        {L"308039095855459744563698878906368", L"40343029289202789384192", L"4482558809911421042688",
         L"2772351862699137701073289910157312"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.a) + L", " + c.b);
        EXPECT_EQ(Gcd(Dec(c.a), Dec(c.b)).ToDecimal(), c.gcd);
        EXPECT_EQ(Gcd(Dec(c.b), Dec(c.a)).ToDecimal(), c.gcd);
        EXPECT_EQ(Lcm(Dec(c.a), Dec(c.b)).ToDecimal(), c.lcm);
    }
}

TEST(BigIntegerBinomial, Values)
{
    const struct
    {
        BigInteger n;
        int k;
        const wchar_t* result;
    } cases[] = {
        {BigInteger(5), 2, L"10"},
        {BigInteger(5), 7, L"0"},
        {BigInteger(5), -1, L"0"},
        {BigInteger(-3), 2, L"0"},
        {BigInteger(10), 0, L"1"},
        {BigInteger(10), 10, L"1"},
        {BigInteger(10), 9, L"10"},
        {BigInteger(40000), 2, L"799980000"},
        {BigInteger(100), 50, L"100891344545564193334812497256"},
        {BigInteger(INT_MAX), 2, L"2305843005992468481"},
        {BigInteger(INT_MAX), INT_MIN, L"0"},
        {Dec(L"2147483648"), 2, L"overflow"},
        {BigInteger(INT_MAX), INT_MAX / 2, L"overflow"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.n.ToDecimal() + L" choose " + std::to_wstring(c.k));
        EXPECT_EQ(c.n.Binomial(c.k).ToDecimal(), c.result);
    }
}

TEST(BigIntegerDecimal, ToDecimal)
{
    const struct
    {
        BigInteger value;
        const wchar_t* text;
    } cases[] = {
        {BigInteger(0), L"0"},
        {BigInteger(-1000000), L"-1000000"},
        {BigInteger(10000), L"10000"},
        {BigInteger(9999), L"9999"},
        {BigInteger(100000000), L"100000000"},
        {BigInteger(2).Power(64), L"18446744073709551616"},
        {Overflow(), L"overflow"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToDecimal(), c.text);
    }
}

TEST(BigIntegerDecimal, FromDecimal)
{
    const struct
    {
        const wchar_t* text;
        BigInteger value;
    } cases[] = {
        {L"-123", BigInteger(-123)},
        {L"0", BigInteger(0)},
        {L"-0", BigInteger(0)},
        {L"000123", BigInteger(123)},
        {L"65536", BigInteger(65536)},
        {L"-2147483648", BigInteger(INT_MIN)},
        {L"1267650600228229401496703205376", BigInteger(2).Power(100)},
        {L"-999999999999999999", -(BigInteger(1000000000) * BigInteger(1000000000) - BigInteger(1))},
        {L"1000000000000000000", BigInteger(1000000000) * BigInteger(1000000000)},
        {L"0000000000000000000000000000007", BigInteger(7)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const BigInteger value = Dec(c.text);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(value.IsNegative(), c.value.IsNegative());
    }
}

TEST(BigIntegerDecimal, RoundTripOfSixtyDigits)
{
    for (const wchar_t* text : {L"123456789012345678901234567890123456789012345678901234567890",
                                L"-100000000000000000000000000000000000000000000000000000000007"})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(Dec(text).ToDecimal(), text);
    }
    EXPECT_EQ((Dec(std::wstring(60, L'9').c_str()) + BigInteger(1)).ToDecimal(),
              L"1" + std::wstring(60, L'0'));
}

TEST(BigIntegerDecimal, InvalidTextGivesOverflow)
{
    for (const wchar_t* text : {L"", L"-", L"+5", L" 5", L"5 ", L"12a", L"1.5", L"--1", L"1-", L"\u0663"})
    {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Dec(text).IsOverflow());
    }
}

TEST(BigIntegerOverflow, LimbCountLimit)
{
    // 65536^65533 has 65534 limbs, the most a value holds.
    BigInteger largest = LimbPower(65532);
    largest.MultiplySmall(32768);
    largest.MultiplySmall(2);
    ASSERT_FALSE(largest.IsSpecial());
    EXPECT_EQ(largest.CompareMagnitude(LimbPower(65532)), 1);

    BigInteger carried = largest;
    carried.MultiplySmall(65535);
    EXPECT_FALSE(carried.IsSpecial());
    BigInteger sum = carried;
    sum.Add(largest);
    EXPECT_TRUE(sum.IsOverflow());
    carried.MultiplySmall(2);
    EXPECT_TRUE(carried.IsOverflow());

    EXPECT_TRUE((LimbPower(32767) * LimbPower(32767)).IsOverflow());
    EXPECT_TRUE(LimbPower(65534).IsOverflow());
}

TEST(BigIntegerOverflow, Propagates)
{
    const BigInteger overflow = Overflow();
    const BigInteger results[] = {
        overflow + BigInteger(1),
        BigInteger(1) + overflow,
        overflow - BigInteger(1),
        BigInteger(0) * overflow,
        overflow * BigInteger(0),
        -overflow,
        overflow.Power(0),
        overflow.Binomial(2),
        Gcd(overflow, BigInteger(6)),
        Gcd(BigInteger(6), overflow),
        Lcm(BigInteger(6), overflow),
        BigInteger(6).Quotient(overflow),
    };
    for (const BigInteger& result : results)
    {
        EXPECT_TRUE(result.IsOverflow());
        EXPECT_FALSE(result.IsNegative());
    }
    BigInteger value = overflow;
    value.MultiplySmall(3);
    uint16_t remainder = 0;
    value.DivideSmall(3, remainder);
    EXPECT_TRUE(value.IsOverflow());
}

TEST(BigIntegerSerialisation, WritesFlagsCountAndLittleEndianLimbs)
{
    const struct
    {
        const char* what;
        BigInteger value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"zero", BigInteger(0), {0x00, 1, 0, 0, 0, 0x00, 0x00}},
        {"-5 is one limb and the sign", BigInteger(short(-5)), {0x01, 1, 0, 0, 0, 0x05, 0x00}},
        {"65535 + 1 carries into limbs 0 and 1",
         BigInteger(65535) + BigInteger(1),
         {0x00, 2, 0, 0, 0, 0x00, 0x00, 0x01, 0x00}},
        {"65536 - 1 shrinks to one limb", BigInteger(65536) - BigInteger(1), {0x00, 1, 0, 0, 0, 0xFF, 0xFF}},
        {"-0x123456789", -Dec(L"4886718345"), {0x01, 3, 0, 0, 0, 0x89, 0x67, 0x45, 0x23, 0x01, 0x00}},
        {"2^62 - 1 is four limbs",
         BigInteger(2).Power(62) - BigInteger(1),
         {0x00, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}},
        {"-2^62",
         -BigInteger(2).Power(62),
         {0x01, 4, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40}},
        {"overflow", Overflow(), {0x08, 1, 0, 0, 0, 0x00, 0x00}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrittenBytes(c.value), c.bytes);
    }
}

TEST(BigIntegerSerialisation, RoundTrip)
{
    const BigInteger values[] = {
        BigInteger(0),
        BigInteger(-5),
        BigInteger(INT_MIN),
        Dec(L"-123456789012345678901234567890123456789012345678901234567890"),
        LimbPower(1000) - BigInteger(1),
        BigInteger(2).Power(62) - BigInteger(1),
        -BigInteger(2).Power(62),
        Overflow(),
    };
    for (const BigInteger& value : values)
    {
        SCOPED_TRACE(value.ToDecimal());
        const BigInteger copy = ReadFrom(BlobWriting([&value](ZRWriteFile& file) { value.Write(file); }));
        EXPECT_EQ(copy, value);
        EXPECT_EQ(copy.IsNegative(), value.IsNegative());
        EXPECT_EQ(WrittenBytes(copy), WrittenBytes(value));
    }
}

TEST(BigIntegerSerialisation, ReadsDamagedCounts)
{
    const struct
    {
        const char* what;
        uint8_t flags;
        int32_t count;
        std::vector<uint16_t> limbs;
        const wchar_t* result;
    } cases[] = {
        {"a zero count keeps the limbs", 0x01, 0, {}, L"-7"},
        {"a negative count", 0x00, -1, {}, L"overflow"},
        {"a count beyond the limit", 0x00, 65535, {}, L"overflow"},
        {"the largest count", 0x00, INT32_MAX, {}, L"overflow"},
        {"leading zero limbs", 0x00, 3, {5, 0, 0}, L"5"},
        {"negative zero", 0x01, 1, {0}, L"0"},
        {"a count beyond the data reads zeros", 0x00, 1000, {1, 2}, L"0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const RefCountPtr blob = BlobWriting(
            [&c](ZRWriteFile& file)
            {
                file.WriteByte(c.flags);
                file.WriteInt(c.count);
                for (uint16_t limb : c.limbs)
                {
                    file.WriteByte(uint8_t(limb));
                    file.WriteByte(uint8_t(limb >> 8));
                }
            });
        const BigInteger value = ReadFrom(blob, BigInteger(7));
        EXPECT_EQ(value.ToDecimal(), c.result);
    }
}

namespace
{
// A hook that asks to cancel once its remaining checks are used up, or once
// the test sets cancel.
class CancelAfter : public AlgebraCancel
{
public:
    explicit CancelAfter(int checks) : remaining(checks) {}

    bool ShouldCancel() const override
    {
        ++asked;
        return cancel.load() || remaining.fetch_sub(1) <= 0;
    }

    std::atomic<bool> cancel{false};
    // How often the computation has asked.
    mutable std::atomic<int> asked{0};

private:
    mutable std::atomic<int> remaining;
};

class BigIntegerCancel : public ::testing::Test
{
protected:
    void TearDown() override { AlgebraCancel::RemoveHook(); }
};
} // namespace

TEST_F(BigIntegerCancel, LargeWorkChecksTheHook)
{
    const BigInteger huge = BigInteger(65521).Power(20000);
    const BigInteger large = BigInteger(65521).Power(2000);
    const struct
    {
        const char* what;
        std::function<void()> work;
    } cases[] = {
        {"a large power", [] { BigInteger(65521).Power(65535); }},
        {"a large product", [&] { huge* large; }},
        {"a large quotient", [&] { huge.Quotient(large); }},
        {"a large gcd", [&] { Gcd(huge, large); }},
        {"the decimal text of a large value", [&] { huge.ToDecimal(); }},
        {"a large binomial", [] { BigInteger(100000).Binomial(50000); }},
    };
    AlgebraCancel::InstallHook(new CancelAfter(0));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.work(), AlgebraCancel::Exception);
    }
}

TEST_F(BigIntegerCancel, SmallWorkDoesNotAsk)
{
    // Everyday coefficients never see the hook, so code working with them
    // need not expect a cancellation.
    AlgebraCancel::InstallHook(new CancelAfter(0));
    const BigInteger value = Dec(L"123456789012345678901234567890");
    EXPECT_EQ((value * value).Quotient(value), value);
    EXPECT_EQ(Gcd(value, BigInteger(90)), BigInteger(90));
    EXPECT_EQ(value.ToDecimal(), L"123456789012345678901234567890");
}

TEST_F(BigIntegerCancel, PowerChecksBetweenItsSteps)
{
    // 65521^65535 takes fifteen squaring steps; the third check cancels.
    AlgebraCancel::InstallHook(new CancelAfter(2));
    EXPECT_THROW(BigInteger(65521).Power(65535), AlgebraCancel::Exception);
}

TEST_F(BigIntegerCancel, ACancelDuringLargePowersLandsPromptly)
{
    auto* hook = new CancelAfter(INT32_MAX);
    AlgebraCancel::InstallHook(hook);
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> cancelledAt{0};
    // The cancel comes once the powers are well under way: after as many
    // checks as a power has steps, so inside the large ones.
    std::thread canceller(
        [&]
        {
            const auto bound = Clock::now() + std::chrono::seconds(30);
            while (hook->asked.load() < 16 && Clock::now() < bound)
                std::this_thread::yield();
            cancelledAt = Clock::now().time_since_epoch().count();
            hook->cancel = true;
        });
    bool cancelled = false;
    const auto start = Clock::now();
    while (!cancelled && Clock::now() - start < std::chrono::seconds(30))
    {
        try
        {
            BigInteger(65521).Power(65535).ToDecimal();
        }
        catch (const AlgebraCancel::Exception&)
        {
            cancelled = true;
        }
    }
    const auto landed = Clock::now();
    canceller.join();
    ASSERT_TRUE(cancelled);
    EXPECT_LT(landed - Clock::time_point(Clock::duration(cancelledAt.load())), std::chrono::seconds(1));
}
