#include "numeric/s_region.h"

#include "numeric/s_line.h"
#include "numeric/s_segment.h"
#include "numeric/transform.h"

namespace
{
// How far outside a bound a point may lie and still count as inside.
const double outsideTolerance = 1e-12;
} // namespace

s_region s_region::from_bounds(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax)
{
    s_region r;
    r.xmin = xmin;
    r.xmax = xmax;
    r.ymax = ymax;
    r.ymin = ymin;
    r.valid = 1;
    return r;
}

s_region s_region::from_points(const s_point& p, const s_point& q)
{
    s_region r;
    if (p.x <= q.x)
    {
        r.xmin = p.x;
        r.xmax = q.x;
    }
    else
    {
        r.xmin = q.x;
        r.xmax = p.x;
    }
    if (p.y >= q.y)
    {
        r.ymax = p.y;
        r.ymin = q.y;
    }
    else
    {
        r.ymax = q.y;
        r.ymin = p.y;
    }
    r.valid = 1;
    return r;
}

s_region s_region::from_ranges(const ZRRealPair& xRange, const ZRRealPair& yRange)
{
    return from_bounds(xRange.first, yRange.first, xRange.second, yRange.second);
}

bool s_region::contains(const s_point& p) const
{
    return !(p.x < xmin || p.x > xmax || p.y > ymax || p.y < ymin);
}

void s_region::extend(s_point p)
{
    if (valid == 0)
    {
        xmin = xmax = p.x;
        ymin = ymax = p.y;
        valid = 1;
        return;
    }
    if (p.x < xmin)
        xmin = p.x;
    if (p.x > xmax)
        xmax = p.x;
    if (p.y > ymax)
        ymax = p.y;
    if (p.y < ymin)
        ymin = p.y;
}

void s_region::widen_degenerate()
{
    if (fabs(xmax - xmin) < ZRReal(1e-8))
        xmax = xmin + ZRReal(0.1);
    if (fabs(ymax - ymin) < ZRReal(1e-8))
        ymax = ymin + ZRReal(0.1);
}

std::uint16_t s_region::outcode(const ZRReal& x, const ZRReal& y) const
{
    std::uint16_t code = 0;
    if (x < xmin - ZRReal(outsideTolerance))
        code = left;
    if (x > xmax + ZRReal(outsideTolerance))
        code |= right;
    if (y < ymin - ZRReal(outsideTolerance))
        code |= below;
    if (y > ymax + ZRReal(outsideTolerance))
        code |= above;
    return code;
}

s_point s_region::top_left() const
{
    return s_point(xmin, ymax);
}

s_point s_region::top_right() const
{
    return s_point(xmax, ymax);
}

s_point s_region::bottom_left() const
{
    return s_point(xmin, ymin);
}

s_point s_region::bottom_right() const
{
    return s_point(xmax, ymin);
}

ZRRealPair s_region::x_range() const
{
    return ZRRealPair(xmin, xmax);
}

ZRRealPair s_region::y_range() const
{
    return ZRRealPair(ymin, ymax);
}

bool s_region::overlaps(const s_region& other) const
{
    const s_point topLeft = top_left();
    const s_point bottomRight = bottom_right();
    const s_point otherTopLeft = other.top_left();
    const s_point otherBottomRight = other.bottom_right();
    const ZRReal tolerance(outsideTolerance);
    if (topLeft.x > otherBottomRight.x + tolerance)
        return false;
    if (bottomRight.x < otherTopLeft.x - tolerance)
        return false;
    if (topLeft.y < otherBottomRight.y - tolerance)
        return false;
    return !(bottomRight.y > otherTopLeft.y + tolerance);
}

bool s_region::meets_line(const s_line& line) const
{
    // The line misses the region only when all four corners lie strictly on
    // one side of it.
    const int side = sign_tolerant(s_line_evaluate(top_left(), line));
    if (side == 0)
        return true;
    for (const s_point& corner : {bottom_right(), top_right(), bottom_left()})
    {
        if (sign_tolerant(s_line_evaluate(corner, line)) != side)
            return true;
    }
    return false;
}

bool s_region::touches_segment(const s_point& p, const s_point& q) const
{
    if (contains(p) || contains(q))
        return true;
    const s_point edges[4][2] = {{top_left(), top_right()},
                                 {top_right(), bottom_right()},
                                 {bottom_right(), bottom_left()},
                                 {bottom_left(), top_left()}};
    for (const auto& edge : edges)
    {
        if (s_segment_intersect_test(p, q, edge[0], edge[1]) != 0)
            return true;
    }
    return false;
}

s_segment s_region::clip_line(const s_line& line, bool& visible) const
{
    const ZRReal a = line.normal.x;
    const ZRReal b = line.normal.y;
    const ZRReal c = line.constant;
    // Cut the line at the pair of opposite edges it crosses more steeply, so
    // that the division is by the larger coefficient.
    if (fabs(a) > fabs(b))
    {
        const ZRReal xTop = (b * ymax + c).Negated() * a.Reciprocal();
        const ZRReal xBottom = (b * ymin + c).Negated() * a.Reciprocal();
        return s_segment(xTop, ymax, xBottom, ymin).clip(*this, visible);
    }
    const ZRReal yLeft = (a * xmin + c).Negated() * b.Reciprocal();
    const ZRReal yRight = (a * xmax + c).Negated() * b.Reciprocal();
    return s_segment(xmin, yLeft, xmax, yRight).clip(*this, visible);
}

s_region s_region::image(const s_region& region, const transform& t)
{
    const s_point first = t.apply_to_point(region.top_left());
    s_region r = from_bounds(first.x, first.y, first.x, first.y);
    r.extend(t.apply_to_point(region.top_right()));
    r.extend(t.apply_to_point(region.bottom_left()));
    r.extend(t.apply_to_point(region.bottom_right()));
    return r;
}
