// The angle placements about the vertex of two lines or of one line and the
// horizontal, the clearance of a label box from the vertex, and the
// placement in the ellipse frame of a circle.

#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineAngleAttachment.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineLineAngleAttachment.h"
#include "document/items/tqThreePointAttachment.h"
#include "document/tests/DocumentTestSupport.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// An attached item with a box of a given extent.
class AngleLabel : public tqAttachedItem
{
public:
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override
    {
        visitor.VisitItem(*this, self);
    }
    int GetCategory() const override { return 2; }
    wxString GetTypeName() const override { return "angle label"; }
    s_vector GetLabelExtent() const override { return extent; }

    s_vector extent{0, 0};
};

tqItemPtr Line(double a, double b, double c)
{
    return std::make_shared<tqLineInfinite>(RefCountPtr(new gline(s_line(a, b, c))));
}

// Lines y = 0 and x = 0 meeting at the origin, the quadrant with both flags
// true, constant distance.
class RightAngle : public ::testing::Test
{
protected:
    RightAngle()
    {
        label.SetParent(horizontal, 0);
        label.SetParent(vertical, 1);
        label.SetBehavior(behavior);
        label.SetAttachMode(tqAttachedItem::ConstantDistance, false);
    }

    tqItemPtr horizontal = Line(0, 1, 0);
    tqItemPtr vertical = Line(1, 0, 0);
    std::shared_ptr<tqLineLineAngleAttachment> behavior =
        std::make_shared<tqLineLineAngleAttachment>(bzAngleQuadrant(true, true));
    AngleLabel label;
};

TEST_F(RightAngle, ALabelReadsBackWhereItWasSet)
{
    label.SetAttachPoint(s_point(1, 1), 0);
    ExpectPoint(label.GetAttachPoint(0), 1, 1);
    EXPECT_NEAR(behavior->GetRadius().Value(), std::sqrt(2.0) - 1e-4, 1e-12);
    EXPECT_NEAR(behavior->GetExtraRadius().Value(), 0, 0);
}

TEST_F(RightAngle, ALabelAtTheVertexIsDrawnJustBesideIt)
{
    label.SetAttachPoint(s_point(0, 0), 0);
    EXPECT_EQ(behavior->GetRadius().Value(), 0);
    const s_point drawn = label.GetAttachPoint(0);
    EXPECT_NEAR(std::hypot(drawn.x.Value(), drawn.y.Value()), 1e-4, 1e-12);
}

TEST_F(RightAngle, TheClampDropsANegativeRadiusUntilADrag)
{
    label.SetAttachPoint(s_point(1, 1), 0);
    behavior->SetRadius(ZRReal(-1));
    label.GetAttachPoint(0);
    EXPECT_EQ(behavior->GetRadius().Value(), 0);

    behavior->Move(label, s_vector(1, 0));
    EXPECT_FALSE(behavior->GetClamp());
    behavior->SetRadius(ZRReal(-1));
    label.GetAttachPoint(0);
    EXPECT_EQ(behavior->GetRadius().Value(), -1);
    label.OnNotify(1);
    EXPECT_TRUE(behavior->GetClamp());
}

TEST_F(RightAngle, ChangingTheQuadrantKeepsThePlaceOnlyWhenAsked)
{
    label.SetAttachPoint(s_point(1, 1), 0);
    const s_line first = static_cast<tqLine&>(*horizontal).GetNumericLine();
    const s_line second = static_cast<tqLine&>(*vertical).GetNumericLine();
    // The opposite angle: the label goes round with it.
    behavior->SetQuadrant(first, second, bzAngleQuadrant(false, false), false);
    ExpectPoint(label.GetAttachPoint(0), -1, -1);
    EXPECT_EQ(behavior->GetQuadrant(), bzAngleQuadrant(false, false));
    // Back, keeping the place: only the angle changes.
    behavior->SetQuadrant(first, second, bzAngleQuadrant(true, true), true);
    ExpectPoint(label.GetAttachPoint(0), -1, -1);
    EXPECT_EQ(behavior->GetQuadrant(), bzAngleQuadrant(true, true));
}

TEST(AngleAttachment, ParallelLinesHaveNoFrame)
{
    AngleLabel label;
    const tqItemPtr lower = Line(0, 1, 0);
    const tqItemPtr upper = Line(0, 1, -2);
    label.SetParent(lower, 0);
    label.SetParent(upper, 1);
    auto behavior = std::make_shared<tqLineLineAngleAttachment>(bzAngleQuadrant(true, true));
    label.SetBehavior(behavior);
    label.SetAttachPoint(s_point(3, 3), 0);
    EXPECT_EQ(behavior->GetRadius().Value(), 0);
    ExpectPoint(label.GetAttachPoint(0), 0, 0);
}

// The clearance of a 2 by 2 box: along the bisector of the first quadrant
// its nearest corner touches the circle of radius C; straight to the right
// the grown box's border is reached at its half width.
struct ClearanceCase
{
    const char* what;
    double direction;
    double clearance;
    double expected;
};

class AngleClearanceCases : public ::testing::TestWithParam<ClearanceCase>
{
};

TEST_P(AngleClearanceCases, KeepTheBoxClearOfTheVertex)
{
    const ClearanceCase& c = GetParam();
    tqLineLineAngleAttachment::AngleFrame frame;
    frame.bisectorAngle = ZRReal(c.direction);
    EXPECT_NEAR(AngleClearance(ZRReal(c.clearance), ZRReal(0), s_vector(2, 2), frame).Value(), c.expected,
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleClearanceCases,
    ::testing::Values(ClearanceCase{"Diagonal", M_PI / 4, 1, std::sqrt(2.0) + 1},
                      ClearanceCase{"Right", 0, 1, 2}, ClearanceCase{"Up", M_PI / 2, 1, 2},
                      ClearanceCase{"LeftMirrorsRight", M_PI, 1, 2},
                      ClearanceCase{"DiagonalWithoutClearance", M_PI / 4, 0, std::sqrt(2.0)}),
    CaseNameOf());

// A direction label on one line, placed left or right of the vertex.
class LineAngle : public ::testing::Test
{
protected:
    LineAngle()
    {
        label.SetParent(line, 0);
        label.SetBehavior(behavior);
        label.SetAttachMode(tqAttachedItem::ConstantDistance, false);
    }

    void TurnLine(double a, double b)
    {
        static_cast<gline*>(as_gobject(line->GetEngineObject()))->set_geometry(s_line(a, b, 0));
    }

    tqLineLineAngleAttachment::AngleFrame Frame()
    {
        tqLineLineAngleAttachment::AngleFrame frame;
        EXPECT_TRUE(behavior->GetAngleFrame(label, frame));
        return frame;
    }

    // Through the origin along (1, 1).
    tqItemPtr line = Line(-1, 1, 0);
    std::shared_ptr<tqLineAngleAttachment> behavior = std::make_shared<tqLineAngleAttachment>(1);
    AngleLabel label;
};

TEST_F(LineAngle, BisectorFollowsTheSideTheLinePointsTo)
{
    EXPECT_EQ(Frame().bisectorAngle.Value(), 0);
    // Along (-1, 1): pointing left.
    TurnLine(-1, -1);
    EXPECT_NEAR(Frame().bisectorAngle.Value(), M_PI, 1e-12);
}

TEST_F(LineAngle, ALabelAboveTheLineStaysAboveWhenTheLineTurns)
{
    label.SetAttachPoint(s_point(1, 2), 0);
    ExpectPoint(label.GetAttachPoint(0), 1, 2);
    // Into the second quadrant: the bisector turns to pi and the stored
    // angle is applied mirrored, so the label is still above.
    TurnLine(-1, -1);
    const s_point moved = label.GetAttachPoint(0);
    EXPECT_NEAR(moved.x.Value(), -1, 1e-9);
    EXPECT_NEAR(moved.y.Value(), 2, 1e-9);
}

TEST_F(LineAngle, MovingAlongSlidesTheVertex)
{
    behavior->MoveAlong(label, s_vector(2, 0));
    EXPECT_NEAR(behavior->GetAlong().Value(), std::sqrt(2.0), 1e-12);
    ExpectPoint(Frame().vertex, 1, 1);
    behavior->Scale(ZRReal(2));
    EXPECT_NEAR(behavior->GetAlong().Value(), 2 * std::sqrt(2.0), 1e-12);
}

// A radius label on a circle of radius 2 about (0, 0) through (2, 0).
class RadiusLabel : public ::testing::Test
{
protected:
    RadiusLabel()
    {
        label.SetParent(circle, 0);
        label.SetBehavior(behavior);
    }

    void MoveRadiusPoint(double x, double y)
    {
        static_cast<gpoint*>(as_gobject(through))->set_point(s_point(x, y));
    }

    RefCountPtr centre{new gpoint(s_point(0, 0))};
    RefCountPtr through{new gpoint(s_point(2, 0))};
    tqItemPtr circle =
        std::make_shared<tqCircle>(RefCountPtr(new gcircle(as_gobject(centre), as_gobject(through))));
    std::shared_ptr<tqCircleCenterRadiusAttachment> behavior =
        std::make_shared<tqCircleCenterRadiusAttachment>();
    AngleLabel label;
};

TEST_F(RadiusLabel, SitsInTheCirclesFrame)
{
    label.SetAttachPoint(s_point(2, 0), 0);
    EXPECT_EQ(behavior->GetS().Value(), 1);
    EXPECT_EQ(behavior->GetT().Value(), 0);
    label.ResetPlacement();
    ExpectPoint(label.GetAttachPoint(0), 1, 0);
    MoveRadiusPoint(4, 0);
    ExpectPoint(label.GetAttachPoint(0), 2, 0);

    s_point end(0, 0);
    ASSERT_TRUE(behavior->GetRadiusEnd(label, end, 1));
    ExpectPoint(end, 4, 0);
    ASSERT_TRUE(behavior->GetRadiusEnd(label, end, 0));
    ExpectPoint(end, 0, 0);
    EXPECT_FALSE(behavior->GetRadiusEnd(label, end, 2));
}

TEST_F(RadiusLabel, ACircleOfRadiusZeroKeepsTheOrigin)
{
    MoveRadiusPoint(0, 0);
    label.SetAttachPoint(s_point(3, 1), 0);
    EXPECT_EQ(behavior->GetS().Value(), 0);
    EXPECT_EQ(behavior->GetT().Value(), 0);
}

TEST_F(RadiusLabel, AGoneCircleLeavesTheLabelAlone)
{
    label.SetAttachPoint(s_point(2, 0), 0);
    circle.reset();
    label.SetAttachPoint(s_point(5, 5), 0);
    EXPECT_EQ(behavior->GetS().Value(), 1);
    ExpectPoint(label.GetAttachPoint(0), 0, 0);
    s_point end(0, 0);
    EXPECT_FALSE(behavior->GetRadiusEnd(label, end, 0));
}
} // namespace
