#include "document/items/tqLabel.h"
#include "document/items/tqPoint.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Points made by the point operation, each with its name label.
class LabelImages : public ImageTestStage
{
protected:
    // A point at the device pixel, and its label.
    tqItemPtr LabelAtPixel(const wxPoint& at)
    {
        const s_point model = zoom.DevicePixelToModel(at);
        const tqItemPtr point = Point(model.x.Value(), model.y.Value());
        return document->FindLabelForPoint(point).lock();
    }

    // The number of shapes the item recorded under any sub-part.
    size_t RecordedShapes(const tqItemPtr& item) const
    {
        const bzShapeSet shapes = ShapesOf(item);
        size_t count = 0;
        for (const int subPart : SubPartsOf(item))
            count += shapes.GetTargetShapes(subPart)->GetCount();
        return count;
    }
};

TEST_F(LabelImages, DrawTheirTextFromTheirPlaceAndRecordItAsTheValuePart)
{
    const tqItemPtr label = LabelAtPixel(wxPoint(300, 200));
    ASSERT_TRUE(label);
    ASSERT_EQ(std::static_pointer_cast<tqLabel>(label)->GetText(), "A");
    // The label's own ink only, without its point's disc.
    images.Register<tqPoint>(nullptr);
    DrawItems();
    EXPECT_EQ(RecordedShapes(label), 1u);
    const wxRect recorded = RecordedBounds(label, 1);
    EXPECT_EQ(recorded.GetTopLeft(), wxPoint(300, 200));
    const wxFont font = MakeLabelFont(label.get(), &zoom);
    wxCoord w = 0, h = 0;
    Dc().GetDC()->GetTextExtent("A", &w, &h, nullptr, nullptr, &font);
    EXPECT_EQ(recorded.GetSize(), wxSize(w, h));
    const wxRect ink = canvas.InkBounds();
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(recorded.Contains(ink));
}

struct ClipCase
{
    const char* what;
    wxPoint at;
    bool drawn;
};

void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.what;
}

class LabelClipping : public LabelImages, public testing::WithParamInterface<ClipCase>
{
};

TEST_P(LabelClipping, DrawsAndRecordsOnlyATextThatMeetsTheClipRegion)
{
    // The clip region reaches 50 pixels beyond the 800 x 600 canvas.
    const tqItemPtr label = LabelAtPixel(GetParam().at);
    ASSERT_TRUE(label);
    DrawItems();
    EXPECT_EQ(RecordedShapes(label), GetParam().drawn ? 1u : 0u);
    if (GetParam().drawn)
        return;
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
    EXPECT_FALSE(Pick(GetParam().at));
}

INSTANTIATE_TEST_SUITE_P(Places, LabelClipping,
                         testing::Values(ClipCase{"Inside", wxPoint(400, 300), true},
                                         ClipCase{"PartlyOnTheCanvas", wxPoint(-3, 300), true},
                                         ClipCase{"StraddlingTheRegionsLeftEdge", wxPoint(-55, 300), true},
                                         ClipCase{"OffTheCanvasInsideTheRegion", wxPoint(820, 300), true},
                                         ClipCase{"BeyondTheRightEdge", wxPoint(860, 300), false},
                                         ClipCase{"BeyondTheBottom", wxPoint(400, 700), false},
                                         ClipCase{"WhollyLeftOfTheRegion", wxPoint(-200, 300), false}),
                         [](const testing::TestParamInfo<ClipCase>& info)
                         { return std::string(info.param.what); });

struct ScaleCase
{
    double scale;
    // The font's point size at that scale when it is 10 points unscaled.
    int points;
};

class LabelFonts : public LabelImages, public testing::WithParamInterface<ScaleCase>
{
};

TEST_P(LabelFonts, ScaleWithTheViewAndNeverFallBelowOnePoint)
{
    const tqItemPtr label = LabelAtPixel(wxPoint(400, 300));
    ASSERT_TRUE(label);
    tqDisplayProperties props = label->GetDisplayProperties();
    wxFont ten = props.GetTextFont(label->GetCategory());
    ten.SetPointSize(10);
    props.SetTextFont(ten);
    label->SetDisplayProperties(props);
    ZoomTo(GetParam().scale);
    EXPECT_EQ(MakeLabelFont(label.get(), &zoom).GetPointSize(), GetParam().points);
    EXPECT_EQ(MakeLabelFont(label.get(), nullptr).GetPointSize(), 10);

    // The drawn text is the size of the text in that font.
    const wxRect place(zoom.ModelToDevicePixel(std::static_pointer_cast<tqLabel>(label)->GetAttachPoint(0)),
                       wxSize(1, 1));
    DrawItems();
    ten.SetPointSize(GetParam().points);
    wxCoord w = 0, h = 0;
    Dc().GetDC()->GetTextExtent("A", &w, &h, nullptr, nullptr, &ten);
    EXPECT_EQ(RecordedBounds(label, 1), wxRect(place.GetTopLeft(), wxSize(w, h)));
}

INSTANTIATE_TEST_SUITE_P(Scales, LabelFonts,
                         testing::Values(ScaleCase{1, 10}, ScaleCase{2, 20}, ScaleCase{1.55, 15},
                                         ScaleCase{0.01, 1}));

TEST_F(LabelImages, EditTheirTextOverItsRectangleInTheScaledFont)
{
    ZoomTo(2);
    const tqItemPtr label = LabelAtPixel(wxPoint(300, 200));
    ASSERT_TRUE(label);
    DrawItems();
    const wxRect bounds = RecordedBounds(label, 1);
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2));
    ASSERT_TRUE(std::dynamic_pointer_cast<tqLabelTarget>(target));
    EXPECT_EQ(target->GetSubPart(), -1);
    const std::shared_ptr<tqEditRequest> request = target->Edit(document.Get(), &zoom);
    ASSERT_TRUE(request);
    EXPECT_EQ(request, target->GetEditRequest(document.Get()));
    EXPECT_EQ(request->GetKind(), tqEditRequest::Label);
    EXPECT_EQ(request->text, "A");
    EXPECT_EQ(request->textBox, bounds);
    EXPECT_EQ(request->MakeEditFont(&zoom), MakeLabelFont(label.get(), &zoom));
    EXPECT_EQ(ImageOf(label)->GetValueSubpart(), 1);
}

TEST_F(LabelImages, MakeTheSameTargetForEverySubPartAndNoneForOtherItems)
{
    const tqItemPtr label = LabelAtPixel(wxPoint(300, 200));
    ASSERT_TRUE(label);
    tqLabelImage image;
    const wxRect bounds(1, 2, 3, 4);
    for (const int subPart : {-1, 0, 1, 3})
    {
        const auto target =
            std::dynamic_pointer_cast<tqLabelTarget>(image.CreateTarget(label, &bounds, subPart));
        ASSERT_TRUE(target) << subPart;
        EXPECT_EQ(target->GetEditRequest(nullptr)->textBox, bounds) << subPart;
    }
    EXPECT_FALSE(image.CreateTarget(Point(1, 1), &bounds, 1));
    EXPECT_FALSE(image.CreateTarget(tqItemWeakPtr(), &bounds, 1));
}

TEST_F(LabelImages, OfAGoneItemDrawNothing)
{
    tqLabelImage image;
    image.Draw(&Dc(), &zoom, tqItemWeakPtr());
    image.Draw(&Dc(), &zoom, Point(0, 0));
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST_F(LabelImages, PutBackTheContextsFontAndColours)
{
    const tqItemPtr label = LabelAtPixel(wxPoint(300, 200));
    ASSERT_TRUE(label);
    const wxFont before(wxFontInfo(17).FaceName("DejaVu Sans"));
    Dc().SetFont(before);
    Dc().SetTextForeground(*wxGREEN);
    Dc().SetPen(*wxRED_PEN);
    tqLabelImage().Draw(&Dc(), &zoom, label);
    EXPECT_EQ(Dc().GetDC()->GetFont(), before);
    EXPECT_EQ(Dc().GetDC()->GetTextForeground(), *wxGREEN);
    EXPECT_EQ(Dc().GetDC()->GetPen().GetColour(), *wxRED);
}
} // namespace
