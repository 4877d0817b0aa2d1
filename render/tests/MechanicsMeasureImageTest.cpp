#include "algebra/scalar/SymScalar.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/MarkupSwitch.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/labels/tqLabelImage.h"
#include "render/images/labels/tqMechanicsMeasureImages.h"
#include "render/images/labels/tqResultImage.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/app.h>

namespace
{
// A pin-reaction measure at the pin A (0, 0) of the bar AB, its value 7
// known at once, and the resultant acceleration of the distance AB.
class MechanicsMeasureImages : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        a = Point(0, 0);
        b = Point(4, 0);
        const tqItemPtr bar = Segment(a, b);
        reaction =
            document->AddPinReactionMeasure(a, bar, 0, SymExpression(SymScalar(7)), nullptr, false).lock();
        distance =
            document->AddDistanceConstraint(a, b, tqValueObjectPtr(SymExpression(SymScalar(4)), 0)).lock();
        if (distance)
            acceleration =
                document->AddResultantAcceleration(distance, 0, SymExpression(SymScalar(2)), nullptr, false)
                    .lock();
        // The figure's changes restart the evaluations; their results have
        // to settle before what is drawn can be compared with them.
        ASSERT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();
    }
    void TearDown() override { SetMarkupShown(false); }

    tqItemPtr a;
    tqItemPtr b;
    tqItemPtr distance;
    tqItemPtr reaction;
    tqItemPtr acceleration;
};

class ReactionArrows : public MechanicsMeasureImages, public testing::WithParamInterface<bool>
{
};

TEST_P(ReactionArrows, StandLeftOfTheLabelWithTheirTipBelowTheAnchor)
{
    ASSERT_TRUE(reaction);
    SetMarkupShown(GetParam());
    DrawItems();

    // Where the label goes, measured apart from the image.
    const auto* measure = dynamic_cast<tqMechanicsMeasure*>(reaction.get());
    const s_point anchor = zoom.ModelToDevice(measure->GetAttachPoint(0));
    DrawAttributes attributes = MakeTextStyle(measure, &zoom);
    attributes.mode = measure->GetCalculationMode();
    const wxRect label = tqResultImage().GetLabelRect(&Dc(), reaction->GetResultAt(0),
                                                      zoom.ModelToDevicePixel(measure->GetAttachPoint(0)),
                                                      attributes, LABEL_NAME);
    const double unit = 2.0 * GetItemCharWidth(&Dc(), &zoom, measure);
    const double height = 1.5383884176 * unit;
    const double head = 1.61803399 * unit;
    const int tipX = static_cast<int>(std::lround(label.x - 0.5 * head));
    const int tipY = static_cast<int>(std::lround(anchor.y.Value() + height / 2));

    EXPECT_TRUE(canvas.InkNear(tipX, tipY));
    EXPECT_FALSE(canvas.InkNear(tipX, tipY - 3));
    // The stem is filled with the measure's line colour.
    const wxImage image = canvas.Snapshot();
    const int stemY = static_cast<int>(tipY + 0.7 * height);
    const wxColour fill = measure->GetDisplayProperties().GetLineColour(4);
    EXPECT_EQ(wxColour(image.GetRed(tipX, stemY), image.GetGreen(tipX, stemY), image.GetBlue(tipX, stemY)),
              fill);
    EXPECT_FALSE(canvas.InkNear(tipX, static_cast<int>(tipY + height + 3)));

    // Arrow, label and icon are picked as one rectangle.
    const bzShapeSet shapes = ShapesOf(reaction);
    ASSERT_NE(shapes.GetTargetShapes(1), nullptr);
    EXPECT_EQ(shapes.GetTargetShapes(1)->GetCount(), 1u);
    const wxRect recorded = RecordedBounds(reaction, 1);
    EXPECT_LE(recorded.x, static_cast<int>(tipX - 0.4 * head) + 1);
    if (GetParam())
        EXPECT_GT(recorded.GetRight(), label.GetRight() + 10);
    else
        EXPECT_EQ(recorded.GetRight(), label.GetRight());
}

INSTANTIATE_TEST_SUITE_P(Markup, ReactionArrows, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "IconsShown" : "IconsHidden"); });

class MeasureTargets : public MechanicsMeasureImages, public testing::WithParamInterface<int>
{
};

TEST_P(MeasureTargets, EditTheOutputNameFromAnySubPart)
{
    ASSERT_TRUE(reaction);
    ASSERT_TRUE(acceleration);
    const wxRect bounds(10, 20, 30, 40);
    for (const tqItemPtr& item : {reaction, acceleration})
    {
        const std::shared_ptr<tqItemTarget> target = ImageOf(item)->CreateTarget(item, &bounds, GetParam());
        ASSERT_TRUE(std::dynamic_pointer_cast<tqOutputNameTarget>(target));
        EXPECT_EQ(target->GetSubPart(), -1);
        EXPECT_EQ(target->GetItem().lock(), item);
        const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
        EXPECT_TRUE(request->text.empty());
        EXPECT_EQ(request->textBox, bounds);
        EXPECT_EQ(ImageOf(item)->GetValueSubpart(), -1);
        EXPECT_EQ(ImageOf(item)->GetLabelFlags(), LABEL_NAME);
    }
}

INSTANTIATE_TEST_SUITE_P(SubParts, MeasureTargets, testing::Values(-1, 0, 1, 4));

TEST_F(MechanicsMeasureImages, OfOtherItemsOrGoneOnesMakeNoTargetAndDrawNothing)
{
    const wxRect bounds(0, 0, 5, 5);
    tqMechanicsMeasureImage reactions;
    tqResultantAccelerationImage accelerations;
    EXPECT_FALSE(reactions.CreateTarget(a, &bounds, 1));
    EXPECT_FALSE(accelerations.CreateTarget(reaction, &bounds, 1));
    EXPECT_FALSE(reactions.CreateTarget(tqItemWeakPtr(), &bounds, 1));
    reactions.Draw(&Dc(), &zoom, a);
    accelerations.Draw(&Dc(), &zoom, reaction);
    reactions.Draw(&Dc(), nullptr, reaction);
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST_F(MechanicsMeasureImages, PickedAtTheArrowGiveTheOutputNameTargetOverArrowAndLabel)
{
    ASSERT_TRUE(reaction);
    DrawItems();
    const wxRect recorded = RecordedBounds(reaction, 1);
    const std::shared_ptr<tqItemTarget> target = Pick(wxPoint(recorded.x + 2, recorded.GetBottom() - 2), 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqOutputNameTarget>(target));
    EXPECT_EQ(target->GetEditRequest(document.Get())->textBox, recorded);
}

TEST_F(MechanicsMeasureImages, AccelerationsDrawTheirLabelAfterALongArrow)
{
    ASSERT_TRUE(acceleration);
    DrawItems();
    const bzShapeSet shapes = ShapesOf(acceleration);
    ASSERT_NE(shapes.GetTargetShapes(1), nullptr);
    EXPECT_EQ(shapes.GetTargetShapes(1)->GetCount(), 1u);
    const wxRect recorded = RecordedBounds(acceleration, 1);
    const wxRect ink = canvas.InkBounds();
    EXPECT_FALSE(ink.IsEmpty());
    // The arrow hangs on the place of the constraint's label moved by its own.
    const auto* attached = dynamic_cast<tqAttachedItem*>(acceleration.get());
    const auto* parent = dynamic_cast<tqAttachedItem*>(distance.get());
    const wxPoint centre = zoom.ModelToDevicePixel(
        s_point(s_vector_add(parent->GetAttachPoint(0), attached->GetAttachPoint(0))));
    const wxSize arrow = Dc().GetDC()->GetTextExtent(wxString(wchar_t(0x2192)));
    EXPECT_EQ(recorded.x, centre.x - arrow.x / 4);
    EXPECT_EQ(recorded.y, centre.y);
    EXPECT_GT(recorded.width, arrow.x);
}
} // namespace
