#include "render/context/AngleGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

TEST(AngleMod2Pi, BringsIntoRange)
{
    EXPECT_DOUBLE_EQ(AngleMod2Pi(-pi / 2), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(AngleMod2Pi(5 * pi), pi);
    EXPECT_DOUBLE_EQ(AngleMod2Pi(0.0), 0.0);
}

struct SweepCase
{
    const char* what;
    double a, start, end;
    bool expected;
};

class SweepCases : public testing::TestWithParam<SweepCase>
{
};

TEST_P(SweepCases, Answer)
{
    const SweepCase& c = GetParam();
    EXPECT_EQ(IsAngleInSweep(c.a, c.start, c.end), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SweepCases,
                         testing::Values(SweepCase{"through zero accepts zero", 0.0, 3 * pi / 2, pi / 2, true},
                                         SweepCase{"through zero rejects pi", pi, 3 * pi / 2, pi / 2, false},
                                         SweepCase{"start included", 1.0, 1.0, 2.0, true},
                                         SweepCase{"end included", 2.0, 1.0, 2.0, true},
                                         SweepCase{"negative angle wraps", -pi / 4, 0.0, 7 * pi / 4, true}));

struct PointAngleCase
{
    int px, py;
    double expected;
};

class PointAngleCases : public testing::TestWithParam<PointAngleCase>
{
};

TEST_P(PointAngleCases, CountsCounterClockwiseOnScreen)
{
    double angle = -1.0;
    ASSERT_TRUE(PointAngle(GetParam().px, GetParam().py, 0, 0, angle));
    EXPECT_DOUBLE_EQ(angle, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointAngleCases,
                         testing::Values(PointAngleCase{10, 0, 0.0}, PointAngleCase{0, -10, pi / 2},
                                         PointAngleCase{-10, 0, pi}, PointAngleCase{0, 10, -pi / 2}));

TEST(PointAngle, FailsAtTheCentre)
{
    double angle = 7.0;
    EXPECT_FALSE(PointAngle(3, 4, 3, 4, angle));
    EXPECT_FALSE(IsPointInArcSweep(3, 4, 3, 4, 0.0, 2 * pi));
}

TEST(CircleCrossings, TangentGivesOnePointTwiceAndBeyondFails)
{
    int xa = 0, xb = 0;
    ASSERT_TRUE(CircleCrossingsAtY(10, 20, 5.0, 25, xa, xb));
    EXPECT_EQ(xa, 10);
    EXPECT_EQ(xb, 10);
    EXPECT_FALSE(CircleCrossingsAtY(10, 20, 5.0, 26, xa, xb));
    int ya = 0, yb = 0;
    ASSERT_TRUE(CircleCrossingsAtX(10, 20, 5.0, 13, ya, yb));
    EXPECT_EQ(ya, 24);
    EXPECT_EQ(yb, 16);
    EXPECT_DOUBLE_EQ(PixelDistance(0, 0, 3, 4), 5.0);
}
} // namespace
