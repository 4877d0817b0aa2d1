// Trees built through the API may be far higher than the parser or a blob
// would make them: every operation that walks a tree answers an error for a
// tree higher than the engine's limit instead of running out of stack, and
// answers at once, however high the tree.

#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/RVNumeric.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/print/LayoutOptions.h"
#include "algebra/print/MathMLContentOptions.h"
#include "algebra/simplify/StagedSimplification.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/NodeTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// count sums, each holding the one before and x: ((x+x)+x)+...
SymScalar NestedSums(const SymScalar& x, int count)
{
    SymScalar sum = x;
    for (int level = 0; level < count; ++level)
        sum = SymScalar(new SumRValue(sum, x));
    return sum;
}

SymScalar NestedSines(const SymScalar& x, int count)
{
    SymScalar nested = x;
    for (int level = 0; level < count; ++level)
        nested = sin(nested);
    return nested;
}

bool IsError(const SymScalar& x)
{
    return x.Node()->TypeCode() == ErrorTypeCode;
}

struct HighTree
{
    const char* name;
    std::function<SymScalar(const SymScalar& x)> build;
};

class TreesAboveTheHeightLimit : public ::testing::TestWithParam<HighTree>
{
protected:
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar tree = GetParam().build(x);
};
} // namespace

TEST_P(TreesAboveTheHeightLimit, ExpandToAnError)
{
    SymScalar copy = tree;
    EXPECT_TRUE(IsError(copy.Expanded()));
    copy = tree;
    EXPECT_TRUE(IsError(copy.ExpandedNumDen()));
}

TEST_P(TreesAboveTheHeightLimit, PrintAsAnError)
{
    EXPECT_EQ(tree.AsString(15), L"");
    EXPECT_EQ(tree.PrintMathematica(), L"");
    EXPECT_EQ(tree.PrintCDefault(), L"");
    const SymScalar error(new RVError());
    EXPECT_EQ(tree.PrintMathMLContent(MathMLContentOptions()), error.PrintMathMLContent(MathMLContentOptions()));
    EXPECT_EQ(tree.ToMathML(true, true, LayoutOptions()), error.ToMathML(true, true, LayoutOptions()));
}

TEST_P(TreesAboveTheHeightLimit, SimplifyToAnError)
{
    for (int32_t level = 0; level <= 4; ++level)
    {
        SimplifyOptions options = StagedSimplifyOptions(15, level % 2 == 0, true);
        options.level = level;
        const SymExpression simplified = SymExpression(tree).Simplified(options);
        ASSERT_FALSE(simplified.IsEmpty());
        EXPECT_TRUE(IsError(simplified.Object()->ToScalar())) << level;
    }
}

TEST_P(TreesAboveTheHeightLimit, DifferentiateSubstituteAndPerformToAnError)
{
    EXPECT_TRUE(IsError(tree.Derivative(x)));
    EXPECT_TRUE(IsError(tree.Substitute(x, SymScalar(2), 0)));
    EXPECT_TRUE(IsError(tree.Node()->Perform()));
}

TEST_P(TreesAboveTheHeightLimit, EvaluateAtAPointAsIndeterminate)
{
    EXPECT_EQ(tree.EvaluateAt(x, ZRReal(0.25)).GetKind(), ZRReal::Indeterminate);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TreesAboveTheHeightLimit,
    ::testing::Values(HighTree{"SumsNestedAHundredThousandDeep", [](const SymScalar& x) { return NestedSums(x, 100000); }},
                      HighTree{"SinesNestedTenThousandDeep", [](const SymScalar& x) { return NestedSines(x, 10000); }},
                      HighTree{"SumsOneLevelAboveTheLimit",
                               [](const SymScalar& x) { return NestedSums(x, RValue::MaxHeight); }},
                      HighTree{"AHighTreeUnderASmallOne",
                               [](const SymScalar& x)
                               { return SymScalar(new SumRValue(x, sin(NestedSums(x, 2 * RValue::MaxHeight)))); }}),
    [](const ::testing::TestParamInfo<HighTree>& info) { return info.param.name; });

// The limit leaves the highest allowed trees to the operations.
TEST(TreesAtTheHeightLimit, AreDifferentiatedPrintedAndExpanded)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    SymScalar tree = NestedSums(x, RValue::MaxHeight - 1);
    EXPECT_EQ(tree.Node()->Height(), RValue::MaxHeight);
    const std::wstring count = std::to_wstring(RValue::MaxHeight);
    EXPECT_EQ(Text(tree.Derivative(x)), count);
    // Each sum adds its brackets, its sign and an x to the text of the one
    // below.
    EXPECT_EQ(tree.AsString(15).size(), 4 * size_t(RValue::MaxHeight - 1) + 1);
    EXPECT_EQ(Text(tree.Expanded()), L"(x*" + count + L")");
}

namespace
{
struct RebuiltHeightCase
{
    const char* name;
    std::function<SymScalar(const SymScalar& x, const SymScalar& y)> build;
    int32_t height;
};

class RebuiltSumsAndProducts : public ::testing::TestWithParam<RebuiltHeightCase>
{
};
} // namespace

// A node that an operation builds over operands it has just made must count
// their height: a tree the limit does not see would run out of stack.
TEST_P(RebuiltSumsAndProducts, StandAboveTheirOperands)
{
    const SymScalar x = NamedVariable(L"x", 0.5);
    const SymScalar y = NamedVariable(L"y", 2.0);
    const SymScalar result = GetParam().build(x, y);
    EXPECT_EQ(result.Node()->Height(), GetParam().height) << Text(result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RebuiltSumsAndProducts,
    ::testing::Values(
        RebuiltHeightCase{"NumbersFoldedBesideAProduct",
                          [](const SymScalar& x, const SymScalar& y)
                          {
                              SymScalarList terms;
                              terms.AppendCopy(SymScalar(new ProductRValue(x, sin(y))));
                              terms.AppendCopy(SymScalar(2));
                              terms.AppendCopy(SymScalar(3));
                              return Performed(SymScalar(new SumRValue(terms)));
                          },
                          4},
        RebuiltHeightCase{"NegatedSumOfProducts",
                          [](const SymScalar& x, const SymScalar& y)
                          { return -SymScalar(new SumRValue(SymScalar(new ProductRValue(x, y)), y)); },
                          4},
        RebuiltHeightCase{"NegatedSumOfSums",
                          [](const SymScalar& x, const SymScalar& y)
                          { return -SymScalar(new SumRValue(SymScalar(new SumRValue(x, y)), y)); },
                          4},
        RebuiltHeightCase{"SumWithAVariableSubstituted",
                          [](const SymScalar& x, const SymScalar& y)
                          { return SymScalar(new SumRValue(x, y)).Substitute(x, sin(sin(y)), 0); },
                          4},
        RebuiltHeightCase{"DerivativeOfASum",
                          [](const SymScalar& x, const SymScalar& y)
                          { return DerivativeOf(SymScalar(new SumRValue(sin(sin(x)), y)), x); },
                          5},
        RebuiltHeightCase{"PerformedOperandsOfAProduct",
                          [](const SymScalar& x, const SymScalar& y)
                          { return SymScalar(new ProductRValue(sin(x), y)).Node()->PerformChildren(); },
                          3}),
    [](const ::testing::TestParamInfo<RebuiltHeightCase>& info) { return info.param.name; });
