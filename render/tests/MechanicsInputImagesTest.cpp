#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/tqLineInfinite.h"
#include "render/images/base/tqEditRequest.h"
#include "render/images/mechanics/tqMechanicsInputImages.h"
#include "render/tests/MechanicsImagesSupport.h"
#include "render/tests/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class MechanicsInputImages : public MechanicsStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    tqItemPtr Force(const tqItemPtr& point, int x, int y)
    {
        return Tool("Add Force", [&] { return document->AddAppliedForce(point, Vector(x, y)); });
    }
    tqItemPtr Torque(const tqItemPtr& body)
    {
        return Tool("Add Torque", [&] { return document->AddAppliedTorque(body, Scalar(5)); });
    }
    tqItemPtr Mass(const tqItemPtr& point)
    {
        return Tool("Add Mass", [&] { return document->AddMass(point, Scalar(2)); });
    }
    tqItemPtr Moment(const tqItemPtr& body)
    {
        return Tool("Add Moment", [&] { return document->AddMoment(body, Scalar(3)); });
    }
    tqItemPtr Line(double a, double b, double c)
    {
        return Tool("Add Line",
                    [&] {
                        return document->AddLineInfinite(s_line(ZRReal(a), ZRReal(b), ZRReal(c)),
                                                         std::vector<tqItemPtr>());
                    });
    }
    // The value label's centre as the images place it: along the unit
    // direction, clear pixels plus half the diagonal from the anchor, moved
    // by the label offset.
    wxRealPoint ExpectedLabelCentre(const tqItemPtr& item, const s_point& anchor, const s_vector& direction,
                                    int clear, const s_point& model)
    {
        auto* input = dynamic_cast<tqMechanicsInput*>(item.get());
        const double reach = clear + LabelDiagonal(item, input->GetResult()) / 2;
        const s_vector offset = LabelOffset(item, model);
        return wxRealPoint(anchor.x.Value() + reach * direction.x.Value() + offset.x.Value(),
                           anchor.y.Value() + reach * direction.y.Value() + offset.y.Value());
    }
    void ExpectNear(const wxRealPoint& actual, const wxRealPoint& expected, double tolerance)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }
};

struct ForceCase
{
    const char* what;
    int fx;
    int fy;
    // The arrow's direction on the screen, y down.
    int ux;
    int uy;
};

class ForceArrows : public MechanicsInputImages, public testing::WithParamInterface<ForceCase>
{
};

TEST_P(ForceArrows, TouchThePointWithTheirTipAndHaveTheirTextBeyondTheTail)
{
    const ForceCase& c = GetParam();
    const tqItemPtr point = Point(1, 1);
    const tqItemPtr force = Force(point, c.fx, c.fy);
    ASSERT_TRUE(force);
    DrawItems();
    const int size = Letter(force).y * PointSize(force);
    ASSERT_GT(size, 4);
    const s_point tip = Device(1, 1);
    const wxRect arrow = RecordedBounds(force, 2);
    EXPECT_EQ(ShapeKinds(ShapesOf(force), 2), std::vector<std::string>{"SolidPolygon"});
    // The arrow reaches from the tip size pixels back against its direction.
    const double farX = tip.x.Value() - size * c.ux;
    const double farY = tip.y.Value() - size * c.uy;
    // Along the arrow from the tail to the tip, across it the head's 0.6
    // of the size.
    const double across = c.ux != 0 ? arrow.height : arrow.width;
    EXPECT_NEAR(across, 0.6 * size, 2);
    if (c.ux != 0)
    {
        EXPECT_NEAR(arrow.GetLeft(), std::min(tip.x.Value(), farX), 2);
        EXPECT_NEAR(arrow.GetRight(), std::max(tip.x.Value(), farX), 2);
        EXPECT_NEAR(arrow.y + arrow.height / 2.0, tip.y.Value(), 1.5);
    }
    else
    {
        EXPECT_NEAR(arrow.GetTop(), std::min(tip.y.Value(), farY), 2);
        EXPECT_NEAR(arrow.GetBottom(), std::max(tip.y.Value(), farY), 2);
        EXPECT_NEAR(arrow.x + arrow.width / 2.0, tip.x.Value(), 1.5);
    }
    // The text beyond the tail.
    const s_vector back(ZRReal(-c.ux), ZRReal(-c.uy));
    ExpectNear(Centre(RecordedBounds(force, 1)), ExpectedLabelCentre(force, tip, back, size, s_point(1, 1)),
               1.5);
}

INSTANTIATE_TEST_SUITE_P(Directions, ForceArrows,
                         testing::Values(ForceCase{"ZeroAlongScreenX", 0, 0, 1, 0},
                                         ForceCase{"UpInTheFigureUpOnTheScreen", 0, 4, 0, -1},
                                         ForceCase{"Left", -3, 0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MechanicsInputImages, AForcePointingUpHasItsTextBelowTheTail)
{
    const tqItemPtr point = Point(0, 0);
    const tqItemPtr force = Force(point, 0, 1);
    ASSERT_TRUE(force);
    auto* attached = dynamic_cast<tqAttachedItem*>(force.get());
    attached->SetAttachPoint(s_point(0, 0), 0);
    DrawItems();
    EXPECT_GT(RecordedBounds(force, 1).GetTop(), RecordedBounds(force, 2).GetBottom());
}

TEST_F(MechanicsInputImages, ATorqueStandsAtTheMiddleOfItsSegmentTurnedWithIt)
{
    const tqItemPtr first = Point(-2, -1);
    const tqItemPtr second = Point(2, 1);
    const tqItemPtr torque = Torque(Segment(first, second));
    ASSERT_TRUE(torque);
    DrawItems();
    const s_point middle = Device(0, 0);
    // The two arrows lie half a turn apart about the middle.
    const wxRealPoint centre = Centre(RecordedBounds(torque, 2));
    EXPECT_NEAR(centre.x, middle.x.Value(), 1.5);
    EXPECT_NEAR(centre.y, middle.y.Value(), 1.5);
    const int size = Letter(torque).y * PointSize(torque);
    const s_vector u = zoom.ModelVectorToDevice(s_vector(ZRReal(4), ZRReal(2))).unit();
    ExpectNear(Centre(RecordedBounds(torque, 1)),
               ExpectedLabelCentre(torque, middle, u.unit_perpendicular(), size, s_point(0, 0)), 1.5);
}

TEST_F(MechanicsInputImages, ATorqueOnALineStandsAtTheLinesPosition)
{
    // y = 1.
    const tqItemPtr line = Line(0, 1, -1);
    const tqItemPtr torque = Torque(line);
    ASSERT_TRUE(torque);
    DrawItems();
    s_point position(0, 0);
    ASSERT_TRUE(line->GetPosition(position));
    const s_point at = zoom.ModelToDevice(position);
    const wxRealPoint centre = Centre(RecordedBounds(torque, 2));
    EXPECT_NEAR(centre.x, at.x.Value(), 1.5);
    EXPECT_NEAR(centre.y, at.y.Value(), 1.5);
}

TEST_F(MechanicsInputImages, SymbolAndTextOfAForceGiveTheSameTargetAndRequest)
{
    const tqItemPtr force = Force(Point(0, 0), 2, 3);
    ASSERT_TRUE(force);
    DrawItems();
    std::shared_ptr<tqEditRequest> requests[2];
    for (const int subPart : {1, 2})
    {
        const wxRect bounds = RecordedBounds(force, subPart);
        const std::shared_ptr<tqItemTarget> target =
            Pick(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2), 0);
        ASSERT_TRUE(std::dynamic_pointer_cast<tqAppliedForceTarget>(target)) << subPart;
        EXPECT_EQ(target->GetSubPart(), -1);
        requests[subPart - 1] = target->GetEditRequest(document.Get());
        ASSERT_TRUE(requests[subPart - 1]);
        EXPECT_EQ(requests[subPart - 1]->GetKind(), tqEditRequest::Symbolic);
        EXPECT_EQ(requests[subPart - 1]->valueIndex, -1);
        EXPECT_EQ(requests[subPart - 1]->textBox, bounds);
    }
    EXPECT_EQ(requests[0]->text, requests[1]->text);
    EXPECT_EQ(requests[0]->text, dynamic_cast<tqAppliedForce*>(force.get())->GetValueText());
}

TEST_F(MechanicsInputImages, RefuseNoTypedValue)
{
    const tqItemPtr point = Point(0, 0);
    const tqItemPtr line = Line(1, 0, 0);
    const std::vector<tqItemPtr> items{Force(point, 1, 0), Torque(line), Mass(point), Moment(line)};
    const std::vector<SymExpression> values{
        SymExpression(SymScalar(-4)), SymExpression(SymVector(SymScalar(1), SymScalar(2))), SymExpression()};
    for (const tqItemPtr& item : items)
    {
        ASSERT_TRUE(item);
        for (const SymExpression& value : values)
        {
            EXPECT_EQ(ImageOf(item)->ValidateValue(document.Get(), item, value, true), 0);
            EXPECT_EQ(ImageOf(item)->ValidateValue(document.Get(), item, value, false), 0);
        }
        EXPECT_EQ(ImageOf(item)->GetLabelFlags(), LABEL_CENTRED) << "a plain value, centred";
        EXPECT_EQ(ImageOf(item)->GetValueSubpart(), 1);
    }
}

TEST_F(MechanicsInputImages, AMassIsADiscOfPointSizeWidthsOfXWithItsValueCentredBelow)
{
    const tqItemPtr point = Point(-1, 2);
    const tqItemPtr mass = Mass(point);
    ASSERT_TRUE(mass);
    SetPointSize(mass, 3);
    DrawItems();
    const int r = 3 * Letter(mass).x;
    const s_point centre = Device(-1, 2);
    const wxRect disc = RecordedBounds(mass, 2);
    EXPECT_NEAR(disc.width, 2 * r, 2);
    EXPECT_NEAR(disc.height, 2 * r, 2);
    EXPECT_NEAR(Centre(disc).x, centre.x.Value(), 1);
    EXPECT_NEAR(Centre(disc).y, centre.y.Value(), 1);
    ExpectNear(Centre(RecordedBounds(mass, 1)),
               ExpectedLabelCentre(mass, centre, s_vector(ZRReal(0), ZRReal(1)), r, s_point(-1, 2)), 1.5);
    // A plain value: as wide as the value's centred label without a name.
    auto* input = dynamic_cast<tqMechanicsInput*>(mass.get());
    const wxRect alone = tqResultImage().GetLabelRect(&Dc(), input->GetResult(), wxPoint(0, 0),
                                                      MakeTextStyle(mass.get(), &zoom), LABEL_CENTRED);
    EXPECT_EQ(RecordedBounds(mass, 1).GetSize(), alone.GetSize());
}

TEST_F(MechanicsInputImages, DraggingAMassLabelMovesOnlyTheLabel)
{
    const tqItemPtr mass = Mass(Point(0, 0));
    ASSERT_TRUE(mass);
    DrawItems();
    const wxRect disc = RecordedBounds(mass, 2);
    const wxRect text = RecordedBounds(mass, 1);
    auto* attached = dynamic_cast<tqAttachedItem*>(mass.get());
    attached->SetAttachPoint(
        s_point(s_vector_add(attached->GetAttachPoint(0), s_vector(ZRReal(Model(30)), ZRReal(0)))), 0);
    DrawItems();
    EXPECT_EQ(RecordedBounds(mass, 2), disc);
    EXPECT_NEAR(RecordedBounds(mass, 1).x, text.x + 30, 1);
    EXPECT_EQ(RecordedBounds(mass, 1).y, text.y);
}

struct MomentCase
{
    const char* what;
    // The segment's length on the screen in straight parts 6r; 0 for a line.
    double ofSixR;
    double expectedOfSixR;
};

class MomentCapsules : public MechanicsInputImages, public testing::WithParamInterface<MomentCase>
{
};

TEST_P(MomentCapsules, AreNeverLongerThanTheirSegment)
{
    const MomentCase& c = GetParam();
    const tqItemPtr probe = Mass(Point(-9, -9));
    const int r = PointSize(probe) * Letter(probe).x;
    tqItemPtr body;
    if (c.ofSixR == 0)
        body = Line(0, 1, 0);
    else
    {
        const double half = Model(c.ofSixR * 6 * r / 2);
        body = Segment(Point(-half, 0), Point(half, 0));
    }
    const tqItemPtr moment = Moment(body);
    ASSERT_TRUE(moment);
    ASSERT_EQ(PointSize(moment), PointSize(probe));
    DrawItems();
    // The straight part plus two round ends of radius r.
    const wxRect capsule = RecordedBounds(moment, 2);
    EXPECT_NEAR(capsule.width, c.expectedOfSixR * 6 * r + 2 * r, 2);
    // The lobes' Bezier curves bulge to 15/16 of r at the middle.
    EXPECT_NEAR(capsule.height, 2 * 15.0 / 16 * r, 2);
}

INSTANTIATE_TEST_SUITE_P(Bodies, MomentCapsules,
                         testing::Values(MomentCase{"ShortSegment", 0.5, 0.5},
                                         MomentCase{"LongSegment", 2, 1}, MomentCase{"Line", 0, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MechanicsInputImages, OfOtherOrGoneItemsDrawNothingAndMakeNoTarget)
{
    const tqItemPtr point = Point(0, 0);
    const wxRect bounds(0, 0, 4, 4);
    tqAppliedForceImage forces;
    tqAppliedTorqueImage torques;
    tqMassImage masses;
    tqMomentImage moments;
    for (tqItemImage* image : std::initializer_list<tqItemImage*>{&forces, &torques, &masses, &moments})
    {
        image->Draw(&Dc(), &zoom, point);
        image->Draw(&Dc(), &zoom, tqItemWeakPtr());
        EXPECT_FALSE(image->CreateTarget(point, &bounds, 1));
    }
    const tqItemPtr mass = Mass(point);
    masses.Draw(nullptr, &zoom, mass);
    masses.Draw(&Dc(), nullptr, mass);
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST_F(MechanicsInputImages, MassesAndMomentsEditTheirValueFromAnySubPart)
{
    const tqItemPtr mass = Mass(Point(0, 0));
    const tqItemPtr moment = Moment(Line(1, 1, 0));
    const wxRect bounds(3, 4, 5, 6);
    for (const tqItemPtr& item : {mass, moment})
        for (const int subPart : {-1, 1, 2})
        {
            const std::shared_ptr<tqItemTarget> target = ImageOf(item)->CreateTarget(item, &bounds, subPart);
            ASSERT_TRUE(target);
            EXPECT_EQ(target->GetSubPart(), -1);
            const std::shared_ptr<tqEditRequest> request = target->GetEditRequest(document.Get());
            ASSERT_TRUE(request);
            EXPECT_EQ(request->textBox, bounds);
            EXPECT_EQ(request->text, dynamic_cast<tqMechanicsInput*>(item.get())->GetValueText());
            EXPECT_FALSE(request->text.empty());
        }
    EXPECT_TRUE(std::dynamic_pointer_cast<tqMassTarget>(ImageOf(mass)->CreateTarget(mass, &bounds, 1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<tqMomentTarget>(ImageOf(moment)->CreateTarget(moment, &bounds, 1)));
}
} // namespace
