#include "numeric/line_builders.h"

#include "numeric/intersections.h"

namespace
{
// The left normal of the direction e, or the fallback when e is too short
// to normalize: turning such a vector would give the arbitrary normal
// (1, 0) instead of the caller's. The turned vector's length is e's to the
// last bit (the same squares, added the other way round), so the length
// tested here scales it, as normalizing it would after working the length
// out again.
s_vector normal_along(const s_vector& e, const s_vector& fallback)
{
    const ZRReal length = e.length();
    if (length > ZRReal(1e-12))
    {
        const ZRReal f = ZRReal(1) * length.Reciprocal();
        return s_vector(e.y.Negated() * f, e.x * f);
    }
    return fallback;
}

// The line through p along the direction e (see normal_along).
s_line line_along(const s_point& p, const s_vector& e, const s_line& fallback)
{
    return s_line(normal_along(e, fallback.normal), p);
}

// The line's normal, flipped when s is -1.
s_vector signed_normal(const s_line& line, int s)
{
    return s == -1 ? line.normal.negated() : line.normal;
}
} // namespace

s_line s_line_through_points(s_point p1, s_point p2, s_line fallback)
{
    return line_along(p1, s_vector_sub(p2, p1), fallback);
}

s_vector s_normal_through_points(const s_point& p1, const s_point& p2, const s_vector& fallback)
{
    return normal_along(s_vector_sub(p2, p1), fallback);
}

s_line s_line_through_points_oriented(s_point p1, s_point p2, int k, s_line fallback)
{
    return line_along(p1, k > 0 ? s_vector_sub(p2, p1) : s_vector_sub(p1, p2), fallback);
}

s_line s_line_perpendicular_bisector(s_point p1, s_point p2, s_line fallback)
{
    s_vector e = s_vector_sub(p2, p1);
    if (e.max_abs() < ZRReal(1e-12))
        return s_line(fallback.normal, p1);
    e.normalize();
    return s_line(e, s_point(s_vector_scale(s_vector_add(p1, p2), ZRReal(0.5))));
}

s_line s_line_rotated_through_point(s_line line, ZRReal angle, s_point p)
{
    return s_line(transform::make_rotation(angle).apply_to_vector(line.normal), p);
}

s_line s_line_parallel_at_distance(s_line line, ZRReal d)
{
    return s_line(line.normal, line.constant - d);
}

s_line s_line_at_angle_and_distance(s_line line, ZRReal angle, s_point p, ZRReal d)
{
    return s_line_parallel_at_distance(s_line_rotated_through_point(line, angle, p), d.Negated());
}

s_line s_line_with_direction_at_distance(s_vector v, s_point p, ZRReal d)
{
    return s_line_parallel_at_distance(s_line(v.unit_perpendicular(), p), d.Negated());
}

s_line s_line_parallel_at_distance_from_point(s_point p, ZRReal d, s_line line)
{
    return s_line_parallel_at_distance(s_line(line.normal, p), d.Negated());
}

s_vector s_vector_bisector_direction(s_vector u, s_vector w)
{
    const s_vector s = s_vector_add(u, w);
    if (fabs(s.max_abs()) < ZRReal(1e-12))
        return u;
    return s.unit();
}

s_line s_line_angle_bisector(s_line line1, int s1, s_line line2, int s2)
{
    const s_vector w = s_vector_bisector_direction(signed_normal(line1, s1), signed_normal(line2, s2));
    // Distinct parallels have no meeting point: use the midpoint between them.
    const s_point origin(ZRReal(0), ZRReal(0));
    int flag = 0;
    s_point p = s_line_intersect(line1, line2, flag, origin);
    if (flag != 0)
        p = s_point::midpoint_of(s_point_project_onto_line(origin, line1),
                                 s_point_project_onto_line(origin, line2));
    return s_line(w.unit_perpendicular(), p);
}

s_line s_line_at_distances_from_points(s_point p1, ZRReal d1, s_point p2, ZRReal d2, int choice, int& result,
                                       s_line previous)
{
    result = 0;
    const ZRReal tiny(1e-12);
    if (fabs(d1) < tiny && fabs(d2) < tiny)
        return s_line_through_points_oriented(p1, p2, choice, previous);
    // The normal n solves n . v = -delta with |n| = 1; choice picks the sign of
    // its part perpendicular to v.
    const s_vector v = choice == 1 ? s_vector_sub(p2, p1) : s_vector_sub(p1, p2);
    const ZRReal delta = choice == 1 ? d1 - d2 : d2 - d1;
    const ZRReal vv = s_vector_dot(v, v);
    if (fabs(vv) < tiny)
    {
        if (fabs(delta) < tiny)
            return s_line_parallel_at_distance_from_point(p1, d1, previous);
        result = 1;
        return previous;
    }
    const ZRReal discriminant = vv - delta * delta;
    if (discriminant < tiny.Negated())
    {
        result = 1;
        return previous;
    }
    const ZRReal s = fabs(discriminant) < tiny ? ZRReal(0) : sqrt(discriminant) * vv.Reciprocal();
    const ZRReal q = delta * vv.Reciprocal();
    const s_vector n(v.y.Negated() * s - v.x * q, v.y.Negated() * q + v.x * s);
    // With d2 = 0 the line is anchored at p2 so that it passes exactly through it.
    if (fabs(d2) < tiny)
        return s_line(n, (n.x * p2.x + n.y * p2.y).Negated());
    return s_line(n, (n.x * p1.x + n.y * p1.y).Negated() + d1);
}

transform transform_line_onto_line(s_line line1, s_line line2)
{
    int flag = 0;
    const s_point meeting = s_line_intersect(line1, line2, flag, s_point(ZRReal(0), ZRReal(0)));
    if (flag == 0)
        return transform_rotation_about_point(s_line_angle_between(line1, line2), meeting);
    const s_vector& na = line1.normal;
    const ZRReal ca = line1.constant;
    const ZRReal cb = line2.constant;
    if (s_vector_dot(na, line2.normal) > ZRReal(0))
        return transform::make_translation(s_vector_scale(na, ca - cb));
    // Opposite normals: line1 reads nb . x - ca = 0, so the midline with the
    // normal nb has the constant halfway between -ca and cb.
    return transform_reflection_in_line(s_line(line2.normal, (cb - ca) * ZRReal(0.5)));
}
