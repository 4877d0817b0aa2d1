#pragma once

#include "numeric/s_vector.h"

// One sampled stretch of a curve: its two ends in model coordinates with the
// values of the curve's parameter there. The curve images keep them as their
// line cache and the plots as their curves.
struct GraphSegment
{
    s_point start{0, 0};
    s_point end{0, 0};
    ZRReal startParameter{0};
    ZRReal endParameter{0};
};

// Whether a point can be drawn: both coordinates finite and within ten
// million of the origin, beyond which device coordinates overflow.
inline bool IsDrawablePoint(const s_point& p)
{
    return p.x.IsBoundedFinite() && p.y.IsBoundedFinite();
}
