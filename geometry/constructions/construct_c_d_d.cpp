#include "geometry/constructions/construct_c_d_d.h"

#include "algebra/numbers/RelativeZero.h"
#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/object_shape.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"

using object_shape::is_circle_like;
using object_shape::unit_line;

namespace
{
const ZRReal Tolerance(1e-8);
const s_line FallbackLine(1, 0, 0);

bool nearly_same(const s_point& a, const s_point& b)
{
    const ZRReal scale = a.max_abs() > b.max_abs() ? a.max_abs() : b.max_abs();
    return IsNegligibleBeside(s_vector_sub(a, b).max_abs(), scale);
}

// Changes a, b and r by the step delta = numerator / k that makes the loci
// touch; nothing when k is 0.
void step_radius(ZRReal numerator, int32_t k, ZRReal& a, ZRReal& b, ZRReal& r, int32_t t, int32_t u)
{
    if (k == 0)
        return;
    const ZRReal delta = numerator * ZRReal(k).Reciprocal();
    a += ZRReal(t) * delta;
    b += ZRReal(u) * delta;
    r += delta;
}
}

construct_c_d_d::construct_c_d_d(gobject* target, edge* first, edge* second, edge* third, int32_t dof_left)
    : gcirc_construction(target, dof_left), edge1(first), edge2(second), edge3(third)
{
    bind();
}

edge& construct_c_d_d::first_edge() const
{
    return *static_cast<edge*>(edge1.Get());
}

edge& construct_c_d_d::second_edge() const
{
    return *static_cast<edge*>(edge2.Get());
}

void construct_c_d_d::bind()
{
    neighbour1 = first_edge().OtherEnd(target());
    neighbour2 = second_edge().OtherEnd(target());
    if (neighbour1)
        neighbour1->bind_for_edge(&first_edge());
    if (neighbour2)
        neighbour2->bind_for_edge(&second_edge());
    if (neighbour1 && neighbour2)
        choose_orientation();
    side1 = edge_side(first_edge());
    side2 = edge_side(second_edge());
}

void construct_c_d_d::choose_orientation()
{
    const gobject* stand_in = edge3 ? static_cast<edge*>(edge3.Get())->OtherEnd(target()) : nullptr;
    if (!stand_in)
    {
        orient_from(target()->get_point());
        return;
    }
    orient_from(stand_in->get_point());
    orientation_sign = -orientation_sign;
}

void construct_c_d_d::orient_from(const s_point& p)
{
    const bool circle1 = is_circle_like(*neighbour1);
    const bool circle2 = is_circle_like(*neighbour2);
    int32_t found = 0;
    if (circle1 && circle2)
        found = orientation_circles(p);
    else if (circle1)
        found = orientation_circle_line(*neighbour1, *neighbour2, p);
    else if (circle2)
        found = -orientation_circle_line(*neighbour2, *neighbour1, p);
    else
    {
        orientation_sign = 1;
        return;
    }
    if (found != 0)
        orientation_sign = found;
}

int32_t construct_c_d_d::orientation_circles(const s_point& p) const
{
    const s_point a = neighbour1->get_point();
    const s_point b = neighbour2->get_point();
    if (nearly_same(a, b))
        return 0;
    const s_line through = s_line_through_points(a, b, FallbackLine);
    return s_line_evaluate(p, through) < Tolerance.Negated() ? 1 : -1;
}

int32_t construct_c_d_d::orientation_circle_line(const gobject& circle, const gobject& line, const s_point& p) const
{
    const s_point centre = circle.get_point();
    const s_point foot = s_point_project_onto_line(p, unit_line(line));
    if (nearly_same(centre, foot))
        return 0;
    const s_line through = s_line_through_points(centre, foot, FallbackLine);
    return s_vector_dot(unit_line(line).normal, through.normal) < Tolerance.Negated() ? -1 : 1;
}

bool construct_c_d_d::ready() const
{
    return is_defined_object(neighbour1) && is_defined_object(neighbour2) && first_edge().is_defined() &&
           second_edge().is_defined();
}

void construct_c_d_d::reset()
{
    const int32_t before1 = side1;
    const int32_t before2 = side2;
    const int32_t before_orientation = orientation_sign;
    bind();
    const bool side_changed = (!is_incidence(first_edge()) && side1 != before1) ||
                              (!is_incidence(second_edge()) && side2 != before2);
    if (side_changed || orientation_sign != before_orientation)
        flagged = true;
}

int32_t construct_c_d_d::compute_with(ZRReal d1, ZRReal d2, s_point& out) const
{
    if (!d1.IsFinite() || !d2.IsFinite())
        return 2;
    const s_point p = target()->get_point();
    int result = 0;
    const bool circle1 = is_circle_like(*neighbour1);
    const bool circle2 = is_circle_like(*neighbour2);
    if (circle1 && circle2)
        out = s_circle_circle_intersect(neighbour1->get_point(), d1, neighbour2->get_point(), d2, -orientation_sign,
                                        result, p);
    else if (circle1)
        out = s_circle_parallel_intersect(neighbour1->get_point(), d1, unit_line(*neighbour2), d2, -orientation_sign,
                                          result);
    else if (circle2)
        out = s_circle_parallel_intersect(neighbour2->get_point(), d2, unit_line(*neighbour1), d1, orientation_sign,
                                          result);
    else
    {
        int parallel = 0;
        out = s_line_intersect_parallels(unit_line(*neighbour1), d1, unit_line(*neighbour2), d2, parallel, p);
        result = parallel != 0 ? -1 : 0;
    }
    return result;
}

int32_t construct_c_d_d::compute(s_point& out) const
{
    return compute_with(edge_target_distance(first_edge(), side1), edge_target_distance(second_edge(), side2), out);
}

void construct_c_d_d::evaluate()
{
    s_point position(0, 0);
    if (compute(position) != 0)
    {
        record_unmet();
        return;
    }
    record_defined();
    geometry().MoveTo(position);
}

bool construct_c_d_d::trial()
{
    if (!ready())
        return false;
    s_point scratch(0, 0);
    return compute(scratch) == 0;
}

construct_c_d_d_radius::construct_c_d_d_radius(gobject* target, edge* first, edge* second, edge* radius)
    : construct_c_d_d(target, first, second, nullptr), radius_edge(radius)
{
}

bool construct_c_d_d_radius::ready() const
{
    return as_gobject(radius_edge)->is_defined() && construct_c_d_d::ready();
}

void construct_c_d_d_radius::evaluate()
{
    const ZRReal r = static_cast<edge*>(radius_edge.Get())->value();
    if (!r.IsFinite())
    {
        carry_pending();
        return;
    }
    geometry().set_radius(r);
    construct_c_d_d::evaluate();
}

bool construct_c_d_d_radius::trial()
{
    if (!ready())
        return false;
    const ZRReal kept = target()->radius();
    geometry().set_radius(static_cast<edge*>(radius_edge.Get())->value());
    const bool succeeds = construct_c_d_d::trial();
    geometry().set_radius(kept);
    return succeeds;
}

construct_c_d_d_free_radius::construct_c_d_d_free_radius(gobject* target, edge* first, edge* second)
    : construct_c_d_d(target, first, second, nullptr, 1)
{
}

void construct_c_d_d_free_radius::reset()
{
    construct_c_d_d::reset();
    stored_radius = target()->get_circle().radius;
}

void construct_c_d_d_free_radius::adjust_radius_circles(ZRReal d, ZRReal& a, ZRReal& b, ZRReal& r, int32_t t,
                                                        int32_t u)
{
    if (d > a + b)
        step_radius(d - a - b, t + u, a, b, r, t, u);
    else if (a > d + b)
        step_radius(d - a + b, t - u, a, b, r, t, u);
    else if (b > d + a)
        step_radius(d + a - b, u - t, a, b, r, t, u);
}

void construct_c_d_d_free_radius::adjust_radius_circle_line(ZRReal e, ZRReal& a, ZRReal& b, ZRReal& r, int32_t t,
                                                            int32_t u)
{
    if (e > a + b)
        step_radius(e - a - b, t + u, a, b, r, t, u);
    else if (b > e + a)
        step_radius(e + a - b, u - t, a, b, r, t, u);
}

int32_t construct_c_d_d_free_radius::compute_free(s_point& centre, ZRReal& r) const
{
    ZRReal d1 = edge_target_distance(first_edge(), first_side());
    ZRReal d2 = edge_target_distance(second_edge(), second_side());
    const int32_t t1 = radius_coefficient(first_edge(), *target(), first_side());
    const int32_t t2 = radius_coefficient(second_edge(), *target(), second_side());
    if (!d1.IsFinite() || !d2.IsFinite())
        return 2;
    const gobject& n1 = first_neighbour();
    const gobject& n2 = second_neighbour();
    if (is_circle_like(n1) && is_circle_like(n2))
        adjust_radius_circles(s_point_distance(n2.get_point(), n1.get_point()), d1, d2, r, t1, t2);
    else if (is_circle_like(n1))
        adjust_radius_circle_line(s_line_evaluate(n1.get_point(), unit_line(n2)), d1, d2, r, t1, -(t2 * second_side()));
    else if (is_circle_like(n2))
        adjust_radius_circle_line(s_line_evaluate(n2.get_point(), unit_line(n1)), d2, d1, r, t2, -(t1 * first_side()));
    return compute_with(d1, d2, centre);
}

void construct_c_d_d_free_radius::evaluate()
{
    geometry().set_radius(stored_radius);
    ZRReal r = stored_radius;
    s_point centre(0, 0);
    if (compute_free(centre, r) != 0)
    {
        record_unmet();
        return;
    }
    record_defined();
    geometry().MoveTo(centre);
    geometry().set_radius(r);
}

bool construct_c_d_d_free_radius::trial()
{
    if (!ready())
        return false;
    geometry().set_radius(stored_radius);
    ZRReal r = stored_radius;
    s_point centre(0, 0);
    return compute_free(centre, r) == 0;
}
