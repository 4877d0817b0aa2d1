#include "geometry/constructions/construct_p_on_curve.h"

#include "geometry/solver/ganimation.h"

construct_p_on_curve::construct_p_on_curve(gobject* target, edge* on_curve)
    : gcirc_construction(target, 1), on_curve_edge(on_curve)
{
}

edge& construct_p_on_curve::curve_edge() const
{
    return *static_cast<edge*>(on_curve_edge.Get());
}

bool construct_p_on_curve::ready() const
{
    return is_defined_object(curve) && curve_edge().is_defined();
}

void construct_p_on_curve::reset()
{
    curve = curve_edge().OtherEnd(target());
    flagged = false;
}

void construct_p_on_curve::evaluate()
{
    // 1. The parameter the point holds and where it is now.
    ZRReal u = geometry().current().values[3];
    s_point p = target()->get_point();
    // 2. The nearest point of the curve, for the placement the edge stands
    // for; any other placement keeps the point.
    const auto& on_curve = static_cast<const gon_curve&>(curve_edge());
    s_point nearest = p;
    switch (on_curve.code())
    {
    case gon_curve::NearestPointCode:
    case gon_curve::NearestPointFromCodes[0]:
    case gon_curve::NearestPointFromCodes[1]:
    case gon_curve::NearestPointFromCodes[2]:
        if (curve->project_point(p, nearest, u))
            p = nearest;
        break;
    case gon_curve::NearestToYAxisCode:
        // The search starts afresh from the projection onto the y axis.
        u = ZRReal(0);
        if (curve->project_point(s_point(ZRReal(0), p.y), nearest, u))
            p = nearest;
        break;
    default:
        break;
    }
    // 3. The point, and the parameter for the next evaluation.
    record_defined();
    geometry().set_point(p);
    geometry().set_snapshot_parameter(u);
}

void construct_p_animation::evaluate()
{
    const ZRReal u = static_cast<const ganimation&>(curve_edge()).parameter();
    const s_point p = curve->numeric_point_at(u);
    if (!p.x.IsFinite() || !p.y.IsFinite())
    {
        carry_pending();
        return;
    }
    record_defined();
    geometry().set_point(p);
}
