// Where a new point lands among the items under the pointer: the
// classification of the picked targets, the placement point, the parents
// left selected, and snapping at a pixel of the painted figure; the first
// place of new measures that hang on curves and points.

#include "document/items/equations/tqFunctionEquation.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/quantities/tqArcDistance.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/tqArc.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqFunction.h"
#include "document/items/tqFunctionEquationMeasureAttachment.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineCacheItem.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqTransform.h"
#include "document/properties/CategoryDefaults.h"
#include "document/tests/ResultTestSupport.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/generators/tqPlacementRules.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dcmemory.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace
{
double Distance(const s_point& a, const s_point& b)
{
    return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
}

class Placement : public ViewFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
    }
    void TearDown() override { FreeDefaultTable(); }

    tqDoc& Doc() { return *view->GetDoc(); }
    tqZoom& Zoom() { return *view->GetZoom(); }
    s_point Model(int x, int y) { return Zoom().DevicePixelToModel(wxPoint(x, y)); }
    tqItemPtr PointAt(int x, int y) { return Doc().AddPoint(Model(x, y), ZRReal(0)).lock(); }
    tqItemPtr Line(const s_line& line) { return Doc().AddLineInfinite(line, {}).lock(); }
    // Both passes into a bitmap of the canvas's size, so that the shapes
    // picking reads are recorded.
    void Paint()
    {
        const wxSize size = view->GetCanvas()->GetClientSize();
        wxBitmap bitmap(size.x, size.y);
        wxMemoryDC memory(bitmap);
        bzDC dc(&memory);
        view->Draw(dc);
    }
    s_region RegionAround(int x, int y, int radius)
    {
        return s_region::from_points(Model(x - radius, y - radius), Model(x + radius, y + radius));
    }
};

// The figure of the classification cases: a point P, two lines crossing at
// pixel (200, 200) and a third one, a circle, an ellipse, a segment and a
// translation.
class PlacementTargets : public Placement
{
protected:
    void SetUp() override
    {
        Placement::SetUp();
        crossing = Model(200, 200);
        items["P"] = PointAt(214, 203);
        items["line1"] = Line(s_line(ZRReal(0), ZRReal(1), ZRReal(0) - crossing.y));
        items["line2"] = Line(s_line(ZRReal(1), ZRReal(0), ZRReal(0) - crossing.x));
        items["line3"] = Line(s_line(ZRReal(1), ZRReal(1), ZRReal(-1) - crossing.x - crossing.y));
        const tqItemPtr centre = PointAt(100, 100);
        items["circle"] = Doc().AddCircle(centre, PointAt(140, 100)).lock();
        items["ellipse"] = Doc().AddEllipse(PointAt(60, 250), PointAt(120, 250), PointAt(90, 280)).lock();
        const tqItemPtr tail = PointAt(300, 100);
        const tqItemPtr head = PointAt(340, 120);
        items["segment"] = Doc().AddLineSegment(tail, head).lock();
        const tqItemPtr vector = Doc().AddVector(PointAt(300, 200), PointAt(330, 230)).lock();
        items["translation"] = Doc().AddTranslation({items["P"]}, vector).lock();
        for (const auto& [name, item] : items)
            ASSERT_TRUE(item) << name;
    }

    tqDrawView::TargetList Targets(const std::vector<std::string>& names)
    {
        tqDrawView::TargetList targets;
        for (const std::string& name : names)
            targets.push_back(std::make_shared<tqItemTarget>(items.at(name), 1));
        return targets;
    }
    RefCountPtr Object(const std::string& name) { return name.empty() ? RefCountPtr() : items.at(name)->GetEngineObject(); }

    std::map<std::string, tqItemPtr> items;
    s_point crossing{0, 0};
};

// Where the placement point is expected.
enum class Lands
{
    Anywhere,
    AtPointer,
    AtP,
    AtCrossing,
    OnFirstLine
};

struct TargetCase
{
    const char* name;
    std::vector<std::string> targets;
    int mask;
    int code;
    std::string first;
    std::string second;
    Lands lands;
};

class ClassifyTargets : public PlacementTargets, public testing::WithParamInterface<TargetCase>
{
};

TEST_P(ClassifyTargets, GivesTheCodeAndTheObjects)
{
    const TargetCase& c = GetParam();
    const tqDrawView::TargetList targets = Targets(c.targets);
    const s_region region = RegionAround(200, 200, 30);
    RefCountPtr first;
    RefCountPtr second;
    EXPECT_EQ(tqDrawView::ClassifyPlacementTargets(targets, first, second, region, c.mask), c.code);
    EXPECT_EQ(first.Get(), Object(c.first).Get());
    EXPECT_EQ(second.Get(), Object(c.second).Get());

    const s_point pointer = Model(203, 202);
    std::optional<s_line> line;
    const s_point placed = view->FindPlacementPoint(targets, pointer, region, c.mask, false, &line);
    const double pixel = Distance(Model(0, 0), Model(1, 0));
    switch (c.lands)
    {
    case Lands::Anywhere:
        break;
    case Lands::AtPointer:
        EXPECT_LT(Distance(placed, pointer), 1e-9);
        break;
    case Lands::AtP:
        EXPECT_LT(Distance(placed, items["P"]->Position()), 1e-9);
        break;
    case Lands::AtCrossing:
        EXPECT_LT(Distance(placed, crossing), 1e-3 * pixel);
        break;
    case Lands::OnFirstLine:
        EXPECT_LT(Distance(placed, s_point(pointer.x, crossing.y)), 1e-3 * pixel);
        break;
    }
    // The line of a straight first object comes with the placements onto it.
    const bool straightFirst = c.first.rfind("line", 0) == 0;
    EXPECT_EQ(line.has_value(), straightFirst && (c.code == 3 || c.code == 4));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ClassifyTargets,
    testing::Values(
        TargetCase{"PointAfterOneLine", {"line1", "P"}, 0x2 | 0x4, 1, "P", "", Lands::AtP},
        TargetCase{"TwoLinesBeforeThePointCross", {"line1", "line2", "P"}, 0x1 | 0x2 | 0x4, 4, "line1", "line2",
                   Lands::AtCrossing},
        TargetCase{"TwoLinesCombined", {"line1", "line2"}, 0x1 | 0x4, 4, "line1", "line2", Lands::AtCrossing},
        TargetCase{"TwoLinesWithoutPairing", {"line1", "line2"}, 0x4, 3, "line1", "", Lands::OnFirstLine},
        TargetCase{"ThirdLineIgnored", {"line1", "line2", "line3"}, 0x1 | 0x4, 4, "line1", "line2",
                   Lands::AtCrossing},
        TargetCase{"CircleAlone", {"circle"}, 0x10, 3, "circle", "", Lands::Anywhere},
        TargetCase{"EllipseThenSegment", {"ellipse", "segment"}, 0x20, 5, "ellipse", "segment", Lands::Anywhere},
        TargetCase{"EllipseThenCircle", {"ellipse", "circle"}, 0x1 | 0x10 | 0x20, 5, "ellipse", "",
                   Lands::Anywhere},
        TargetCase{"SegmentThenEllipse", {"segment", "ellipse"}, 0x8 | 0x20, 5, "ellipse", "segment",
                   Lands::Anywhere},
        TargetCase{"Translation", {"translation"}, 0x100, 6, "translation", "", Lands::Anywhere},
        TargetCase{"TranslationNotAsked", {"translation"}, 0x80 | 0x200 | 0x400, 0, "", "", Lands::AtPointer},
        TargetCase{"PointNotAsked", {"P"}, 0x4, 0, "", "", Lands::AtPointer},
        TargetCase{"Empty", {}, 0x7f, 0, "", "", Lands::AtPointer}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });
} // namespace

TEST_F(PlacementTargets, LeavesExactlyTheFutureParentsSelected)
{
    Paint();
    items["circle"]->SetSelected(true);
    const tqDrawView::TargetList targets = view->GetTargetsAt(wxPoint(198, 198), 10);
    ASSERT_EQ(targets.size(), 2u);
    view->SelectPlacementParents(targets, RegionAround(200, 200, 30), 0x1 | 0x4);
    for (const auto& [name, item] : items)
        EXPECT_EQ(item->IsSelected(), name == "line1" || name == "line2") << name;
}

TEST_F(Placement, SnapsOntoACircleAtThePixelOfItsRim)
{
    const tqItemPtr centre = PointAt(200, 200);
    ASSERT_TRUE(Doc().AddCircle(centre, PointAt(260, 200)).lock());
    Paint();
    const s_point snapped = view->SnapModelPoint(Model(202, 140), RegionAround(202, 140, 10), 0x10, false);
    const double radius = Distance(Model(200, 200), Model(260, 200));
    EXPECT_NEAR(Distance(snapped, centre->Position()), radius, 1e-9 * radius);
    EXPECT_LT(Distance(snapped, Model(202, 140)), Distance(Model(0, 0), Model(3, 0)));
}

TEST_F(Placement, LandsOnAFunctionGraphAtItsNearestCurvePoint)
{
    const SymScalar x(std::wstring(L"X"), ZRReal(0));
    const tqItemPtr graph = Doc().AddFunction(x, ScalarIn(Parsed(L"X^2")), x, 0, ZRReal(0), ZRReal(0)).lock();
    ASSERT_TRUE(graph);
    Paint();
    const wxPoint pixel = Zoom().ModelToDevicePixel(s_point(1, 1));
    const s_point pointer = Model(pixel.x + 3, pixel.y + 2);
    const s_point snapped = view->SnapModelPoint(pointer, RegionAround(pixel.x + 3, pixel.y + 2, 10), 0x20, true);

    // The nearest point of the exact curve, found by fine steps.
    s_point nearest(0, 0);
    double best = 1e300;
    for (double t = 0; t <= 2; t += 1e-5)
    {
        const s_point candidate(t, t * t);
        if (const double d = Distance(candidate, pointer); d < best)
        {
            best = d;
            nearest = candidate;
        }
    }
    const double halfPixel = Distance(Model(0, 0), Model(1, 0)) / 2;
    EXPECT_LT(Distance(snapped, nearest), halfPixel);
}

namespace
{
// New measures on curves and points, made through the document's operations.
class AttachedPlacement : public Placement
{
protected:
    tqItemPtr Point(double x, double y) { return Doc().AddPoint(s_point(x, y), ZRReal(0)).lock(); }
    std::shared_ptr<tqAttachedItem> Attached(const tqItemWeakPtr& item)
    {
        return std::dynamic_pointer_cast<tqAttachedItem>(item.lock());
    }
};

// The quarter arc from (r, 0) to (0, r) of the circle about the origin, its
// length placed at a zoom.
struct ArcCase
{
    const char* name;
    double zoom;
    double startTurn;
    double endTurn;
};

class ArcLengthPlacement : public AttachedPlacement, public testing::WithParamInterface<ArcCase>
{
};

TEST_P(ArcLengthPlacement, SitsTwentyEightPixelsOutsideTheArcsMiddle)
{
    const ArcCase& k = GetParam();
    view->SetPanAndZoom(ZRReal(k.zoom), view->GetPan(), false);
    ASSERT_NEAR(view->GetZoomFactor().Value(), k.zoom, 1e-12);
    const double radius = 2;
    const tqItemPtr circle = Doc().AddCircle(Point(0, 0), Point(radius, 0)).lock();
    ASSERT_TRUE(circle);
    const double start = k.startTurn * 2 * std::numbers::pi;
    const double end = k.endTurn * 2 * std::numbers::pi;
    const tqItemPtr arc = Doc().AddArc(circle, ZRReal(start), ZRReal(end), {}, {}).lock();
    ASSERT_TRUE(arc);
    const auto length = Attached(Doc().AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false));
    ASSERT_TRUE(length);

    PlacementRules::PlaceDistance(*view, length);

    double middle = (start + (end < start ? end + 2 * std::numbers::pi : end)) / 2;
    const double away = radius + Zoom().PixelsToModelLength(PlacementRules::ArcLengthGapPixels).Value();
    const s_point expected(away * std::cos(middle), away * std::sin(middle));
    EXPECT_LT(Distance(length->GetAttachPoint(0), expected), 1e-6 * away);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcLengthPlacement,
                         testing::Values(ArcCase{"QuarterAtZoomOne", 1, 0, 0.25},
                                         ArcCase{"QuarterAtZoomFour", 4, 0, 0.25},
                                         ArcCase{"AcrossTheSeamAtZoomOne", 1, 0.875, 0.125},
                                         ArcCase{"AcrossTheSeamAtZoomFour", 4, 0.875, 0.125}),
                         [](const testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.name); });

// A circle-radius measure is placed at its circle's anchor (the stored one
// when there is one, else the circle's position); the placement's update
// then draws the radius label in, half way from the centre.
struct RadiusCase
{
    const char* name;
    bool storedAnchor;
};

class RadiusPlacement : public AttachedPlacement, public testing::WithParamInterface<RadiusCase>
{
};

TEST_P(RadiusPlacement, GoesToTheCirclesAnchor)
{
    const tqItemPtr circle = Doc().AddCircle(Point(1, 1), Point(4, 1)).lock();
    ASSERT_TRUE(circle);
    const s_point stored(1, 4);
    if (GetParam().storedAnchor)
        circle->SetSelectionPoint(stored);
    s_point expected(0, 0);
    ASSERT_TRUE(circle->GetAnchor(expected));
    if (GetParam().storedAnchor)
        ASSERT_LT(Distance(expected, stored), 1e-12);
    const auto radius = Attached(Doc().AddCircleRadiusMeasure(circle, 1, nullptr, nullptr, false));
    ASSERT_TRUE(radius);
    radius->SetAttachPoint(s_point(-7, -7), 0);

    PlacementRules::PlaceByDefault(*view, radius);

    const s_point centre(1, 1);
    const s_point halfWay((centre.x + expected.x).Value() / 2, (centre.y + expected.y).Value() / 2);
    EXPECT_LT(Distance(radius->GetAttachPoint(0), halfWay), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, RadiusPlacement,
                         testing::Values(RadiusCase{"WithAStoredAnchor", true}, RadiusCase{"WithoutOne", false}),
                         [](const testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

TEST_F(AttachedPlacement, AFunctionsEquationHangsOnTheCurvePointAtTheFunctionsAnchor)
{
    const SymScalar x(std::wstring(L"X"), ZRReal(0));
    const tqItemPtr graph = Doc().AddFunction(x, ScalarIn(Parsed(L"X^2")), x, 0, ZRReal(0), ZRReal(0)).lock();
    ASSERT_TRUE(graph);
    const s_point anchor(1.5, 2.25);
    graph->SetSelectionPoint(anchor);
    const auto equation = Attached(Doc().AddEquationMeasure(graph, 0, 0, nullptr, nullptr, 0, false));
    ASSERT_TRUE(std::dynamic_pointer_cast<tqFunctionEquationMeasure>(equation));
    auto attachment = std::dynamic_pointer_cast<tqFunctionEquationMeasureAttachment>(equation->GetBehavior());
    ASSERT_TRUE(attachment);

    PlacementRules::PlaceEquation(*view, equation);

    // The parameter of a function graph is its abscissa.
    EXPECT_NEAR(attachment->GetParameter().Value(), 1.5, 1e-6);
    EXPECT_LT(Distance(equation->GetAttachPoint(0), anchor), 1e-6);
}

// A pin reaction or velocity of a point joins the coordinates already
// about the point: with the label they take equal shares of the turn.
TEST_F(AttachedPlacement, AVelocityOfAPointIsSpreadAboutItWithTheOtherItems)
{
    const tqItemPtr point = Point(1, 2);
    ASSERT_TRUE(point);
    const auto label = std::dynamic_pointer_cast<tqLabel>(Doc().FindLabelForPoint(point).lock());
    ASSERT_TRUE(label);
    label->SetAttachPoint(s_point(3, 2), 0);
    const auto velocity = Attached(
        Doc().AddVelocityAccelerationMeasure(point, 1, SymExpression(), SymExpression(), nullptr, nullptr, false));
    ASSERT_TRUE(velocity);
    velocity->SetAttachPoint(s_point(3.5, 2), 0);

    PlacementRules::PlaceVelocity(*view, velocity);

    // Label and velocity: the velocity goes to the opposite side.
    const s_point place = velocity->GetAttachPoint(0);
    EXPECT_NEAR(std::atan2((place.y - ZRReal(2)).Value(), (place.x - ZRReal(1)).Value()), std::numbers::pi, 1e-6);
}
} // namespace
