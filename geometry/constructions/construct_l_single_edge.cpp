#include "geometry/constructions/construct_l_single_edge.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gline.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"

#include <numbers>

using object_shape::is_circle_like;
using object_shape::is_line_like;
using object_shape::unit_line;

namespace
{
constexpr double HalfTurn = std::numbers::pi;
constexpr double ZeroTolerance = 1e-8;

edge& as_edge(const RefCountPtr& handle)
{
    return *static_cast<edge*>(handle.Get());
}

bool near_zero(ZRReal value)
{
    return fabs(value) < ZRReal(ZeroTolerance);
}

// The direction of a line vertex: its own for a line, segment or vector,
// else the one its line gives.
s_vector direction_of(const gobject& target)
{
    if (object_shape::is_line_like_kind(target))
        return static_cast<const gline&>(target).direction_vector();
    return target.get_line().normal.unit_perpendicular().negated();
}
}

ZRReal constraint_angle(const edge& angle, bool negated)
{
    ZRReal alpha = angle.value();
    if (angle.kind_code() == graph_kind::gangle &&
        (static_cast<const gangle&>(angle).orientation() & gangle::HalfTurnBit) != 0)
        alpha += ZRReal(HalfTurn);
    return negated ? alpha.Negated() : alpha;
}

int32_t angle_reversed(const gobject& target, const edge& angle)
{
    int32_t counterclockwise = 0;
    if (angle.kind_code() == graph_kind::gangle)
        counterclockwise = (static_cast<const gangle&>(angle).orientation() & gangle::CounterclockwiseBit) != 0;
    return angle.first() == &target ? 1 - counterclockwise : counterclockwise;
}

int32_t direction_orientation(const gobject& target, const edge& direction)
{
    const bool vector_form = direction.kind_code() == graph_kind::gdirection &&
                             static_cast<const gdirection&>(direction).compares_vectors();
    const s_vector u = vector_form ? direction.get_vector().unit_perpendicular()
                                   : direction_of(target).unit_perpendicular();
    return s_vector_dot(u, target.get_line().normal) > ZRReal(0) ? 1 : -1;
}

construct_l_d::construct_l_d(gobject* target, edge* constraint)
    : gline_construction(target, 1), constraint_edge(constraint)
{
    bind();
}

void construct_l_d::bind()
{
    edge& constraint = as_edge(constraint_edge);
    neighbour = constraint.OtherEnd(target());
    if (neighbour)
        neighbour->bind_for_edge(&constraint);
    side = edge_side(constraint);
}

edge* construct_l_d::constraint() const
{
    return &as_edge(constraint_edge);
}

bool construct_l_d::ready() const
{
    return is_defined_object(neighbour) && as_edge(constraint_edge).is_defined();
}

void construct_l_d::reset()
{
    const int32_t before = side;
    bind();
    if (!is_incidence(as_edge(constraint_edge)) && side != before)
        flagged = true;
}

void construct_l_d::evaluate()
{
    // 1. The signed offset the constraint asks for.
    const ZRReal v = edge_target_distance(as_edge(constraint_edge), side);
    if (!v.IsFinite())
    {
        carry_pending();
        return;
    }
    // 2. From a point or circle: the parallel on which its centre has the
    // offset v.
    if (is_circle_like(*neighbour))
    {
        store(s_line_parallel_at_distance_from_point(neighbour->get_point(), v, current_line()));
        return;
    }
    // 3. From a line: that line moved parallel by the distance.
    if (is_line_like(*neighbour))
    {
        store(s_line_parallel_at_distance(unit_line(*neighbour), v));
        return;
    }
    carry_pending();
}

construct_l_a::construct_l_a(gobject* target, edge* angle) : gline_construction(target, 1), angle_edge(angle) {}

edge* construct_l_a::angle() const
{
    return &as_edge(angle_edge);
}

bool construct_l_a::ready() const
{
    return is_defined_object(neighbour) && as_edge(angle_edge).is_defined();
}

void construct_l_a::reset()
{
    edge& angle = as_edge(angle_edge);
    neighbour = angle.OtherEnd(target());
    if (neighbour)
        neighbour->bind_for_edge(&angle);
    reversed = angle_reversed(*target(), angle);
}

void construct_l_a::evaluate()
{
    // 1. The angle, in the sense from the neighbour to the target.
    const ZRReal alpha = constraint_angle(as_edge(angle_edge), reversed == 1);
    if (!is_line_like(*neighbour) || !alpha.IsFinite() || !is_line_like(*target()))
    {
        carry_pending();
        return;
    }
    // 2. The pivot: where the lines cross now, unless the new line is
    // parallel to the neighbour and crosses it nowhere.
    const s_line n = unit_line(*neighbour);
    const bool parallel = near_zero(alpha) || near_zero(alpha - ZRReal(HalfTurn)) ||
                          near_zero(alpha + ZRReal(HalfTurn));
    s_point pivot = target()->reference_point();
    if (!parallel)
    {
        int flag = 0;
        pivot = s_line_intersect(n, current_line(), flag, s_point(0, 0));
    }
    // 3. The neighbour turned through the angle about the pivot.
    store(s_line_rotated_through_point(n, alpha.Negated(), pivot));
}

construct_l_dir::construct_l_dir(gobject* target, edge* direction)
    : gline_construction(target, 1), direction_edge(direction)
{
    orientation = direction_orientation(*target, *direction);
}

bool construct_l_dir::ready() const
{
    return as_edge(direction_edge).is_defined();
}

edge* construct_l_dir::direction() const
{
    return &as_edge(direction_edge);
}

void construct_l_dir::reset()
{
    const int32_t before = orientation;
    orientation = direction_orientation(*target(), as_edge(direction_edge));
    if (orientation != before)
        flagged = true;
}

void construct_l_dir::evaluate()
{
    const s_vector w = as_edge(direction_edge).get_vector();
    if (!is_line_like(*target()) || !w.x.IsFinite() || !w.y.IsFinite())
    {
        carry_pending();
        return;
    }
    store(s_line_with_direction_at_distance(s_vector_scale_left(ZRReal(orientation), w), target()->reference_point(),
                                            ZRReal(0)));
}

construct_l_parallel_d::construct_l_parallel_d(gobject* target, edge* constraint)
    : gline_construction(target, 0), constraint_edge(constraint)
{
    bind();
}

void construct_l_parallel_d::bind()
{
    edge& constraint = as_edge(constraint_edge);
    neighbour = constraint.OtherEnd(target());
    if (!neighbour)
        return;
    neighbour->bind_for_edge(&constraint);
    const s_line n = unit_line(*neighbour);
    side = s_line_evaluate(target()->reference_point(), n) > ZRReal(0) ? 1 : -1;
    same_orientation = s_vector_dot(target()->get_line().normal, n.normal) > ZRReal(0);
}

bool construct_l_parallel_d::ready() const
{
    return is_defined_object(neighbour) && as_edge(constraint_edge).is_defined();
}

void construct_l_parallel_d::reset()
{
    const int32_t side_before = side;
    const bool orientation_before = same_orientation;
    bind();
    if (side != side_before || same_orientation != orientation_before)
        flagged = true;
}

edge* construct_l_parallel_d::constraint() const
{
    return &as_edge(constraint_edge);
}

void construct_l_parallel_d::evaluate()
{
    // 1. The distance on the side where the target is now.
    const ZRReal k = ZRReal(side) * as_edge(constraint_edge).value();
    if (!k.IsFinite() || !is_line_like(*neighbour))
    {
        carry_pending();
        return;
    }
    // 2. The parallel at that distance, 3. with the target's sense.
    const s_line parallel = s_line_parallel_at_distance(unit_line(*neighbour), k);
    store(same_orientation ? parallel : parallel.negated());
}

construct_l_equation::construct_l_equation(gobject* target, edge* equation)
    : gline_construction(target, 0), equation_edge(equation)
{
}

edge& construct_l_equation::equation() const
{
    return as_edge(equation_edge);
}

void construct_l_equation::reset()
{
    const bool before = flip;
    flip = s_vector_dot(as_edge(equation_edge).get_line().normal, target()->get_line().normal) < ZRReal(0);
    if (flip != before)
        flagged = true;
}

void construct_l_equation::evaluate()
{
    s_line given = as_edge(equation_edge).get_line();
    if (!given.normal.x.IsFinite() || !given.normal.y.IsFinite() || !given.constant.IsFinite())
    {
        carry_pending();
        return;
    }
    // A line value keeps a unit normal, which the distance constructions
    // read as signed offsets.
    given.normalize();
    store(flip ? given.negated() : given);
}
