#include "render/context/bzShapes.h"

#include "render/context/AngleGeometry.h"
#include "render/context/PixelRounding.h"
#include "render/context/RectGeometry.h"
#include "render/context/bzDC.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>
#include <numbers>

namespace
{
void SetHighlightPen(bzDC* dc, const wxColour& colour, int width, int extraWidth)
{
    dc->SetPen(wxPen(colour, width + 2 * extraWidth, wxPENSTYLE_SOLID));
}
} // namespace

bool bzShapeSet::SolidRect::IntersectsRect(const wxRect& pick, bool) const
{
    return rect.Intersects(pick);
}

void bzShapeSet::SolidRect::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    if (extraWidth <= 0)
        dc->DrawRectangle(rect, true);
    else
        dc->GetDC()->DrawRoundedRectangle(InflateRect(rect, extraWidth), extraWidth);
}

void bzShapeSet::SolidRect::MarkSquares(bzShapeSquares& squares) const
{
    squares.MarkRect(rect, 0);
}

wxRect bzShapeSet::Segment::GetBounds() const
{
    return SegmentBounds(x1, y1, x2, y2, width);
}

bool bzShapeSet::Segment::IntersectsRect(const wxRect& pick, bool) const
{
    return RectIntersectsSegment(InflateRect(pick, width), x1, y1, x2, y2);
}

void bzShapeSet::Segment::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    dc->DrawLine(x1, y1, x2, y2);
}

void bzShapeSet::Segment::Offset(int dx, int dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
}

void bzShapeSet::Segment::MarkSquares(bzShapeSquares& squares) const
{
    squares.MarkSegment(x1, y1, x2, y2, width);
}

wxRect bzShapeSet::Circle::GetBounds() const
{
    return CircleBounds(cx, cy, radius, width);
}

bool bzShapeSet::Circle::IntersectsRect(const wxRect& pick, bool) const
{
    return RectIntersectsCircle(InflateRect(pick, width), cx, cy, radius);
}

void bzShapeSet::Circle::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawCircle(cx, cy, radius);
}

void bzShapeSet::Circle::Offset(int dx, int dy)
{
    cx += dx;
    cy += dy;
}

void bzShapeSet::Circle::MarkSquares(bzShapeSquares& squares) const
{
    squares.MarkArc(cx, cy, radius, 0, 2 * std::numbers::pi, width);
}

bool bzShapeSet::SolidCircle::IntersectsRect(const wxRect& pick, bool outlineOnly) const
{
    if (outlineOnly)
        return Circle::IntersectsRect(pick, outlineOnly);
    return RectIntersectsDisc(InflateRect(pick, width), cx, cy, radius);
}

void bzShapeSet::SolidCircle::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc->DrawCircle(cx, cy, radius);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
}

void bzShapeSet::SolidCircle::MarkSquares(bzShapeSquares& squares) const
{
    Circle::MarkSquares(squares);
    const double squared = static_cast<double>(radius) * radius;
    squares.MarkInside(GetBounds(), [this, squared](double x, double y) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= squared;
    });
}

int bzShapeSet::Arc::FullRadius() const
{
    return TruncateToPixel(PixelDistance(x1, y1, cx, cy));
}

wxRect bzShapeSet::Arc::GetBounds() const
{
    if (IsFullCircle())
        return CircleBounds(cx, cy, FullRadius(), width);
    return ArcBoundsInflated(x1, y1, x2, y2, cx, cy, width);
}

bool bzShapeSet::Arc::IntersectsRect(const wxRect& pick, bool) const
{
    const wxRect inflated = InflateRect(pick, width);
    if (IsFullCircle())
        return RectIntersectsCircle(inflated, cx, cy, FullRadius());
    return RectIntersectsArc(inflated, x1, y1, x2, y2, cx, cy);
}

void bzShapeSet::Arc::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawArc(x1, y1, x2, y2, cx, cy);
}

void bzShapeSet::Arc::Offset(int dx, int dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    cx += dx;
    cy += dy;
}

void bzShapeSet::Arc::MarkSquares(bzShapeSquares& squares) const
{
    if (IsFullCircle())
    {
        squares.MarkArc(cx, cy, FullRadius(), 0, 2 * std::numbers::pi, width);
        return;
    }
    // The ends count on their own, as in the arc's test.
    squares.MarkPoint(x1, y1, width);
    squares.MarkPoint(x2, y2, width);
    double start = 0.0;
    double end = 0.0;
    if (PointAngle(x1, y1, cx, cy, start) && PointAngle(x2, y2, cx, cy, end))
        squares.MarkArc(cx, cy, PixelDistance(x1, y1, cx, cy), start, AngleMod2Pi(end - start), width);
}

namespace
{
// The stretch of y about the ellipse's centre that turns the ellipse into
// the circle of radius width / 2 on which the arc's end points lie.
struct EllipseToCircle
{
    explicit EllipseToCircle(const wxRect& e)
        : centreY(e.y + e.height / 2.0), ratio(static_cast<double>(e.width) / e.height),
          cx(RoundToPixel(e.x + e.width / 2.0)), cy(RoundToPixel(centreY))
    {
    }

    // Maps the rows top .. bottom; outward rounding keeps every pixel covered.
    wxRect MapRows(const wxRect& r, double factor) const
    {
        const int top = TruncateToPixel(std::floor(centreY + (r.y - centreY) * factor));
        const int bottom = TruncateToPixel(std::ceil(centreY + (r.y + r.height - 1 - centreY) * factor));
        return wxRect(r.x, top, r.width, bottom - top + 1);
    }
    wxRect ToCircle(const wxRect& r) const { return MapRows(r, ratio); }
    wxRect FromCircle(const wxRect& r) const { return MapRows(r, 1 / ratio); }

    double centreY;
    double ratio;
    int cx, cy;
};
} // namespace

wxRect bzShapeSet::EllipticalArc::GetBounds() const
{
    if (IsDegenerate())
        return InflateRect(ellipse, width);
    const EllipseToCircle map(ellipse);
    const wxRect onCircle =
        x1 == x2 && y1 == y2 ? CircleBounds(map.cx, map.cy, TruncateToPixel(PixelDistance(x1, y1, map.cx, map.cy)), 0)
                             : ArcBounds(x1, y1, x2, y2, map.cx, map.cy);
    return InflateRect(map.FromCircle(onCircle), width);
}

bool bzShapeSet::EllipticalArc::IntersectsRect(const wxRect& pick, bool) const
{
    if (IsDegenerate())
        return GetBounds().Intersects(pick);
    const EllipseToCircle map(ellipse);
    const wxRect mapped = map.ToCircle(InflateRect(pick, width));
    if (x1 == x2 && y1 == y2)
        return RectIntersectsCircle(mapped, map.cx, map.cy, TruncateToPixel(PixelDistance(x1, y1, map.cx, map.cy)));
    return RectIntersectsArc(mapped, x1, y1, x2, y2, map.cx, map.cy);
}

void bzShapeSet::EllipticalArc::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawEllipticArc(ellipse.GetTopLeft(), ellipse.GetSize(), start, end, true);
}

void bzShapeSet::EllipticalArc::Offset(int dx, int dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    ellipse.Offset(dx, dy);
}

void bzShapeSet::EllipticalArc::MarkSquares(bzShapeSquares& squares) const
{
    // Elliptical arcs are rare and small beside rings: their own test
    // answers for each square of their bounds.
    squares.MarkMet(GetBounds(), [this](const wxRect& square) { return IntersectsRect(square, false); });
}

bzShapeSet::Polygon::Polygon(const wxRealPolygon& closedPoints, size_t pointsBeforeClosing, int penWidth)
    : points(closedPoints), width(penWidth), count(pointsBeforeClosing)
{
    const wxRealRect box = points.GetBoundingBox();
    const int left = TruncateToPixel(box.x);
    const int top = TruncateToPixel(box.y);
    bounds = wxRect(left, top, TruncateToPixel(box.x + (box.width == 0 ? 1 : box.width)) - left + 1,
                    TruncateToPixel(box.y + (box.height == 0 ? 1 : box.height)) - top + 1);
}

bool bzShapeSet::Polygon::EdgesIntersectRect(const wxRect& pick) const
{
    if (!bounds.Intersects(pick) || points.GetCount() < 2)
        return false;
    const std::vector<wxPoint> pixels = PixelPoints();
    for (size_t i = 0; i + 1 < pixels.size(); ++i)
        if (RectIntersectsSegment(pick, pixels[i].x, pixels[i].y, pixels[i + 1].x, pixels[i + 1].y))
            return true;
    return false;
}

bool bzShapeSet::Polygon::IntersectsRect(const wxRect& pick, bool) const
{
    return EdgesIntersectRect(pick);
}

std::vector<wxPoint> bzShapeSet::Polygon::PixelPoints() const
{
    std::vector<wxPoint> pixels;
    const size_t n = std::min<size_t>(GetPointCount(), points.GetCount());
    for (size_t i = 0; i < n; ++i)
        pixels.emplace_back(TruncateToPixel(points.GetPoint(i).x), TruncateToPixel(points.GetPoint(i).y));
    return pixels;
}

void bzShapeSet::Polygon::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    const std::vector<wxPoint> pixels = PixelPoints();
    dc->DrawLines(static_cast<int>(pixels.size()), pixels.data(), 0, 0);
}

void bzShapeSet::Polygon::Offset(int dx, int dy)
{
    points.Offset(dx, dy);
    bounds.Offset(dx, dy);
}

void bzShapeSet::Polygon::MarkSquares(bzShapeSquares& squares) const
{
    if (points.GetCount() < 2)
        return;
    const std::vector<wxPoint> pixels = PixelPoints();
    for (size_t i = 0; i + 1 < pixels.size(); ++i)
        squares.MarkSegment(pixels[i].x, pixels[i].y, pixels[i + 1].x, pixels[i + 1].y, 0);
}

bool bzShapeSet::SolidPolygon::IntersectsRect(const wxRect& pick, bool outlineOnly) const
{
    if (!outlineOnly && bounds.Intersects(pick))
    {
        const int right = pick.x + pick.width - 1;
        const int bottom = pick.y + pick.height - 1;
        const wxPoint corners[] = {{pick.x, pick.y}, {right, pick.y}, {right, bottom}, {pick.x, bottom}};
        for (const wxPoint& corner : corners)
            if (points.Contains(corner.x, corner.y))
                return true;
        if (RectContainsRect(pick, bounds))
            return true;
    }
    return EdgesIntersectRect(pick);
}

void bzShapeSet::SolidPolygon::DrawHighlight(bzDC* dc, wxColour colour, int extraWidth) const
{
    SetHighlightPen(dc, colour, width, extraWidth);
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    const std::vector<wxPoint> pixels = PixelPoints();
    dc->DrawPolygon(static_cast<int>(pixels.size()), pixels.data(), 0, 0, true, wxODDEVEN_RULE);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
}

void bzShapeSet::SolidPolygon::MarkSquares(bzShapeSquares& squares) const
{
    Polygon::MarkSquares(squares);
    squares.MarkInside(bounds, [this](double x, double y) { return points.Contains(x, y); });
}
