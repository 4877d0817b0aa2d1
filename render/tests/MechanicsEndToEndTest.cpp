#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/tqLineInfinite.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/curves/tqEnvelopeImage.h"
#include "render/images/mechanics/tqMechanicsInputImages.h"
#include "render/images/mechanics/tqSpringDamperActuatorImages.h"
#include "render/tests/MechanicsImagesSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A figure with every mechanics image, made through the document's
// operations and drawn, recorded and picked as the view does. Places are
// given in canvas pixels.
class MechanicsFigureOnStage : public MechanicsStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        massPoint = At(150, 120);
        mass = Tool("Add Mass", [&] { return document->AddMass(massPoint, Scalar(2)); });
        force = Tool("Add Force", [&] { return document->AddAppliedForce(massPoint, Vector(1, 0)); });
        const tqItemPtr bar = Segment(At(50, 420), At(250, 420));
        torque = Tool("Add Torque", [&] { return document->AddAppliedTorque(bar, Scalar(4)); });
        moment = Tool("Add Moment", [&] { return document->AddMoment(bar, Scalar(3)); });
        // Two model units apart, as the constraint has them, so that
        // solving moves nothing.
        const s_point left = zoom.DevicePixelToModel(wxPoint(450, 80));
        const tqItemPtr a = Point(left.x.Value(), left.y.Value());
        const tqItemPtr b = Point(left.x.Value() + 2, left.y.Value());
        const tqItemPtr distance =
            Tool("Add Distance", [&] { return document->AddDistanceConstraint(a, b, Scalar(2)); });
        velocity = Tool("Add Velocity",
                        [&] { return document->AddVelocityAcceleration(distance, Scalar(1), Scalar(2)); });
        spring = SpringDamperActuator(At(250, 300), At(550, 300), Elements(false, false, true));
        rotational =
            SpringDamperActuator(LineThrough(650, 0), LineThrough(0, 500), Elements(false, false, true));
        traced = At(700, 40);
        trace = document->AddTrace(t, 0, 1, 5, {traced}, true).lock();
        DrawItems();
    }

    tqItemPtr At(int x, int y)
    {
        const s_point model = zoom.DevicePixelToModel(wxPoint(x, y));
        return Point(model.x.Value(), model.y.Value());
    }
    // A vertical line through the pixel column x, or a horizontal one
    // through the row y.
    tqItemPtr LineThrough(int x, int y)
    {
        const s_point model = zoom.DevicePixelToModel(wxPoint(x, y));
        const s_line line = x != 0 ? s_line(ZRReal(1), ZRReal(0), ZRReal(-model.x.Value()))
                                   : s_line(ZRReal(0), ZRReal(1), ZRReal(-model.y.Value()));
        return Tool("Add Line", [&] { return document->AddLineInfinite(line, std::vector<tqItemPtr>()); });
    }
    wxPoint Middle(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

    SymScalar t{std::wstring(L"t"), ZRReal(0)};
    tqItemPtr massPoint, mass, force, torque, moment, velocity, spring, rotational, traced, trace;
    DialogsScope dialogs;
};

TEST_F(MechanicsFigureOnStage, DrawsEveryItemUnderItsSubParts)
{
    for (const tqItemPtr& item : {mass, force, torque, moment, velocity, spring, rotational, trace})
        ASSERT_TRUE(item);
    EXPECT_EQ(SubPartsOf(mass), (std::set<int>{1, 2}));
    EXPECT_EQ(SubPartsOf(force), (std::set<int>{1, 2}));
    EXPECT_EQ(SubPartsOf(torque), (std::set<int>{1, 2}));
    EXPECT_EQ(SubPartsOf(moment), (std::set<int>{1, 2}));
    EXPECT_EQ(SubPartsOf(velocity), (std::set<int>{1, 2}));
    EXPECT_EQ(SubPartsOf(spring), (std::set<int>{3, 4}));
    EXPECT_EQ(SubPartsOf(rotational), (std::set<int>{3, 4}));
    EXPECT_TRUE(SubPartsOf(trace).empty()) << "the trace records nothing of its own";
    // The spring's value label is one rectangle of its own sub-part.
    EXPECT_EQ(ShapeKinds(ShapesOf(spring), 3), std::vector<std::string>{"SolidRect"});
}

TEST_F(MechanicsFigureOnStage, TheMassDiscHasItsComputedRadius)
{
    ASSERT_TRUE(mass);
    const int r = PointSize(mass) * Letter(mass).x;
    const wxImage painted = canvas.Snapshot();
    // Above the centre and right of it, where neither label nor arrow lies.
    EXPECT_TRUE(RenderTestCanvas::InkNear(painted, 150, 120 - r));
    EXPECT_FALSE(RenderTestCanvas::IsInk(painted, 150, 120 - r - 2));
    EXPECT_TRUE(RenderTestCanvas::InkNear(painted, 150 + r, 120));
    EXPECT_FALSE(RenderTestCanvas::IsInk(painted, 150 + r + 2, 120));
}

TEST_F(MechanicsFigureOnStage, TheForceArrowsTipIsAtItsPointOfApplication)
{
    ASSERT_TRUE(force);
    const wxRect arrow = RecordedBounds(force, 2);
    EXPECT_NEAR(arrow.GetRight(), 150, 1);
    EXPECT_NEAR(Middle(arrow).y, 120, 1);
    EXPECT_TRUE(canvas.HasInkAt(148, 120));
}

TEST_F(MechanicsFigureOnStage, TheSpringsStrokesLieBetweenStraightLeads)
{
    ASSERT_TRUE(spring);
    const int h = Letter(spring).y;
    const int lead = (300 - 4 * h) / 2;
    const wxImage painted = canvas.Snapshot();
    // Clear of the end points' discs.
    for (int x = 260; x < 250 + lead - 2; ++x)
    {
        EXPECT_TRUE(RenderTestCanvas::IsInk(painted, x, 300)) << x;
        EXPECT_FALSE(RenderTestCanvas::IsInk(painted, x, 297)) << x;
        EXPECT_FALSE(RenderTestCanvas::IsInk(painted, x, 303)) << x;
    }
    const bzShapeSet shapes = ShapesOf(spring);
    const std::vector<std::string> kinds = ShapeKinds(shapes, 4);
    ASSERT_GE(kinds.size(), 3u);
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        if (kinds[i] == "Segment")
            continue;
        const wxRect stroke = ShapeBounds(shapes, 4, i);
        EXPECT_GE(stroke.GetLeft(), 250 + lead - 2);
        EXPECT_LE(stroke.GetRight(), 550 - lead + 2);
        EXPECT_NEAR(Middle(stroke).y, 300, 1);
    }
}

TEST_F(MechanicsFigureOnStage, PickingOpensTheRightEditors)
{
    ASSERT_TRUE(spring && force && trace);
    // The spring's symbol opens the parameters dialog once.
    const std::shared_ptr<tqItemTarget> symbols = Pick(wxPoint(400, 300), 6);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqSpringDamperActuatorTarget>(symbols));
    EXPECT_EQ(symbols->GetSubPart(), 4);
    EXPECT_FALSE(symbols->Edit(document.Get(), &zoom));
    EXPECT_EQ(dialogs->parameterDialogs, 1);

    // The spring constant edits in place.
    const wxRect constant = RecordedBounds(spring, 3);
    const std::shared_ptr<tqItemTarget> label = Pick(Middle(constant), 0);
    ASSERT_TRUE(label);
    const std::shared_ptr<tqEditRequest> request = label->GetEditRequest(document.Get());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->valueIndex, 3);
    EXPECT_EQ(request->textBox, constant);

    // The force's text and symbol give the same request.
    const std::shared_ptr<tqItemTarget> text = Pick(Middle(RecordedBounds(force, 1)), 0);
    // At its tail, clear of the mass disc.
    const std::shared_ptr<tqItemTarget> arrow = Pick(wxPoint(RecordedBounds(force, 2).GetLeft() + 3, 120), 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqAppliedForceTarget>(text));
    ASSERT_TRUE(std::dynamic_pointer_cast<tqAppliedForceTarget>(arrow));
    EXPECT_EQ(text->GetEditRequest(document.Get())->text, arrow->GetEditRequest(document.Get())->text);

    // The trace's target opens its dialog; the fake cancels.
    const std::vector<wxString> before = Entries();
    const std::shared_ptr<tqItemTarget> envelope = ImageOf(trace)->CreateTarget(trace, nullptr, 2);
    ASSERT_TRUE(std::dynamic_pointer_cast<tqEvenlopeItemTarget>(envelope));
    EXPECT_FALSE(envelope->Edit(document.Get(), &zoom));
    EXPECT_EQ(dialogs->envelopeDialogs, 1);
    EXPECT_EQ(Entries(), before);
}
} // namespace
