#include "numeric/ZRApproximateDerivative.h"

#include "numeric/tests/TestFunctions.h"

#include <gtest/gtest.h>

namespace
{

struct DerivativeCase
{
    const char* what;
    FormulaFunction (*function)();
    int order;
    double x;
    double expected;
    double tolerance;
};

class ApproximateDerivative : public ::testing::TestWithParam<DerivativeCase>
{
};

TEST_P(ApproximateDerivative, ApproachesTheDerivative)
{
    const DerivativeCase& c = GetParam();
    FormulaFunction f = c.function();
    ZRApproximateDerivative derivative(f, c.order);
    const ZRReal value = derivative.Evaluate(c.x);
    ASSERT_TRUE(value.IsFinite());
    EXPECT_NEAR(value.Value(), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApproximateDerivative,
                         ::testing::Values(DerivativeCase{"SineAtZero", Sine, 1, 0.0, 1.0, 1e-5},
                                           DerivativeCase{"SineAtOne", Sine, 1, 1.0, 0.5403023, 1e-5},
                                           // Chord gradients that fall from one halving to the next
                                           // are not taken as converged: the limit is extrapolated.
                                           DerivativeCase{"SquareAtOne", Square, 1, 1.0, 2.0, 1e-8},
                                           DerivativeCase{"ReciprocalAtTwo", Reciprocal, 1, 2.0, -0.25, 1e-5},
                                           DerivativeCase{"SquareRootAtFour", SquareRoot, 1, 4.0, 0.25, 1e-5},
                                           DerivativeCase{"CubeSecondAtOne", Cube, 2, 1.0, 6.0, 1e-3},
                                           DerivativeCase{"SineSecondAtOne", Sine, 2, 1.0, -0.8414710, 1e-3}),
                         [](const auto& info) { return std::string(info.param.what); });

struct NoDerivativeCase
{
    const char* what;
    FormulaFunction (*function)();
    double x;
};

class NoDerivative : public ::testing::TestWithParam<NoDerivativeCase>
{
};

TEST_P(NoDerivative, IsIndeterminate)
{
    const NoDerivativeCase& c = GetParam();
    FormulaFunction f = c.function();
    ZRApproximateDerivative derivative(f, 1);
    EXPECT_TRUE(derivative.Evaluate(c.x).IsIndeterminate());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDerivative,
                         ::testing::Values(
                             // The one-sided limits are -1 and +1: a kink has no derivative.
                             NoDerivativeCase{"AbsoluteValueAtItsKink", Absolute, 0.0},
                             NoDerivativeCase{"SquareRootAtItsDomainEnd", SquareRoot, 0.0},
                             NoDerivativeCase{"ReciprocalAtItsPole", Reciprocal, 0.0},
                             NoDerivativeCase{"DefinedNowhere", Nowhere, 1.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ZRChordGradient, IsTheSlopeFromTheAnchor)
{
    FormulaFunction f = Square();
    ZRChordGradient gradient(f, 1.0);
    EXPECT_DOUBLE_EQ(gradient.Evaluate(3.0).Value(), 4.0);
    EXPECT_TRUE(gradient.Evaluate(1.0).IsIndeterminate());
    EXPECT_DOUBLE_EQ(gradient.Clone()->Evaluate(0.0).Value(), 1.0);
}

TEST(LimitFinder, OneSidedLimitsOfAKink)
{
    FormulaFunction f = Absolute();
    ZRChordGradient gradient(f, 0.0);
    int status = 0;
    const ZRReal left = LimitFinder{&gradient, 0.0, -1}.Limit(status);
    EXPECT_EQ(status, kSearchFound);
    EXPECT_NEAR(left.Value(), -1.0, 1e-9);
    const ZRReal right = LimitFinder{&gradient, 0.0, 1}.Limit(status);
    EXPECT_EQ(status, kSearchFound);
    EXPECT_NEAR(right.Value(), 1.0, 1e-9);
    LimitFinder{&gradient, 0.0, 0}.Limit(status);
    EXPECT_EQ(status, kSearchFailed);
}

TEST(LimitFinder, AFunctionDefinedAtThePointGivesItsValue)
{
    FormulaFunction f = Cosine();
    LimitFinder limit{&f, 0.0, 0};
    int status = 0;
    EXPECT_EQ(limit.Limit(status).Value(), 1.0);
    EXPECT_EQ(status, kSearchFound);
}

TEST(LimitFinder, ExtrapolatesARemovableGap)
{
    // sin(x) / x, undefined at 0 itself.
    FormulaFunction f([](ZRReal x) { return sin(x) * x.Reciprocal(); });
    int status = 0;
    const ZRReal limit = LimitFinder{&f, 0.0, 0}.Limit(status);
    EXPECT_EQ(status, kSearchFound);
    EXPECT_NEAR(limit.Value(), 1.0, 1e-8);
}

TEST(ZRApproximateDerivative, CloneKeepsTheOrder)
{
    FormulaFunction f = Cube();
    ZRApproximateDerivative second(f, 2);
    const std::unique_ptr<ZRFunction> copy = second.Clone();
    EXPECT_NEAR(copy->Evaluate(1.0).Value(), 6.0, 1e-3);
}

} // namespace
