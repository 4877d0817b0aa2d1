#include "render/context/AngleGeometry.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double twoPi = 2 * std::numbers::pi;

// The half chord of a circle of radius r at distance e from its centre,
// rounded to a pixel; false when the line misses the circle.
bool HalfChord(double r, int e, int& m)
{
    if (e > r)
        return false;
    m = static_cast<int>(std::sqrt(r * r - static_cast<double>(e) * e) + 0.5);
    return true;
}
} // namespace

double AngleMod2Pi(double a)
{
    const double r = std::fmod(a, twoPi);
    return r < 0 ? r + twoPi : r;
}

bool IsAngleInSweep(double a, double start, double end)
{
    return AngleMod2Pi(end - start) >= AngleMod2Pi(a - start);
}

bool PointAngle(int px, int py, int cx, int cy, double& out)
{
    if (px == cx && py == cy)
        return false;
    // cy - py rather than -(py - cy): a point level with the centre on its left
    // gets pi, not the -pi of a negative zero.
    out = std::atan2(static_cast<double>(cy) - py, static_cast<double>(px) - cx);
    return true;
}

double PixelDistance(int x1, int y1, int x2, int y2)
{
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return std::sqrt(dy * dy + dx * dx);
}

bool IsPointInArcSweep(int px, int py, int cx, int cy, double start, double end)
{
    double angle = 0.0;
    return PointAngle(px, py, cx, cy, angle) && IsAngleInSweep(angle, start, end);
}

bool CircleCrossingsAtY(int cx, int cy, double r, int lineY, int& xa, int& xb)
{
    int m = 0;
    if (!HalfChord(r, std::abs(cy - lineY), m))
        return false;
    xa = cx + m;
    xb = cx - m;
    return true;
}

bool CircleCrossingsAtX(int cx, int cy, double r, int lineX, int& ya, int& yb)
{
    int m = 0;
    if (!HalfChord(r, std::abs(cx - lineX), m))
        return false;
    ya = cy + m;
    yb = cy - m;
    return true;
}
