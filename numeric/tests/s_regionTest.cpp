#include "numeric/s_region.h"

#include "numeric/s_line.h"
#include "numeric/tests/GeometryAssertions.h"
#include "numeric/transform.h"

#include <numbers>

namespace
{
::testing::AssertionResult RegionIs(const s_region& r, double xmin, double xmax, double ymin, double ymax,
                                    double tolerance = 0)
{
    if (RealNear(r.xmin, xmin, tolerance) && RealNear(r.xmax, xmax, tolerance) &&
        RealNear(r.ymin, ymin, tolerance) && RealNear(r.ymax, ymax, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got [" << r.xmin.Value() << ", " << r.xmax.Value() << "] x ["
                                         << r.ymin.Value() << ", " << r.ymax.Value() << "]";
}

const s_region unitSquare = s_region::from_bounds(0, 0, 1, 1);
const s_region wide = s_region::from_bounds(0, 0, 2, 1);

TEST(Region, FromPointsSortsTheBounds)
{
    const s_region r = s_region::from_points(s_point(3, 1), s_point(0, 5));
    EXPECT_TRUE(RegionIs(r, 0, 3, 1, 5));
    EXPECT_EQ(r.valid, 1);
}

TEST(Region, FromRangesTakesIntervals)
{
    const s_region r = s_region::from_ranges(ZRRealPair(-1, 2), ZRRealPair(3, 4));
    EXPECT_TRUE(RegionIs(r, -1, 2, 3, 4));
    EXPECT_TRUE(RealIs(r.x_range().second, 2));
    EXPECT_TRUE(RealIs(r.y_range().first, 3));
    EXPECT_TRUE(VectorNear(r.top_left(), -1, 4, 0));
    EXPECT_TRUE(VectorNear(r.bottom_right(), 2, 3, 0));
}

struct ContainsCase
{
    const char* what;
    double x, y;
    bool inside;
};

class RegionContains : public ::testing::TestWithParam<ContainsCase>
{
};

TEST_P(RegionContains, IncludesTheBorder)
{
    const ContainsCase& c = GetParam();
    EXPECT_EQ(wide.contains(s_point(c.x, c.y)), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionContains,
                         ::testing::Values(ContainsCase{"top right corner", 2, 1, true},
                                           ContainsCase{"bottom left corner", 0, 0, true},
                                           ContainsCase{"just right of it", 2.0000001, 1, false},
                                           ContainsCase{"below", 1, -0.5, false}));

TEST(Region, DefaultIsEmptyButHoldsTheOrigin)
{
    const s_region r;
    EXPECT_EQ(r.valid, 0);
    EXPECT_TRUE(r.contains(s_point(0, 0)));
    EXPECT_FALSE(r.contains(s_point(1, 0)));
}

TEST(Region, ContainsRejectsPointsAtMinusInfinity)
{
    EXPECT_FALSE(wide.contains(s_point(ZRReal(ZRReal::MinusInfinity), 0.5)));
    EXPECT_FALSE(wide.contains(s_point(1, ZRReal(ZRReal::MinusInfinity))));
}

TEST(Region, ExtendStartsFromTheFirstPoint)
{
    s_region r;
    r.extend(s_point(4, -2));
    EXPECT_TRUE(RegionIs(r, 4, 4, -2, -2));
    EXPECT_EQ(r.valid, 1);
    r.extend(s_point(1, 3));
    EXPECT_TRUE(RegionIs(r, 1, 4, -2, 3));
}

TEST(Region, WidenDegenerateGivesAnExtent)
{
    s_region r = s_region::from_bounds(1, 2, 1, 5);
    r.widen_degenerate();
    EXPECT_TRUE(RegionIs(r, 1, 1.1, 2, 5));
    s_region point = s_region::from_bounds(3, 3, 3, 3);
    point.widen_degenerate();
    EXPECT_TRUE(RegionIs(point, 3, 3.1, 3, 3.1));
}

struct OutcodeCase
{
    const char* what;
    double x, y;
    unsigned code;
};

class RegionOutcode : public ::testing::TestWithParam<OutcodeCase>
{
};

TEST_P(RegionOutcode, MarksTheSidesOutside)
{
    const OutcodeCase& c = GetParam();
    EXPECT_EQ(wide.outcode(ZRReal(c.x), ZRReal(c.y)), c.code);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionOutcode,
                         ::testing::Values(OutcodeCase{"within the tolerance", 2 + 1e-13, 0.5, 0},
                                           OutcodeCase{"right and above", 3, 2, 5},
                                           OutcodeCase{"left and below", -1, -1, 10},
                                           OutcodeCase{"inside", 1, 0.5, 0}));

struct OverlapCase
{
    const char* what;
    s_region other;
    bool overlapping;
};

class RegionOverlaps : public ::testing::TestWithParam<OverlapCase>
{
};

TEST_P(RegionOverlaps, ToleratesTouching)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(unitSquare.overlaps(c.other), c.overlapping);
    EXPECT_EQ(c.other.overlaps(unitSquare), c.overlapping);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionOverlaps,
    ::testing::Values(OverlapCase{"shared edge", s_region::from_bounds(1, 0, 2, 1), true},
                      OverlapCase{"apart in x", s_region::from_bounds(1.000001, 0, 2, 1), false},
                      OverlapCase{"apart in y", s_region::from_bounds(0, -2, 1, -0.5), false},
                      OverlapCase{"within 1e-12", s_region::from_bounds(1 + 1e-13, 0, 2, 1), true},
                      OverlapCase{"inside", s_region::from_bounds(0.2, 0.2, 0.4, 0.4), true}));

struct MeetsLineCase
{
    const char* what;
    s_line line;
    bool meets;
};

class RegionMeetsLine : public ::testing::TestWithParam<MeetsLineCase>
{
};

TEST_P(RegionMeetsLine, CountsTouching)
{
    const MeetsLineCase& c = GetParam();
    EXPECT_EQ(unitSquare.meets_line(c.line), c.meets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionMeetsLine,
    ::testing::Values(
        MeetsLineCase{"through the middle", s_line(1, 0, -0.5), true},
        MeetsLineCase{"along the right edge", s_line(1, 0, -1), true},
        MeetsLineCase{"beside it", s_line(1, 0, -2), false},
        MeetsLineCase{"touching a corner",
                      s_line(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, -std::numbers::sqrt2), true},
        MeetsLineCase{"past a corner", s_line(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, -1.5),
                      false}));

TEST(Region, ImageUnderRotationIsTheBoxOfTheTurnedSquare)
{
    const s_region r = s_region::image(unitSquare, transform::make_rotation(std::numbers::pi / 4));
    EXPECT_TRUE(
        RegionIs(r, -std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 0, std::numbers::sqrt2, 1e-12));
    EXPECT_EQ(r.valid, 1);
}

TEST(Region, ImageUnderReflectionKeepsBoundsOrdered)
{
    const s_region r = s_region::image(wide, transform_reflection_y_axis());
    EXPECT_TRUE(RegionIs(r, -2, 0, 0, 1));
}
} // namespace
