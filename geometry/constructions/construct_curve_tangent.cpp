#include "geometry/constructions/construct_curve_tangent.h"

#include "geometry/solver/gbasic_geomobj.h"

construct_curve_tangent::construct_curve_tangent(gobject* curve, gobject* point, gobject* target)
    : gline_construction(target, 0), curve_object(curve), point_object(point)
{
}

bool construct_curve_tangent::ready() const
{
    return as_gobject(curve_object)->is_defined() && as_gobject(point_object)->is_defined();
}

void construct_curve_tangent::evaluate()
{
    const auto* point = static_cast<const gbasic_geomobj*>(as_gobject(point_object));
    s_line tangent = current_line();
    // An object without a curve has no tangent to give.
    if (!as_gobject(curve_object)->tangent_line_at(point->get_point(), point->current().values[3], tangent))
    {
        carry_pending();
        return;
    }
    store(tangent);
}
