#include "numeric/s_vector.h"

#include <numbers>

namespace
{
// Formed as pi + pi so that every angle wraps by the same double.
const double twoPi = std::numbers::pi + std::numbers::pi;

// Adds one full turn to a negative angle.
ZRReal wrapped_to_full_turn(ZRReal a)
{
    if (a < ZRReal(0))
        return a + ZRReal(twoPi);
    return a;
}
} // namespace

s_vector::s_vector(ZRReal x, ZRReal y) : x(x), y(y) {}

ZRReal s_vector::coordinate(int i) const
{
    if (i == 0)
        return x;
    if (i == 1)
        return y;
    return ZRReal(0);
}

s_vector& s_vector::add_in_place(const s_vector& v)
{
    x = x + v.x;
    y = y + v.y;
    return *this;
}

s_vector& s_vector::subtract_in_place(const s_vector& v)
{
    x = x - v.x;
    y = y - v.y;
    return *this;
}

s_vector& s_vector::scale_in_place(ZRReal f)
{
    x = x * f;
    y = y * f;
    return *this;
}

s_vector s_vector::negated() const
{
    return s_vector(x.Negated(), y.Negated());
}

ZRReal s_vector::length() const
{
    // Squared lengths up to 1e-12 count as zero, so that every short vector
    // is treated alike by the length and by the normalization built on it.
    const ZRReal squared = x * x + y * y;
    if (squared > ZRReal(1e-12))
        return sqrt(squared);
    return ZRReal(0);
}

ZRReal s_vector::max_abs() const
{
    const ZRReal ax = fabs(x);
    const ZRReal ay = fabs(y);
    if (ay > ax)
        return ay;
    return ax;
}

void s_vector::normalize()
{
    const ZRReal l = length();
    if (l > ZRReal(1e-12))
    {
        const ZRReal f = ZRReal(1) * l.Reciprocal();
        x = x * f;
        y = y * f;
        return;
    }
    // The lines and the constructions rely on (1, 0) as the direction of a
    // degenerate vector.
    x = ZRReal(1);
    y = ZRReal(0);
}

s_vector s_vector::unit() const
{
    s_vector u(*this);
    u.normalize();
    return u;
}

s_vector s_vector::unit_perpendicular() const
{
    s_vector u(y.Negated(), x);
    u.normalize();
    return u;
}

ZRReal s_vector::angle() const
{
    return wrapped_to_full_turn(atan2(y, x));
}

s_point::s_point(ZRReal x, ZRReal y) : s_vector(x, y) {}

s_point::s_point(const s_vector& v) : s_vector(v) {}

s_point s_point::midpoint_of(const s_point& a, const s_point& b)
{
    return s_vector_scale_left(ZRReal(0.5), s_vector_add(a, b));
}

s_vector3D::s_vector3D(ZRReal x, ZRReal y, ZRReal z) : x(x), y(y), z(z) {}

ZRReal s_vector3D::coordinate(int i) const
{
    if (i == 0)
        return x;
    if (i == 1)
        return y;
    if (i == 2)
        return z;
    return ZRReal(0);
}

s_vector s_vector_add(const s_vector& a, const s_vector& b)
{
    return s_vector(a.x + b.x, a.y + b.y);
}

s_vector s_vector_sub(const s_vector& a, const s_vector& b)
{
    return s_vector(a.x - b.x, a.y - b.y);
}

s_vector s_vector_scale_left(ZRReal f, const s_vector& v)
{
    return s_vector(f * v.x, f * v.y);
}

s_vector s_vector_scale(const s_vector& v, ZRReal f)
{
    return s_vector_scale_left(f, v);
}

ZRReal s_vector_dot(const s_vector& a, const s_vector& b)
{
    return a.x * b.x + a.y * b.y;
}

ZRReal s_vector_cross(const s_vector& a, const s_vector& b)
{
    return a.x * b.y - a.y * b.x;
}

ZRReal s_vector_angle_between(const s_vector& a, const s_vector& b)
{
    return wrapped_to_full_turn(b.angle() - a.angle());
}

bool s_vector_equal(const s_vector& a, const s_vector& b)
{
    // != compares the stored doubles only, which is the equality wanted here.
    return !(a.x != b.x) && !(a.y != b.y);
}

ZRReal s_point_distance(const s_point& a, const s_point& b)
{
    return s_vector_sub(a, b).length();
}

s_point s_point_interpolate(const s_point& a, const s_point& b, double t)
{
    const ZRReal tb(t);
    const ZRReal ta(1.0 - t);
    return s_point(tb * b.x + ta * a.x, tb * b.y + ta * a.y);
}

ZRReal s_point_angle_at(const s_point& p1, const s_point& p2, const s_point& p3)
{
    const s_vector u = s_vector_sub(p1, p2);
    const s_vector w = s_vector_sub(p3, p2);
    const ZRReal lu = u.length();
    const ZRReal lw = w.length();
    if (fabs(lu) < ZRReal(1e-8) || fabs(lw) < ZRReal(1e-8))
        return ZRReal(0);
    // Rounding can push the cosine just beyond [-1, 1]; clamp it there.
    const ZRReal c = s_vector_dot(u, w) * (lu * lw).Reciprocal();
    if (c >= ZRReal(1))
        return ZRReal(0);
    if (c <= ZRReal(-1))
        return ZRReal(std::numbers::pi);
    return acos(c);
}

s_vector3D s_vector3D_add(const s_vector3D& a, const s_vector3D& b)
{
    return s_vector3D(a.x + b.x, a.y + b.y, a.z + b.z);
}

s_vector3D s_vector3D_scale_left(ZRReal f, const s_vector3D& v)
{
    return s_vector3D(f * v.x, f * v.y, f * v.z);
}

s_vector3D s_vector3D_cross(const s_vector3D& a, const s_vector3D& b)
{
    return s_vector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

int sign_tolerant(ZRReal r)
{
    if (r > ZRReal(1e-12))
        return 1;
    if (r < ZRReal(-1e-12))
        return -1;
    return 0;
}
