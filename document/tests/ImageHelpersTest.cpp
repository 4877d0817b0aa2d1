#include "document/images/wxImageEx.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
TEST(ColourKey, TheKeyBecomesTransparentBlackAndTheRestStaysOpaque)
{
    wxImageEx image(wxImage(2, 1));
    image.SetRGB(0, 0, 255, 255, 255);
    image.SetRGB(1, 0, 0, 0, 0);
    image.MakeTransparent(*wxWHITE);
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), *wxBLACK);
    EXPECT_EQ(image.GetAlpha(1, 0), 255);
    EXPECT_EQ(wxColour(image.GetRed(1, 0), image.GetGreen(1, 0), image.GetBlue(1, 0)), *wxBLACK);
}

struct BlendCase
{
    unsigned char weight;
    wxColour a, b, expected;
};

class ColourBlending : public testing::TestWithParam<BlendCase>
{
};

TEST_P(ColourBlending, WeighsTheFirstColourByTheWeight)
{
    const BlendCase& c = GetParam();
    EXPECT_EQ(BlendColours(c.weight, c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourBlending,
                         testing::Values(BlendCase{255, wxColour(10, 20, 30), wxColour(200, 100, 0), wxColour(10, 20, 30)},
                                         BlendCase{0, wxColour(10, 20, 30), wxColour(200, 100, 0), wxColour(200, 100, 0)},
                                         BlendCase{51, wxColour(255, 0, 0, 7), wxColour(0, 0, 255, 9),
                                                   wxColour(51, 0, 204, 255)}));

struct DisabledCase
{
    wxColour pixel;
    unsigned char grey;
};

class DisabledImage : public testing::TestWithParam<DisabledCase>
{
};

TEST_P(DisabledImage, TurnsEachPixelLightGrey)
{
    wxImageEx image(wxImage(1, 1));
    image.SetRGB(0, 0, GetParam().pixel.Red(), GetParam().pixel.Green(), GetParam().pixel.Blue());
    image.MakeDisabledImage();
    EXPECT_EQ(image.GetRed(0, 0), GetParam().grey);
    EXPECT_EQ(image.GetGreen(0, 0), GetParam().grey);
    EXPECT_EQ(image.GetBlue(0, 0), GetParam().grey);
}

// black: g 0, v 96; (30, 40, 0): g 50, v 121; white: g limited to 255,
// v 223 (truncated from 223.5); pure red: g 255.
INSTANTIATE_TEST_SUITE_P(Cases, DisabledImage,
                         testing::Values(DisabledCase{*wxBLACK, 96}, DisabledCase{wxColour(30, 40, 0), 121},
                                         DisabledCase{*wxWHITE, 223}, DisabledCase{wxColour(255, 0, 0), 223}));

// The operations change their own pixels only, never those of the image
// they were copied from, which the toolkit shares until one is written.
TEST(ImageOperations, LeaveTheImageTheyWereCopiedFrom)
{
    const std::function<void(wxImageEx&)> operations[] = {
        [](wxImageEx& image) { image.MakeDisabledImage(); },
        [](wxImageEx& image) { image.Colourise(*wxRED); },
        [](wxImageEx& image) { image.MakeTransparent(*wxBLACK); },
        [](wxImageEx& image) { image.Blend(*wxWHITE, 0); },
    };
    for (const auto& operation : operations)
    {
        wxImage original(1, 1);
        original.SetRGB(0, 0, 0, 0, 0);
        wxImageEx changed(original);
        operation(changed);
        EXPECT_EQ(original.GetRed(0, 0), 0);
        EXPECT_FALSE(original.HasAlpha());
    }
}

TEST(DisabledImage, LeavesAnInvalidImageAlone)
{
    wxImageEx image;
    image.MakeDisabledImage();
    EXPECT_FALSE(image.IsOk());
}
} // namespace
