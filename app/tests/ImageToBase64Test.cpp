#include "app/ImageToBase64.h"

#include <gtest/gtest.h>

namespace
{
TEST(ImageToBase64, EncodesTheRgbBytesRowByRow)
{
    wxImage image(2, 1);
    image.SetRGB(0, 0, 'f', 'o', 'o');
    image.SetRGB(1, 0, 'b', 'a', 'r');
    wxString text;
    ASSERT_TRUE(ImageToBase64(image, text));
    EXPECT_EQ(text, "Zm9vYmFy");
}

TEST(ImageToBase64, AnImageWithoutPixelsGivesNoText)
{
    wxString text = "left over";
    EXPECT_FALSE(ImageToBase64(wxImage(), text));
    EXPECT_EQ(text, "");
}
} // namespace
