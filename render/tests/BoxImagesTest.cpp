#include "document/items/tqPicture.h"
#include "document/items/tqResizeableBox.h"
#include "render/images/boxes/tqResizeableBoxImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A picture box of a 20 x 10 image at page (100, 80), 120 x 60 large.
class BoxImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        wxImage image(20, 10);
        image.SetRGB(wxRect(0, 0, 20, 10), 200, 30, 40);
        picture = Tool("Insert Picture", [&] {
                      return document->AddPictureFromImage(wxRect2DDouble(100, 80, 120, 60), image);
                  });
        ASSERT_TRUE(picture);
        auto& box = dynamic_cast<tqResizeableBox&>(*picture);
        box.SetPageRect(wxRect2DDouble(100, 80, 120, 60));
        tqDisplayProperties props = picture->GetDisplayProperties();
        props.SetPinned(true);
        picture->SetDisplayProperties(props);
        ZoomTo(1);
    }

    tqResizeableBox& Box() { return dynamic_cast<tqResizeableBox&>(*picture); }

    wxRect Device() { return Box().GetDeviceRect(zoom); }

    void SetTransparency(int percent)
    {
        tqDisplayProperties props = picture->GetDisplayProperties();
        props.SetTransparency(percent);
        picture->SetDisplayProperties(props);
    }

    tqItemPtr picture;
    tqPictureImage image{2};
};

struct SelectionCase
{
    const char* what;
    bool selected;
};

class BoxSelections : public BoxImages, public testing::WithParamInterface<SelectionCase>
{
};

TEST_P(BoxSelections, ShowFrameHandlesAndPinButtonOnlyWhileSelected)
{
    const SelectionCase& c = GetParam();
    picture->SetSelected(c.selected);
    const bzShapeSet shapes = DrawAlone(image, picture);
    const wxRect r = Device();
    ASSERT_FALSE(ShapeKinds(shapes, BoxFrameSubpart).empty());
    EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart).front(), "SolidRect") << "the contents come first";
    EXPECT_EQ(ShapeBounds(shapes, BoxFrameSubpart, 0), r);
    const std::vector<std::pair<int, wxPoint>> handles = {
        {20, {r.x + (r.width - 1) / 2, r.y}}, {22, {r.GetRight(), r.y}},
        {18, {r.GetRight(), r.y + (r.height - 1) / 2}}, {26, {r.GetRight(), r.GetBottom()}},
        {24, {r.x + (r.width - 1) / 2, r.GetBottom()}}, {25, {r.x, r.GetBottom()}},
        {17, {r.x, r.y + (r.height - 1) / 2}}, {21, {r.x, r.y}}};
    for (const auto& [subPart, centre] : handles)
    {
        const wxRect handle = shapes.GetTargetBounds(subPart);
        if (c.selected)
            EXPECT_EQ(handle, wxRect(centre.x - 3, centre.y - 3, 7, 7)) << subPart;
        else
            EXPECT_TRUE(handle.IsEmpty()) << subPart;
    }
    const wxRect button = shapes.GetTargetBounds(BoxPinSubpart);
    if (!c.selected)
    {
        EXPECT_TRUE(button.IsEmpty());
        EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart).size(), 1u);
        return;
    }
    EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart).size(), 5u) << "the contents and four frame lines";
    const wxBitmap& floating = image.GetButton(tqResizeableBoxImage::PinnedButton);
    ASSERT_TRUE(floating.IsOk());
    EXPECT_EQ(button, wxRect(r.x - floating.GetWidth() - 3, r.y - floating.GetHeight() - 3, floating.GetWidth(),
                             floating.GetHeight()));
    // The frame is one black pixel wide: black on its line, not inside.
    const wxImage shot = canvas.Snapshot();
    const int x = r.x + r.width / 3;
    EXPECT_EQ(wxColour(shot.GetRed(x, r.y), shot.GetGreen(x, r.y), shot.GetBlue(x, r.y)), *wxBLACK);
    EXPECT_NE(wxColour(shot.GetRed(x, r.y + 1), shot.GetGreen(x, r.y + 1), shot.GetBlue(x, r.y + 1)), *wxBLACK);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxSelections,
                         testing::Values(SelectionCase{"Selected", true}, SelectionCase{"Unselected", false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct EdgeCase
{
    int subPart;
    int edges;
};

class BoxEdges : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(BoxEdges, AreThoseTheSubpartNames)
{
    EXPECT_EQ(BoxSubpartEdges(GetParam().subPart), GetParam().edges);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxEdges,
                         testing::Values(EdgeCase{16, 15}, EdgeCase{17, 1}, EdgeCase{18, 2}, EdgeCase{20, 4},
                                         EdgeCase{21, 5}, EdgeCase{22, 6}, EdgeCase{24, 8}, EdgeCase{25, 9},
                                         EdgeCase{26, 10}, EdgeCase{19, 0}, EdgeCase{32, 0}, EdgeCase{1, 0}));

TEST_F(BoxImages, SelectingTheBottomRightHandleSetsItsEdgesAndOnlyItAndTheFrameHighlight)
{
    picture->SetSelected(true);
    DrawItems();
    const wxRect r = Device();
    // The handle's outer corner, clear of the frame's lines.
    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(r.GetRight() + 3, r.GetBottom() + 3), 0);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetSubPart(), 26);
    target->SetSelected(true);
    EXPECT_EQ(Box().GetResizeMask(), 10);
    EXPECT_TRUE(target->IsSelected());
    std::set<int> highlighted;
    for (const int subPart : SubPartsOf(picture))
    {
        int width = 0;
        wxColour colour;
        if (image.GetHighlightStyle(picture, subPart, &width, &colour))
            highlighted.insert(subPart);
    }
    EXPECT_EQ(highlighted, (std::set<int>{BoxFrameSubpart, 26}));
    target->SetSelected(false);
    EXPECT_EQ(Box().GetResizeMask(), 0);
}

TEST_F(BoxImages, ClickingThePinButtonUnpinsTheBoxAsOneStep)
{
    picture->SetSelected(true);
    DrawItems();
    const wxRect button = RecordedBounds(picture, BoxPinSubpart);
    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(button.x + button.width / 2, button.y + button.height / 2));
    ASSERT_TRUE(target);
    const size_t entries = Entries().size();
    target->OnClick(document.Get());
    ASSERT_EQ(Entries().size(), entries + 1);
    EXPECT_EQ(Entries().back(), "Unpin item");
}

struct TransparencyCase
{
    const char* what;
    int transparency;
    int alpha;
};

class PictureTransparencies : public BoxImages, public testing::WithParamInterface<TransparencyCase>
{
};

TEST_P(PictureTransparencies, ScaleTheImagesAlpha)
{
    const TransparencyCase& c = GetParam();
    SetTransparency(c.transparency);
    canvas.Wipe();
    DrawAlone(image, picture);
    const wxRect r = Device();
    const wxImage shot = canvas.Snapshot();
    const wxPoint at(r.x + r.width / 2, r.y + r.height / 2);
    // Drawn over white: red 200 at alpha a shows a + (255 - a) parts white.
    const double a = c.alpha / 255.0;
    EXPECT_NEAR(shot.GetRed(at.x, at.y), 200 * a + 255 * (1 - a), 2);
    EXPECT_NEAR(shot.GetGreen(at.x, at.y), 30 * a + 255 * (1 - a), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureTransparencies,
                         testing::Values(TransparencyCase{"Opaque", 0, 255}, TransparencyCase{"Half", 50, 127},
                                         TransparencyCase{"Invisible", 100, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BoxImages, APictureHasNothingToEditAndIsRecordedWithoutItsImage)
{
    const wxRect r = Device();
    const std::shared_ptr<tqItemTarget> target = image.CreateTarget(picture, &r, BoxFrameSubpart);
    ASSERT_TRUE(target);
    const size_t entries = Entries().size();
    EXPECT_FALSE(target->Edit(document.Get(), &zoom));
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_FALSE(target->EditsValueOnActivate());

    const tqItemPtr empty = Tool("Insert Picture", [&] { return document->AddPictureBox(wxRect2DDouble(0, 0, 40, 30)); });
    ASSERT_TRUE(empty);
    const bzShapeSet shapes = DrawAlone(image, empty);
    EXPECT_EQ(ShapeKinds(shapes, BoxFrameSubpart), std::vector<std::string>{"SolidRect"});
}

} // namespace
