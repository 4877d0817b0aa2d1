#include "numeric/conic_visible_range.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct RangeCase
{
    const char* what;
    bool hyperbola;
    double xmin, ymin, xmax, ymax;
    bool visible;
    double lower, upper;
};

class ConicVisibleRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ConicVisibleRange, OfTheUnitFormInARegion)
{
    const RangeCase& c = GetParam();
    const s_region region = s_region::from_bounds(ZRReal(c.xmin), ZRReal(c.ymin), ZRReal(c.xmax), ZRReal(c.ymax));
    ZRReal lower(-7);
    ZRReal upper(-7);
    const bool visible = c.hyperbola ? hyperbola_visible_range(region, transform(), lower, upper)
                                     : parabola_visible_range(region, transform(), lower, upper);
    ASSERT_EQ(visible, c.visible);
    if (!visible)
        return;
    EXPECT_NEAR(lower.Value(), c.lower, 1e-12);
    EXPECT_NEAR(upper.Value(), c.upper, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConicVisibleRange,
    ::testing::Values(
        RangeCase{"hyperbola from its vertex", true, 0, 0, 2, 1, true, 0, std::acosh(2.0)},
        RangeCase{"hyperbola widened by y", true, 0, 0, 2, 5, true, 0, std::asinh(5.0)},
        RangeCase{"hyperbola cut on both sides", true, 2, 1, 3, 2, true, std::asinh(1.0), std::acosh(3.0)},
        RangeCase{"hyperbola left of its vertex", true, -3, -1, 0.5, 1, false, 0, 0},
        RangeCase{"hyperbola below the axis", true, 0, -3, 4, -1, false, 0, 0},
        RangeCase{"parabola near its vertex", false, -1, 0, 2, 1, true, 0, 2},
        RangeCase{"parabola widened by y", false, 0, 0, 1, 9, true, 0, 3},
        RangeCase{"parabola left of its axis", false, -2, 0, -1, 4, false, 0, 0}),
    [](const auto& info) {
        std::string name(info.param.what);
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
}
