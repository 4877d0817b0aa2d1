#include "algebra/base/AlgebraCancel.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/RValue.h"
#include "algebra/numbers/BigInteger.h"
#include "algebra/parser/AlgebraParser.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Numbers folded in sums and products stay exact however large they grow, and
// multiplying out refuses a result beyond the operand limit before its work.

namespace
{
SymScalar Parse(const std::wstring& text)
{
    AlgebraParser parser(false);
    return parser.Parse(text, false).Object()->ToScalar();
}

SymScalar Performed(const std::wstring& text)
{
    return Parse(text).Node()->Perform();
}

std::wstring PowerOfTwo(uint16_t exponent)
{
    return BigInteger(2).Power(exponent).ToDecimal();
}

// 1*2*3*...*n written out as a product, and its value.
std::wstring FactorialProduct(int n)
{
    std::wstring text = L"1";
    for (int i = 2; i <= n; ++i)
        text += L"*" + std::to_wstring(i);
    return text;
}

std::wstring Factorial(int n)
{
    BigInteger value(1);
    for (int i = 2; i <= n; ++i)
        value.Multiply(BigInteger(i));
    return value.ToDecimal();
}

// The expansion of (x+1)^n as the engine prints it, with the coefficients
// from the binomial formula.
std::wstring BinomialExpansion(int n)
{
    std::wstring text = L"(1+(x*" + std::to_wstring(n) + L")";
    for (int i = 2; i < n; ++i)
        text += L"+((x)^(" + std::to_wstring(i) + L")*" + BigInteger(n).Binomial(i).ToDecimal() + L")";
    return text + L"+(x)^(" + std::to_wstring(n) + L"))";
}

// A hook that counts the checks and never cancels.
class CountingHook : public AlgebraCancel
{
public:
    bool ShouldCancel() const override
    {
        ++checks;
        return false;
    }

    mutable std::atomic<int> checks{0};
};

class HookedTest : public ::testing::Test
{
protected:
    void TearDown() override { AlgebraCancel::RemoveHook(); }
};

struct FoldCase
{
    const char* what;
    std::wstring text;
    std::function<std::wstring()> printed;
};

void PrintTo(const FoldCase& c, std::ostream* out)
{
    *out << c.what;
}

class ExactFolding : public ::testing::TestWithParam<FoldCase>
{
};
} // namespace

TEST_P(ExactFolding, PrintsTheExactValue)
{
    EXPECT_EQ(Text(Performed(GetParam().text)), GetParam().printed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactFolding,
    ::testing::Values(
        FoldCase{"2^1000*2 is the 302-digit integer", L"2^1000*2",
                 []
                 {
                     return std::wstring(
                         L"2143017214372534641896850098120003621122809623411067214887500776740702102249872244986396"
                         L"7576313917162551893458351062936503742905713846280871969155149397149607869135549648461970"
                         L"8421492101247422837559083643060929499671638825347975351183310878921541258291423929553730"
                         L"84335320859663305248773674411336138752");
                 }},
        FoldCase{"a product of two large powers", L"(2^600)*(2^600)", [] { return PowerOfTwo(1200); }},
        FoldCase{"900! written as a product", FactorialProduct(900), [] { return Factorial(900); }},
        FoldCase{"a sum beyond the range of a double", L"2^1000+1",
                 [] { return (BigInteger(2).Power(1000) + BigInteger(1)).ToDecimal(); }},
        FoldCase{"large numbers that cancel leave the other terms", L"-(2^1100)+x+2^1100",
                 [] { return std::wstring(L"x"); }},
        FoldCase{"a large number beside a variable stays exact", L"x+2^1100",
                 [] { return L"(" + PowerOfTwo(1100) + L"+x)"; }},
        FoldCase{"like terms with large coefficients", L"x*2^1100+x*2^1100",
                 [] { return L"(x*" + PowerOfTwo(1101) + L")"; }},
        FoldCase{"a quotient of large powers", L"2^1100/2^1099", [] { return std::wstring(L"2"); }},
        FoldCase{"a sum of tiny rationals", L"1/2^1100+1/2^1100", [] { return L"1/" + PowerOfTwo(1099); }}));

TEST(ExactFolding, TheCachedValueOfALargeNumberIsInfiniteAndTheNodeStaysExact)
{
    const struct
    {
        const wchar_t* text;
        int32_t typeCode;
        ZRReal value;
    } cases[] = {
        {L"2^1100", IntegerTypeCode, ZRReal(ZRReal::PlusInfinity)},
        {L"-(2^1100)", IntegerTypeCode, ZRReal(ZRReal::MinusInfinity)},
        {L"2^1000*2", IntegerTypeCode, ZRReal(std::ldexp(1.0, 1001))},
        {L"2^1023*2", IntegerTypeCode, ZRReal(ZRReal::PlusInfinity)},
        {L"2^1020", IntegerTypeCode, ZRReal(std::ldexp(1.0, 1020))},
        {L"(2^1100+1)/2^1100", RationalTypeCode, ZRReal(1.0)},
        {L"(3^700)/(2*3^699+1)", RationalTypeCode, ZRReal(1.5)},
        {L"-(2^1100+1)/2^1099", RationalTypeCode, ZRReal(-2.0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Narrow(c.text));
        const SymScalar value = Performed(c.text);
        EXPECT_EQ(value.Node()->TypeCode(), c.typeCode);
        EXPECT_EQ(value.Node()->Evaluate(), c.value);
    }
}

TEST(ExactExpansion, PowerOfABinomialHasTheBinomialCoefficients)
{
    SymScalar power = Parse(L"(x+1)^60");
    EXPECT_EQ(Text(power.Expanded()), BinomialExpansion(60));
}

TEST(ExactExpansion, LargeCoefficientsStayExact)
{
    SymScalar power = Parse(L"(x*2^600+1)^2");
    EXPECT_EQ(Text(power.Expanded()), L"(1+(x*" + PowerOfTwo(601) + L")+((x)^(2)*" + PowerOfTwo(1200) + L"))");
}

TEST_F(HookedTest, APowerBeyondTheLimitIsRefusedBeforeMultiplying)
{
    // Multiplying out would walk hundreds of thousands of terms, each walk
    // checking the hook; the estimate refuses after a handful of checks.
    auto* hook = new CountingHook();
    AlgebraCancel::InstallHook(hook);
    SymScalar power = Parse(L"(x+y+z)^200");
    EXPECT_THROW(power.Expanded(), AlgebraException);
    EXPECT_LT(hook->checks.load(), 100);
}

TEST_F(HookedTest, AProductBeyondTheLimitIsRefusedBeforeMultiplying)
{
    // Three sums of 30 different variables: 27000 products.
    std::wstring text;
    for (const wchar_t* name : {L"a", L"b", L"c"})
    {
        text += text.empty() ? L"(" : L"*(";
        for (int i = 0; i < 30; ++i)
            text += (i == 0 ? L"" : L"+") + std::wstring(name) + std::to_wstring(i);
        text += L")";
    }
    auto* hook = new CountingHook();
    AlgebraCancel::InstallHook(hook);
    SymScalar product = Parse(text);
    EXPECT_THROW(product.Expanded(), AlgebraException);
    EXPECT_LT(hook->checks.load(), 1000);
}
