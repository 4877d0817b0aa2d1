#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/ZRRealPair.h"
#include "numeric/s_geometry.h"
#include "numeric/s_vector.h"

#include <cstdint>

// An axis-aligned rectangle of the model, such as the visible part that drawing clips against. The low
// bounds are tested with the kind-aware comparisons, the high bounds on the stored doubles only.
class s_region : public s_geometry
{
public:
    s_region() = default;
    static s_region from_bounds(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax);

    // [xmin, xmax] and [ymin, ymax].
    ZRRealPair x_range() const;
    ZRRealPair y_range() const;
    // Where a point lies relative to the region: 8 left, 4 right, 2 below, 1 above, combined; a point
    // within 1e-12 outside a bound counts as inside.
    std::uint16_t outcode(const ZRReal& x, const ZRReal& y) const;

    ZRReal xmin;
    ZRReal xmax;
    ZRReal ymax;
    ZRReal ymin;
    int valid = 0;
};

// A straight segment between two points.
class s_segment
{
public:
    s_segment(const s_point& start, const s_point& end) : start(start), end(end) {}

    // The part of the segment inside the region by one Cohen-Sutherland pass over the four edges; visible
    // tells whether there is one. A segment with a coordinate that is not finite is returned unchanged
    // and not visible.
    s_segment clip(const s_region& region, bool& visible) const;

    s_point start;
    s_point end;
};
