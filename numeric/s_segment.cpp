#include "numeric/s_segment.h"

#include "numeric/s_region.h"

#include <cstdint>

namespace
{
// One edge of the clipping rectangle: the outcode bit of the points beyond
// it, and whether it is vertical (x = boundary) or horizontal (y = boundary).
struct ClipEdge
{
    std::uint16_t bit;
    bool vertical;
};

const ClipEdge clipEdges[4] = {
    {s_region::left, true}, {s_region::right, true}, {s_region::below, false}, {s_region::above, false}};

ZRReal edge_boundary(const s_region& region, std::uint16_t bit)
{
    switch (bit)
    {
    case s_region::left:
        return region.xmin;
    case s_region::right:
        return region.xmax;
    case s_region::below:
        return region.ymin;
    default:
        return region.ymax;
    }
}

// Moves `moving` onto the line `along` = boundary, where `along` is the x or
// the y coordinate and `across` the other one, keeping it on the line
// through `other`. When the segment runs parallel to the edge only the
// coordinate along the edge's normal changes.
void move_onto_edge(ZRReal& along, ZRReal& across, ZRReal otherAlong, ZRReal otherAcross, ZRReal boundary)
{
    const ZRReal delta = otherAlong - along;
    if (delta.IsFinite() && fabs(delta) > ZRReal(1e-12))
        across = across + (otherAcross - across) * (boundary - along) * delta.Reciprocal();
    along = boundary;
}

void move_point_onto_edge(s_point& moving, const s_point& other, const ClipEdge& edge, ZRReal boundary)
{
    if (edge.vertical)
        move_onto_edge(moving.x, moving.y, other.x, other.y, boundary);
    else
        move_onto_edge(moving.y, moving.x, other.y, other.x, boundary);
}

bool all_finite(const s_point& p, const s_point& q)
{
    return p.x.IsFinite() && p.y.IsFinite() && q.x.IsFinite() && q.y.IsFinite();
}

ZRReal squared_length(const s_vector& v)
{
    return v.x * v.x + v.y * v.y;
}
} // namespace

s_segment::s_segment(const ZRReal& startX, const ZRReal& startY, const ZRReal& endX, const ZRReal& endY)
    : start(startX, startY), end(endX, endY)
{
}

s_segment::s_segment(const s_point& start, const s_point& end) : start(start), end(end) {}

s_segment s_segment::clip(const s_region& region, bool& visible) const
{
    visible = false;
    s_segment result(*this);
    if (!all_finite(start, end))
        return result;
    std::uint16_t h = region.outcode(result.start.x, result.start.y);
    std::uint16_t m = region.outcode(result.end.x, result.end.y);
    // One pass over the edges, moving at most one end point per edge; what is
    // still outside afterwards counts as not visible.
    for (int e = 0; e <= 4; ++e)
    {
        if ((h & m) != 0)
            return result;
        if (h == 0 && m == 0)
        {
            visible = true;
            return result;
        }
        if (e == 4)
            break;
        const ClipEdge& edge = clipEdges[e];
        const ZRReal boundary = edge_boundary(region, edge.bit);
        if ((h & edge.bit) != 0)
        {
            move_point_onto_edge(result.start, result.end, edge, boundary);
            h = region.outcode(result.start.x, result.start.y);
        }
        else if ((m & edge.bit) != 0)
        {
            move_point_onto_edge(result.end, result.start, edge, boundary);
            m = region.outcode(result.end.x, result.end.y);
        }
    }
    return result;
}

int s_segment_intersect_test(const s_point& p1, const s_point& p2, const s_point& q1, const s_point& q2)
{
    const ZRReal tolerance(1e-12);
    const s_vector d1 = s_vector_sub(p2, p1);
    const s_vector d2 = s_vector_sub(q2, q1);
    const s_vector w = s_vector_sub(q1, p1);
    const ZRReal den = d2.x * d1.y - d2.y * d1.x;
    if (fabs(den) < tolerance)
    {
        // Parallel or degenerate: the segments meet only where an end point
        // of one lies on the other.
        if (s_point_segment_distance(q1, p1, p2) < tolerance ||
            s_point_segment_distance(q2, p1, p2) < tolerance)
            return 2;
        if (s_point_segment_distance(p1, q1, q2) < tolerance ||
            s_point_segment_distance(p2, q1, q2) < tolerance)
            return 1;
        return 0;
    }
    const ZRReal t = (d2.x * w.y - d2.y * w.x) * den.Reciprocal();
    const ZRReal u = (d1.x * w.y - d1.y * w.x) * den.Reciprocal();
    if (t < ZRReal(0) || t > ZRReal(1) || u < ZRReal(0) || u > ZRReal(1))
        return 0;
    const s_point meeting(p1.x + d1.x * t, p1.y + d1.y * t);
    if (sqrt(squared_length(s_vector_sub(meeting, q1))) < tolerance ||
        sqrt(squared_length(s_vector_sub(meeting, q2))) < tolerance)
        return 2;
    return 1;
}

ZRReal s_point_segment_distance(const s_point& p, const s_point& a, const s_point& b)
{
    const s_vector d = s_vector_sub(a, p);
    const s_vector e = s_vector_sub(b, a);
    const ZRReal lengthSquared = squared_length(e);
    if (lengthSquared < ZRReal(1e-20))
        return sqrt(squared_length(d));
    // The parameter of the foot of the perpendicular, held to the segment.
    ZRReal t = (d.x * e.x + d.y * e.y).Negated() * lengthSquared.Reciprocal();
    if (t < ZRReal(0))
        t = ZRReal(0);
    if (t > ZRReal(1))
        t = ZRReal(1);
    return sqrt(squared_length(s_vector(d.x + t * e.x, d.y + t * e.y)));
}

bool s_point_between(s_point p, s_point a, s_point b)
{
    const ZRReal excess = (s_point_distance(p, a) + s_point_distance(p, b)) - s_point_distance(a, b);
    return fabs(excess) <= ZRReal(1e-12);
}
