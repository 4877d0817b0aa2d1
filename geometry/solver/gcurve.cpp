#include "geometry/solver/gcurve.h"

s_point gcurve::nearest_point(const s_point& q) const
{
    ZRReal t(0);
    return numeric_nearest_point(q, t);
}

s_point gcurve::nearest_point_from_y_axis(const s_point& q) const
{
    return nearest_point(s_point(ZRReal(0), q.y));
}

s_circle gcurve::curvature_circle(const s_point&, int32_t& failure) const
{
    failure = 1;
    return s_circle();
}

bool gcurve::project_point(const s_point& p, s_point& out, ZRReal& parameter) const
{
    out = numeric_nearest_point(p, parameter);
    return true;
}

bool gcurve::tangent_line_at(const s_point& p, const ZRReal& parameter, s_line& out) const
{
    out = numeric_tangent_at(p, parameter);
    return true;
}
