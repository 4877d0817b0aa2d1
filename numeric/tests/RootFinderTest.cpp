#include "numeric/RootFinder.h"

#include "numeric/tests/TestFunctions.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

constexpr double kPi = 3.141592653589793;

TEST(BisectionRootFinder, SquareMinusTwoOnZeroToTwo)
{
    FormulaFunction f = SquareMinusTwo();
    BisectionRootFinder finder(f, 0.0, 2.0, 0.0001, 0.0001);
    ZRReal root;
    EXPECT_EQ(finder.Solve(root), kSearchFound);
    EXPECT_NEAR(root.Value(), 1.4142, 0.0001);
}

TEST(BisectionRootFinder, FindsATouchingRoot)
{
    FormulaFunction f([](ZRReal x) { return (x - 0.3) * (x - 0.3); });
    BisectionRootFinder finder(f, -1.0, 1.0, 0.0001, 0.0001);
    ZRReal root;
    EXPECT_EQ(finder.Solve(root), kSearchFound);
    EXPECT_NEAR(root.Value(), 0.3, 0.01);
    EXPECT_LT(f.Evaluate(root).Value(), 0.0001);
}

TEST(BisectionRootFinder, FindsARootOnTheDefinedPartOnly)
{
    FormulaFunction f([](ZRReal x) { return sqrt(x) - 1; });
    BisectionRootFinder finder(f, -5.0, 5.0, 0.0001, 0.0001);
    ZRReal root;
    EXPECT_EQ(finder.Solve(root), kSearchFound);
    EXPECT_NEAR(root.Value(), 1.0, 0.0002);
}

struct NoRootCase
{
    const char* what;
    FormulaFunction (*function)();
    double lo;
    double hi;
};

class BisectionRootFinderReportsNoRoot : public ::testing::TestWithParam<NoRootCase>
{
};

TEST_P(BisectionRootFinderReportsNoRoot, AndLeavesTheRootAlone)
{
    const NoRootCase& c = GetParam();
    FormulaFunction f = c.function();
    BisectionRootFinder finder(f, c.lo, c.hi, 0.0001, 0.0001);
    ZRReal root = 42.0;
    EXPECT_EQ(finder.Solve(root), kSearchFailed);
    EXPECT_EQ(root.Value(), 42.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BisectionRootFinderReportsNoRoot,
                         ::testing::Values(NoRootCase{"PoleOfTheReciprocal", Reciprocal, -1.0, 1.0},
                                           NoRootCase{"PoleOffCentre", Reciprocal, -0.7, 1.3},
                                           NoRootCase{"NeverZero", SquarePlusOne, -1.0, 1.0},
                                           NoRootCase{"DefinedNowhere", Nowhere, -1.0, 1.0},
                                           NoRootCase{"ZeroLength", SquareMinusTwo, 1.0, 1.0},
                                           NoRootCase{"Reversed", SquareMinusTwo, 2.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(BisectionRootFinder, ABracketWithoutSignChangeIsNoRoot)
{
    FormulaFunction f = SquarePlusOne();
    BisectionRootFinder finder(f, 0.0, 1.0, 0.0001, 0.0001);
    ZRReal root = 42.0;
    EXPECT_EQ(finder.FindRootIn(0.0, 1.0, root), kSearchFailed);
    EXPECT_EQ(root.Value(), 42.0);
}

// An unknown-domain finder that records the attempts it is asked for and finds nothing.
class RecordingRootFinder : public UnknownDomainRootFinder
{
public:
    using UnknownDomainRootFinder::UnknownDomainRootFinder;

    int FindRootWithin(ZRReal lo, ZRReal hi, ZRReal xTolerance, ZRReal fTolerance, ZRReal&) override
    {
        attempts.push_back({lo.Value(), hi.Value(), xTolerance.Value(), fTolerance.Value()});
        return kSearchFailed;
    }

    struct Attempt
    {
        double lo;
        double hi;
        double xTolerance;
        double fTolerance;
    };
    std::vector<Attempt> attempts;
};

TEST(UnknownDomainRootFinder, NonNegativeModeWidensFromTheRightHalf)
{
    FormulaFunction f = Identity();
    RecordingRootFinder finder(f, -3.0, 1.0, 0.0001, 0.0001, 3, 100.0, 1);
    ZRReal root;
    EXPECT_EQ(finder.FindRoot(root), kSearchFailed);
    ASSERT_EQ(finder.attempts.size(), 3u);
    EXPECT_DOUBLE_EQ(finder.attempts[0].lo, 0.0);
    EXPECT_DOUBLE_EQ(finder.attempts[0].hi, 2.0);
    EXPECT_DOUBLE_EQ(finder.attempts[1].lo, 0.0);
    EXPECT_DOUBLE_EQ(finder.attempts[1].hi, 101.0);
    EXPECT_DOUBLE_EQ(finder.attempts[1].xTolerance, 0.01);
    EXPECT_DOUBLE_EQ(finder.attempts[1].fTolerance, 0.01);
}

TEST(UnknownDomainRootFinder, NonPositiveModeWidensFromTheLeftHalf)
{
    FormulaFunction f = Identity();
    RecordingRootFinder finder(f, -1.0, 3.0, 0.0001, 0.0001, 1, 100.0, 2);
    ZRReal root;
    finder.FindRoot(root);
    ASSERT_EQ(finder.attempts.size(), 1u);
    EXPECT_DOUBLE_EQ(finder.attempts[0].lo, -2.0);
    EXPECT_DOUBLE_EQ(finder.attempts[0].hi, 0.0);
}

TEST(UnknownDomainRootFinder, ARepeatedSearchDoesNotDrift)
{
    FormulaFunction f = Identity();
    RecordingRootFinder finder(f, -3.0, 1.0, 0.0001, 0.0001, 2, 10.0, 0);
    ZRReal root;
    finder.FindRoot(root);
    finder.FindRoot(root);
    ASSERT_EQ(finder.attempts.size(), 4u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(finder.attempts[i].lo, finder.attempts[i + 2].lo);
        EXPECT_EQ(finder.attempts[i].hi, finder.attempts[i + 2].hi);
        EXPECT_EQ(finder.attempts[i].xTolerance, finder.attempts[i + 2].xTolerance);
    }
}

TEST(UnknownDomainRootFinder, NoAttemptsFindNothing)
{
    FormulaFunction f = Identity();
    RecordingRootFinder finder(f, -3.0, 1.0, 0.0001, 0.0001, 0, 10.0, 0);
    ZRReal root;
    EXPECT_EQ(finder.FindRoot(root), kSearchFailed);
    EXPECT_TRUE(finder.attempts.empty());
}

TEST(UnknownDomainBisectionRootFinder, ZeroToPiModeSearchesOnce)
{
    FormulaFunction f = Cosine();
    UnknownDomainBisectionRootFinder finder(f, 10.0, 20.0, 0.0001, 0.0001, 5, 10.0, 3);
    ZRReal root;
    EXPECT_EQ(finder.FindRoot(root), kSearchFound);
    EXPECT_NEAR(root.Value(), kPi / 2, 0.0001);
}

TEST(UnknownDomainBisectionRootFinder, SolvesAroundAGuessAsTheEquationSolverDoes)
{
    FormulaFunction f = SquareMinusTwo();
    const double guess = 1.0;
    UnknownDomainBisectionRootFinder finder(f, guess - 1.0, guess + 1.0, 0.0001, 0.0001, 5, 10.0, 0);
    ZRReal root;
    EXPECT_EQ(finder.FindRoot(root), kSearchFound);
    EXPECT_NEAR(root.Value(), 1.41421356, 0.0001);
    // A reused finder searches the same interval again.
    ZRReal again;
    EXPECT_EQ(finder.FindRoot(again), kSearchFound);
    EXPECT_EQ(again.Value(), root.Value());
}

TEST(UnknownDomainBisectionRootFinder, WidensUntilTheRootIsInside)
{
    FormulaFunction f([](ZRReal x) { return x - 40; });
    UnknownDomainBisectionRootFinder finder(f, -1.0, 1.0, 0.0001, 0.0001, 3, 100.0, 0);
    ZRReal root;
    EXPECT_EQ(finder.FindRoot(root), kSearchFound);
    EXPECT_NEAR(root.Value(), 40.0, 0.01);
}

TEST(UnknownDomainBisectionRootFinder, NeverReportsAPole)
{
    FormulaFunction f = Reciprocal();
    UnknownDomainBisectionRootFinder finder(f, -1.0, 1.0, 0.0001, 0.0001, 2, 10.0, 0);
    ZRReal root = 42.0;
    EXPECT_EQ(finder.FindRoot(root), kSearchFailed);
    EXPECT_EQ(root.Value(), 42.0);
}

} // namespace
