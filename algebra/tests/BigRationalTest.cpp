#include "algebra/numbers/BigRational.h"

#include "algebra/base/ZRFile.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace
{
std::wstring Text(const BigRational& value)
{
    return value.Numerator().ToDecimal() + L"/" + value.Denominator().ToDecimal();
}
} // namespace

TEST(BigRationalConstruction, FromInts)
{
    const struct
    {
        int numerator;
        int denominator;
        const wchar_t* text;
    } cases[] = {
        {6, -4, L"-3/2"},
        {-6, -4, L"3/2"},
        {0, 5, L"0/1"},
        {0, -5, L"0/1"},
        {0, 0, L"0/0"},
        {7, 1, L"7/1"},
        {INT_MIN, -1, L"2147483648/1"},
        {INT_MIN, INT_MIN, L"1/1"},
        {INT_MAX, INT_MIN, L"-2147483647/2147483648"},
        {100000, 300000, L"1/3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_wstring(c.numerator) + L"/" + std::to_wstring(c.denominator));
        EXPECT_EQ(Text(BigRational(c.numerator, c.denominator)), c.text);
    }
}

TEST(BigRationalConstruction, FromBigIntegers)
{
    const BigRational value(BigInteger::FromDecimal(L"-340282366920938463463374607431768211456"),
                            BigInteger::FromDecimal(L"-1208925819614629174706176"));
    EXPECT_EQ(Text(value), L"281474976710656/1");
}

TEST(BigRationalConstruction, DefaultIsPlaceholder)
{
    EXPECT_EQ(Text(BigRational()), L"0/0");
}

TEST(BigRationalConstruction, SpecialPartsAreKept)
{
    const BigRational value(BigInteger(1).Quotient(BigInteger(0)), BigInteger(-4));
    EXPECT_TRUE(value.Numerator().IsOverflow());
    EXPECT_EQ(value.Denominator(), BigInteger(-4));
}

struct RationalCase
{
    BigRational a;
    BigRational b;
    const wchar_t* result;
};

TEST(BigRationalArithmetic, Add)
{
    const RationalCase cases[] = {
        {BigRational(1, 2), BigRational(1, 3), L"5/6"},   {BigRational(1, 2), BigRational(1, 2), L"1/1"},
        {BigRational(5, 6), BigRational(1, 6), L"1/1"},   {BigRational(1, 6), BigRational(1, 3), L"1/2"},
        {BigRational(-1, 6), BigRational(1, 6), L"0/1"},  {BigRational(3, 1), BigRational(1, 2), L"7/2"},
        {BigRational(1, 3), BigRational(-2, 1), L"-5/3"}, {BigRational(0, 1), BigRational(2, 3), L"2/3"},
        {BigRational(4, 1), BigRational(-4, 1), L"0/1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Text(c.a) + L" + " + Text(c.b));
        EXPECT_EQ(Text(c.a + c.b), c.result);
        EXPECT_EQ(Text(c.b + c.a), c.result);
    }
}

TEST(BigRationalArithmetic, Multiply)
{
    const RationalCase cases[] = {
        {BigRational(2, 3), BigRational(3, 4), L"1/2"},
        {BigRational(-2, 3), BigRational(3, 2), L"-1/1"},
        {BigRational(-2, 3), BigRational(-5, 7), L"10/21"},
        {BigRational(0, 1), BigRational(5, 7), L"0/1"},
        {BigRational(65536, 3), BigRational(65536, 5), L"4294967296/15"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Text(c.a) + L" * " + Text(c.b));
        EXPECT_EQ(Text(c.a * c.b), c.result);
        EXPECT_EQ(Text(c.b * c.a), c.result);
    }
}

TEST(BigRationalArithmetic, AddInteger)
{
    BigRational value(1, 3);
    value.AddInteger(BigInteger(-2));
    EXPECT_EQ(Text(value), L"-5/3");
}

TEST(BigRationalComparison, Compare)
{
    const struct
    {
        BigRational a;
        BigRational b;
        int code;
    } cases[] = {
        {BigRational(1, 3), BigRational(1, 2), 2},   {BigRational(1, 2), BigRational(1, 3), 1},
        {BigRational(2, 4), BigRational(1, 2), 0},   {BigRational(-1, 2), BigRational(1, 3), 2},
        {BigRational(-1, 2), BigRational(-1, 3), 2}, {BigRational(0, 7), BigRational(-1, 100000), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Text(c.a) + L" <=> " + Text(c.b));
        EXPECT_EQ(c.a.Compare(c.b), c.code);
    }
}

TEST(BigRationalSerialisation, RoundTrip)
{
    const BigRational values[] = {BigRational(6, -4), BigRational(0, 1), BigRational(),
                                  BigRational(BigInteger(2).Power(100), BigInteger(-3).Power(41))};
    for (const BigRational& value : values)
    {
        SCOPED_TRACE(Text(value));
        const RefCountPtr blob = WriteBlob([&value](ZRWriteFile& file) { value.Write(file); }, [] {});
        ZRMemReadFile reader(blob, nullptr);
        BigRational copy(1, 2);
        copy.Read(reader);
        EXPECT_FALSE(reader.Failed());
        EXPECT_EQ(Text(copy), Text(value));
        EXPECT_EQ(copy.Numerator().IsNegative(), value.Numerator().IsNegative());
    }
}
