#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/properties/CategoryDefaults.h"
#include "geometry/engine/SymGPoint.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/tests/GeometryTestSupport.h"
#include "render/images/base/ItemImageFunctions.h"
#include "render/images/base/MarkupSwitch.h"
#include "render/images/relations/tqCongruenceImages.h"
#include "render/images/relations/tqParallelImages.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
// The segments AB from (-4, 4) to (4, 4) and CD from (-4, -4) to (4, -4),
// horizontal and as long as each other.
class RelationMarks : public ImageTestStage
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ab = Segment(Point(-4, 4), Point(4, 4));
        cd = Segment(Point(-4, -4), Point(4, -4));
        ASSERT_TRUE(ab && cd);
    }
    void TearDown() override { SetMarkupShown(false); }

    tqItemPtr Congruence()
    {
        return Tool("Add Congruence", [&] { return document->AddCongruenceConstraint(ab, cd, true); });
    }
    tqItemPtr Parallel(const tqItemPtr& a, const tqItemPtr& b)
    {
        return Tool("Add Parallel", [&] { return document->AddParallelConstraint(a, b, true); });
    }
    tqItemPtr InfiniteLine(double a, double b, double c)
    {
        return Tool("Add Line", [&] { return document->AddLineInfinite(s_line(a, b, c), {}); });
    }
    static tqMultiConstraintBase& Group(const tqItemPtr& item)
    {
        return dynamic_cast<tqMultiConstraintBase&>(*item);
    }

    int Unit(const tqItemPtr& item) { return GetItemCharWidth(&Dc(), &zoom, item.get()); }
    double DeviceX(double x) { return zoom.ModelToDevice(s_point(ZRReal(x), ZRReal(0))).x.Value(); }
    double DeviceY(double y) { return zoom.ModelToDevice(s_point(ZRReal(0), ZRReal(y))).y.Value(); }

    // The recorded segments of the sub-part, by their bounds.
    std::vector<wxRect> Segments(const tqItemPtr& item, int subPart) const
    {
        const bzShapeSet shapes = ShapesOf(item);
        std::vector<wxRect> found;
        const std::vector<std::string> kinds = ShapeKinds(shapes, subPart);
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == "Segment")
                found.push_back(ShapeBounds(shapes, subPart, i));
        return found;
    }

    // The horizontal centres of the ticks, sorted.
    static std::vector<double> TickCentres(const std::vector<wxRect>& ticks)
    {
        std::vector<double> centres;
        for (const wxRect& tick : ticks)
            centres.push_back(tick.x + (tick.width - 1) / 2.0);
        std::sort(centres.begin(), centres.end());
        return centres;
    }

    tqItemPtr ab;
    tqItemPtr cd;
};

struct TickCase
{
    const char* what;
    int group;
    // The ticks' offsets from the midpoint in character units.
    std::vector<int> offsets;
};

class CongruenceTicks : public RelationMarks, public testing::WithParamInterface<TickCase>
{
};

TEST_P(CongruenceTicks, StandAboutEachMembersMidpointOneCharacterApartAndTwoLong)
{
    const TickCase& c = GetParam();
    const tqItemPtr constraint = Congruence();
    ASSERT_TRUE(constraint);
    Group(constraint).SetGroupNumber(c.group);
    RecordItems();
    const int unit = Unit(constraint);
    ASSERT_GT(unit, 2);
    EXPECT_EQ(SubPartsOf(constraint), (c.offsets.empty() ? std::set<int>{} : std::set<int>{1, 2}));
    for (const auto& [member, y] : {std::pair{1, 4.0}, std::pair{2, -4.0}})
    {
        const std::vector<wxRect> ticks = Segments(constraint, member);
        ASSERT_EQ(ticks.size(), c.offsets.size()) << "member " << member;
        const std::vector<double> centres = TickCentres(ticks);
        for (size_t i = 0; i < ticks.size(); ++i)
        {
            EXPECT_NEAR(centres[i], DeviceX(0) + c.offsets[i] * unit, 1.0) << "tick " << i;
            // The bounds take in the pen on either side.
            const int pad = (ticks[i].width - 1) / 2;
            EXPECT_LE(ticks[i].width, 3) << "ticks stand across the horizontal segment";
            EXPECT_NEAR(ticks[i].height - 2 * pad, 2 * unit + 1, 1.0);
            EXPECT_NEAR(ticks[i].y + (ticks[i].height - 1) / 2.0, DeviceY(y), 1.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, CongruenceTicks,
                         testing::Values(TickCase{"One", 1, {0}}, TickCase{"Two", 2, {0, 1}},
                                         TickCase{"Three", 3, {-1, 0, 1}}, TickCase{"None", 0, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RelationMarks, TheTicksGrowWithTheZoomsSizeScale)
{
    const tqItemPtr constraint = Congruence();
    Group(constraint).SetGroupNumber(2);
    RecordItems();
    ASSERT_EQ(Segments(constraint, 1).size(), 2u);
    const int small = Segments(constraint, 1)[0].height;
    ZoomTo(2);
    RecordItems();
    const std::vector<wxRect> ticks = Segments(constraint, 1);
    ASSERT_EQ(ticks.size(), 2u);
    // The bounds take in the pen on either side.
    const int pad = (ticks[0].width - 1) / 2;
    EXPECT_NEAR(ticks[0].height - 2 * pad, 2 * Unit(constraint) + 1, 1.0);
    EXPECT_GT(ticks[0].height, small + 4);
}

TEST_F(RelationMarks, SelectingTheSecondMembersTicksSelectsAndHighlightsThatMemberAlone)
{
    const tqItemPtr constraint = Congruence();
    constraint->SetHighlightCategory(DC_CONSTRAIN);
    RecordItems();
    const std::vector<wxRect> ticks = Segments(constraint, 2);
    ASSERT_FALSE(ticks.empty());
    const std::shared_ptr<tqItemTarget> target =
        Pick(ticks[0].GetTopLeft() + wxPoint(0, ticks[0].height / 2));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), constraint);
    EXPECT_EQ(target->GetSubPart(), 2);
    EXPECT_TRUE(dynamic_cast<tqCongruenceConstraintItemTarget*>(target.get()));
    EXPECT_FALSE(target->IsSelected());
    target->SetSelected(true);
    EXPECT_TRUE(target->IsSelected());
    EXPECT_TRUE(Group(constraint).IsObjectSelected(1));
    EXPECT_FALSE(Group(constraint).IsObjectSelected(0));

    tqItemImage* image = ImageOf(constraint);
    wxColour selected;
    wxColour other;
    ASSERT_TRUE(image->GetHighlightStyle(constraint, 2, nullptr, &selected));
    ASSERT_TRUE(image->GetHighlightStyle(constraint, 1, nullptr, &other));
    const tqDisplayProperties defaults;
    EXPECT_EQ(selected.GetRGB(), defaults.GetLineColour(DC_SELECTION).GetRGB());
    EXPECT_EQ(other.GetRGB(), defaults.GetLineColour(DC_CONSTRAIN).GetRGB());
}

TEST_F(RelationMarks, PlainDrawingDrawsNoMarksWithoutTheLookup)
{
    const tqItemPtr congruence = Congruence();
    const tqItemPtr parallel = Parallel(ab, cd);
    ASSERT_TRUE(parallel);
    for (const tqItemPtr& item : {congruence, parallel})
    {
        const bzShapeSet shapes = DrawAlone(*ImageOf(item), item);
        std::set<int> targets;
        shapes.GetTargets(targets);
        for (const int target : targets)
            EXPECT_TRUE(shapes.GetTargetShapes(target)->IsEmpty()) << item->GetTypeName();
    }
}

TEST_F(RelationMarks, AnAnnotationOnAnInfiniteLineTicksItAtItsPointNearestTheOrigin)
{
    // y = x + 6: its point nearest the origin is (-3, 3).
    const tqItemPtr line = InfiniteLine(1, -1, 6);
    // The tool marks segments only; a document may hold a mark on a line.
    const tqItemPtr annotation = document->AddItem(std::make_shared<tqCongruenceAnnotation>(line));
    ASSERT_TRUE(annotation);
    tqDisplayProperties props = annotation->GetDisplayProperties();
    props.SetTicCount(1);
    annotation->SetDisplayProperties(props);
    RecordItems();
    const std::vector<wxRect> ticks = Segments(annotation, 0);
    ASSERT_EQ(ticks.size(), 1u);
    const wxPoint nearest = zoom.ModelToDevicePixel(s_point(ZRReal(-3), ZRReal(3)));
    EXPECT_NEAR(ticks[0].x + ticks[0].width / 2.0, nearest.x, 1.5);
    EXPECT_NEAR(ticks[0].y + ticks[0].height / 2.0, nearest.y, 1.5);
    // Across the line of slope 1: a falling diagonal on the screen.
    EXPECT_NEAR(ticks[0].width, ticks[0].height, 1.0);
}

TEST_F(RelationMarks, AnAnnotationWithNoTicksDrawsItsIconAlone)
{
    const tqItemPtr annotation = Tool("Add Mark", [&] { return document->AddCongruenceAnnotation(ab); });
    tqDisplayProperties props = annotation->GetDisplayProperties();
    props.SetTicCount(0);
    annotation->SetDisplayProperties(props);
    SetMarkupShown(true);
    RecordItems();
    EXPECT_TRUE(Segments(annotation, 0).empty());
    const std::vector<std::string> kinds = ShapeKinds(ShapesOf(annotation), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "Segment"), 0);
    EXPECT_FALSE(kinds.empty()) << "the icon";
    SetMarkupShown(false);
    RecordItems();
    EXPECT_TRUE(ShapeKinds(ShapesOf(annotation), 0).empty());
}
} // namespace

namespace
{
// Three horizontal segments: AB left to right, CD and EF right to left.
class ParallelMarks : public RelationMarks
{
protected:
    void SetUp() override
    {
        canvas.SwitchOffAntialiasing();
        ab = Segment(Point(-4, 4), Point(4, 4));
        cd = Segment(Point(4, -4), Point(-4, -4));
        ef = Segment(Point(6, 10), Point(-2, 10));
        ASSERT_TRUE(ab && cd && ef);
        constraint = Parallel(ab, cd);
        ASSERT_TRUE(constraint);
        ASSERT_EQ(Tool("Add Parallel", [&] { return document->AddParallelConstraint(cd, ef, false); }),
                  constraint);
        Group(constraint).SetGroupNumber(2);
    }

    // The tips of the chevrons of the sub-part, sorted: each chevron is two
    // arms leaving its tip backwards, so a tip is the arms' common end on
    // the side the chevrons point to.
    std::vector<int> Tips(int subPart, bool pointRight) const
    {
        std::vector<int> tips;
        for (const wxRect& arm : Segments(constraint, subPart))
            tips.push_back(pointRight ? arm.GetRight() : arm.GetLeft());
        std::sort(tips.begin(), tips.end());
        tips.erase(std::unique(tips.begin(), tips.end()), tips.end());
        return tips;
    }

    tqItemPtr ef;
    tqItemPtr constraint;
};

TEST_F(ParallelMarks, AllMembersChevronsPointTheWayOfTheFirstOneArmApart)
{
    RecordItems();
    const int arm = static_cast<int>(2.0 * Unit(constraint));
    EXPECT_EQ(SubPartsOf(constraint), (std::set<int>{1, 2, 3}));
    for (const auto& [member, middle] : {std::pair{1, 0.0}, std::pair{2, 0.0}, std::pair{3, 2.0}})
    {
        EXPECT_EQ(Segments(constraint, member).size(), 4u) << "two chevrons of two arms";
        const std::vector<int> tips = Tips(member, true);
        ASSERT_EQ(tips.size(), 2u) << "member " << member;
        EXPECT_NEAR(tips[0], DeviceX(middle), 1.0) << "member " << member;
        EXPECT_NEAR(tips[1] - tips[0], arm, 1.0) << "member " << member;
    }
}

TEST_F(ParallelMarks, AHiddenMemberGetsNoChevronsAndTheOthersKeepTheirSubParts)
{
    tqDisplayProperties props = cd->GetDisplayProperties();
    props.SetVisible(false);
    cd->SetDisplayProperties(props);
    ASSERT_FALSE(cd->IsShown(0, false));
    RecordItems();
    EXPECT_EQ(SubPartsOf(constraint), (std::set<int>{1, 3}));
    EXPECT_EQ(Tips(1, true).size(), 2u);
    EXPECT_EQ(Tips(3, true).size(), 2u);
}

TEST_F(ParallelMarks, SelectingTheSecondLinesChevronsSelectsMemberIndexOneAlone)
{
    constraint->SetHighlightCategory(DC_CONSTRAIN);
    RecordItems();
    const std::vector<wxRect> arms = Segments(constraint, 2);
    ASSERT_FALSE(arms.empty());
    const std::shared_ptr<tqItemTarget> target =
        Pick(wxPoint(Tips(2, true)[0], static_cast<int>(DeviceY(-4))));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetItem().lock(), constraint);
    EXPECT_EQ(target->GetSubPart(), 2);
    EXPECT_TRUE(dynamic_cast<tqParallelConstraintItemTarget*>(target.get()));
    target->SetSelected(true);
    EXPECT_TRUE(Group(constraint).IsObjectSelected(1));
    EXPECT_FALSE(Group(constraint).IsObjectSelected(0));
    EXPECT_FALSE(Group(constraint).IsObjectSelected(2));
    tqItemImage* image = ImageOf(constraint);
    wxColour colour;
    const tqDisplayProperties defaults;
    for (const int subPart : {1, 2, 3})
    {
        ASSERT_TRUE(image->GetHighlightStyle(constraint, subPart, nullptr, &colour));
        EXPECT_EQ(colour.GetRGB(),
                  defaults.GetLineColour(subPart == 2 ? DC_SELECTION : DC_CONSTRAIN).GetRGB())
            << "sub-part " << subPart;
    }
}

TEST_F(RelationMarks, AParallelAnnotationDrawsItsTickCountOfChevronsOnItsLine)
{
    const tqItemPtr backwards = Segment(Point(4, -8), Point(-4, -8));
    const tqItemPtr annotation = Tool("Add Mark", [&] { return document->AddParallelAnnotation(backwards); });
    ASSERT_TRUE(annotation);
    tqDisplayProperties props = annotation->GetDisplayProperties();
    props.SetTicCount(3);
    annotation->SetDisplayProperties(props);
    RecordItems();
    const std::vector<wxRect> arms = Segments(annotation, 0);
    EXPECT_EQ(arms.size(), 6u);
    // Alone, the line keeps its own direction: right to left.
    std::vector<int> tips;
    for (const wxRect& arm : arms)
        tips.push_back(arm.GetLeft());
    EXPECT_NEAR(*std::max_element(tips.begin(), tips.end()), DeviceX(0), 1.0);
    const std::shared_ptr<tqItemTarget> target = ImageOf(annotation)->CreateTarget(annotation, nullptr, 0);
    target->SetSelected(true);
    EXPECT_TRUE(annotation->IsSelected());
    EXPECT_TRUE(target->IsSelected());
}
} // namespace

namespace
{
// A segment whose ends coincide has no direction: its chevrons stand at its
// midpoint and the direction the others agree on stays as it was.
TEST_F(RelationMarks, ASegmentWithoutLengthKeepsTheSharedDirection)
{
    auto* first = new SymGPoint(nullptr, SymPoint(Number(3), Number(3)));
    auto* second = new SymGPoint(nullptr, SymPoint(Number(3), Number(3)));
    const tqItemPtr point =
        std::make_shared<tqLineSegment>(RefCountPtr(new SymGSegment(nullptr, first, second)));
    ASSERT_TRUE(point->IsShown(0, false));
    s_vector previous(ZRReal(0), ZRReal(-1));
    s_vector direction(0, 0);
    Dc().BeginRecording(0);
    tqParallelImage::DrawLineChevrons(&Dc(), &zoom, *ab, point, 1, previous, direction);
    Dc().EndRecording();
    EXPECT_EQ(previous.x.Value(), 0);
    EXPECT_EQ(previous.y.Value(), -1);
    const std::vector<std::string> kinds = ShapeKinds(Dc().shapes, 0);
    ASSERT_EQ(kinds, std::vector<std::string>(2, "Segment"));
    const wxPoint at = zoom.ModelToDevicePixel(s_point(ZRReal(3), ZRReal(3)));
    const wxRect arm = ShapeBounds(Dc().shapes, 0, 0);
    EXPECT_TRUE(arm.Inflate(1, 1).Contains(at)) << "the tip at the midpoint";
}
} // namespace
