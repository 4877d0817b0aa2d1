// The size a pasted vector picture declares: the view box first, the width
// and height with their units else, and nothing for what is no size; the
// fuzz target's seeds replayed.

#include "export/clipboard/SvgPictureSize.h"

#include <gtest/gtest.h>

#include "fuzz/FuzzFiles.h"

#include <string>

namespace
{
struct SizeCase
{
    const char* name;
    const char* text;
    int width; // 0: no size
    int height;
};

class DeclaredSize : public testing::TestWithParam<SizeCase>
{
};
} // namespace

TEST_P(DeclaredSize, IsReadFromTheOutermostSvgElement)
{
    const SizeCase& c = GetParam();
    const auto size = DeclaredSvgSize(c.text);
    if (c.width == 0)
    {
        EXPECT_FALSE(size);
        return;
    }
    ASSERT_TRUE(size);
    EXPECT_EQ(size->first, c.width);
    EXPECT_EQ(size->second, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DeclaredSize,
    testing::Values(
        SizeCase{"ToolkitDeviceCentimetresAndViewBox",
                 "<?xml version=\"1.0\"?>\n<svg width=\"5.29cm\" height=\"3.97cm\" viewBox=\"0 0 200 150\">", 200,
                 150},
        SizeCase{"PixelsWithAndWithoutUnit", "<svg width=\"120px\" height='80'>", 120, 80},
        SizeCase{"InchesAndPoints", "<svg width=\"2in\" height=\"72pt\">", 192, 96},
        SizeCase{"MillimetresRoundedToPixels", "<svg height=\"25.4mm\" width=\"50.8mm\">", 192, 96},
        SizeCase{"CommasInTheViewBox", "<svg viewBox=\"0,0,30,40\">", 30, 40},
        SizeCase{"AnElementOfAnotherNameComesFirst", "<svgx width=\"1\" height=\"1\"/><svg\twidth=\"7\" height=\"9\">",
                 7, 9},
        SizeCase{"NoSvgElement", "<html width=\"10\" height=\"10\">", 0, 0},
        SizeCase{"AnUnknownUnit", "<svg width=\"10em\" height=\"10em\">", 0, 0},
        SizeCase{"NotANumber", "<svg width=\"nan\" height=\"inf\">", 0, 0},
        SizeCase{"NegativeViewBox", "<svg viewBox=\"0 0 -5 10\">", 0, 0},
        SizeCase{"LargerThanABitmapMayBe", "<svg viewBox=\"0 0 1e308 1e308\">", 0, 0},
        SizeCase{"UnterminatedTag", "<svg width=\"10\" height=\"", 0, 0},
        SizeCase{"OnlyOneSide", "<svg width=\"10\">", 0, 0}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(SvgSizeFuzzReplay, SeedsAreReadWithinTheBounds)
{
    const auto seeds = FuzzFilesIn("corpus-svg-size");
    EXPECT_FALSE(seeds.empty());
    int sized = 0;
    for (const auto& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        const auto size = DeclaredSvgSize(FuzzFileBytes(seed));
        if (!size)
            continue;
        ++sized;
        EXPECT_GE(size->first, 1);
        EXPECT_LE(size->second, MaxSvgPictureSide);
    }
    EXPECT_GE(sized, 3);
}
