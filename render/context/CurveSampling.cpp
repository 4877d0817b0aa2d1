#include "render/context/CurveSampling.h"

#include "render/context/AngleGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double twoPi = 2 * std::numbers::pi;
// A guard against runaway sampling of a curve that cannot be seen anyway.
constexpr double maxSamplesPerPiece = 1 << 18;

// The screen-angle step whose chords stay within half a pixel of a circle of
// radius r.
double HalfPixelStep(double r)
{
    if (r <= 0.5)
        return twoPi / 8;
    return std::min(twoPi / 8, 2 * std::acos(1 - 0.5 / r));
}

s_point EllipsePoint(double cx, double cy, double rx, double ry, double t)
{
    return s_point(cx + rx * std::cos(t), cy - ry * std::sin(t));
}

// The sweep of screen angles [low, high] under which the region appears from
// the centre, y stretched by rx / ry so that the ellipse is a circle; false
// when the centre lies in the region and every direction leads into it.
bool RegionSweep(const s_region& region, double cx, double cy, double rx, double ry, double& low, double& high)
{
    if (region.contains(s_point(cx, cy)))
        return false;
    const double stretch = rx / ry;
    const double xs[2] = {region.xmin.Value(), region.xmax.Value()};
    const double ys[2] = {region.ymin.Value(), region.ymax.Value()};
    double first = 0;
    double lowOffset = 0;
    double highOffset = 0;
    bool started = false;
    for (double x : xs)
    {
        for (double y : ys)
        {
            const double angle = std::atan2(-(y - cy) * stretch, x - cx);
            if (!started)
            {
                first = angle;
                started = true;
                continue;
            }
            // Seen from outside a convex region, the corners lie within half
            // a turn of each other.
            const double offset = std::remainder(angle - first, twoPi);
            lowOffset = std::min(lowOffset, offset);
            highOffset = std::max(highOffset, offset);
        }
    }
    low = first + lowOffset;
    high = first + highOffset;
    return true;
}

PointSequence SamplePiece(double cx, double cy, double rx, double ry, double low, double high)
{
    const double steps = std::min(maxSamplesPerPiece, std::ceil((high - low) / HalfPixelStep(std::max(rx, ry))));
    const int count = std::max(1, static_cast<int>(steps));
    PointSequence points;
    points.reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        points.push_back(EllipsePoint(cx, cy, rx, ry, low + (high - low) * i / count));
    return points;
}
} // namespace

bool IsFiniteValue(const ZRReal& v)
{
    return v.IsFinite() && std::isfinite(v.Value());
}

bool ReachesBeyondSafeExtent(const s_region& clip, const s_point& centre, const ZRReal& rx, const ZRReal& ry)
{
    if (!IsFiniteValue(centre.x) || !IsFiniteValue(centre.y) || !IsFiniteValue(rx) || !IsFiniteValue(ry))
        return true;
    const double cx = centre.x.Value();
    const double cy = centre.y.Value();
    const double a = std::fabs(rx.Value());
    const double b = std::fabs(ry.Value());
    return cx - a < clip.xmin.Value() - SafeExtent || cx + a > clip.xmax.Value() + SafeExtent ||
           cy - b < clip.ymin.Value() - SafeExtent || cy + b > clip.ymax.Value() + SafeExtent;
}

PointSequence SampleEllipse(const s_point& centre, double rx, double ry, int count)
{
    PointSequence points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.push_back(EllipsePoint(centre.x.Value(), centre.y.Value(), rx, ry, twoPi * i / count));
    return points;
}

PolyLineList SampleArcTowardsRegion(const s_region& region, const s_point& centre, double rx, double ry,
                                    double start, double end)
{
    PolyLineList pieces;
    const double cx = centre.x.Value();
    const double cy = centre.y.Value();
    if (!(rx > 0) || !(ry > 0))
        return pieces;
    double low = start;
    double high = end;
    if (!RegionSweep(region, cx, cy, rx, ry, low, high))
    {
        pieces.push_back(SamplePiece(cx, cy, rx, ry, start, end));
        return pieces;
    }
    // The region's sweep, repeated every turn, against the arc's sweep.
    for (int turn = -2; turn <= 2; ++turn)
    {
        const double from = std::max(start, low + turn * twoPi);
        const double to = std::min(end, high + turn * twoPi);
        if (from < to)
            pieces.push_back(SamplePiece(cx, cy, rx, ry, from, to));
    }
    return pieces;
}

PointSequence SampleDiscTowardsRegion(const s_region& region, const s_point& centre, double radius)
{
    const double cx = centre.x.Value();
    const double cy = centre.y.Value();
    double low = 0;
    double high = 0;
    if (!RegionSweep(region, cx, cy, radius, radius, low, high))
        return {region.top_left(), region.top_right(), region.bottom_right(), region.bottom_left()};
    PointSequence sector = SamplePiece(cx, cy, radius, radius, low, high);
    sector.push_back(centre);
    return sector;
}

double ScreenAngle(const s_point& centre, const s_point& p)
{
    return AngleMod2Pi(std::atan2(-(p.y.Value() - centre.y.Value()), p.x.Value() - centre.x.Value()));
}
