#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/solver/gobject.h"
#include "render/images/curves/tqArcImage.h"
#include "render/images/curves/tqCircleImage.h"
#include "render/images/curves/tqConicImage.h"
#include "render/images/curves/tqViewLineCacheDrawTarget.h"
#include "render/tests/ImageTestStage.h"
#include "render/tests/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
constexpr double Pi = std::numbers::pi;

// Curves built through the document's operations and drawn on the stage.
class CurveImages : public ImageTestStage
{
protected:
    void SetUp() override { canvas.SwitchOffAntialiasing(); }

    // The item's fill in the brush style, opaque black.
    static void SetFill(const tqItemPtr& item, wxBrushStyle style)
    {
        tqDisplayProperties props = item->GetDisplayProperties();
        props.SetFillStyle(style);
        props.SetFillColour(*wxBLACK);
        props.SetTransparency(0);
        item->SetDisplayProperties(props);
    }

    // Records what the action draws under one scope of target 1.
    template <class Action> std::vector<std::string> Record(Action action)
    {
        Dc().BeginRecording(1);
        action();
        Dc().EndRecording();
        return ShapeKinds(Dc().shapes, 1);
    }

    // Whether the target-1 shape at the index meets the few pixels around
    // the model point.
    bool ShapeNear(size_t index, const s_point& model)
    {
        const wxPoint at = zoom.ModelToDevicePixel(model);
        return Dc().shapes.GetTargetShapes(1)->GetShape(index)->IntersectsRect(
            wxRect(at.x - 2, at.y - 2, 5, 5), true);
    }

    tqItemPtr Ellipse()
    {
        const tqItemPtr a = Point(-3, 0);
        const tqItemPtr b = Point(3, 0);
        const tqItemPtr c = Point(0, 2);
        return Tool("Add Ellipse", [&] { return document->AddEllipse(a, b, c); });
    }

    tqItemPtr Circle(double cx, double cy, double px, double py)
    {
        const tqItemPtr centre = Point(cx, cy);
        const tqItemPtr onCircle = Point(px, py);
        return Tool("Add Circle", [&] { return document->AddCircle(centre, onCircle); });
    }

    // The variable of the point's x coordinate.
    static SymScalar XVariableOf(const tqItemPtr& point)
    {
        const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(gobject_ptr_object(point->GetEngineObject()));
        return exact ? exact->GetPoint().X() : SymScalar();
    }

    const SymScalar unrelated{std::wstring(L"u"), ZRReal(0)};
};

TEST_F(CurveImages, TheRenderLibraryInstallsTheViewsCollectingTargets)
{
    EXPECT_NE(dynamic_cast<tqViewLineCacheDrawTargetFactory*>(tqLineCacheDrawTargetFactory::Installed()),
              nullptr);
}

struct PieceCase
{
    const char* what;
    double x;
    double y;
    bool kept;
};

class CollectingTarget : public testing::TestWithParam<PieceCase>
{
};

// Stretches whose ends are not bounded finite numbers are dropped, so the
// curve breaks there.
TEST_P(CollectingTarget, KeepsOnlyBoundedStretches)
{
    tqZoom zoom;
    tqViewLineCacheDrawTarget target(nullptr, &zoom, false);
    target.AddSegment(s_point(ZRReal(0), ZRReal(0)), s_point(ZRReal(GetParam().x), ZRReal(GetParam().y)),
                      ZRReal(0), ZRReal(1));
    EXPECT_EQ(target.GetPieces().size(), GetParam().kept ? 1u : 0u);
    EXPECT_EQ(target.PixelSize().Value(), zoom.GetModelPixelSize().x.Value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectingTarget,
    testing::Values(PieceCase{"finite", 3, 4, true}, PieceCase{"at ten million", 1e7, 0, true},
                    PieceCase{"beyond ten million", 0, -1.5e7, false},
                    PieceCase{"infinite", std::numeric_limits<double>::infinity(), 0, false},
                    PieceCase{"not a number", std::nan(""), 0, false}),
    [](const auto& info)
    {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct FillCase
{
    wxBrushStyle style;
    const char* ellipse;
    const char* circle;
};

class FilledCurves : public CurveImages, public testing::WithParamInterface<FillCase>
{
};

// A whole ellipse is one closed 180-vertex polygon under sub-part 1, a
// circle one circle, each solid exactly when the fill brush is not
// transparent.
TEST_P(FilledCurves, AreRecordedSolidByTheirFill)
{
    const tqItemPtr ellipse = Ellipse();
    const tqItemPtr circle = Circle(5, 4, 6, 4);
    ASSERT_TRUE(ellipse && circle);
    SetFill(ellipse, GetParam().style);
    SetFill(circle, GetParam().style);
    DrawItems();
    EXPECT_EQ(SubPartsOf(ellipse), std::set<int>{1});
    EXPECT_EQ(ShapeKinds(ShapesOf(ellipse), 1), std::vector<std::string>{GetParam().ellipse});
    EXPECT_EQ(PolygonPointCount(ShapesOf(ellipse), 1, 0), 180u);
    EXPECT_EQ(ShapeKinds(ShapesOf(circle), 1), std::vector<std::string>{GetParam().circle});
}

INSTANTIATE_TEST_SUITE_P(Cases, FilledCurves,
                         testing::Values(FillCase{wxBRUSHSTYLE_TRANSPARENT, "Polygon", "Circle"},
                                         FillCase{wxBRUSHSTYLE_SOLID, "SolidPolygon", "SolidCircle"}));

// The ellipse's outline follows the numeric ellipse: foci (-3, 0), (3, 0)
// through (0, 2), so a = sqrt(13) and b = 2.
TEST_F(CurveImages, TheEllipsesOutlineFollowsTheNumericEllipse)
{
    ASSERT_TRUE(Ellipse());
    DrawItems();
    const double a = std::sqrt(13.0);
    for (int degrees = 0; degrees < 360; degrees += 15)
    {
        const double t = degrees * Pi / 180;
        const wxPoint at = zoom.ModelToDevicePixel(s_point(ZRReal(a * std::cos(t)), ZRReal(2 * std::sin(t))));
        EXPECT_TRUE(canvas.InkNear(at.x, at.y)) << degrees;
    }
    const wxPoint centre = zoom.ModelToDevicePixel(s_point(ZRReal(0.5), ZRReal(0.5)));
    EXPECT_FALSE(canvas.InkNear(centre.x, centre.y));
}

struct RangeCase
{
    const char* what;
    double from;
    double to;
    // The parameters at which each recorded polyline starts and ends.
    std::vector<std::pair<double, double>> runs;
};

class EllipseRanges : public CurveImages, public testing::WithParamInterface<RangeCase>
{
};

TEST_P(EllipseRanges, DrawOnePolylinePerRunOfTheRange)
{
    const tqItemPtr ellipse = Ellipse();
    ASSERT_TRUE(ellipse);
    const std::vector<std::string> kinds =
        Record([&] { tqConicImage::DrawConicRange(&Dc(), &zoom, ellipse, GetParam().from, GetParam().to); });
    ASSERT_EQ(kinds, std::vector<std::string>(GetParam().runs.size(), "PolyLine"));
    const double a = std::sqrt(13.0);
    const auto at = [a](double t) { return s_point(ZRReal(a * std::cos(t)), ZRReal(2 * std::sin(t))); };
    for (size_t i = 0; i < GetParam().runs.size(); ++i)
    {
        const auto [start, end] = GetParam().runs[i];
        EXPECT_TRUE(ShapeNear(i, at(start))) << i;
        EXPECT_TRUE(ShapeNear(i, at(end))) << i;
        EXPECT_TRUE(ShapeNear(i, at((start + end) / 2))) << i;
        EXPECT_FALSE(ShapeNear(i, at((start + end) / 2 + Pi))) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseRanges,
                         testing::Values(RangeCase{"inside_one_turn", 0.5, 2.0, {{0.5, 2.0}}},
                                         RangeCase{
                                             "past_the_turn", 4.0, 2 * Pi + 1.0, {{0.0, 1.0}, {4.0, 2 * Pi}}},
                                         RangeCase{"equal_ends", 1.0, 1.0, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

struct ParabolaCase
{
    double t0;
    double t1;
    std::vector<std::pair<double, double>> pieces;
};

class ParabolaSampling : public testing::TestWithParam<ParabolaCase>
{
};

// The vertex side is sampled more densely: an interval from below 3 to
// beyond 5 is split at 3.
TEST_P(ParabolaSampling, SplitsAtThreeOnlyWhenReachingBeyondFive)
{
    EXPECT_EQ(tqConicImage::ParabolaPieces(GetParam().t0, GetParam().t1), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParabolaSampling,
                         testing::Values(ParabolaCase{0, 10, {{0, 3}, {3, 10}}},
                                         ParabolaCase{2.5, 5.5, {{2.5, 3}, {3, 5.5}}},
                                         ParabolaCase{0, 5, {{0, 5}}}, ParabolaCase{3, 8, {{3, 8}}},
                                         ParabolaCase{1, 4, {{1, 4}}}));

// Foci (-1, 0) and (100, 0) through (0, 0): the branch about the far focus
// lies far right of the window, so only the near branch's two quarters are
// drawn.
TEST_F(CurveImages, AHyperbolaDrawsOnlyItsVisibleQuarters)
{
    const tqItemPtr a = Point(-1, 0);
    const tqItemPtr b = Point(100, 0);
    const tqItemPtr c = Point(0, 0);
    const tqItemPtr hyperbola = Tool("Add Hyperbola", [&] { return document->AddHyperbola(a, b, c); });
    ASSERT_TRUE(hyperbola);
    DrawItems();
    EXPECT_EQ(ShapeKinds(ShapesOf(hyperbola), 1), std::vector<std::string>(2, "PolyLine"));
    const wxPoint vertex = zoom.ModelToDevicePixel(s_point(ZRReal(0), ZRReal(0)));
    EXPECT_TRUE(canvas.InkNear(vertex.x, vertex.y));
}

// The preview is drawn from a numeric conic of its own: the engine object
// keeps its conic, and a filled ellipse previews as its outline.
TEST_F(CurveImages, TheConicPreviewLeavesTheEngineObjectAloneAndIsUnfilled)
{
    const tqItemPtr ellipse = Ellipse();
    ASSERT_TRUE(ellipse);
    SetFill(ellipse, wxBRUSHSTYLE_SOLID);
    gobject* object = gobject_ptr_object(ellipse->GetEngineObject());
    const s_ellipse before = object->get_conic();
    const uint16_t status = object->status();
    const uint16_t flags = object->flags();
    const std::vector<std::string> kinds = Record(
        [&]
        { ImageOf(ellipse)->DrawForVariableValue(&Dc(), &zoom, ellipse, nullptr, unrelated, ZRReal(2)); });
    EXPECT_EQ(kinds, std::vector<std::string>{"Polygon"});
    EXPECT_TRUE(object->get_conic().equals(before, ZRReal(0)));
    EXPECT_EQ(object->status(), status);
    EXPECT_EQ(object->flags(), flags);
}

TEST_F(CurveImages, ACirclesPreviewIsAnOutline)
{
    const tqItemPtr circle = Circle(0, 0, 2, 0);
    ASSERT_TRUE(circle);
    SetFill(circle, wxBRUSHSTYLE_SOLID);
    EXPECT_EQ(
        Record(
            [&]
            { ImageOf(circle)->DrawForVariableValue(&Dc(), &zoom, circle, nullptr, unrelated, ZRReal(1)); }),
        std::vector<std::string>{"Circle"});
}

// The rim lies within a pixel of the true circle, the interior is in the
// fill colour.
TEST_F(CurveImages, AFilledCirclesRimFollowsTheCircle)
{
    const tqItemPtr circle = Circle(1, 1, 4, 1);
    ASSERT_TRUE(circle);
    SetFill(circle, wxBRUSHSTYLE_SOLID);
    DrawItems();
    const wxImage image = canvas.Snapshot();
    const s_point centre = zoom.ModelToDevice(s_point(ZRReal(1), ZRReal(1)));
    const double r = std::fabs(zoom.ModelVectorToDevice(s_vector(ZRReal(3), ZRReal(0))).x.Value());
    for (int degrees = 0; degrees < 360; degrees += 10)
    {
        const double t = degrees * Pi / 180;
        const int x = static_cast<int>(std::lround(centre.x.Value() + (r + 5) * std::cos(t)));
        const int y = static_cast<int>(std::lround(centre.y.Value() - (r + 5) * std::sin(t)));
        EXPECT_FALSE(RenderTestCanvas::IsInk(image, x, y)) << degrees;
        const int rx = static_cast<int>(std::lround(centre.x.Value() + r * std::cos(t)));
        const int ry = static_cast<int>(std::lround(centre.y.Value() - r * std::sin(t)));
        EXPECT_TRUE(RenderTestCanvas::InkNear(image, rx, ry)) << degrees;
    }
    const wxPoint inside = zoom.ModelToDevicePixel(s_point(ZRReal(2), ZRReal(1.5)));
    EXPECT_EQ(wxColour(image.GetRed(inside.x, inside.y), image.GetGreen(inside.x, inside.y),
                       image.GetBlue(inside.x, inside.y)),
              *wxBLACK);
}

TEST_F(CurveImages, ACircleOfZeroRadiusGivesAnEmptyBoxAtItsCentre)
{
    const tqItemPtr centre = Point(2, 2);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(centre, centre); });
    if (!circle)
        GTEST_SKIP() << "the document makes no circle through its own centre";
    DrawItems();
    const wxRect bounds = RecordedBounds(circle, 1);
    const wxPoint at = zoom.ModelToDevicePixel(s_point(ZRReal(2), ZRReal(2)));
    // Only the pen's width around the centre.
    EXPECT_LE(bounds.width, 6);
    EXPECT_LE(std::abs(bounds.x + bounds.width / 2 - at.x), 1);
    EXPECT_LE(std::abs(bounds.y + bounds.height / 2 - at.y), 1);
}

// A trace of the circle over its centre's x coordinate: a value that makes
// the coordinate infinite is left out, the others are drawn.
struct TraceCase
{
    const char* what;
    std::vector<ZRReal> values;
    size_t circles;
};

class CircleTraces : public CurveImages, public testing::WithParamInterface<TraceCase>
{
};

TEST_P(CircleTraces, SkipOnlyTheValuesWithAnInfiniteCoordinate)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr onCircle = Point(2, 0);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(centre, onCircle); });
    ASSERT_TRUE(circle);
    const SymScalar x = XVariableOf(centre);
    ASSERT_NE(x.Node(), nullptr);
    const std::vector<std::string> kinds = Record(
        [&]
        {
            for (const ZRReal& value : GetParam().values)
                ImageOf(circle)->DrawForVariableValue(&Dc(), &zoom, circle, nullptr, x, value);
        });
    EXPECT_EQ(kinds, std::vector<std::string>(GetParam().circles, "Circle")) << GetParam().what;
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_FALSE(ShapeBounds(Dc().shapes, 1, i).IsEmpty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleTraces,
    testing::Values(TraceCase{"finite values", {ZRReal(-1), ZRReal(1)}, 2},
                    TraceCase{"plus infinity between finite values",
                              {ZRReal(-1), ZRReal(ZRReal::PlusInfinity), ZRReal(1)},
                              2},
                    TraceCase{"minus infinity", {ZRReal(ZRReal::MinusInfinity)}, 0},
                    TraceCase{"an indeterminate value first", {ZRReal(ZRReal::Indeterminate), ZRReal(1)}, 1}));

// A circle item without an engine circle draws nothing, not a dot at the
// model origin.
TEST_F(CurveImages, ACircleWithoutAnEngineCircleDrawsNothing)
{
    const auto circle = std::make_shared<tqCircle>(RefCountPtr());
    EXPECT_TRUE(Record([&] { ImageOf(circle)->Draw(&Dc(), &zoom, circle); }).empty());
    EXPECT_EQ(canvas.InkBounds(), wxRect(0, 0, 0, 0));
}

// However far the view is zoomed out, the rim is still drawn.
TEST_F(CurveImages, TheCirclesPenIsNeverThinnerThanAPixel)
{
    const tqItemPtr circle = Circle(0, 0, 40, 0);
    ASSERT_TRUE(circle);
    ZoomTo(0.05);
    DrawItems();
    const s_point centre = zoom.ModelToDevice(s_point(ZRReal(0), ZRReal(0)));
    const double r = std::fabs(zoom.ModelVectorToDevice(s_vector(ZRReal(40), ZRReal(0))).x.Value());
    EXPECT_TRUE(canvas.InkNear(static_cast<int>(std::lround(centre.x.Value() + r)),
                               static_cast<int>(std::lround(centre.y.Value()))));
}

// A circular arc is recorded as the exact arc from its first end point
// counter-clockwise to its second.
TEST_F(CurveImages, ACircularArcIsTheExactArc)
{
    const tqItemPtr circle = Circle(0, 0, 3, 0);
    ASSERT_TRUE(circle);
    const tqItemPtr arc =
        Tool("Add Arc", [&] { return document->AddArc(circle, ZRReal(0), ZRReal(Pi / 2), {}, {}); });
    ASSERT_TRUE(arc);
    EXPECT_TRUE(tqArcImage::IsCircularArc(arc));
    DrawItems();
    EXPECT_EQ(ShapeKinds(ShapesOf(arc), 1), std::vector<std::string>{"Arc"});
    const wxImage image = canvas.Snapshot();
    const wxPoint onArc =
        zoom.ModelToDevicePixel(s_point(ZRReal(3 * std::cos(Pi / 4)), ZRReal(3 * std::sin(Pi / 4))));
    EXPECT_TRUE(RenderTestCanvas::InkNear(image, onArc.x, onArc.y));
    // The preview keeps the arc.
    const wxRect drawn = RecordedBounds(arc, 1);
    Record([&] { ImageOf(arc)->DrawForVariableValue(&Dc(), &zoom, arc, nullptr, unrelated, ZRReal(1)); });
    ASSERT_EQ(ShapeKinds(Dc().shapes, 1), std::vector<std::string>{"Arc"});
    EXPECT_EQ(ShapeBounds(Dc().shapes, 1, 0), drawn);
}

// The preview of an arc whose circle moves with the traced value keeps the
// arc's angles: the quarter arc from 0 to pi/2 of the moved circle.
TEST_F(CurveImages, AnArcsPreviewKeepsItsAnglesOnTheMovedCircle)
{
    const tqItemPtr centre = Point(0, 0);
    const tqItemPtr onCircle = Point(3, 0);
    const tqItemPtr circle = Tool("Add Circle", [&] { return document->AddCircle(centre, onCircle); });
    ASSERT_TRUE(circle);
    const tqItemPtr arc =
        Tool("Add Arc", [&] { return document->AddArc(circle, ZRReal(0), ZRReal(Pi / 2), {}, {}); });
    ASSERT_TRUE(arc);
    const SymScalar x = XVariableOf(centre);
    ASSERT_NE(x.Node(), nullptr);
    // The circle the traced value gives.
    const auto* exact = dynamic_cast<const SymGCircle*>(gobject_ptr_as_gcircle(circle->GetEngineObject()));
    ASSERT_NE(exact, nullptr);
    s_point movedCentre(0, 0);
    s_point movedOn(0, 0);
    ASSERT_TRUE(exact->EvaluateAtVariable(x, ZRReal(1), movedCentre, movedOn));
    const double cx = movedCentre.x.Value();
    const double cy = movedCentre.y.Value();
    const double r = s_point_distance(movedCentre, movedOn).Value();
    ASSERT_GT(std::fabs(cx), 0.5);
    EXPECT_EQ(Record([&] { ImageOf(arc)->DrawForVariableValue(&Dc(), &zoom, arc, nullptr, x, ZRReal(1)); }),
              std::vector<std::string>{"Arc"});
    const wxImage image = canvas.Snapshot();
    const auto inkAt = [&](double angle, double ax, double ay, double radius)
    {
        const wxPoint at = zoom.ModelToDevicePixel(
            s_point(ZRReal(ax + radius * std::cos(angle)), ZRReal(ay + radius * std::sin(angle))));
        return RenderTestCanvas::InkNear(image, at.x, at.y);
    };
    for (const double angle : {Pi / 8, Pi / 4, 3 * Pi / 8})
    {
        EXPECT_TRUE(inkAt(angle, cx, cy, r)) << angle;
        // Not the arc of the circle as it stands.
        EXPECT_FALSE(inkAt(angle, 0, 0, 3)) << angle;
    }
    // Nor beyond its ends on the moved circle: angles taken about the moved
    // centre would reach past a quarter.
    EXPECT_FALSE(inkAt(7 * Pi / 12, cx, cy, r));
    EXPECT_FALSE(inkAt(3 * Pi / 4, cx, cy, r));
    EXPECT_FALSE(inkAt(-Pi / 4, cx, cy, r));
}

// An arc off a circle is a line-cache curve: drawn from the pieces its
// cache holds, each joined run one polyline.
TEST_F(CurveImages, AnArcOnAnEllipseIsDrawnFromItsLineCache)
{
    const tqItemPtr ellipse = Ellipse();
    ASSERT_TRUE(ellipse);
    const auto arc = std::static_pointer_cast<tqArc>(
        Tool("Add Arc", [&] { return document->AddArc(ellipse, ZRReal(0), ZRReal(Pi / 2), {}, {}); }));
    ASSERT_TRUE(arc);
    EXPECT_FALSE(tqArcImage::IsCircularArc(arc));
    const auto piece = [](double x0, double y0, double x1, double y1, double t)
    {
        return tqCachedPolylinePiece{s_point(ZRReal(x0), ZRReal(y0)), s_point(ZRReal(x1), ZRReal(y1)),
                                     ZRReal(t), ZRReal(t + 1)};
    };
    arc->SetCachedPolyline({piece(0, 0, 1, 1, 0), piece(1, 1, 2, 1, 1), piece(3, 1, 4, 2, 2)});
    EXPECT_EQ(Record([&] { ImageOf(arc)->Draw(&Dc(), &zoom, arc); }),
              std::vector<std::string>(2, "PolyLine"));
}
} // namespace
