#include "geometry/constructions/construct_c_concentric.h"

#include "geometry/solver/edge.h"
#include "geometry/solver/object_shape.h"

construct_c_concentric::construct_c_concentric(gobject* target, edge* concentricity)
    : gcirc_construction(target, 0), concentricity_edge(concentricity)
{
}

void construct_c_concentric::reset()
{
    edge* concentricity = static_cast<edge*>(concentricity_edge.Get());
    neighbour = concentricity->OtherEnd(target());
    if (neighbour)
        neighbour->bind_for_edge(concentricity);
}

void construct_c_concentric::evaluate()
{
    if (!object_shape::is_circle_like(*neighbour))
    {
        carry_pending();
        return;
    }
    record_defined();
    geometry().MoveTo(neighbour->get_point());
}

construct_c_concentric_radius::construct_c_concentric_radius(gobject* target, edge* concentricity, edge* radius)
    : construct_c_concentric(target, concentricity), radius_edge(radius)
{
}

bool construct_c_concentric_radius::ready() const
{
    return as_gobject(radius_edge)->is_defined() && construct_c_concentric::ready();
}

void construct_c_concentric_radius::evaluate()
{
    const ZRReal r = static_cast<edge*>(radius_edge.Get())->value();
    if (!r.IsFinite())
    {
        carry_pending();
        return;
    }
    geometry().set_radius(r);
    construct_c_concentric::evaluate();
}
