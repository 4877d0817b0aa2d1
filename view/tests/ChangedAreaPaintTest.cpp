// A step that changes a few items repaints only the area they cover: what
// the canvas then shows must be what a paint of the whole canvas shows.

#include "document/items/bzAngleQuadrant.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/undo/tqDocUndo.h"
#include "view/tests/SelectToolFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
enum class Act
{
    // The select tool presses on the dragged point and moves it by the
    // offset in steps; the canvas is compared before the release, whose
    // end of the drag repaints everything.
    DragPoint,
    // The same, the canvas compared after the first step too: the drag's
    // start selects the pressed item, lets go of the selection before it
    // and of the highlights of the pressed item's parents, and changes the
    // mode, which repaints the areas of those items alone.
    DragPointFromStart,
    // The same on the middle of the segment AB: its selection highlights
    // its points as its parents until the drag mode takes over.
    DragSegmentFromStart,
    // The segment tool is current and the pointer passes over every point
    // and the middle of every segment, then over empty canvas.
    HoverWithSegmentTool,
    Undo,
    ZoomIn,
    // Six large circles about centres on a ring, each through one of the
    // first points: their rings cross the areas that hovers and drags
    // repaint on many pixel rows, and reach past the canvas's edges.
    AddCrossingCircles,
    // Three circles about centres far off the canvas, through A, C and D:
    // rings many times the canvas's size, only arcs of which are in view,
    // cross the areas that hovers next to those points repaint.
    AddHugeCircles,
    // Items that do not depend on A added over the circle about A, above
    // it in the draw order: a segment FG across the circle's ring and the
    // segment AB, a label on F and a distance measure from F to G.
    AddIndependentItemsAbove,
    // Shapes of other kinds that follow A: a vector from A to D with its
    // arrow head, the angle between AB and that vector marked by an arc
    // about A, the polygon ABC and an arc of the circle about A.
    AddArcsArrowsAndPolygon,
    // The segment tool is current and the pointer sweeps in small steps
    // along the ring of the circle about A across the place where the
    // segment FG lies over it, and back: the hovers start and end over the
    // circle while an item drawn above it covers its ring. The canvas is
    // compared at the far end and at the end, so that what every step of a
    // sweep leaves behind is seen. Needs AddIndependentItemsAbove.
    SweepAlongCircleUnderSegment,
    // The same from F to G along the segment FG, over the label of F, the
    // distance measure from F and every ring FG crosses. Needs
    // AddIndependentItemsAbove.
    SweepAlongSegment,
    // The frame grows or shrinks by the offset: the canvas's pictures and
    // what its items' shapes reach are had anew at the new size.
    ResizeFrame
};

struct Gesture
{
    Act act;
    wxPoint offset;
};

struct PaintCase
{
    const char* what;
    // A distance constraint holds A to B at their first distance.
    bool fixedDistance;
    std::vector<Gesture> gestures;
};

void PrintTo(const PaintCase& c, std::ostream* out)
{
    *out << c.what;
}

class ChangedAreaFixture : public SelectToolFixture
{
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        BuildFigure(FixedDistance());
    }
    virtual bool FixedDistance() const { return false; }

    // The dragged point A joined to B by a segment, the centre of a circle
    // through E and the point of a circle about C; B to D and C to E are
    // segments that do not depend on A, and a distance measure runs from A
    // to D.
    void BuildFigure(bool fixedDistance)
    {
        tqDocUndo step(&Doc(), "Build");
        step.unchanged = false;
        for (const wxPoint& at : {wxPoint(200, 200), wxPoint(320, 200), wxPoint(200, 320), wxPoint(380, 330),
                                  wxPoint(120, 120)})
            points.push_back(Doc().AddPoint(Model(at), ZRReal(0)).lock());
        for (const auto& [first, second] : segmentEnds)
            segments.push_back(Doc().AddLineSegment(points[first], points[second]).lock());
        circles.push_back(Doc().AddCircle(points[0], points[4]).lock());
        circles.push_back(Doc().AddCircle(points[2], points[0]).lock());
        Doc().AddDistanceMeasure(points[0], points[3], 0, nullptr, nullptr, false);
        if (fixedDistance)
        {
            const double length = Distance(PositionOf(points[0]), PositionOf(points[1]));
            Doc().AddDistanceConstraint(points[0], points[1], tqValueObjectPtr(std::to_wstring(length), 0));
            Doc().SetPendingConstraintStep(nullptr);
        }
        view->PaintNow();
        Settle();
    }

    wxPoint PixelOf(const tqItemPtr& point) { return Zoom().ModelToDevicePixel(PositionOf(point)); }

    // What the canvas shows once the workers have given the measures their
    // values: on a busy machine a measure's value arrives after the step's
    // own repaint, and its repaint belongs to what is shown.
    wxImage Shown()
    {
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        Settle();
        return CaptureWindow(view->GetCanvas());
    }

    wxImage FullyRepainted()
    {
        view->PaintNow();
        Settle();
        return CaptureWindow(view->GetCanvas());
    }

    void ExpectAsFullyRepainted(const char* when)
    {
        const wxImage shown = Shown();
        const wxImage full = FullyRepainted();
        ASSERT_EQ(shown.GetSize(), full.GetSize());
        EXPECT_EQ(CountDifferingInFigure(shown, full), 0) << when;
    }

    void DragPoint(const wxPoint& offset, bool fromStart = false, bool onSegment = false)
    {
        const wxPoint from = onSegment ? (PixelOf(points[0]) + PixelOf(points[1])) / 2 : PixelOf(points[0]);
        const wxPoint start = PixelOf(points[0]);
        const wxPoint other = PixelOf(points[1]);
        OutwaitDoubleClick();
        Press(from);
        for (int step = 1; step <= 4; ++step)
        {
            MoveTo(from + wxPoint(offset.x * step / 4, offset.y * step / 4));
            if (step == 1 && fromStart)
            {
                ASSERT_EQ(view->GetCurrentModeKind(), ModeKind::Drag) << "the drag did not start";
                ASSERT_EQ(Doc().GetSelectedItems().size(), 1u);
                EXPECT_EQ(Doc().GetSelectedItems().front().lock(), onSegment ? segments[0] : points[0]);
                ExpectAsFullyRepainted("at the drag's start");
            }
        }
        ASSERT_TRUE(PixelOf(points[0]) != start || PixelOf(points[1]) != other)
            << "nothing moved; mode " << view->GetCurrentModeKind() << ", selected "
            << Doc().GetSelectedItems().size() << " at " << from.x << "," << from.y;
        ExpectAsFullyRepainted("while dragging");
        Release();
    }

    void HoverWithSegmentTool()
    {
        Install<tqDrawView::DrawLineMode>();
        std::vector<wxPoint> path;
        for (const tqItemPtr& point : points)
            path.push_back(PixelOf(point) + wxPoint(1, 1));
        for (const auto& [first, second] : segmentEnds)
            path.push_back((PixelOf(points[first]) + PixelOf(points[second])) / 2);
        path.push_back(wxPoint(60, 400));
        for (const wxPoint& at : path)
        {
            MoveTo(at);
            ExpectAsFullyRepainted("after a pointer move of the segment tool");
        }
        view->InstallSelectMode();
        Settle();
    }

    // Moves the pointer through the places one after another, comparing
    // the canvas only after the last.
    void Sweep(const std::vector<wxPoint>& path, const char* when)
    {
        for (const wxPoint& at : path)
            MoveTo(at);
        ExpectAsFullyRepainted(when);
    }

    void SweepAlongCircleUnderSegment()
    {
        ASSERT_GE(points.size(), 7u) << "the segment FG is missing";
        Install<tqDrawView::DrawLineMode>();
        const wxPoint centre = PixelOf(points[0]);
        const wxPoint through = PixelOf(points[4]);
        const double radius = std::hypot(through.x - centre.x, through.y - centre.y);
        const wxPoint f = PixelOf(points[5]);
        const wxPoint g = PixelOf(points[6]);
        const auto ringAt = [&](double turn)
        {
            return centre + wxPoint(static_cast<int>(std::lround(radius * std::cos(turn))),
                                    static_cast<int>(std::lround(radius * std::sin(turn))));
        };
        // Where the ring comes nearest to the segment.
        double crossing = 0;
        double nearest = 1e9;
        for (double turn = 0; turn < 6.2832; turn += 0.005)
        {
            const double away = DistanceToSegment(ringAt(turn), f, g);
            if (away < nearest)
            {
                nearest = away;
                crossing = turn;
            }
        }
        ASSERT_LT(nearest, 2.0) << "the segment FG does not cross the circle about A";
        std::vector<wxPoint> out;
        for (double turn = crossing - 0.25; turn <= crossing + 0.25; turn += 0.025)
            out.push_back(ringAt(turn));
        Sweep(out, "at the far end of a sweep along a ring under a segment");
        Sweep(std::vector<wxPoint>(out.rbegin(), out.rend()), "back at the start of a sweep along a ring");
        view->InstallSelectMode();
        Settle();
    }

    void SweepAlongSegment()
    {
        ASSERT_GE(points.size(), 7u) << "the segment FG is missing";
        Install<tqDrawView::DrawLineMode>();
        const wxPoint f = PixelOf(points[5]);
        const wxPoint g = PixelOf(points[6]);
        std::vector<wxPoint> path;
        constexpr int Steps = 36;
        for (int step = 0; step <= Steps; ++step)
            path.push_back(f + wxPoint((g.x - f.x) * step / Steps, (g.y - f.y) * step / Steps));
        Sweep(path, "after a sweep along a segment across rings");
        view->InstallSelectMode();
        Settle();
    }

    static double DistanceToSegment(const wxPoint& p, const wxPoint& a, const wxPoint& b)
    {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double along =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(a.x + along * dx - p.x, a.y + along * dy - p.y);
    }

    void AddCrossingCircles()
    {
        tqDocUndo step(&Doc(), "Circles");
        step.unchanged = false;
        for (int k = 0; k < 6; ++k)
        {
            const double turn = k * 1.0471975511965976;
            const wxPoint at(260 + static_cast<int>(110 * std::cos(turn)), 260 + static_cast<int>(110 * std::sin(turn)));
            const tqItemPtr centre = Doc().AddPoint(Model(at), ZRReal(0)).lock();
            Doc().AddCircle(centre, points[k % 5]);
        }
        view->PaintNow();
        Settle();
    }

    void AddHugeCircles()
    {
        tqDocUndo step(&Doc(), "Huge circles");
        step.unchanged = false;
        const std::pair<wxPoint, int> circles[] = {{wxPoint(-500, 260), 0}, {wxPoint(260, 1000), 2},
                                                   {wxPoint(1100, -200), 3}};
        for (const auto& [at, through] : circles)
        {
            const tqItemPtr centre = Doc().AddPoint(Model(at), ZRReal(0)).lock();
            Doc().AddCircle(centre, points[through]);
        }
        view->PaintNow();
        Settle();
    }

    void AddIndependentItemsAbove()
    {
        tqDocUndo step(&Doc(), "Above");
        step.unchanged = false;
        for (const wxPoint& at : {wxPoint(250, 330), wxPoint(290, 60)})
            points.push_back(Doc().AddPoint(Model(at), ZRReal(0)).lock());
        const size_t f = points.size() - 2;
        segmentEnds.emplace_back(static_cast<int>(f), static_cast<int>(f + 1));
        Doc().AddLineSegment(points[f], points[f + 1]);
        Doc().AddPointLabel(points[f], tqItemWeakPtr());
        Doc().AddDistanceMeasure(points[f], points[f + 1], 0, nullptr, nullptr, false);
        view->PaintNow();
        Settle();
    }

    void AddArcsArrowsAndPolygon()
    {
        tqDocUndo step(&Doc(), "Arcs");
        step.unchanged = false;
        const tqItemPtr vector = Doc().AddVector(points[0], points[3]).lock();
        ASSERT_TRUE(vector);
        ASSERT_TRUE(Doc().AddAngleMeasure(bzAngleQuadrant(true, true), segments[0], vector, 0, nullptr, nullptr, false)
                        .lock());
        ASSERT_TRUE(Doc()
                        .AddPolygonFromPoints({points[0]->GetEngineObject(), points[1]->GetEngineObject(),
                                               points[2]->GetEngineObject()},
                                              {})
                        .lock());
        ASSERT_TRUE(Doc().AddArc(circles[0], ZRReal(0.3), ZRReal(2.2), tqItemWeakPtr(), tqItemWeakPtr()).lock());
        view->PaintNow();
        Settle();
    }

    void Perform(const Gesture& gesture)
    {
        switch (gesture.act)
        {
        case Act::DragPoint: DragPoint(gesture.offset); break;
        case Act::DragPointFromStart: DragPoint(gesture.offset, true); break;
        case Act::DragSegmentFromStart: DragPoint(gesture.offset, true, true); break;
        case Act::HoverWithSegmentTool: HoverWithSegmentTool(); break;
        case Act::Undo:
            ASSERT_TRUE(Doc().GetCommandProcessor()->Undo());
            Settle();
            break;
        case Act::ZoomIn: Run("VIEW_ZOOM_IN"); break;
        case Act::AddCrossingCircles: AddCrossingCircles(); break;
        case Act::AddHugeCircles: AddHugeCircles(); break;
        case Act::AddIndependentItemsAbove: AddIndependentItemsAbove(); break;
        case Act::AddArcsArrowsAndPolygon: AddArcsArrowsAndPolygon(); break;
        case Act::SweepAlongCircleUnderSegment: SweepAlongCircleUnderSegment(); break;
        case Act::SweepAlongSegment: SweepAlongSegment(); break;
        case Act::ResizeFrame:
            host.frame->SetSize(host.frame->GetSize() + wxSize(gesture.offset.x, gesture.offset.y));
            Settle();
            break;
        }
    }

    std::vector<tqItemPtr> points;
    std::vector<tqItemPtr> segments;
    std::vector<tqItemPtr> circles;
    std::vector<std::pair<int, int>> segmentEnds{{0, 1}, {1, 3}, {2, 4}};
};

class ChangedAreaPaint : public ChangedAreaFixture, public ::testing::WithParamInterface<PaintCase>
{
protected:
    bool FixedDistance() const override { return GetParam().fixedDistance; }
};

TEST_P(ChangedAreaPaint, ShowsWhatAFullRepaintShows)
{
    for (const Gesture& gesture : GetParam().gestures)
    {
        Perform(gesture);
        if (HasFatalFailure())
            return;
    }
    ExpectAsFullyRepainted("at the end");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedAreaPaint,
    ::testing::Values(
        PaintCase{"one drag", false, {{Act::DragPoint, {30, 60}}}},
        PaintCase{"drags and undos", false,
                  {{Act::DragPoint, {30, 60}}, {Act::DragPoint, {-50, 10}}, {Act::Undo, {}}, {Act::Undo, {}}}},
        PaintCase{"hovers with the segment tool", false, {{Act::HoverWithSegmentTool, {}}}},
        PaintCase{"drag, hover, zoom and hover", false,
                  {{Act::DragPoint, {20, -30}}, {Act::HoverWithSegmentTool, {}}, {Act::ZoomIn, {}},
                   {Act::HoverWithSegmentTool, {}}}},
        PaintCase{"drags held at a distance", true, {{Act::DragPoint, {30, 60}}}},
        PaintCase{"drags started on a point and on a segment",
                  false,
                  {{Act::DragPointFromStart, {30, 60}},
                   {Act::DragSegmentFromStart, {-40, 20}},
                   {Act::DragPointFromStart, {20, 30}},
                   {Act::DragSegmentFromStart, {30, -30}},
                   {Act::Undo, {}}}},
        PaintCase{"drags started among arcs, arrows and a polygon after a zoom",
                  true,
                  {{Act::AddArcsArrowsAndPolygon, {}},
                   {Act::ZoomIn, {}},
                   {Act::DragSegmentFromStart, {20, 40}},
                   {Act::DragPointFromStart, {-30, 20}}}},
        PaintCase{"hovers and a drag among crossing circles", false,
                  {{Act::AddCrossingCircles, {}}, {Act::HoverWithSegmentTool, {}}, {Act::DragPoint, {-40, 30}},
                   {Act::ZoomIn, {}}, {Act::HoverWithSegmentTool, {}}}},
        PaintCase{"drags and undos under independent items",
                  false,
                  {{Act::AddIndependentItemsAbove, {}},
                   {Act::DragPoint, {30, 60}},
                   {Act::DragPoint, {-70, -20}},
                   {Act::Undo, {}},
                   {Act::Undo, {}}}},
        PaintCase{"a zoom and a drag under independent items",
                  false,
                  {{Act::AddIndependentItemsAbove, {}}, {Act::ZoomIn, {}}, {Act::DragPoint, {40, -30}}}},
        PaintCase{"hovers over independent items",
                  false,
                  {{Act::AddIndependentItemsAbove, {}}, {Act::HoverWithSegmentTool, {}}}},
        PaintCase{"drags held at a distance under independent items",
                  true,
                  {{Act::AddIndependentItemsAbove, {}}, {Act::DragPoint, {-30, 40}}}},
        PaintCase{"drags and hovers among arcs, arrows and a polygon",
                  false,
                  {{Act::AddArcsArrowsAndPolygon, {}},
                   {Act::DragPoint, {30, 60}},
                   {Act::HoverWithSegmentTool, {}},
                   {Act::DragPoint, {-60, -10}}}},
        PaintCase{"sweeps along a ring under a segment and along the segment",
                  false,
                  {{Act::AddIndependentItemsAbove, {}},
                   {Act::SweepAlongCircleUnderSegment, {}},
                   {Act::SweepAlongSegment, {}}}},
        PaintCase{"sweeps among crossing circles",
                  false,
                  {{Act::AddCrossingCircles, {}},
                   {Act::AddIndependentItemsAbove, {}},
                   {Act::SweepAlongSegment, {}},
                   {Act::SweepAlongCircleUnderSegment, {}}}},
        PaintCase{"hovers and sweeps beside circles far larger than the canvas",
                  false,
                  {{Act::AddHugeCircles, {}},
                   {Act::AddIndependentItemsAbove, {}},
                   {Act::HoverWithSegmentTool, {}},
                   {Act::SweepAlongSegment, {}},
                   {Act::SweepAlongCircleUnderSegment, {}}}},
        PaintCase{"hovers and sweeps as the frame shrinks and grows",
                  false,
                  {{Act::AddCrossingCircles, {}},
                   {Act::AddIndependentItemsAbove, {}},
                   {Act::SweepAlongSegment, {}},
                   {Act::ResizeFrame, {-90, -70}},
                   {Act::HoverWithSegmentTool, {}},
                   {Act::SweepAlongCircleUnderSegment, {}},
                   {Act::ResizeFrame, {140, 50}},
                   {Act::SweepAlongSegment, {}},
                   {Act::DragPoint, {20, 30}}}},
        PaintCase{"sweeps after a zoom",
                  false,
                  {{Act::AddIndependentItemsAbove, {}}, {Act::ZoomIn, {}}, {Act::SweepAlongCircleUnderSegment, {}}}},
        PaintCase{"sweeps among arcs, arrows and a polygon",
                  false,
                  {{Act::AddArcsArrowsAndPolygon, {}},
                   {Act::AddIndependentItemsAbove, {}},
                   {Act::SweepAlongSegment, {}},
                   {Act::DragPoint, {20, 30}},
                   {Act::SweepAlongCircleUnderSegment, {}}}}),
    [](const ::testing::TestParamInfo<PaintCase>& info)
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The segment from the dragged point to B depends on the point only through
// the engine's graph: a drag step repaints it at its new place and takes it
// from its old one.
TEST_F(ChangedAreaFixture, ASegmentFollowsTheDraggedPointAndLeavesItsOldPlace)
{
    const wxPoint from = PixelOf(points[0]);
    const wxPoint other = PixelOf(points[1]);
    const wxPoint oldMiddle = (from + other) / 2;
    ASSERT_TRUE(HasInkNear(Shown(), oldMiddle, 1));
    Press(from);
    for (int step = 1; step <= 4; ++step)
        MoveTo(from + wxPoint(30 * step / 4, 60 * step / 4));
    const wxPoint newMiddle = (PixelOf(points[0]) + other) / 2;
    const wxImage shown = Shown();
    EXPECT_FALSE(HasInkNear(shown, oldMiddle, 1)) << "the segment stayed at its old place";
    EXPECT_TRUE(HasInkNear(shown, newMiddle, 1)) << "the segment is not at its new place";
    Release();
}
} // namespace
