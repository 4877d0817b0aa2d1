// A long sum as a long result holds it: alternately a variable of its own
// name and x times an integer. Its derivative and its staged simplification
// are right (the speed at 100,000 terms is the benchmark's), with more
// variables than the polynomial kernel and the square-free factorisation
// take.

#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/SumRValue.h"
#include "algebra/poly/PolynomialKernel.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "algebra/simplify/StagedSimplification.h"
#include "algebra/tests/ExpressionTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// 2400 terms in 1201 variables: more than the kernel's generators, and more
// variables than the height limit would let a recursion over them go.
constexpr int Terms = 2400;

const SymScalar x(L"x", ZRReal(0.5));

SymScalar Variable(int index)
{
    return SymScalar(L"v" + std::to_wstring(index), ZRReal(index));
}

SymScalar AlternatingSum()
{
    SymScalarList list;
    for (int index = 0; index < Terms; ++index)
        list.AppendCopy(index % 2 == 0 ? Variable(index) : x * SymScalar(index));
    return SymScalar(new SumRValue(list));
}

// The sum with its multiples of x collected: the variables and x times the
// sum of the odd numbers below Terms, (Terms/2)^2.
SymScalar Collected()
{
    SymScalarList list;
    for (int index = 0; index < Terms; index += 2)
        list.AppendCopy(Variable(index));
    list.AppendCopy(x * SymScalar((Terms / 2) * (Terms / 2)));
    return SymScalar(new SumRValue(list)).Node()->Perform();
}

TEST(LargeSum, TheDerivativeIsTheSumOfTheMultiples)
{
    const SymScalar sum = AlternatingSum();
    SymScalar kernel;
    EXPECT_FALSE(PolynomialKernel::Derivative(sum.Node()->Perform(), x, kernel))
        << "past the kernel's generators";
    EXPECT_EQ(Text(sum.Derivative(x).Node()->Perform()), std::to_wstring((Terms / 2) * (Terms / 2)));
}

TEST(LargeSum, StagedSimplificationCollectsTheMultiplesOfX)
{
    const SymScalar expected = Collected();
    for (const bool substituteAll : {true, false})
    {
        SCOPED_TRACE(substituteAll ? "full substitution" : "partial substitution");
        const SymExpression result = SimplifyInStages(SymExpression(AlternatingSum()),
                                                      StagedSimplifyOptions(15, substituteAll, false));
        ASSERT_FALSE(result.IsEmpty());
        const SymScalar simplified = result.Object()->ToScalar();
        EXPECT_NE(simplified.Node()->TypeCode(), ErrorTypeCode);
        EXPECT_TRUE(AreCanonicallyEqual(simplified, expected)) << Narrow(Text(simplified).substr(0, 200));
    }
}
} // namespace
