// Pictures: taking an image into the store, the aspect ratio and fit it
// gives the box, the mask colour, and the codes of the class.

#include "document/images/tqImageManager.h"
#include "document/items/tqPicture.h"

#include <gtest/gtest.h>

namespace
{
struct FitCase
{
    int imageWidth;
    int imageHeight;
    double width;
    double height;
};

class PictureFit : public testing::TestWithParam<FitCase>
{
};

// The box is 100 x 100 in every case.
TEST_P(PictureFit, ShrinksTheBoxToTheImagesAspect)
{
    tqPicture picture(wxRect2DDouble(5, 6, 100, 100));
    ASSERT_TRUE(picture.LoadImage(wxImage(GetParam().imageWidth, GetParam().imageHeight)));
    picture.FitToImage();
    EXPECT_DOUBLE_EQ(picture.GetPageRect().m_x, 5);
    EXPECT_DOUBLE_EQ(picture.GetPageRect().m_y, 6);
    EXPECT_DOUBLE_EQ(picture.GetPageRect().m_width, GetParam().width);
    EXPECT_DOUBLE_EQ(picture.GetPageRect().m_height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureFit,
                         testing::Values(FitCase{200, 100, 100, 50}, FitCase{100, 200, 50, 100},
                                         FitCase{30, 30, 100, 100}));

TEST(Picture, AnswersItsCodes)
{
    const tqPicture picture(wxRect2DDouble(0, 0, 1, 1));
    EXPECT_EQ(picture.GetCategory(), 22);
    EXPECT_EQ(picture.GetKind(), 10);
    EXPECT_EQ(picture.GetSecondaryKind(), 12);
    EXPECT_EQ(picture.GetTypeName(), "picture");
    EXPECT_FALSE(picture.GetImage());
}

TEST(Picture, KeepsTheImagesAspectWhenDragged)
{
    tqPicture picture(wxRect2DDouble(0, 0, 100, 100));
    ASSERT_TRUE(picture.LoadImage(wxImage(40, 10)));
    EXPECT_EQ(picture.GetAspectMode(), tqResizeableBox::KeepByDraggedEdges);
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 4.0);
    EXPECT_EQ(picture.GetImage()->GetWidth(), 40);
}

TEST(Picture, WithoutAnImageKeepsItsBoxAndAnEmptyKey)
{
    tqPicture picture(wxRect2DDouble(0, 0, 100, 50));
    EXPECT_FALSE(picture.LoadEncodedImage("bm90IGFuIGltYWdl", "x.png"));
    EXPECT_EQ(picture.GetKey(), "");
    EXPECT_FALSE(picture.LoadImage(wxImage()));
    picture.FitToImage();
    picture.SetMaskColour(*wxRED);
    EXPECT_DOUBLE_EQ(picture.GetPageRect().m_width, 100);
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 2.0);
    EXPECT_EQ(picture.GetEncodedImage(), "");
    EXPECT_EQ(picture.GetSourcePath(), "");
}

TEST(Picture, SharesItsImageThroughTheStore)
{
    tqPicture first(wxRect2DDouble(0, 0, 10, 10));
    ASSERT_TRUE(first.LoadImage(wxImage(3, 3)));
    tqPicture second(wxRect2DDouble(0, 0, 10, 10));
    ASSERT_TRUE(second.LoadEncodedImage(first.GetEncodedImage(), "from/a/document.png"));
    EXPECT_NE(second.GetKey(), first.GetKey());
    EXPECT_EQ(second.GetSourcePath(), "from/a/document.png");
    second.SetMaskColour(wxColour(1, 2, 3));
    ASSERT_TRUE(second.GetImage()->HasMask());
    EXPECT_EQ(second.GetImage()->GetMaskGreen(), 2);
    EXPECT_EQ(second.GetRotatedImage(30), second.GetRotatedImage(30));
    EXPECT_EQ(second.GetRotatedImage(0), second.GetImage());
}
} // namespace
