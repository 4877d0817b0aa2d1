#include "geometry/constructions/construct_l_two_edges.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/constructions/construct_l_single_edge.h"
#include "geometry/solver/edge.h"
#include "numeric/line_builders.h"

using object_shape::is_circle_like;
using object_shape::is_line_like;
using object_shape::unit_line;

namespace
{
edge& as_edge(const RefCountPtr& handle)
{
    return *static_cast<edge*>(handle.Get());
}

// The far end of the edge, told that a construction binds it.
gobject* bind_neighbour(const RefCountPtr& handle, const gobject* target)
{
    edge& constraint = as_edge(handle);
    gobject* neighbour = constraint.OtherEnd(target);
    if (neighbour)
        neighbour->bind_for_edge(&constraint);
    return neighbour;
}

bool is_finite_vector(const s_vector& v)
{
    return v.x.IsFinite() && v.y.IsFinite();
}
}

construct_l_d_d::construct_l_d_d(gobject* target, edge* first, edge* second)
    : gline_construction(target, 0), first_edge(first), second_edge(second)
{
    bind();
}

void construct_l_d_d::bind()
{
    first_neighbour = bind_neighbour(first_edge, target());
    second_neighbour = bind_neighbour(second_edge, target());
    choose_orientation();
    first_side = edge_side(as_edge(first_edge));
    second_side = edge_side(as_edge(second_edge));
}

void construct_l_d_d::choose_orientation()
{
    if (!first_neighbour || !second_neighbour)
        return;
    // Only the direction of the line through the centres counts.
    const s_vector through = s_normal_through_points(first_neighbour->get_point(), second_neighbour->get_point(),
                                                     s_line(1, 0, 0).normal);
    orientation = s_vector_dot(through, target()->get_line().normal) < ZRReal(0) ? -1 : 1;
}

edge* construct_l_d_d::first_constraint() const
{
    return &as_edge(first_edge);
}

edge* construct_l_d_d::second_constraint() const
{
    return &as_edge(second_edge);
}

bool construct_l_d_d::ready() const
{
    return is_defined_object(first_neighbour) && is_defined_object(second_neighbour) &&
           as_edge(first_edge).is_defined() && as_edge(second_edge).is_defined();
}

void construct_l_d_d::reset()
{
    const int32_t first_before = first_side;
    const int32_t second_before = second_side;
    const int32_t orientation_before = orientation;
    bind();
    const bool first_moved = !is_incidence(as_edge(first_edge)) && first_side != first_before;
    const bool second_moved = !is_incidence(as_edge(second_edge)) && second_side != second_before;
    if (first_moved || second_moved || orientation != orientation_before)
        flagged = true;
}

int32_t construct_l_d_d::compute(s_line& out) const
{
    const ZRReal d1 = edge_target_distance(as_edge(first_edge), first_side);
    const ZRReal d2 = edge_target_distance(as_edge(second_edge), second_side);
    if (!d1.IsFinite() || !d2.IsFinite())
        return 2;
    if (!first_neighbour || !second_neighbour || !is_circle_like(*first_neighbour) ||
        !is_circle_like(*second_neighbour))
        return 1;
    // The builder's choice 1 gives the solution whose normal points along
    // the normal of the line from the first centre to the second, -1 the
    // other: the orientation is that choice.
    int builder_result = 0;
    out = s_line_at_distances_from_points(first_neighbour->get_point(), d1, second_neighbour->get_point(), d2,
                                          orientation, builder_result, current_line());
    return builder_result;
}

void construct_l_d_d::evaluate()
{
    s_line line = current_line();
    if (compute(line) != 0)
    {
        carry_pending();
        return;
    }
    store(line);
}

bool construct_l_d_d::trial()
{
    s_line scratch = current_line();
    return compute(scratch) == 0;
}

construct_l_a_d::construct_l_a_d(gobject* target, edge* angle, edge* distance)
    : gline_construction(target, 0), angle_edge(angle), distance_edge(distance)
{
    bind();
}

void construct_l_a_d::bind()
{
    angle_neighbour = bind_neighbour(angle_edge, target());
    distance_neighbour = bind_neighbour(distance_edge, target());
    side = edge_side(as_edge(distance_edge));
    reversed = angle_reversed(*target(), as_edge(angle_edge));
}

edge* construct_l_a_d::angle() const
{
    return &as_edge(angle_edge);
}

edge* construct_l_a_d::distance() const
{
    return &as_edge(distance_edge);
}

bool construct_l_a_d::ready() const
{
    return is_defined_object(angle_neighbour) && is_defined_object(distance_neighbour) &&
           as_edge(angle_edge).is_defined() && as_edge(distance_edge).is_defined();
}

void construct_l_a_d::reset()
{
    const int32_t before = side;
    bind();
    if (!is_incidence(as_edge(distance_edge)) && side != before)
        flagged = true;
}

void construct_l_a_d::evaluate()
{
    // 1. The offset from the distance neighbour; 2. the angle, turning the
    // other way round than the one-edge construction reads it.
    const ZRReal v = edge_target_distance(as_edge(distance_edge), side);
    const ZRReal alpha = constraint_angle(as_edge(angle_edge), reversed == 0);
    // 3. The neighbour's normal turned by the angle, at offset v from the
    // distance neighbour's centre.
    if (!is_line_like(*angle_neighbour) || !is_circle_like(*distance_neighbour) || !v.IsFinite() ||
        !alpha.IsFinite())
    {
        carry_pending();
        return;
    }
    store(s_line_at_angle_and_distance(unit_line(*angle_neighbour), alpha, distance_neighbour->get_point(), v));
}

construct_l_dir_d::construct_l_dir_d(gobject* target, edge* direction, edge* distance)
    : gline_construction(target, 0), direction_edge(direction), distance_edge(distance)
{
    bind();
}

void construct_l_dir_d::bind()
{
    distance_neighbour = bind_neighbour(distance_edge, target());
    side = edge_side(as_edge(distance_edge));
    orientation = direction_orientation(*target(), as_edge(direction_edge));
}

edge* construct_l_dir_d::direction() const
{
    return &as_edge(direction_edge);
}

edge* construct_l_dir_d::distance() const
{
    return &as_edge(distance_edge);
}

bool construct_l_dir_d::ready() const
{
    return is_defined_object(distance_neighbour) && as_edge(direction_edge).is_defined() &&
           as_edge(distance_edge).is_defined();
}

void construct_l_dir_d::reset()
{
    const int32_t side_before = side;
    const int32_t orientation_before = orientation;
    bind();
    const bool moved = !is_incidence(as_edge(distance_edge)) && side != side_before;
    if (moved || orientation != orientation_before)
        flagged = true;
}

void construct_l_dir_d::evaluate()
{
    const ZRReal v = edge_target_distance(as_edge(distance_edge), side);
    const s_vector w = as_edge(direction_edge).get_vector();
    if (!is_circle_like(*distance_neighbour) || !v.IsFinite() || !is_finite_vector(w))
    {
        carry_pending();
        return;
    }
    store(s_line_with_direction_at_distance(s_vector_scale_left(ZRReal(orientation), w),
                                            distance_neighbour->get_point(), v));
}
