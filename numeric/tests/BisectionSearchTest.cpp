#include "numeric/BisectionSearch.h"

#include "numeric/tests/TestFunctions.h"

#include <gtest/gtest.h>

namespace
{

TEST(DomainBoundaryEvaluator, SquareRootEndTakesElevenSteps)
{
    FormulaFunction f = SquareRoot();
    DomainBoundaryEvaluator judge(0.001);
    BisectionSearch search(-1.0, 1.0, f, judge);
    int steps = 1;
    int verdict = search.Step();
    while (verdict == kSearchGoOn && steps < 100)
    {
        verdict = search.Step();
        ++steps;
    }
    EXPECT_EQ(verdict, kSearchFound);
    EXPECT_EQ(steps, 11);
    EXPECT_LT(std::abs(search.x1.Value()), 0.001);
}

TEST(BisectionSearch, GivenEndValuesAreNotEvaluated)
{
    FormulaFunction f = SquareRoot();
    DomainBoundaryEvaluator judge(0.5);
    BisectionSearch search(-1.0, 1.0, ZRReal(ZRReal::Indeterminate), 1.0, f, judge);
    EXPECT_EQ(f.evaluations, 0);
    EXPECT_EQ(search.Run(), kSearchFound);
}

TEST(BisectionSearch, AZeroToleranceIsCutOffAsFailed)
{
    FormulaFunction f = SquareRoot();
    DomainBoundaryEvaluator judge(0.0);
    BisectionSearch search(-1.0, 1.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFailed);
    // The bracket still holds the boundary, which lies at -1e-12: sqrt counts smaller magnitudes as 0.
    EXPECT_LE(search.x0.Value(), -1e-12);
    EXPECT_GE(search.x2.Value(), -1e-12);
}

TEST(RootEvaluator, SquareMinusTwo)
{
    FormulaFunction f = SquareMinusTwo();
    RootEvaluator judge(0.0001, 0.0001);
    BisectionSearch search(0.0, 2.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFound);
    EXPECT_NEAR(search.x1.Value(), 1.41421356, 0.0001);
    EXPECT_LT(std::abs(search.f1.Value()), 0.0001);
}

struct RootFailureCase
{
    const char* what;
    FormulaFunction (*function)();
    double lo;
    double hi;
};

class RootEvaluatorFails : public ::testing::TestWithParam<RootFailureCase>
{
};

TEST_P(RootEvaluatorFails, WithoutAcceptingAMidpoint)
{
    const RootFailureCase& c = GetParam();
    FormulaFunction f = c.function();
    RootEvaluator judge(0.0001, 0.0001);
    BisectionSearch search(c.lo, c.hi, f, judge);
    EXPECT_EQ(search.Run(), kSearchFailed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RootEvaluatorFails,
                         ::testing::Values(RootFailureCase{"InfiniteMidpoint", Reciprocal, -1.0, 1.0},
                                           RootFailureCase{"UndefinedMidpoint", SquareRoot, -3.0, 1.0},
                                           RootFailureCase{"PoleWithASignChange", Reciprocal, -0.3, 0.7},
                                           RootFailureCase{"NoSignChange", SquarePlusOne, 0.0, 1.0},
                                           RootFailureCase{"JumpWithoutAPole",
                                                           [] {
                                                               return FormulaFunction(
                                                                   [](ZRReal x) {
                                                                       return x < 0.1 ? ZRReal(-1)
                                                                                      : ZRReal(1);
                                                                   });
                                                           },
                                                           -1.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TwoSidedAsymptoteEvaluator, FindsThePoleOfTheReciprocalAtOnce)
{
    FormulaFunction f = Reciprocal();
    TwoSidedAsymptoteEvaluator judge(0.0, 0.001, 1);
    BisectionSearch search(-1.0, 1.0, f, judge);
    EXPECT_EQ(search.Step(), kSearchFound);
    EXPECT_EQ(search.x1.Value(), 0.0);
}

TEST(TwoSidedAsymptoteEvaluator, FindsAPoleOffTheMidpoint)
{
    FormulaFunction f([](ZRReal x) { return (x - 0.3).Reciprocal().Negated(); });
    // The values rise to plus infinity left of the pole and come from minus infinity right of it, so the
    // right end lies below the left one.
    TwoSidedAsymptoteEvaluator judge(f.Evaluate(1.0) - f.Evaluate(0.0), 0.0001, -1);
    BisectionSearch search(-1.0, 1.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFound);
    EXPECT_NEAR(search.x1.Value(), 0.3, 0.0002);
}

TEST(TwoSidedAsymptoteEvaluator, FailsOnAMonotoneFunction)
{
    FormulaFunction f = Identity();
    TwoSidedAsymptoteEvaluator judge(0.5, 0.001, 1);
    BisectionSearch search(-1.0, 1.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFailed);
}

} // namespace
