#include "numeric/ZRInterpolatingFunction.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

struct LagrangeCase
{
    const char* what;
    std::vector<ZRReal> nodes;
    std::vector<ZRReal> values;
    double x;
    double expected;
};

class LagrangeEvaluation : public ::testing::TestWithParam<LagrangeCase>
{
};

TEST_P(LagrangeEvaluation, FollowsThePolynomialThroughTheNodes)
{
    const LagrangeCase& c = GetParam();
    ZRLagrange interpolant(c.nodes, c.values);
    EXPECT_NEAR(interpolant.Evaluate(c.x).Value(), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LagrangeEvaluation,
    ::testing::Values(LagrangeCase{"ParabolaBeyondTheNodes", {0.0, 1.0, 2.0}, {1.0, 3.0, 7.0}, 3.0, 13.0},
                      LagrangeCase{"ParabolaBetweenNodes", {0.0, 1.0, 2.0}, {1.0, 3.0, 7.0}, 0.5, 1.75},
                      LagrangeCase{"ParabolaAtANode", {0.0, 1.0, 2.0}, {1.0, 3.0, 7.0}, 1.0, 3.0},
                      LagrangeCase{"UnorderedNodes", {2.0, 0.0, 1.0}, {7.0, 1.0, 3.0}, -1.0, 1.0},
                      LagrangeCase{"Line", {1.0, 3.0}, {2.0, 6.0}, 0.0, 0.0},
                      LagrangeCase{
                          "CubicFromFourNodes", {-1.0, 0.0, 1.0, 2.0}, {-1.0, 0.0, 1.0, 8.0}, 3.0, 27.0},
                      LagrangeCase{"OneNode", {4.0}, {5.0}, 100.0, 5.0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ZRLagrange, ErrorEstimateIsTheLastCorrection)
{
    ZRLagrange interpolant(std::vector<ZRReal>{0.0, 1.0, 2.0}, std::vector<ZRReal>{1.0, 3.0, 7.0});
    EXPECT_EQ(interpolant.ErrorEstimate().Value(), 0.0);
    interpolant.Evaluate(3.0);
    EXPECT_NE(interpolant.ErrorEstimate().Value(), 0.0);
    // Nearest node 2: the linear step gives 11, the quadratic correction 2.
    EXPECT_NEAR(interpolant.ErrorEstimate().Value(), 2.0, 1e-12);
}

TEST(ZRLagrange, OneNodeKeepsTheErrorEstimate)
{
    ZRLagrange interpolant(std::vector<ZRReal>{4.0}, std::vector<ZRReal>{5.0});
    interpolant.Evaluate(1.0);
    EXPECT_EQ(interpolant.ErrorEstimate().Value(), 0.0);
}

TEST(ZRLagrange, NoNodeIsIndeterminate)
{
    ZRLagrange interpolant(std::vector<ZRReal>{}, std::vector<ZRReal>{});
    EXPECT_TRUE(interpolant.Evaluate(1.0).IsIndeterminate());
}

TEST(ZRLagrange, EqualNodesGiveANonFiniteValue)
{
    ZRLagrange interpolant(std::vector<ZRReal>{1.0, 1.0}, std::vector<ZRReal>{2.0, 3.0});
    EXPECT_FALSE(interpolant.Evaluate(0.0).IsFinite());
}

TEST(ZRLagrange, MoreValuesThanNodesUsesThePairsOnly)
{
    ZRLagrange interpolant(std::vector<ZRReal>{0.0, 1.0}, std::vector<ZRReal>{1.0, 2.0, 100.0});
    EXPECT_NEAR(interpolant.Evaluate(2.0).Value(), 3.0, 1e-12);
}

TEST(ZRLagrange, CloneInterpolatesTheSameNodes)
{
    ZRLagrange interpolant(std::vector<ZRReal>{0.0, 1.0, 2.0}, std::vector<ZRReal>{1.0, 3.0, 7.0});
    const std::unique_ptr<ZRFunction> copy = interpolant.Clone();
    EXPECT_NEAR(copy->Evaluate(3.0).Value(), 13.0, 1e-12);
}

} // namespace
