#include "render/context/RectGeometry.h"

#include "numeric/s_circle.h"
#include "render/context/AngleGeometry.h"
#include "render/context/PixelRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
// The rectangle of two pixels, both included.
wxRect SpanOf(int x1, int y1, int x2, int y2)
{
    return wxRect(std::min(x1, x2), std::min(y1, y2), std::abs(x1 - x2) + 1, std::abs(y1 - y2) + 1);
}

int Right(const wxRect& r)
{
    return r.x + r.width - 1;
}

int Bottom(const wxRect& r)
{
    return r.y + r.height - 1;
}

bool ContainsPixel(const wxRect& r, int px, int py)
{
    return RectColumnContains(r, px) && RectRowContains(r, py);
}

// Whether one of the two crossings of the circle with a row (or column) of
// the rectangle lies within its extent and on the arc's sweep.
struct ArcProbe
{
    int xc, yc;
    double radius, a1, a2;

    bool OnRow(const wxRect& r, int lineY) const
    {
        int xa = 0, xb = 0;
        if (!CircleCrossingsAtY(xc, yc, radius, lineY, xa, xb))
            return false;
        return (RectColumnContains(r, xa) && IsPointInArcSweep(xa, lineY, xc, yc, a1, a2)) ||
               (RectColumnContains(r, xb) && IsPointInArcSweep(xb, lineY, xc, yc, a1, a2));
    }

    bool OnColumn(const wxRect& r, int lineX) const
    {
        int ya = 0, yb = 0;
        if (!CircleCrossingsAtX(xc, yc, radius, lineX, ya, yb))
            return false;
        return (RectRowContains(r, ya) && IsPointInArcSweep(lineX, ya, xc, yc, a1, a2)) ||
               (RectRowContains(r, yb) && IsPointInArcSweep(lineX, yb, xc, yc, a1, a2));
    }
};
} // namespace

wxRect InflateRect(wxRect r, int d)
{
    if (d < 0)
        d = -(std::min(std::min(-2 * d, r.width), r.height) / 2);
    return wxRect(r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d);
}

void RectUnionPoint(wxRect& r, int px, int py)
{
    if (r.width == 0 && r.height == 0)
    {
        r = wxRect(px, py, 1, 1);
        return;
    }
    if (px < r.x)
    {
        r.width = r.x + r.width - px;
        r.x = px;
    }
    else if (px > Right(r))
        r.width = px - r.x + 1;
    if (py < r.y)
    {
        r.height = r.y + r.height - py;
        r.y = py;
    }
    else if (py > Bottom(r))
        r.height = py - r.y + 1;
}

void RectUnion(wxRect& r, const wxRect& s)
{
    if (s.width == 0 || s.height == 0)
        return;
    RectUnionPoint(r, s.x, s.y);
    RectUnionPoint(r, Right(s), Bottom(s));
}

bool RectContainsRect(const wxRect& r, const wxRect& s)
{
    return ContainsPixel(r, s.x, s.y) && ContainsPixel(r, Right(s), Bottom(s));
}

bool RectColumnContains(const wxRect& r, int px)
{
    return r.x <= px && px <= Right(r);
}

bool RectRowContains(const wxRect& r, int py)
{
    return r.y <= py && py <= Bottom(r);
}

wxPoint RectCentrePixel(const wxRect& r)
{
    return wxPoint((2 * r.x + r.width - 1) / 2, (2 * r.y + r.height - 1) / 2);
}

int RectDiagonal(const wxRect& r)
{
    return TruncateToPixel(std::sqrt(static_cast<double>(r.width) * r.width + static_cast<double>(r.height) * r.height));
}

void RectScale(wxRect& r, double sx, double sy)
{
    r = wxRect(TruncateToPixel(r.x * sx), TruncateToPixel(r.y * sy), TruncateToPixel(r.width * sx),
               TruncateToPixel(r.height * sy));
}

void RectScaleAboutCentre(wxRect& r, double sx, double sy)
{
    r = wxRect(TruncateToPixel((r.width - r.width * sx) / 2 + r.x), TruncateToPixel((r.height - r.height * sy) / 2 + r.y),
               TruncateToPixel(r.width * sx), TruncateToPixel(r.height * sy));
}

s_region RectToRegion(const wxRect& r)
{
    return s_region::from_bounds(ZRReal(r.x), ZRReal(r.y), ZRReal(Right(r)), ZRReal(Bottom(r)));
}

wxRect SegmentBounds(int x1, int y1, int x2, int y2, int width)
{
    return InflateRect(SpanOf(x1, y1, x2, y2), width);
}

wxRect CircleBounds(int cx, int cy, int r, int width)
{
    return InflateRect(wxRect(cx - r, cy - r, 2 * r, 2 * r), width);
}

wxRect ArcBounds(int x1, int y1, int x2, int y2, int xc, int yc)
{
    wxRect b = SpanOf(x1, y1, x2, y2);
    double a1 = 0.0, a2 = 0.0;
    if (!PointAngle(x1, y1, xc, yc, a1) || !PointAngle(x2, y2, xc, yc, a2))
        return b;
    const int t = TruncateToPixel(PixelDistance(x1, y1, xc, yc));
    // The extreme points of the circle at 0, pi/2, pi and -pi/2 that the sweep passes.
    const struct
    {
        double angle;
        int px, py;
    } extremes[] = {{0.0, xc + t, yc},
                    {std::numbers::pi / 2, xc, yc - t},
                    {std::numbers::pi, xc - t, yc},
                    {-std::numbers::pi / 2, xc, yc + t}};
    for (const auto& extreme : extremes)
        if (IsAngleInSweep(extreme.angle, a1, a2))
            RectUnionPoint(b, extreme.px, extreme.py);
    return b;
}

wxRect ArcBoundsInflated(int x1, int y1, int x2, int y2, int xc, int yc, int width)
{
    return InflateRect(ArcBounds(x1, y1, x2, y2, xc, yc), width);
}

bool RectIntersectsSegment(const wxRect& r, int x1, int y1, int x2, int y2)
{
    if (ContainsPixel(r, x1, y1) || ContainsPixel(r, x2, y2))
        return true;
    if (!SpanOf(x1, y1, x2, y2).Intersects(r))
        return false;
    return RectToRegion(r).touches_segment(s_point(ZRReal(x1), ZRReal(y1)), s_point(ZRReal(x2), ZRReal(y2)));
}

bool RectIntersectsDisc(const wxRect& r, int cx, int cy, int radius)
{
    const wxRect square(cx - radius, cy - radius, 2 * radius, 2 * radius);
    if (RectContainsRect(r, square))
        return true;
    if (!square.Intersects(r))
        return false;
    if (RectColumnContains(r, cx) || RectRowContains(r, cy))
        return true;
    const int nx = cx < r.x ? r.x : Right(r);
    const int ny = cy < r.y ? r.y : Bottom(r);
    return PixelDistance(nx, ny, cx, cy) <= radius;
}

bool RectIntersectsCircle(const wxRect& r, int cx, int cy, int radius)
{
    return RectToRegion(r).meets_circle(s_circle(s_point(ZRReal(cx), ZRReal(cy)), ZRReal(radius)));
}

bool RectIntersectsArc(const wxRect& r, int x1, int y1, int x2, int y2, int xc, int yc)
{
    if (ContainsPixel(r, x1, y1) || ContainsPixel(r, x2, y2))
        return true;
    ArcProbe probe{xc, yc, PixelDistance(x1, y1, xc, yc), 0.0, 0.0};
    if (!PointAngle(x1, y1, xc, yc, probe.a1) || !PointAngle(x2, y2, xc, yc, probe.a2))
        return false;
    return probe.OnRow(r, r.y) || probe.OnRow(r, Bottom(r)) || probe.OnColumn(r, r.x) ||
           probe.OnColumn(r, Right(r));
}
