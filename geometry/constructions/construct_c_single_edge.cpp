#include "geometry/constructions/construct_c_single_edge.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle_equation.h"

void construct_c_radius::evaluate()
{
    const ZRReal r = static_cast<edge*>(radius_edge.Get())->value();
    if (!r.IsFinite())
    {
        carry_pending();
        return;
    }
    geometry().set_radius(r);
}

void construct_c_coordinates::evaluate()
{
    const s_vector position = as_gobject(coordinates_edge)->get_vector();
    if (!position.x.IsFinite() || !position.y.IsFinite())
    {
        carry_pending();
        return;
    }
    record_defined();
    geometry().set_point(position);
}

void construct_c_equation::evaluate()
{
    const gobject* equation = as_gobject(equation_edge);
    if (equation->kind_code() == graph_kind::gcircle_equation &&
        !static_cast<const gcircle_equation*>(equation)->has_real_circle())
    {
        carry_pending();
        return;
    }
    record_defined();
    write_circle(equation->get_circle());
}
