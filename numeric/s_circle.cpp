#include "numeric/s_circle.h"

#include "numeric/s_ellipse.h"
#include "numeric/transform.h"

#include <array>

namespace
{
// p + t d, each coordinate formed as p + d * t.
s_point along(const s_point& p, const s_vector& d, ZRReal t)
{
    return s_point(p.x + d.x * t, p.y + d.y * t);
}

bool on_unit_interval(ZRReal t)
{
    return t >= ZRReal(0) && t <= ZRReal(1);
}
} // namespace

s_circle::s_circle() : centre(ZRReal(0), ZRReal(0)), radius(1) {}

s_circle::s_circle(s_point centre, ZRReal radius) : centre(centre), radius(radius) {}

s_circle s_circle::init_center_xy_radius(ZRReal x, ZRReal y, ZRReal radius)
{
    return s_circle(s_point(x, y), radius);
}

s_circle s_circle::init_copy(const s_circle& other)
{
    s_circle copy;
    copy.assign(other);
    return copy;
}

void s_circle::assign(const s_circle& other)
{
    centre.x = other.centre.x;
    centre.y = other.centre.y;
    radius = other.radius;
}

s_point s_circle::get_centre() const
{
    return centre;
}

s_vector3D s_circle::to_vector3D() const
{
    return s_vector3D(centre.x, centre.y, (centre.x * centre.x + centre.y * centre.y) - radius * radius);
}

s_ellipse s_circle::to_conic() const
{
    const ZRReal u = centre.x.Negated();
    const ZRReal v = centre.y.Negated();
    return s_ellipse::from_coefficients(ZRReal(1), ZRReal(1), ZRReal(0), u, v,
                                        (u * u + v * v) - radius * radius);
}

s_circle transform::apply_to_circle(s_circle circle) const
{
    return s_circle(apply_to_point(circle.centre), fabs(get_scale() * circle.radius));
}

ZRReal s_line_circle_gap(s_line line, s_circle circle)
{
    return fabs(s_line_evaluate(circle.centre, line)) - circle.radius;
}

ZRReal s_circle_circle_gap(s_circle circle1, s_circle circle2)
{
    const ZRReal d = s_point_distance(circle1.centre, circle2.centre);
    const ZRReal r1 = circle1.radius;
    const ZRReal r2 = circle2.radius;
    const ZRReal tolerance(1e-12);
    if (d > (r1 + r2) + tolerance)
        return d - (r1 + r2);
    // One circle inside the other, or touching it from inside.
    if (r1 > (d + r2) - tolerance)
        return r1 - (d + r2);
    if (r2 > (d + r1) - tolerance)
        return r2 - (d + r1);
    return d - (r1 + r2);
}

std::int32_t s_segment_circle_intersect(const s_point& p, const s_point& q, const s_circle& circle,
                                        s_point& out1, s_point& out2)
{
    // The line p + t d meets the circle where t solves
    // L2 t^2 - 2 b t + (|w|^2 - r^2) = 0, with discriminant 4 D.
    const s_vector d = s_vector_sub(q, p);
    const ZRReal lengthSquared = d.x * d.x + d.y * d.y;
    const s_vector w = s_vector_sub(circle.centre, p);
    const ZRReal k = d.x * w.y - d.y * w.x;
    const ZRReal discriminant = (circle.radius * circle.radius) * lengthSquared - k * k;
    if (discriminant < ZRReal(-1e-20))
        return 0;
    const ZRReal b = d.x * w.x + d.y * w.y;
    if (discriminant < ZRReal(1e-20))
    {
        const ZRReal t = b * lengthSquared.Reciprocal();
        if (!on_unit_interval(t))
            return 0;
        out1 = along(p, d, t);
        return 1;
    }
    const ZRReal s = sqrt(discriminant);
    const ZRReal inverse = ZRReal(1) * lengthSquared.Reciprocal();
    const std::array<ZRReal, 2> crossings = {(b - s) * inverse, (b + s) * inverse};
    std::int32_t count = 0;
    for (const ZRReal t : crossings)
    {
        if (!on_unit_interval(t))
            continue;
        (count == 0 ? out1 : out2) = along(p, d, t);
        ++count;
    }
    return count;
}
