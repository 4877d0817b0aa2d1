#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_vector.h"

class s_region;

// A straight segment between two points, as drawn lines and sampled chords
// of curves are clipped to the visible region.
class s_segment
{
public:
    s_segment(const ZRReal& startX, const ZRReal& startY, const ZRReal& endX, const ZRReal& endY);
    s_segment(const s_point& start, const s_point& end);
    s_segment(const s_segment&) = default;
    s_segment& operator=(const s_segment&) = default;

    // The part of the segment inside the region (Cohen-Sutherland, one pass
    // over the four edges). visible is false when no part is inside, and for a
    // segment with a non-finite coordinate, which comes back unchanged.
    s_segment clip(const s_region& region, bool& visible) const;

    s_point start;
    s_point end;
};

// 0 when segment p1p2 and segment q1q2 do not meet, 2 when an end point of
// the second lies on the first, 1 for any other contact.
int s_segment_intersect_test(const s_point& p1, const s_point& p2, const s_point& q1, const s_point& q2);
// The distance from p to the nearest point of the segment ab; the distance to
// a when a and b (nearly) coincide.
ZRReal s_point_segment_distance(const s_point& p, const s_point& a, const s_point& b);
// Whether p lies on the segment ab, within 1e-12 in the sum of distances.
bool s_point_between(s_point p, s_point a, s_point b);
