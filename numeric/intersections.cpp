#include "numeric/intersections.h"

#include "algebra/numbers/RelativeZero.h"
#include "numeric/line_builders.h"

namespace
{
// Whether two parallel lines are the same line. With opposite normals the
// second equation is the first one negated, so its constant is compared with
// the sign turned.
bool parallels_coincide(const s_line& line1, const s_line& line2)
{
    if (s_vector_dot(line1.normal, line2.normal) < ZRReal(0))
        return fabs(line1.constant + line2.constant) < ZRReal(1e-12);
    return fabs(line1.constant - line2.constant) < ZRReal(1e-12);
}

// Whether a gap between lengths of about the size scale is zero but for
// rounding; an indeterminate gap counts as zero, an infinite one does not.
bool closes(ZRReal gap, ZRReal scale)
{
    return !(fabs(gap) > ZRReal(0)) || IsNegligibleBeside(gap, scale);
}

// The point c + r * u.
s_point at_distance_along(const s_point& c, ZRReal r, const s_vector& u)
{
    return s_vector_add(c, s_vector_scale_left(r, u));
}
} // namespace

s_point s_point_project_onto_line(s_point p, s_line line)
{
    return s_vector_sub(p, s_vector_scale(line.normal, s_line_evaluate(p, line)));
}

s_point s_point_project_onto_parallel(s_line line, ZRReal d, s_point p)
{
    return s_point_project_onto_line(p, s_line_parallel_at_distance(line, d));
}

s_point s_point_reflect_in_line(s_point p, s_line line)
{
    const s_point foot = s_point_project_onto_line(p, line);
    return s_vector_add(p, s_vector_scale_left(ZRReal(2), s_vector_sub(foot, p)));
}

s_point s_line_intersect(s_line line1, s_line line2, int& flag, s_point pRef)
{
    flag = 0;
    const ZRReal det = s_vector_cross(line1.normal, line2.normal);
    // For unit normals det is the sine of the angle between the lines.
    if (fabs(det) < ZRReal(1e-6))
    {
        if (!parallels_coincide(line1, line2))
            flag = 1;
        return s_point_project_onto_line(pRef, line1);
    }
    const ZRReal a1 = line1.normal.x;
    const ZRReal b1 = line1.normal.y;
    const ZRReal c1 = line1.constant;
    const ZRReal a2 = line2.normal.x;
    const ZRReal b2 = line2.normal.y;
    const ZRReal c2 = line2.constant;
    const ZRReal k = det.Reciprocal();
    return s_point(k * (b2.Negated() * c1 + b1 * c2), k * (a2 * c1 - a1 * c2));
}

s_point s_line_intersect_parallels(s_line line1, ZRReal d1, s_line line2, ZRReal d2, int& flag, s_point pRef)
{
    return s_line_intersect(s_line_parallel_at_distance(line1, d1), s_line_parallel_at_distance(line2, d2),
                            flag, pRef);
}

ZRReal s_line_distance(s_line line1, s_line line2)
{
    const s_point origin(ZRReal(0), ZRReal(0));
    int flag = 0;
    s_line_intersect(line1, line2, flag, origin);
    if (flag == 0)
        return ZRReal(0);
    return s_line_evaluate(s_point_project_onto_line(origin, line1), line2);
}

s_point s_circle_line_intersect(s_point centre, ZRReal r, s_line line, int side, int& result)
{
    result = 0;
    const ZRReal h = s_line_evaluate(centre, line);
    const s_point foot = s_vector_sub(centre, s_vector_scale(line.normal, h));
    const ZRReal distance = fabs(h);
    if (closes(distance - r, distance > fabs(r) ? distance : fabs(r)))
        return foot;
    if (distance > fabs(r))
    {
        result = -1;
        return foot;
    }
    const ZRReal t = ZRReal(side) * sqrt(r * r - distance * distance);
    return at_distance_along(foot, t, line.normal.unit_perpendicular());
}

s_point s_circle_parallel_intersect(s_point centre, ZRReal r, s_line line, ZRReal d, int side, int& result)
{
    return s_circle_line_intersect(centre, r, s_line_parallel_at_distance(line, d), side, result);
}

s_point s_circle_circle_intersect(s_point c1, ZRReal r1, s_point c2, ZRReal r2, int side, int& result,
                                  s_point pRef)
{
    result = 0;
    const s_vector e = s_vector_sub(c2, c1);
    const ZRReal dist = e.length();
    // The gaps below are judged beside the lengths compared, so that a
    // figure's scale does not decide whether its circles touch.
    const ZRReal scale = (dist + fabs(r1)) + fabs(r2);
    // 1. Concentric: equal radii make every point of the circle a solution.
    if (IsNegligibleBeside(dist, scale))
    {
        if (!closes(r1 - r2, scale))
            result = -1;
        return at_distance_along(c1, r1, s_vector_sub(pRef, c1).unit());
    }
    // 2. Tangent circles meet on the centre line whatever the side.
    if (IsNegligibleBeside((dist - r1) - r2, scale))
        return at_distance_along(c1, r1, e.unit());
    if (IsNegligibleBeside(dist - fabs(r1 - r2), scale))
        return at_distance_along(c1, r1 > r2 ? r1 : r1.Negated(), e.unit());
    // 3. a is the distance from c1 to the chord's midpoint along c1 -> c2.
    const ZRReal a = ZRReal(0.5) * (dist + (r1 * r1 - r2 * r2) * dist.Reciprocal());
    const ZRReal h2 = r1 * r1 - a * a;
    if (!(h2 > ZRReal(0)) || IsNegligibleBeside(h2, r1 * r1))
    {
        result = -1;
        return s_point(ZRReal(0), ZRReal(0));
    }
    const s_vector n = s_line_through_points(c1, c2, s_line()).normal;
    const s_point middle = s_vector_sub(c1, s_vector_scale_left(a, n.unit_perpendicular()));
    return at_distance_along(middle, ZRReal(side) * sqrt(h2), n);
}

s_point s_point_at_distance_towards(s_point p, ZRReal r, s_point q)
{
    return s_vector_add(p, s_vector_scale(s_vector_sub(q, p).unit(), r));
}

int s_point_side_of_line(s_point p1, s_point p2, s_point q)
{
    const s_vector d = s_vector_sub(p2, p1);
    const s_vector n = d.max_abs() < ZRReal(1e-12) ? s_line().normal : d.unit_perpendicular();
    if (s_vector_dot(n, s_vector_sub(q, p1)) < ZRReal(0))
        return -1;
    return 1;
}
