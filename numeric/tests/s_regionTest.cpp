#include "numeric/s_region.h"

#include <gtest/gtest.h>

namespace
{

struct ClipCase
{
    const char* what;
    double x1;
    double y1;
    double x2;
    double y2;
    bool visible;
    double cx1;
    double cy1;
    double cx2;
    double cy2;
};

class SegmentClip : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(SegmentClip, AgainstTheUnitHighRegion)
{
    const ClipCase& c = GetParam();
    const s_region region = s_region::from_bounds(0.0, 0.0, 2.0, 1.0);
    bool visible = !c.visible;
    const s_segment clipped = s_segment(s_point(c.x1, c.y1), s_point(c.x2, c.y2)).clip(region, visible);
    EXPECT_EQ(visible, c.visible);
    if (!c.visible)
        return;
    EXPECT_DOUBLE_EQ(clipped.start.x.Value(), c.cx1);
    EXPECT_DOUBLE_EQ(clipped.start.y.Value(), c.cy1);
    EXPECT_DOUBLE_EQ(clipped.end.x.Value(), c.cx2);
    EXPECT_DOUBLE_EQ(clipped.end.y.Value(), c.cy2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentClip,
    ::testing::Values(ClipCase{"Horizontal", -1.0, 0.5, 3.0, 0.5, true, 0.0, 0.5, 2.0, 0.5},
                      ClipCase{"BothLeft", -1.0, -1.0, -0.5, 3.0, false, 0, 0, 0, 0},
                      ClipCase{"Vertical", 1.0, 5.0, 1.0, -5.0, true, 1.0, 1.0, 1.0, 0.0},
                      ClipCase{"Diagonal", -1.0, -1.0, 3.0, 3.0, true, 0.0, 0.0, 1.0, 1.0},
                      ClipCase{"Inside", 0.5, 0.5, 1.5, 0.25, true, 0.5, 0.5, 1.5, 0.25},
                      ClipCase{"JustOutsideTheBorder", 0.5, 1.0 + 1e-13, 1.5, 1.0 + 1e-13, true, 0.5,
                               1.0 + 1e-13, 1.5, 1.0 + 1e-13},
                      ClipCase{"PassingTheCorner", -1.0, 0.5, 0.5, -1.0, false, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(s_segment, ANonFiniteEndIsNotVisibleAndUnchanged)
{
    const s_region region = s_region::from_bounds(0.0, 0.0, 2.0, 1.0);
    bool visible = true;
    const s_segment clipped =
        s_segment(s_point(ZRReal(ZRReal::PlusInfinity), 0.5), s_point(1.0, 0.5)).clip(region, visible);
    EXPECT_FALSE(visible);
    EXPECT_TRUE(clipped.start.x.IsInfinite());
    EXPECT_EQ(clipped.end.x.Value(), 1.0);
}

TEST(s_region, OutcodesAndRanges)
{
    const s_region region = s_region::from_bounds(0.0, -1.0, 2.0, 1.0);
    EXPECT_EQ(region.valid, 1);
    EXPECT_EQ(region.outcode(1.0, 0.0), 0);
    EXPECT_EQ(region.outcode(-1.0, 2.0), 8 | 1);
    EXPECT_EQ(region.outcode(3.0, -2.0), 4 | 2);
    EXPECT_EQ(region.x_range().first.Value(), 0.0);
    EXPECT_EQ(region.x_range().second.Value(), 2.0);
    EXPECT_EQ(region.y_range().first.Value(), -1.0);
    EXPECT_EQ(region.y_range().second.Value(), 1.0);
    EXPECT_EQ(s_region().valid, 0);
}

} // namespace
