#include "numeric/AlgebraNumericServices.h"

#include "algebra/calculus/DerivativeRValue.h"
#include "algebra/calculus/Solving.h"
#include "algebra/expr/SymExpression.h"
#include "algebra/nodes/Relations.h"
#include "numeric/NumericLibrary.h"
#include "numeric/SymScalarFunction.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
const SymScalar x(L"x", ZRReal(0.0));

SymScalar Solve(const SymScalar& equation, double guess)
{
    return SymScalar(new SolveRValue(equation, x, ZRReal(guess)));
}

SymScalar Equation(const SymScalar& lhs, const SymScalar& rhs)
{
    return SymScalar(new EqualRValue(lhs, rhs, 0, 1));
}

double GuessOf(const SymScalar& solve)
{
    return static_cast<const SolveRValue&>(*solve.Node()).Guess().Value();
}

// The value of the node computed afresh.
ZRReal FreshValue(const SymScalar& node)
{
    node.Node()->BringUpToDate(RValue::StartEvaluationPass());
    return node.Node()->CachedValue();
}

// A copy made through a blob, as background evaluation makes it.
SymScalar ThroughBlob(const SymScalar& scalar)
{
    SymExpression written(scalar);
    SymExpression read;
    read.ReadBlob(written.WriteBlob());
    return read.Object()->ToScalar();
}
} // namespace

TEST(AlgebraNumericServices, AreInstalledByTheLibraryInitialization)
{
    InitializeNumericLibrary();
    EXPECT_NE(dynamic_cast<const AlgebraNumericServices*>(NumericServices::Installed()), nullptr);
    EXPECT_EQ(DerivativeRValue::InstalledNumericDifferentiator(), &ApproximateFirstDerivative);
}

TEST(SymScalarFunction, IsTheExpressionAtTheArgument)
{
    SymScalarFunction function(x * x + SymScalar(1), x);
    EXPECT_EQ(function.Evaluate(ZRReal(3.0)), ZRReal(10.0));
    EXPECT_EQ(function.PassThrough(ZRReal(2.0), ZRReal(5.0)), ZRReal(2.0));
    const auto clone = function.Clone();
    EXPECT_EQ(clone->Evaluate(ZRReal(-2.0)), ZRReal(5.0));
}

TEST(ApproximateFirstDerivative, DifferentiatesTheExpressionNumerically)
{
    EXPECT_NEAR(ApproximateFirstDerivative(pow(x, SymScalar(3)), x, ZRReal(2.0)).Value(), 12.0, 1e-6);
    EXPECT_FALSE(ApproximateFirstDerivative(fabs(x), x, ZRReal(0.0)).IsFinite());
}

TEST(ApproximateFirstDerivative, IsTheValueOfPendingDerivatives)
{
    const SymScalar at(L"x", ZRReal(2.0));
    EXPECT_NEAR(SymScalar(new DerivativeRValue(pow(at, SymScalar(3)), at)).Value().Value(), 12.0, 1e-6);
    // A kink has no derivative (a central difference would answer 0).
    const SymScalar kink(L"x", ZRReal(0.0));
    EXPECT_FALSE(SymScalar(new DerivativeRValue(fabs(kink), kink)).Value().IsFinite());
}

TEST(SolveRValue, IsTheRootNearestItsGuessAndTracksIt)
{
    const SymScalar root2 = Solve(Equation(pow(x, SymScalar(2)) - SymScalar(2), SymScalar(0)), 1.0);
    EXPECT_NEAR(root2.Value().Value(), std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(GuessOf(root2), std::sqrt(2.0), 1e-4);

    const SymScalar solve = Solve(Equation(pow(x, SymScalar(2)), SymScalar(4)), 1.0);
    EXPECT_NEAR(solve.Value().Value(), 2.0, 1e-4);
    solve.Node()->SetNumericValue(ZRReal(-3.0));
    EXPECT_NEAR(FreshValue(solve).Value(), -2.0, 1e-4);
    // A worker's copy starts from the tracked root, not from 0 or 1.
    EXPECT_NEAR(GuessOf(ThroughBlob(solve)), -2.0, 1e-4);
    EXPECT_NEAR(FreshValue(ThroughBlob(solve)).Value(), -2.0, 1e-4);
    // An expression that is no equation is solved as expression = 0.
    EXPECT_NEAR(Solve(pow(x, SymScalar(3)) - SymScalar(8), 1.5).Value().Value(), 2.0, 1e-4);
}

TEST(SolveRValue, WithoutARootIsIndeterminateAndKeepsItsGuess)
{
    const SymScalar solve = Solve(pow(x, SymScalar(2)) + SymScalar(1), 0.5);
    EXPECT_TRUE(solve.Value().IsIndeterminate());
    EXPECT_EQ(GuessOf(solve), 0.5);
}
