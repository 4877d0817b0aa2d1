#include "geometry/constructions/construct_c_concentric_d.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/object_shape.h"

construct_c_concentric_d::construct_c_concentric_d(gobject* target, edge* concentricity, edge* constraint)
    : gcirc_construction(target, 0), concentricity_edge(concentricity), constraint_edge(constraint)
{
}

void construct_c_concentric_d::reset()
{
    edge* concentricity = static_cast<edge*>(concentricity_edge.Get());
    edge* constraint = static_cast<edge*>(constraint_edge.Get());
    concentric = concentricity->OtherEnd(target());
    distant = constraint->OtherEnd(target());
    if (concentric)
        concentric->bind_for_edge(concentricity);
    if (distant)
        distant->bind_for_edge(constraint);
    side = edge_side(*constraint);
}

edge& construct_c_concentric_d::constraint() const
{
    return *static_cast<edge*>(constraint_edge.Get());
}

bool construct_c_concentric_d::ready() const
{
    return is_defined_object(concentric) && is_defined_object(distant) && as_gobject(constraint_edge)->is_defined();
}

void construct_c_concentric_d::evaluate()
{
    const edge& constraint = *static_cast<edge*>(constraint_edge.Get());
    const ZRReal offset = constraint_offset(constraint, *target(), *distant, side);
    const ZRReal t(radius_coefficient(constraint, *target(), side));
    if (!object_shape::is_circle_like(*concentric) || !offset.IsFinite())
    {
        carry_pending();
        return;
    }
    const s_point centre = concentric->get_point();
    ZRReal r;
    if (object_shape::is_circle_like(*distant))
    {
        const ZRReal d = s_point_distance(distant->get_point(), centre);
        const ZRReal current = target()->radius();
        r = current > d && current > offset ? d + offset : t * (d - offset);
    }
    else
        r = t * (fabs(s_line_evaluate(centre, object_shape::unit_line(*distant))) - offset);
    record_defined();
    write_circle(s_circle(centre, r));
}
