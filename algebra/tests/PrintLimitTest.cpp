// Printing a graph that shares its nodes: the size counted stops at the
// limit, a graph whose tree passes it is refused in every printer, and one
// below it prints whole. Correctness only; the speed is the benchmark's.

#include "algebra/scalar/PrintLimit.h"

#include "algebra/base/AlgebraCancel.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// x multiplied by itself, the product by itself, and so on: depth products,
// each node shared by its parent twice.
SymScalar SquaredOver(const SymScalar& x, int depth)
{
    SymScalar power = x;
    for (int step = 0; step < depth; ++step)
        power = SymScalar(new ProductRValue(power, power));
    return power;
}

const SymScalar x(L"x", ZRReal(1));

TEST(PrintLimit, TheCountStopsAtTheLimit)
{
    // 2^10 leaves and 2^10 - 1 products.
    EXPECT_EQ(TreeSizeUpTo(SquaredOver(x, 10), 100000), 2047);
    EXPECT_EQ(TreeSizeUpTo(SquaredOver(x, 10), 1000), 1001);
    EXPECT_EQ(TreeSizeUpTo(SquaredOver(x, 60), 1000), 1001);
    EXPECT_FALSE(IsTooLargeToPrint(SquaredOver(x, 10)));
    EXPECT_TRUE(IsTooLargeToPrint(SquaredOver(x, 60)));
}

TEST(PrintLimit, AGraphBelowTheLimitPrintsWhole)
{
    const std::wstring text = Text(SquaredOver(x, 10));
    EXPECT_EQ(std::count(text.begin(), text.end(), L'x'), 1024);
    // Inside a larger print the operands print as before.
    const std::wstring sum = Text(SquaredOver(x, 3) + SymScalar(1));
    EXPECT_EQ(std::count(sum.begin(), sum.end(), L'x'), 8);
}

TEST(PrintLimit, AGraphPastTheLimitIsRefusedByEveryPrinter)
{
    const SymScalar huge = SquaredOver(x, 60);
    EXPECT_EQ(Text(huge), L"");
    EXPECT_EQ(huge.PrintMathMLContent(MathMLContentOptions()),
              RValue::HeightLimitError().PrintMathMLContent(MathMLContentOptions()));
    EXPECT_EQ(huge.PrintMaple(), RValue::HeightLimitError().PrintMaple());
    EXPECT_EQ(huge.PrintJava(L"f"), RValue::HeightLimitError().PrintJava(L"f"));
    // As an operand of a larger expression too.
    EXPECT_EQ(Text(huge + x), L"");
    EXPECT_EQ(SymExpression(huge).Print(15), L"");
}

// Building a product of a product with itself copies its factors only while
// the list stays within the operand limit; past it the two stay shared, so
// sixty squarings build sixty nodes more, not 2^60 factors.
TEST(PrintLimit, RepeatedSquaringBuildsAGraphNotAList)
{
    SymScalar power = x;
    for (int step = 0; step < 60; ++step)
        power = power * power;
    EXPECT_TRUE(IsTooLargeToPrint(power));
    SymScalar small = x;
    for (int step = 0; step < 10; ++step)
        small = small * small;
    EXPECT_EQ(small.Node()->OperandCount(), 1024) << "one flat product while within the limit";
    EXPECT_LE(power.Node()->OperandCount(), AlgebraException::MaximumOperandCount);
    EXPECT_EQ(power.Node()->Operand1().Node(), power.Node()->Operand2().Node()) << "its factors shared";
}
} // namespace
