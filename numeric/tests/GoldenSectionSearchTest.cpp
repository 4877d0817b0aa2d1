#include "numeric/GoldenSectionSearch.h"

#include "numeric/tests/TestFunctions.h"

#include <gtest/gtest.h>

namespace
{

TEST(GoldenSectionSearch, PlacesTheInteriorPointsByTheWrittenRatio)
{
    FormulaFunction f = Identity();
    OptimumEvaluator judge(0.001, 1);
    GoldenSectionSearch search(0.0, 1.0, f, judge);
    EXPECT_DOUBLE_EQ(search.x1.Value(), 0.38197);
    EXPECT_DOUBLE_EQ(search.x2.Value(), 0.61803 * 0.38197 + 0.38197);
    EXPECT_EQ(f.evaluations, 4);
}

TEST(GoldenSectionSearch, GivenValuesAreNotEvaluatedAgain)
{
    FormulaFunction f = Identity();
    OptimumEvaluator judge(0.001, 1);
    GoldenSectionSearch search(0.0, 0.5, 1.0, 0.0, 0.5, 1.0, f, judge);
    EXPECT_EQ(f.evaluations, 1);
    EXPECT_DOUBLE_EQ(search.x2.Value(), 0.61803 * 0.5 + 0.38197);
}

TEST(OptimumEvaluator, FindsTheMinimumOfAShiftedSquare)
{
    FormulaFunction f = ShiftedSquare();
    OptimumEvaluator judge(0.0001, -1);
    GoldenSectionSearch search(0.0, 3.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFound);
    EXPECT_NEAR(search.x1.Value(), 1.0, 0.0001);
}

TEST(OptimumEvaluator, FindsTheMaximumOfSine)
{
    FormulaFunction f = Sine();
    OptimumEvaluator judge(0.0001, 1);
    GoldenSectionSearch search(0.0, 1.0, 3.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFound);
    EXPECT_NEAR(search.x1.Value(), 1.5707963, 0.0001);
}

TEST(OptimumEvaluator, AZeroToleranceIsCutOffAsFailed)
{
    FormulaFunction f = ShiftedSquare();
    OptimumEvaluator judge(0.0, -1);
    GoldenSectionSearch search(0.0, 3.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFailed);
}

TEST(SignChangeEvaluator, FindsWhereASquareDropsBelowZeroTolerance)
{
    FormulaFunction f = Square();
    SignChangeEvaluator judge(0.0001, -1);
    GoldenSectionSearch search(-1.0, 0.5, f, judge);
    EXPECT_EQ(search.Run(), kSearchFound);
    const bool reached = search.f1 < 1e-8 || search.f2 < 1e-8;
    EXPECT_TRUE(reached);
}

TEST(SignChangeEvaluator, FailsWhereTheFunctionNeverReachesZero)
{
    FormulaFunction f = SquarePlusOne();
    SignChangeEvaluator judge(0.0001, -1);
    GoldenSectionSearch search(-1.0, 1.0, f, judge);
    EXPECT_EQ(search.Run(), kSearchFailed);
}

TEST(OneSidedAsymptoteEvaluator, ClimbsIntoAPoleWithoutSignChange)
{
    FormulaFunction f([](ZRReal x) { return (x * x).Reciprocal(); });
    OneSidedAsymptoteEvaluator judge(0.0, 0.0001, 1);
    GoldenSectionSearch search(-1.0, -0.2, 1.3, f, judge);
    EXPECT_EQ(search.Run(), kSearchFound);
    EXPECT_NEAR(search.x1.Value(), 0.0, 0.001);
}

TEST(OneSidedAsymptoteEvaluator, FailsOnAFinitePeak)
{
    FormulaFunction f([](ZRReal x) { return (x * x + 0.01).Reciprocal(); });
    OneSidedAsymptoteEvaluator judge(0.0, 1e-9, 1);
    GoldenSectionSearch search(-1.0, -0.2, 1.3, f, judge);
    EXPECT_EQ(search.Run(), kSearchFailed);
}

} // namespace
