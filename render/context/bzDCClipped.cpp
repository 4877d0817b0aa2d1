// The primitives of bzDC in extended-real device coordinates: segments,
// circles, arcs, text, circles in a box, clipped polygons and polylines,
// Bézier curves and arrows. Each clips against the region built afresh from
// the visible rectangle and hands pixels to the integer primitives, which
// draw and record.

#include "numeric/intersections.h"
#include "numeric/s_circle.h"
#include "numeric/s_segment.h"
#include "numeric/transform.h"
#include "render/context/CurveSampling.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double twoPi = 2 * std::numbers::pi;

// Screen angles of a sweep from start to end counter-clockwise on the screen;
// equal angles make the full turn, as the toolkit's arcs do.
void SweepBetween(double start, double& end)
{
    if (end <= start)
        end += twoPi;
}

std::vector<wxPoint> ToPixels(const PointSequence& points)
{
    std::vector<wxPoint> pixels;
    pixels.reserve(points.size());
    for (const s_point& p : points)
        pixels.push_back(bzDC::ToPixel(p));
    return pixels;
}

s_point Offset(const s_point& p, const s_vector& v, double f)
{
    return s_point(p.x + ZRReal(f) * v.x, p.y + ZRReal(f) * v.y);
}

// Where a circle crosses one edge line of the region, named by where the
// circle, followed counter-clockwise on the screen, enters and leaves the
// region's side of the line.
struct EdgeCrossing
{
    bool crossed = false;
    s_point entry{0, 0};
    s_point exit{0, 0};
};

// The edges in the order top, left, bottom, right; the entry of the top edge
// is its left crossing, of the left edge its lower one, of the bottom edge its
// right one and of the right edge its upper one.
std::array<EdgeCrossing, 4> CrossingsWithRegionEdges(const s_region& region, const s_point& centre,
                                                     const ZRReal& radius)
{
    const s_line lines[4] = {s_line(0, 1, region.ymin.Negated()), s_line(1, 0, region.xmin.Negated()),
                             s_line(0, 1, region.ymax.Negated()), s_line(1, 0, region.xmax.Negated())};
    std::array<EdgeCrossing, 4> crossings;
    for (int i = 0; i < 4; ++i)
    {
        int result = 0;
        const s_point p = s_circle_line_intersect(centre, radius, lines[i], 1, result);
        const s_point q = s_circle_line_intersect(centre, radius, lines[i], -1, result);
        const bool horizontal = i % 2 == 0;
        const ZRReal pa = horizontal ? p.x : p.y;
        const ZRReal qa = horizontal ? q.x : q.y;
        EdgeCrossing& crossing = crossings[i];
        crossing.crossed = result == 0 && pa != qa;
        // The smaller coordinate: the left crossing of a row, the upper of a column.
        const bool pFirst = pa < qa;
        const s_point& smaller = pFirst ? p : q;
        const s_point& larger = pFirst ? q : p;
        const bool entryIsSmaller = i == 0 || i == 3;
        crossing.entry = entryIsSmaller ? smaller : larger;
        crossing.exit = entryIsSmaller ? larger : smaller;
    }
    return crossings;
}

bool AllInRegion(const s_region& region, const s_point* points, int n)
{
    for (int i = 0; i < n; ++i)
    {
        if (!region.contains(points[i]))
            return false;
    }
    return true;
}
} // namespace

void bzDC::DrawSegment(const s_point& a, const s_point& b)
{
    s_region region;
    GetClipRegion(region);
    if (!clipEnabled || (region.contains(a) && region.contains(b)))
    {
        DrawLine(ToPixel(a), ToPixel(b));
        return;
    }
    if (!region.touches_segment(a, b))
        return;
    bool visible = false;
    const s_segment clipped = s_segment(a, b).clip(region, visible);
    if (visible)
        DrawLine(ToPixel(clipped.start), ToPixel(clipped.end));
}

void bzDC::DrawCircle(const s_point& centre, ZRReal radius)
{
    s_region region;
    GetClipRegion(region);
    if (clipEnabled && !region.meets_circle(s_circle(centre, radius)))
        return;
    const int r = TruncateToPixel(radius);
    if (!clipEnabled || !ReachesBeyondSafeExtent(region, centre, radius, radius))
    {
        DrawCircle(ToPixel(centre), r);
        return;
    }
    if (drawEnabled && IsFiniteValue(centre.x) && IsFiniteValue(centre.y) && IsFiniteValue(radius))
    {
        const double rr = std::fabs(radius.Value());
        if (!HasOutlineBrush())
            FillSampledDisc(region, centre, rr);
        DrawSampledArc(region, centre, rr, rr, 0, twoPi);
    }
    const wxPoint c = ToPixel(centre);
    RecordCircle(c.x, c.y, r);
}

void bzDC::DrawArc(const s_point& start, const s_point& end, const s_point& centre)
{
    const wxPoint s = ToPixel(start);
    const wxPoint e = ToPixel(end);
    const wxPoint c = ToPixel(centre);
    s_region region;
    GetClipRegion(region);
    const ZRReal radius = s_point_distance(start, centre);
    if (!clipEnabled || !ReachesBeyondSafeExtent(region, centre, radius, radius))
    {
        DrawArc(s.x, s.y, e.x, e.y, c.x, c.y);
        return;
    }
    if (drawEnabled && IsFiniteValue(centre.x) && IsFiniteValue(centre.y) && IsFiniteValue(radius) &&
        region.meets_circle(s_circle(centre, radius)))
    {
        const double from = ScreenAngle(centre, start);
        double to = ScreenAngle(centre, end);
        SweepBetween(from, to);
        DrawSampledArc(region, centre, radius.Value(), radius.Value(), from, to);
    }
    RecordArc(s.x, s.y, e.x, e.y, c.x, c.y);
}

void bzDC::DrawTextAt(const wxString& text, const s_point& topLeft)
{
    s_region region;
    GetClipRegion(region);
    // Measured once a repaint: the recording pass has asked already.
    const wxSize extent = TextExtentOf(text);
    const wxPoint p = ToPixel(topLeft);
    const s_region box =
        s_region::from_points(topLeft, s_point(ZRReal(p.x) + ZRReal(extent.x), ZRReal(p.y) + ZRReal(extent.y)));
    if (clipEnabled && !box.overlaps(region))
        return;
    DrawMeasuredText(text, p.x, p.y, extent);
}

void bzDC::DrawEllipticArc(const wxPoint& topLeft, const wxSize& size, const s_point& start, const s_point& end,
                           const s_point& centre, bool record)
{
    const double startDegrees = 360 - s_vector_sub(start, centre).angle().Value() * 180 / std::numbers::pi;
    double endDegrees = 360 - s_vector_sub(end, centre).angle().Value() * 180 / std::numbers::pi;
    if (std::fabs(startDegrees - endDegrees) < 0.05)
    {
        DrawSegment(start, end);
        return;
    }
    if (endDegrees < startDegrees)
        endDegrees += 360;
    s_region region;
    GetClipRegion(region);
    const double rx = size.x / 2.0;
    const double ry = size.y / 2.0;
    const s_point boxCentre(topLeft.x + rx, topLeft.y + ry);
    if (!clipEnabled || !ReachesBeyondSafeExtent(region, boxCentre, rx, ry))
    {
        DrawEllipticArc(topLeft, size, startDegrees, endDegrees, record);
        return;
    }
    if (drawEnabled)
    {
        const double toRadians = std::numbers::pi / 180;
        DrawSampledArc(region, boxCentre, rx, ry, startDegrees * toRadians, endDegrees * toRadians);
    }
    if (record)
        RecordEllipticArc(wxRect(topLeft, size), startDegrees, endDegrees, PenWidth());
}

void bzDC::DrawConic(const s_point& topLeft, s_vector size)
{
    s_region region;
    GetClipRegion(region);
    const wxPoint corner = ToPixel(topLeft);
    const wxRect box(corner.x, corner.y, RoundToPixel(size.x), RoundToPixel(size.y));
    const ZRReal halfWidth = size.x * ZRReal(0.5);
    const ZRReal halfHeight = size.y * ZRReal(0.5);
    const s_point centre(topLeft.x + halfWidth, topLeft.y + halfHeight);
    const s_point extremes[4] = {s_point(centre.x - halfWidth, centre.y), s_point(centre.x + halfWidth, centre.y),
                                 s_point(centre.x, centre.y - halfHeight), s_point(centre.x, centre.y + halfHeight)};
    // A curve without finite extent has nothing that can be drawn.
    if (!IsFiniteValue(centre.x) || !IsFiniteValue(centre.y) || !IsFiniteValue(size.x) || !IsFiniteValue(size.y))
        return;
    if (!clipEnabled || AllInRegion(region, extremes, 4))
    {
        DrawEllipse(box.GetTopLeft(), box.GetSize());
        RecordCircleInRect(box);
        return;
    }
    if (box.width != box.height)
        DrawPartialEllipse(centre, size);
    else
        DrawPartialCircle(region, box, centre, halfWidth);
}

void bzDC::DrawPartialCircle(const s_region& region, const wxRect& box, const s_point& centre, ZRReal radius)
{
    const std::array<EdgeCrossing, 4> crossings = CrossingsWithRegionEdges(region, centre, radius);
    bool anyCrossed = false;
    for (const EdgeCrossing& crossing : crossings)
        anyCrossed = anyCrossed || crossing.crossed;
    const bool huge = ReachesBeyondSafeExtent(region, centre, radius, radius);
    // An outline that crosses no edge line lies wholly outside the region: a
    // disc that covers the region has every edge line pass through it.
    if (!anyCrossed)
        return;

    // The fill, with a transparent pen so that its cut edges stay unseen.
    // A transparent brush fills nothing on a graphics context: the disc is
    // then only wanted for its recorded shape.
    const wxPen pen = dc->GetPen();
    if (!HasOutlineBrush() || shapes.IsRecording() || !dc->GetGraphicsContext())
    {
        dc->SetPen(*wxTRANSPARENT_PEN);
        PointSequence disc = huge ? SampleDiscTowardsRegion(region, centre, radius.Value())
                                  : SampleEllipse(centre, radius.Value(), radius.Value(), 180);
        DrawClippedPolygon(static_cast<int>(disc.size()), disc.data(), 0, 0, !HasOutlineBrush(),
                           wxODDEVEN_RULE);
        dc->SetPen(pen);
    }
    SetBrush(*wxTRANSPARENT_BRUSH);

    // The outline: from each usable entry to the first usable exit that
    // follows counter-clockwise.
    auto usable = [&](const s_point& p) { return region.contains(SnapToPixel(p)); };
    for (int i = 0; i < 4; ++i)
    {
        if (!crossings[i].crossed || !usable(crossings[i].entry))
            continue;
        const s_point* exit = nullptr;
        for (int step = 1; step <= 4 && exit == nullptr; ++step)
        {
            const EdgeCrossing& candidate = crossings[(i + step) % 4];
            if (candidate.crossed && usable(candidate.exit))
                exit = &candidate.exit;
        }
        if (exit == nullptr)
            continue;
        if (!huge)
        {
            DrawEllipticArc(box.GetTopLeft(), box.GetSize(), crossings[i].entry, *exit, centre, false);
            continue;
        }
        const double from = ScreenAngle(centre, crossings[i].entry);
        double to = ScreenAngle(centre, *exit);
        SweepBetween(from, to);
        if (drawEnabled)
            DrawSampledArc(region, centre, radius.Value(), radius.Value(), from, to);
    }
}

void bzDC::DrawPartialEllipse(const s_point& centre, s_vector size)
{
    // Boxes that are not square: the sampled ellipse, filled and outlined.
    PointSequence points = SampleEllipse(centre, size.x.Value() / 2, size.y.Value() / 2, 180);
    const wxPen pen = dc->GetPen();
    dc->SetPen(*wxTRANSPARENT_PEN);
    DrawClippedPolygon(static_cast<int>(points.size()), points.data(), 0, 0, !HasOutlineBrush(), wxODDEVEN_RULE);
    dc->SetPen(pen);
    SetBrush(*wxTRANSPARENT_BRUSH);
    points.push_back(points.front());
    DrawClippedPolyLine(points);
}

void bzDC::DrawSampledRuns(const PolyLineList& runs, const s_region& region)
{
    for (const PointSequence& run : runs)
    {
        for (const PointSequence& piece : SplitPolyLineAtRegion(run, region))
        {
            if (piece.size() < 2)
                continue;
            const std::vector<wxPoint> pixels = ToPixels(piece);
            dc->DrawLines(static_cast<int>(pixels.size()), pixels.data());
        }
    }
}

void bzDC::DrawSampledArc(const s_region& region, const s_point& centre, double rx, double ry, double start,
                          double end)
{
    DrawSampledRuns(SampleArcTowardsRegion(region, centre, rx, ry, start, end), region);
}

void bzDC::FillSampledDisc(const s_region& region, const s_point& centre, double radius)
{
    const std::vector<wxPoint> pixels = ToPixels(ClipPolygonToRegion(SampleDiscTowardsRegion(region, centre, radius), region));
    if (pixels.size() < 3)
        return;
    const wxPen pen = dc->GetPen();
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawPolygon(static_cast<int>(pixels.size()), pixels.data(), 0, 0, wxODDEVEN_RULE);
    dc->SetPen(pen);
}

void bzDC::DrawClippedPolygon(int n, const s_point points[], int dx, int dy, bool solid,
                              wxPolygonFillMode fillStyle)
{
    s_region region;
    GetClipRegion(region);
    PointSequence polygon(points, points + n);
    if (!clipEnabled || !AllInRegion(region, points, n))
        polygon = ClipPolygonToRegion(polygon, region);
    if (polygon.size() < 3)
        return;
    const std::vector<wxPoint> pixels = ToPixels(polygon);
    DrawPolygon(static_cast<int>(pixels.size()), pixels.data(), dx, dy, solid, fillStyle);
}

void bzDC::DrawClippedPolyLine(const PointSequence& points)
{
    s_region region;
    GetClipRegion(region);
    const PolyLineList runs = clipEnabled ? SplitPolyLineAtRegion(points, region) : PolyLineList{points};
    for (const PointSequence& run : runs)
    {
        const std::vector<wxPoint> pixels = ToPixels(run);
        DrawLines(static_cast<int>(pixels.size()), pixels.data(), 0, 0);
    }
}

void bzDC::DrawBezier(const PointSequence& control, int steps)
{
    PointSequence points;
    if (SampleBezier(control, steps, points))
        DrawClippedPolygon(static_cast<int>(points.size()), points.data(), 0, 0, true, wxODDEVEN_RULE);
}

void bzDC::DrawArrowHead(const s_point& tip, s_vector dir, double angleDegrees, int length, int style)
{
    const double a = angleDegrees * twoPi / 360;
    const s_vector back = dir.negated();
    const s_point p1 = Offset(tip, transform::make_rotation(ZRReal(a)).apply_to_vector(back), length);
    const s_point p2 = Offset(tip, transform::make_rotation(ZRReal(-a)).apply_to_vector(back), length);
    if (style == 0)
    {
        DrawSegment(tip, p1);
        DrawSegment(tip, p2);
        return;
    }
    if (style != 1)
        return;
    // A head wholly out of sight is neither drawn nor recorded.
    s_region region;
    GetClipRegion(region);
    s_region box = s_region::from_points(tip, p1);
    box.extend(p2);
    if (clipEnabled && !box.overlaps(region))
        return;
    const wxPoint triangle[3] = {ToPixel(tip), ToPixel(p1), ToPixel(p2)};
    DrawPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
}

void bzDC::DrawArrowHead(const wxPoint& tip, s_vector dir, double angleDegrees, int length, int style)
{
    const double a = angleDegrees * twoPi / 360;
    const s_vector back = dir.negated();
    auto barbEnd = [&](double angle) {
        const s_vector barb = transform::make_rotation(ZRReal(angle)).apply_to_vector(back);
        return wxPoint(tip.x + TruncateToPixel(ZRReal(length) * barb.x),
                       tip.y + TruncateToPixel(ZRReal(length) * barb.y));
    };
    const wxPoint b1 = barbEnd(a);
    const wxPoint b2 = barbEnd(-a);
    if (style == 0)
    {
        DrawLine(tip, b1);
        DrawLine(tip, b2);
    }
    else if (style == 1)
    {
        const wxPoint triangle[3] = {tip, b1, b2};
        DrawPolygon(3, triangle, 0, 0, true, wxODDEVEN_RULE);
    }
}

void bzDC::DrawArrowLine(const s_point& from, const s_point& to, int style, int halfWidth, int length)
{
    s_region region;
    GetClipRegion(region);
    const s_vector shaft = s_vector_sub(from, to);
    if (ceil(shaft.length()) < ZRReal(length))
        return;
    DrawSegment(from, to);
    const s_vector d = shaft.unit();
    const s_vector n = d.unit_perpendicular();
    const s_point b1 = Offset(Offset(to, d, length), n, halfWidth);
    const s_point b2 = Offset(Offset(to, d, length), n, -halfWidth);
    const wxPoint pixels[3] = {ToPixel(to), ToPixel(b1), ToPixel(b2)};
    const int xmin = std::min({pixels[0].x, pixels[1].x, pixels[2].x});
    const int xmax = std::max({pixels[0].x, pixels[1].x, pixels[2].x});
    const int ymin = std::min({pixels[0].y, pixels[1].y, pixels[2].y});
    const int ymax = std::max({pixels[0].y, pixels[1].y, pixels[2].y});
    const s_region box = s_region::from_bounds(xmin, ymin, ZRReal(xmax) + ZRReal(1), ZRReal(ymax) + ZRReal(1));
    if (clipEnabled && !box.overlaps(region))
        return;
    if (style == 0)
    {
        DrawSegment(b1, to);
        DrawSegment(b2, to);
    }
    else if (style == 1)
        DrawPolygon(3, pixels, 0, 0, true, wxODDEVEN_RULE);
}

void bzDC::DrawArrowLine(const s_point& from, const s_point& to, int style)
{
    const int w = GetCharWidth();
    DrawArrowLine(from, to, style, w, (3 * w) / 2);
}
