#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/mechanics/MechanicsImageSupport.h"
#include "render/images/mechanics/tqVelocityImages.h"
#include "render/tests/MechanicsImagesSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class VelocityImages : public MechanicsStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    // A motor on a distance constraint, or an applied velocity on a
    // coordinate constraint.
    tqItemPtr Motion(bool vectors)
    {
        const tqItemPtr a = Point(-1, 0);
        if (vectors)
        {
            const tqItemPtr constraint =
                Tool("Add Coordinates", [&] { return document->AddCoordinateConstraint(a, Vector(-1, 0)); });
            return Tool(
                "Add Velocity",
                [&] { return document->AddVelocityAcceleration(constraint, Vector(1, 2), Vector(3, 4)); });
        }
        const tqItemPtr b = Point(2, 0);
        const tqItemPtr constraint =
            Tool("Add Distance", [&] { return document->AddDistanceConstraint(a, b, Scalar(3)); });
        return Tool("Add Velocity",
                    [&] { return document->AddVelocityAcceleration(constraint, Scalar(1), Scalar(2)); });
    }
    wxPoint AnchorPixel(const tqItemPtr& item)
    {
        const auto* motion = dynamic_cast<tqAttachedItem*>(item.get());
        const auto* parent = dynamic_cast<tqAttachedItem*>(motion->GetParent(0).lock().get());
        return zoom.ModelToDevicePixel(
            s_point(s_vector_add(parent->GetAttachPoint(0), motion->GetAttachPoint(0))));
    }
    int ArrowWidth(const tqItemPtr& item)
    {
        wxDC& dc = *Dc().GetDC();
        const wxFont kept = dc.GetFont();
        dc.SetFont(MakeScaledFont(item.get(), &zoom));
        const int width = dc.GetTextExtent(wxString(wchar_t(0x2192))).x;
        dc.SetFont(kept);
        return width;
    }
};

class MotionLines : public VelocityImages, public testing::WithParamInterface<bool>
{
};

TEST_P(MotionLines, PutTheAccelerationALabelHeightAndHalfAnXBelowWithALongerArrow)
{
    const tqItemPtr item = Motion(GetParam());
    ASSERT_TRUE(item);
    DrawItems();
    EXPECT_EQ(SubPartsOf(item), (std::set<int>{1, 2}));
    SymExpression velocity;
    SymExpression acceleration;
    ASSERT_TRUE(dynamic_cast<tqVelocityAcceleration*>(item.get())->GetValues(velocity, acceleration));
    const wxRect label = tqResultImage().GetLabelRect(&Dc(), MechanicsImages::CompleteResult(velocity),
                                                      wxPoint(0, 0), MakeTextStyle(item.get(), &zoom), 0);
    const wxPoint p = AnchorPixel(item);
    const int w = ArrowWidth(item);
    const wxRect first = RecordedBounds(item, 1);
    const wxRect second = RecordedBounds(item, 2);
    EXPECT_EQ(first.GetTopLeft(), p);
    EXPECT_EQ(second.y, p.y + label.height + Letter(item).y / 2);
    // The same right end of the arrows, a quarter of the arrow further left.
    EXPECT_EQ(second.x, p.x - w / 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MotionLines, testing::Values(false, true),
                         [](const auto& info)
                         { return std::string(info.param ? "AppliedVelocity" : "Motor"); });

TEST_F(VelocityImages, AMotorShowsScalarsAndAnAppliedVelocityVectors)
{
    const wxRect bounds(1, 2, 3, 4);
    const tqItemPtr motor = Motion(false);
    const tqItemPtr applied = Motion(true);
    ASSERT_TRUE(motor && applied);
    EXPECT_TRUE(dynamic_cast<tqVelocityAcceleration*>(motor.get())->GetMotor());
    EXPECT_TRUE(dynamic_cast<tqVelocityAcceleration*>(applied.get())->GetAppliedVelocity());
    const std::vector<std::pair<tqItemPtr, std::vector<SymExpression>>> cases{
        {motor, {SymExpression(SymScalar(1)), SymExpression(SymScalar(2))}},
        {applied,
         {SymExpression(SymVector(SymScalar(1), SymScalar(2))),
          SymExpression(SymVector(SymScalar(3), SymScalar(4)))}}};
    for (const auto& [item, values] : cases)
        for (const int subPart : {1, 2})
        {
            const std::shared_ptr<tqItemTarget> target = ImageOf(item)->CreateTarget(item, &bounds, subPart);
            ASSERT_TRUE(std::dynamic_pointer_cast<tqVelocityAccelerationTarget>(target));
            EXPECT_EQ(target->GetSubPart(), subPart);
            EXPECT_EQ(dynamic_cast<tqVelocityAcceleration*>(item.get())->GetEditedSubpart(), subPart);
            const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
            ASSERT_TRUE(request);
            EXPECT_EQ(request->GetKind(), tqEditRequest::Symbolic);
            EXPECT_EQ(request->valueIndex, subPart);
            EXPECT_EQ(request->text, wxString(values[subPart - 1].Print(15)));
        }
}

TEST_F(VelocityImages, EditingTheAccelerationFramesOnlyItWithoutMakingTheFramePickable)
{
    const tqItemPtr item = Motion(false);
    ASSERT_TRUE(item);
    DrawItems();
    const wxRect velocity = RecordedBounds(item, 1);
    const wxRect acceleration = RecordedBounds(item, 2);
    item->SetSelected(true);
    ASSERT_TRUE(ImageOf(item)->CreateTarget(item, &acceleration, 2));
    canvas.Wipe();
    DrawItems();
    EXPECT_EQ(RecordedBounds(item, 2), acceleration);
    EXPECT_EQ(RecordedBounds(item, 1), velocity);
    const wxImage painted = canvas.Snapshot();
    // The outline two pixels right of the value; nothing beside the
    // velocity.
    EXPECT_TRUE(RenderTestCanvas::IsInk(painted, acceleration.GetRight() + 2,
                                        acceleration.y + acceleration.height / 2));
    EXPECT_FALSE(RenderTestCanvas::IsInk(painted, acceleration.GetRight() + 4,
                                         acceleration.y + acceleration.height / 2));
    EXPECT_TRUE(
        RenderTestCanvas::IsInk(painted, acceleration.x + acceleration.width / 2 + 4, acceleration.y - 2));
    EXPECT_FALSE(RenderTestCanvas::IsInk(painted, velocity.GetRight() + 2, velocity.y + velocity.height / 2));
}

TEST_F(VelocityImages, MeasuredMotionsEditTheOutputNameOfTheirLine)
{
    const tqItemPtr point = Point(1, 1);
    const tqItemPtr measure = Tool("Add Measure",
                                   [&]
                                   {
                                       return document->AddVelocityAccelerationMeasure(
                                           point, 0, SymExpression(SymScalar(2)), SymExpression(SymScalar(3)),
                                           nullptr, nullptr, false);
                                   });
    ASSERT_TRUE(measure);
    DrawItems();
    EXPECT_EQ(SubPartsOf(measure), (std::set<int>{1, 2}));
    EXPECT_EQ(ImageOf(measure)->GetLabelFlags(), LABEL_NAME);
    EXPECT_EQ(ImageOf(measure)->GetValueSubpart(), -1);
    const wxRect bounds = RecordedBounds(measure, 2);
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2), 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqVelocityAccelerationMeasureTarget>(target));
    EXPECT_EQ(target->GetSubPart(), 2);
    const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetKind(), tqEditRequest::OutputName);
    EXPECT_EQ(request->valueIndex, 2);
    EXPECT_EQ(request->textBox, bounds);
}

TEST_F(VelocityImages, OfOtherItemsDrawNothingAndMakeNoTarget)
{
    const tqItemPtr point = Point(0, 0);
    const wxRect bounds(0, 0, 2, 2);
    tqVelocityAccelerationImage motions;
    tqVelocityAccelerationMeasureImage measures;
    motions.Draw(&Dc(), &zoom, point);
    measures.Draw(&Dc(), &zoom, point);
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
    EXPECT_FALSE(motions.CreateTarget(point, &bounds, 1));
    EXPECT_FALSE(measures.CreateTarget(point, &bounds, 1));
}
} // namespace
