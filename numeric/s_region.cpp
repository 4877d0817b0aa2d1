#include "numeric/s_region.h"

namespace
{

constexpr double kOutside = 1e-12;

// The outcode bits of the edges, in the order the clipping treats them: left, right, bottom, top.
constexpr std::uint16_t kLeft = 8;
constexpr std::uint16_t kRight = 4;
constexpr std::uint16_t kBelow = 2;
constexpr std::uint16_t kAbove = 1;
constexpr std::uint16_t kEdgeBits[4] = {kLeft, kRight, kBelow, kAbove};

// Moves a point along the segment towards the other end onto the line where its coordinate `along`
// (0 for x, 1 for y) equals the bound; a segment that runs along that line keeps its other coordinate.
void MoveOntoEdge(s_point& point, const s_point& other, int along, ZRReal bound)
{
    ZRReal& moved = along == 0 ? point.x : point.y;
    ZRReal& follower = along == 0 ? point.y : point.x;
    const ZRReal otherMoved = along == 0 ? other.x : other.y;
    const ZRReal otherFollower = along == 0 ? other.y : other.x;
    const ZRReal delta = otherMoved - moved;
    if (delta.IsFinite() && fabs(delta) > kOutside)
        follower = follower + (otherFollower - follower) * (bound - moved) * delta.Reciprocal();
    moved = bound;
}

bool IsFinitePoint(const s_point& p)
{
    return p.x.IsFinite() && p.y.IsFinite();
}

} // namespace

s_region s_region::from_bounds(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax)
{
    s_region region;
    region.xmin = xmin;
    region.xmax = xmax;
    region.ymax = ymax;
    region.ymin = ymin;
    region.valid = 1;
    return region;
}

ZRRealPair s_region::x_range() const
{
    return ZRRealPair(xmin, xmax);
}

ZRRealPair s_region::y_range() const
{
    return ZRRealPair(ymin, ymax);
}

std::uint16_t s_region::outcode(const ZRReal& x, const ZRReal& y) const
{
    std::uint16_t code = 0;
    if (x < xmin - kOutside)
        code = kLeft;
    if (x > xmax + kOutside)
        code |= kRight;
    if (y < ymin - kOutside)
        code |= kBelow;
    if (y > ymax + kOutside)
        code |= kAbove;
    return code;
}

s_segment s_segment::clip(const s_region& region, bool& visible) const
{
    s_segment result = *this;
    visible = false;
    if (!IsFinitePoint(start) || !IsFinitePoint(end))
        return result;
    std::uint16_t startCode = region.outcode(result.start.x, result.start.y);
    std::uint16_t endCode = region.outcode(result.end.x, result.end.y);
    const ZRReal bounds[4] = {region.xmin, region.xmax, region.ymin, region.ymax};
    for (int edge = 0; edge < 5; ++edge)
    {
        if ((startCode & endCode) != 0)
            return result;
        if (startCode == 0 && endCode == 0)
        {
            visible = true;
            return result;
        }
        if (edge == 4)
            break;
        const int along = edge < 2 ? 0 : 1;
        if ((startCode & kEdgeBits[edge]) != 0)
        {
            MoveOntoEdge(result.start, result.end, along, bounds[edge]);
            startCode = region.outcode(result.start.x, result.start.y);
        }
        else if ((endCode & kEdgeBits[edge]) != 0)
        {
            MoveOntoEdge(result.end, result.start, along, bounds[edge]);
            endCode = region.outcode(result.end.x, result.end.y);
        }
    }
    return result;
}
