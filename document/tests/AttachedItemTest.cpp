// Attached items and their placement behaviours: parents, attach modes,
// drags, point attachments and the two-point placements of distances.

#include "document/items/tqAttachedItem.h"
#include "document/items/tqFunctionEquationMeasureAttachment.h"
#include "document/items/tqLineLineAttachment.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/items/tqPointBodyAttachment.h"
#include "document/items/tqPointLineAttachment.h"
#include "document/items/tqPointProportionalAttachment.h"
#include "document/items/tqTwoPointAttachment.h"
#include "document/tests/DocumentTestSupport.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// An attached item with a box of a given extent.
class LabelledItem : public tqAttachedItem
{
public:
    void Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self) override
    {
        visitor.VisitItem(*this, self);
    }
    int GetCategory() const override { return 2; }
    wxString GetTypeName() const override { return "labelled item"; }
    s_vector GetLabelExtent() const override { return extent; }

    s_vector extent{0, 0};
};

// Records what reaches it.
class RecordingBehavior : public tqAttachedItemBehavior
{
public:
    std::shared_ptr<tqAttachedItemBehavior> Clone() const override
    {
        return std::make_shared<RecordingBehavior>(*this);
    }
    void Move(tqAttachedItem&, const s_vector&) override { ++moves; }
    void OnNotify(tqAttachedItem&) override { ++notifications; }
    s_point GetAttachPoint(const tqAttachedItem&, int) override { return s_point(0, 0); }
    void SetAttachPoint(const tqAttachedItem&, const s_point&, int) override {}

    int moves = 0;
    int notifications = 0;
};

std::shared_ptr<tqPoint> PointAt(double x, double y)
{
    return std::make_shared<tqPoint>(RefCountPtr(new gpoint(s_point(x, y))));
}

void MovePoint(const tqItemPtr& point, double x, double y)
{
    static_cast<gpoint*>(as_gobject(point->GetEngineObject()))->set_point(s_point(x, y));
}

TEST(AttachedItem, StartsWithoutParentsOrBehaviourInConstantClearance)
{
    LabelledItem item;
    EXPECT_EQ(item.GetParentCount(), 0);
    EXPECT_FALSE(item.GetBehavior());
    EXPECT_EQ(item.GetAttachMode(), tqAttachedItem::ConstantClearance);
    item.SetAttachPoint(s_point(3, 4), 0);
    ExpectPoint(item.GetAttachPoint(0), 0, 0);
}

TEST(AttachedItem, SetsParentsByIndex)
{
    const auto p = std::make_shared<TestItem>();
    const auto q = std::make_shared<TestItem>();
    const auto r = std::make_shared<TestItem>();
    const auto s = std::make_shared<TestItem>();
    LabelledItem item;
    item.SetParent(p, 0);
    item.SetParent(q, 1);
    EXPECT_EQ(item.GetParentCount(), 2);
    EXPECT_TRUE(item.GetParent(5).expired());
    EXPECT_TRUE(item.GetParent(-1).expired());
    item.SetParent(r, 3);
    ASSERT_EQ(item.GetParentCount(), 4);
    EXPECT_EQ(item.GetParent(0).lock(), p);
    EXPECT_EQ(item.GetParent(1).lock(), q);
    EXPECT_TRUE(item.GetParent(2).expired());
    EXPECT_EQ(item.GetParent(3).lock(), r);
    item.SetParent(s, 0);
    EXPECT_EQ(item.GetParent(0).lock(), s);
    EXPECT_EQ(item.GetParent(3).lock(), r);
    item.SetParent(p, -1);
    EXPECT_EQ(item.GetParentCount(), 4);
    EXPECT_EQ(item.GetParent(0).lock(), s);
}

TEST(AttachedItem, ComparesParentsAndNoticesALostOne)
{
    LabelledItem first;
    LabelledItem second;
    EXPECT_FALSE(first.HasSameParents(second));
    auto p = std::make_shared<TestItem>();
    const auto q = std::make_shared<TestItem>();
    first.SetParent(p, 0);
    first.SetParent(q, 1);
    second.SetParent(p, 0);
    EXPECT_FALSE(first.HasSameParents(second));
    second.SetParent(q, 1);
    EXPECT_TRUE(first.HasSameParents(second));
    EXPECT_FALSE(first.HasLostParent());
    p.reset();
    EXPECT_TRUE(first.HasLostParent());
    EXPECT_TRUE(first.HasSameParents(second));
    std::vector<tqItemWeakPtr> parents;
    first.GetParents(parents, 0);
    ASSERT_EQ(parents.size(), 2u);
    EXPECT_TRUE(parents[0].expired());
}

// The point is dragged together with the item hanging on it: the item
// follows the point and keeps its parameters; dragged alone, it moves.
TEST(AttachedItem, FollowsASelectedParentAndMovesWhenDraggedAlone)
{
    auto point = std::make_shared<TestItem>();
    point->engineObject = NewEngineObject();
    point->SetSelected(true);
    LabelledItem item;
    item.SetParent(point, 0);
    auto behavior = std::make_shared<RecordingBehavior>();
    item.SetBehavior(behavior);
    item.Move(s_vector(1, 1), 2);
    item.OnNotify(2);
    EXPECT_EQ(behavior->moves, 0);
    EXPECT_EQ(behavior->notifications, 0);
    item.Move(s_vector(1, 1), 1);
    item.OnNotify(1);
    EXPECT_EQ(behavior->moves, 1);
    EXPECT_EQ(behavior->notifications, 1);
    point->SetSelected(false);
    item.Move(s_vector(1, 1), 2);
    EXPECT_EQ(behavior->moves, 2);
}

TEST(PointAttachment, KeepsItsOffsetFromTheParent)
{
    auto point = PointAt(1, 2);
    LabelledItem item;
    item.SetParent(point, 0);
    auto behavior = std::make_shared<tqPointAttachment>();
    item.SetBehavior(behavior);
    item.SetAttachPoint(s_point(4, 6), 0);
    ExpectPoint(behavior->GetOffset(), 3, 4);
    MovePoint(point, 0, 0);
    ExpectPoint(item.GetAttachPoint(0), 3, 4);
    behavior->Scale(ZRReal(2));
    ExpectPoint(item.GetAttachPoint(0), 6, 8);
    item.Move(s_vector(1, 0), 1);
    ExpectPoint(behavior->GetOffset(), 7, 8);
    point.reset();
    ExpectPoint(item.GetAttachPoint(0), 0, 0);
    item.SetAttachPoint(s_point(9, 9), 0);
    ExpectPoint(behavior->GetOffset(), 7, 8);
}

TEST(PointAttachment, CopiesOnlyFromItsOwnKind)
{
    tqPointAttachment point;
    auto source = std::make_shared<tqFunctionEquationMeasureAttachment>();
    source->SetOffset(s_vector(2, 3));
    point.CopyFrom(source);
    ExpectPoint(point.GetOffset(), 2, 3);
    point.CopyFrom(std::make_shared<tqTwoPointAttachment>());
    point.CopyFrom(nullptr);
    ExpectPoint(point.GetOffset(), 2, 3);
    auto body = std::make_shared<tqPointBodyAttachment>();
    body->SetOffset(s_vector(5, 5));
    point.CopyFrom(body);
    ExpectPoint(point.GetOffset(), 2, 3);
    tqPointBodyAttachment otherBody;
    otherBody.CopyFrom(std::make_shared<tqPointAttachment>(point));
    ExpectPoint(otherBody.GetOffset(), 0, 0);
    otherBody.CopyFrom(body);
    ExpectPoint(otherBody.GetOffset(), 5, 5);
}

// A distance between A (0, 0) and B (2, 0).
class TwoPoints : public ::testing::Test
{
protected:
    TwoPoints()
    {
        item.SetParent(a, 0);
        item.SetParent(b, 1);
        item.SetBehavior(behavior);
    }

    std::shared_ptr<tqPoint> a = PointAt(0, 0);
    std::shared_ptr<tqPoint> b = PointAt(2, 0);
    LabelledItem item;
    std::shared_ptr<tqTwoPointAttachment> behavior = std::make_shared<tqTwoPointAttachment>();
};

struct PlacementCase
{
    const char* what;
    int mode;
    s_vector extent;
    ZRReal clearance;
    s_point set;
    int which;
    bool side;
    double offset;
    double along;
};

class TwoPointPlacement : public TwoPoints, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(TwoPointPlacement, StoresTheParametersAndGivesThePointBack)
{
    const PlacementCase& c = GetParam();
    item.SetAttachMode(c.mode, false);
    item.extent = c.extent;
    behavior->SetClearance(c.clearance);
    item.SetAttachPoint(c.set, c.which);
    EXPECT_EQ(behavior->GetSide(), c.side);
    EXPECT_NEAR(behavior->GetOffset().Value(), c.offset, 1e-9);
    EXPECT_NEAR(behavior->GetAlong().Value(), c.along, 1e-9);
    ExpectPoint(item.GetAttachPoint(c.which), c.set.x.Value(), c.set.y.Value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPointPlacement,
    ::testing::Values(
        PlacementCase{"above", 0, s_vector(0, 0), ZRReal(0), s_point(1, 3), 0, true, 3, 0},
        PlacementCase{"below", 0, s_vector(0, 0), ZRReal(0), s_point(2, -1), 0, false, 1, 1},
        PlacementCase{"clear of the box", 1, s_vector(2, 1), ZRReal(0), s_point(1, 3.5), 0, true, 3, 0},
        PlacementCase{"without the correction", 1, s_vector(2, 1), ZRReal(0), s_point(1, 3), 1, true, 3, 0},
        PlacementCase{"with a clearance", 1, s_vector(2, 1), ZRReal(1), s_point(0, -5), 0, false, 3.5, -1}),
    CaseNameOf());

TEST_F(TwoPoints, ConstantClearanceAddsHalfTheBoxDepth)
{
    item.extent = s_vector(2, 1);
    item.SetAttachMode(tqAttachedItem::ConstantDistance, false);
    item.SetAttachPoint(s_point(1, 3), 0);
    item.SetAttachMode(tqAttachedItem::ConstantClearance, false);
    ExpectPoint(item.GetAttachPoint(0), 1, 3.5);
    ExpectPoint(item.GetAttachPoint(1), 1, 3);
}

TEST_F(TwoPoints, ChangingTheModeInPlaceKeepsThePoint)
{
    item.extent = s_vector(2, 1);
    item.SetAttachPoint(s_point(1, 3), 0);
    item.SetAttachMode(tqAttachedItem::ConstantDistance, true);
    ExpectPoint(item.GetAttachPoint(0), 1, 3);
    EXPECT_NEAR(behavior->GetOffset().Value(), 3, 1e-9);
    ExpectPoint(item.AttachPointInMode(tqAttachedItem::ConstantClearance, 0), 1, 3);
    EXPECT_EQ(item.GetAttachMode(), tqAttachedItem::ConstantDistance);
    EXPECT_NEAR(behavior->GetOffset().Value(), 3, 1e-9);
    item.SetAttachMode(tqAttachedItem::ConstantClearance, false);
    ExpectPoint(item.GetAttachPoint(0), 1, 3.5);
}

TEST_F(TwoPoints, ExchangedPointsMirrorThePlacement)
{
    item.SetAttachMode(tqAttachedItem::ConstantDistance, false);
    item.SetAttachPoint(s_point(1.5, 2), 0);
    item.SetParent(b, 0);
    item.SetParent(a, 1);
    ExpectPoint(item.GetAttachPoint(0), 0.5, -2);
}

TEST_F(TwoPoints, TheClampKeepsTheLabelOutOfTheBand)
{
    item.extent = s_vector(2, 1);
    behavior->SetClamp(true);
    item.SetAttachPoint(s_point(1, 0.2), 0);
    EXPECT_LT(behavior->GetOffset().Value(), 0);
    ExpectPoint(item.GetAttachPoint(0), 1, 0.5);
    EXPECT_NEAR(behavior->GetOffset().Value(), 0, 1e-12);
}

// Each step of a drag moves the label with the clamp off; the end of the
// drag puts back the clamp the label had before the drag, however many
// steps it took.
TEST_F(TwoPoints, ADragOfSeveralStepsRestoresTheClampAtItsEnd)
{
    item.SetAttachPoint(s_point(1, 3), 0);
    behavior->SetClamp(true);
    item.Move(s_vector(0, -1), 1);
    EXPECT_FALSE(behavior->GetClamp());
    item.Move(s_vector(0, -1), 1);
    item.Move(s_vector(0, -1), 1);
    item.OnNotify(1);
    EXPECT_TRUE(behavior->GetClamp());
    behavior->SetClamp(false);
    item.Move(s_vector(0, 1), 1);
    item.OnNotify(1);
    EXPECT_FALSE(behavior->GetClamp());
}

TEST_F(TwoPoints, CoincidentPointsPlaceAsForAHorizontalSegment)
{
    MovePoint(b, 0, 0);
    item.SetAttachMode(tqAttachedItem::ConstantDistance, false);
    tqTwoPointAttachment::Frame frame;
    ASSERT_TRUE(behavior->GetFrame(item, frame));
    ExpectPoint(frame.u, 1, 0);
    ExpectPoint(frame.v, 0, 1);
    item.SetAttachPoint(s_point(1, 2), 0);
    EXPECT_NEAR(behavior->GetAlong().Value(), 1, 1e-9);
    EXPECT_NEAR(behavior->GetOffset().Value(), 2, 1e-9);
}

TEST_F(TwoPoints, ALineParentGivesNoPlacement)
{
    const RefCountPtr ends[] = {RefCountPtr(new gpoint(s_point(0, 0))),
                                RefCountPtr(new gpoint(s_point(0, 1)))};
    const auto line =
        std::make_shared<tqLineSegment>(RefCountPtr(new gsegment(as_gobject(ends[0]), as_gobject(ends[1]))));
    item.SetParent(line, 1);
    item.SetAttachPoint(s_point(5, 5), 0);
    ExpectPoint(item.GetAttachPoint(0), 0, 0);
    EXPECT_NEAR(behavior->GetOffset().Value(), 0, 1e-12);
}

TEST_F(TwoPoints, ScalesAndCopiesItsLengths)
{
    item.SetAttachMode(tqAttachedItem::ConstantDistance, false);
    item.SetAttachPoint(s_point(2, -1), 0);
    behavior->SetClearance(ZRReal(0.5));
    behavior->Scale(ZRReal(2));
    EXPECT_NEAR(behavior->GetOffset().Value(), 2, 1e-9);
    EXPECT_NEAR(behavior->GetAlong().Value(), 2, 1e-9);
    EXPECT_NEAR(behavior->GetClearance().Value(), 1, 1e-9);
    tqTwoPointAttachment copy;
    copy.CopyFrom(behavior);
    EXPECT_FALSE(copy.GetSide());
    EXPECT_NEAR(copy.GetOffset().Value(), 2, 1e-9);
    EXPECT_NEAR(copy.GetClearance().Value(), 0, 1e-12);
    item.SetTwoPointClearance(ZRReal(3));
    EXPECT_NEAR(behavior->GetClearance().Value(), 3, 1e-9);
}

TEST(TwoParentBehavior, IsChosenByTheParents)
{
    const auto p = PointAt(0, 0);
    const auto q = PointAt(1, 0);
    const RefCountPtr ends[] = {RefCountPtr(new gpoint(s_point(0, 0))),
                                RefCountPtr(new gpoint(s_point(0, 1)))};
    const auto line =
        std::make_shared<tqLineSegment>(RefCountPtr(new gsegment(as_gobject(ends[0]), as_gobject(ends[1]))));
    const auto other = std::make_shared<TestItem>();
    EXPECT_EQ(typeid(*MakeTwoParentBehavior(p, q)), typeid(tqTwoPointAttachment));
    EXPECT_EQ(typeid(*MakeTwoParentBehavior(p, line)), typeid(tqPointLineAttachment));
    EXPECT_EQ(typeid(*MakeTwoParentBehavior(line, p)), typeid(tqPointLineAttachment));
    EXPECT_EQ(typeid(*MakeTwoParentBehavior(line, line)), typeid(tqLineLineAttachment));
    EXPECT_FALSE(MakeTwoParentBehavior(p, other));
    EXPECT_FALSE(MakeTwoParentBehavior(p, tqItemWeakPtr()));
}

TEST(PointLineAttachment, UsesThePointAndItsFootInTheParentsOrder)
{
    const auto point = PointAt(4, 2);
    const RefCountPtr ends[] = {RefCountPtr(new gpoint(s_point(1, 0))),
                                RefCountPtr(new gpoint(s_point(1, 5)))};
    const auto line =
        std::make_shared<tqLineSegment>(RefCountPtr(new gsegment(as_gobject(ends[0]), as_gobject(ends[1]))));
    LabelledItem item;
    item.SetParent(line, 0);
    item.SetParent(point, 1);
    tqPointLineAttachment behavior;
    s_point reference(0, 0);
    ASSERT_TRUE(behavior.GetReferencePoint(item, reference, 0));
    ExpectPoint(reference, 1, 2);
    ASSERT_TRUE(behavior.GetReferencePoint(item, reference, 1));
    ExpectPoint(reference, 4, 2);
}

TEST(LineLineAttachment, UsesTheFeetOfTheMiddleBetweenTheLines)
{
    const RefCountPtr ends[] = {
        RefCountPtr(new gpoint(s_point(0, 0))), RefCountPtr(new gpoint(s_point(4, 0))),
        RefCountPtr(new gpoint(s_point(0, 2))), RefCountPtr(new gpoint(s_point(4, 2)))};
    const auto lower =
        std::make_shared<tqLineSegment>(RefCountPtr(new gsegment(as_gobject(ends[0]), as_gobject(ends[1]))));
    const auto upper =
        std::make_shared<tqLineSegment>(RefCountPtr(new gsegment(as_gobject(ends[2]), as_gobject(ends[3]))));
    LabelledItem item;
    item.SetParent(lower, 0);
    item.SetParent(upper, 1);
    tqLineLineAttachment behavior;
    s_point reference(0, 0);
    ASSERT_TRUE(behavior.GetReferencePoint(item, reference, 0));
    ExpectPoint(reference, 2, 0);
    ASSERT_TRUE(behavior.GetReferencePoint(item, reference, 1));
    ExpectPoint(reference, 2, 2);
}
} // namespace

namespace
{
// A curve of the parametric kind whose points are (t, 2t) for t below 10
// and undefined beyond; its nearest point to p is (p.x, 2 p.x).
class StubCurve : public gobject
{
public:
    int32_t kind_code() const override { return 25; }
    s_point numeric_point_at(const ZRReal& t) const override
    {
        if (t.Value() >= 10)
            return s_point(ZRReal(ZRReal::Indeterminate), ZRReal(ZRReal::Indeterminate));
        return s_point(t, t * ZRReal(2));
    }
    bool project_point(const s_point& p, s_point& out, ZRReal& parameter) const override
    {
        out = s_point(p.x, p.x * ZRReal(2));
        parameter = p.x;
        return true;
    }
};

struct ClassifyCase
{
    const char* what;
    std::function<RefCountPtr()> make;
    int expected;
};

class FirstParentClass : public ::testing::TestWithParam<ClassifyCase>
{
};

TEST_P(FirstParentClass, FollowsTheEngineKind)
{
    auto parent = std::make_shared<TestItem>();
    parent->engineObject = GetParam().make();
    LabelledItem item;
    item.SetParent(parent, 0);
    EXPECT_EQ(item.ClassifyFirstParent(), GetParam().expected);
}

RefCountPtr MakeCircle()
{
    // The circle holds its two points.
    const RefCountPtr centre(new gpoint(s_point(0, 0)));
    const RefCountPtr through(new gpoint(s_point(1, 0)));
    return RefCountPtr(new gcircle(as_gobject(centre), as_gobject(through)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstParentClass,
    ::testing::Values(ClassifyCase{"circle", MakeCircle, 1},
                      ClassifyCase{"line", [] { return RefCountPtr(new gline(s_line(1, 0, 0))); }, 2},
                      ClassifyCase{"curve", [] { return RefCountPtr(new StubCurve()); }, 4},
                      ClassifyCase{"point", [] { return RefCountPtr(new gpoint(s_point(0, 0))); }, 0},
                      ClassifyCase{"nothing", [] { return RefCountPtr(); }, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AttachedItemWithoutParent, IsOfNoCurveClass)
{
    EXPECT_EQ(LabelledItem().ClassifyFirstParent(), 0);
}

TEST(FunctionEquationMeasureAttachment, HangsOnTheCurvePointAtItsParameter)
{
    auto function = std::make_shared<TestItem>();
    function->engineObject = RefCountPtr(new StubCurve());
    LabelledItem item;
    item.SetParent(function, 0);
    auto behavior = std::make_shared<tqFunctionEquationMeasureAttachment>();
    item.SetBehavior(behavior);
    behavior->SetParameter(ZRReal(1));
    item.SetAttachPoint(s_point(2, 3), 0);
    ExpectPoint(behavior->GetOffset(), 1, 1);
    // Where the curve has no point, the label keeps to the curve point
    // nearest where it last hung.
    behavior->SetParameter(ZRReal(12));
    ExpectPoint(item.GetAttachPoint(0), 2, 3);
    item.SetAttachPoint(s_point(5, 5), 1);
    ExpectPoint(behavior->GetOffset(), 1, 1);
    EXPECT_NEAR(behavior->GetParameter().Value(), 12, 1e-12);
}

TEST(FunctionEquationMeasureAttachment, WithoutACurveStaysAtTheOrigin)
{
    auto point = PointAt(1, 1);
    LabelledItem item;
    item.SetParent(point, 0);
    auto behavior = std::make_shared<tqFunctionEquationMeasureAttachment>();
    item.SetBehavior(behavior);
    item.SetAttachPoint(s_point(2, 3), 0);
    ExpectPoint(item.GetAttachPoint(0), 0, 0);
    ExpectPoint(behavior->GetOffset(), 0, 0);
}
// A label item standing on a path at a position of its own, as a
// proportional point does.
class PositionedItem : public LabelledItem
{
public:
    bool GetPosition(s_point& out) const override
    {
        out = position;
        return true;
    }

    s_point position{1, 1};
};

// The path runs to the right from the point at (1, 1); the reference point
// R1 lies above it (or below it, which turns the angle the other way).
struct ProportionalCase
{
    const char* what;
    s_point side;
};

class ProportionalPlacement : public ::testing::TestWithParam<ProportionalCase>
{
protected:
    ProportionalPlacement()
    {
        behavior->SecondRecord() = {s_point(1, 1), GetParam().side, s_point(2, 1), s_point(3, 1)};
        behavior->SetDefaultDistance(ZRReal(2));
        item.SetBehavior(behavior);
    }

    std::shared_ptr<tqPointProportionalAttachment> behavior =
        std::make_shared<tqPointProportionalAttachment>();
    PositionedItem item;
};

TEST_P(ProportionalPlacement, StartsAtTheDefaultDistanceAndReadsBack)
{
    ExpectPoint(item.GetAttachPoint(0), 3, 1);
    EXPECT_EQ(behavior->GetDistance().Value(), 2);
    item.SetAttachPoint(s_point(1, 4), 0);
    EXPECT_EQ(behavior->GetDistance().Value(), 3);
    ExpectPoint(item.GetAttachPoint(0), 1, 4);
    item.position = s_point(0, 0);
    ExpectPoint(item.GetAttachPoint(0), 0, 3);
    behavior->Scale(ZRReal(2));
    ExpectPoint(item.GetAttachPoint(0), 0, 6);

    auto copy = std::make_shared<tqPointProportionalAttachment>();
    copy->CopyFrom(behavior);
    EXPECT_EQ(copy->GetAngle().Value(), behavior->GetAngle().Value());
    EXPECT_EQ(copy->GetDistance().Value(), 6);
    EXPECT_EQ(copy->GetDefaultDistance().Value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProportionalPlacement,
                         ::testing::Values(ProportionalCase{"Above", s_point(1, 2)},
                                           ProportionalCase{"Below", s_point(1, 0)}),
                         CaseNameOf());

TEST(ProportionalAttachment, AnItemWithoutAPositionStaysAtTheOrigin)
{
    LabelledItem item;
    auto behavior = std::make_shared<tqPointProportionalAttachment>();
    behavior->SetDefaultDistance(ZRReal(2));
    item.SetBehavior(behavior);
    item.SetAttachPoint(s_point(4, 4), 0);
    ExpectPoint(item.GetAttachPoint(0), 0, 0);
    EXPECT_EQ(behavior->GetDistance().Value(), 0);
}

TEST(ProportionalAttachment, AMirroredSideTurnsTheStoredAngle)
{
    PositionedItem item;
    auto above = std::make_shared<tqPointProportionalAttachment>();
    above->SecondRecord() = {s_point(1, 1), s_point(1, 2), s_point(2, 1), s_point(3, 1)};
    auto below = std::make_shared<tqPointProportionalAttachment>();
    below->SecondRecord() = {s_point(1, 1), s_point(1, 0), s_point(2, 1), s_point(3, 1)};
    item.SetBehavior(above);
    item.SetAttachPoint(s_point(1, 4), 0);
    item.SetBehavior(below);
    item.SetAttachPoint(s_point(1, 4), 0);
    EXPECT_NEAR(above->GetAngle().Value(), M_PI / 2, 1e-12);
    EXPECT_NEAR(below->GetAngle().Value(), -M_PI / 2, 1e-12);
}
} // namespace
