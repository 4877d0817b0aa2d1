#include "geometry/constructions/construct_c_d.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/object_shape.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"

namespace
{
// Below this the line has not turned since its last change (about 2.56
// degrees), and the point is only projected.
constexpr double TurnThreshold = 0.001;

edge& as_edge(const RefCountPtr& handle)
{
    return *static_cast<edge*>(handle.Get());
}
}

construct_c_d::construct_c_d(gobject* target, edge* constraint)
    : gcirc_construction(target, 1), constraint_edge(constraint)
{
    bind();
}

void construct_c_d::bind()
{
    edge& constraint = as_edge(constraint_edge);
    neighbour = constraint.OtherEnd(target());
    if (neighbour)
        neighbour->bind_for_edge(&constraint);
    side = edge_side(constraint);
}

edge& construct_c_d::constraint() const
{
    return as_edge(constraint_edge);
}

bool construct_c_d::ready() const
{
    return is_defined_object(neighbour) && as_edge(constraint_edge).is_defined();
}

void construct_c_d::reset()
{
    const int32_t before = side;
    bind();
    if (!is_incidence(as_edge(constraint_edge)) && side != before)
        flagged = true;
}

s_point construct_c_d::new_position(ZRReal distance) const
{
    s_point position = target()->get_point();
    if (object_shape::is_circle_like(*neighbour))
        return s_point_at_distance_towards(neighbour->get_point(), distance, position);
    s_line before = neighbour->previous_line();
    before.normalize();
    const s_line now = object_shape::unit_line(*neighbour);
    if (ZRReal(1) - fabs(s_vector_dot(now.normal, before.normal)) > ZRReal(TurnThreshold))
        position = transform_line_onto_line(before, now).apply_to_point(position);
    return s_point_project_onto_parallel(now, distance, position);
}

void construct_c_d::evaluate()
{
    const ZRReal distance = edge_target_distance(as_edge(constraint_edge), side);
    if (!distance.IsFinite())
    {
        carry_pending();
        return;
    }
    const s_point position = new_position(distance);
    record_defined();
    geometry().MoveTo(position);
}

construct_c_d_radius::construct_c_d_radius(gobject* target, edge* constraint, edge* radius)
    : construct_c_d(target, constraint), radius_edge(radius)
{
}

bool construct_c_d_radius::ready() const
{
    return as_gobject(radius_edge)->is_defined() && construct_c_d::ready();
}

void construct_c_d_radius::evaluate()
{
    const ZRReal r = static_cast<edge*>(radius_edge.Get())->value();
    if (!r.IsFinite())
    {
        carry_pending();
        return;
    }
    geometry().set_radius(r);
    construct_c_d::evaluate();
}
