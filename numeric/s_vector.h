#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_geometry.h"

// Numeric vectors and points with extended-real coordinates. No operation
// fails: a degenerate vector normalizes to (1, 0), a very short vector has
// length 0, and infinite or indeterminate coordinates propagate through the
// extended-real arithmetic.

// A two-dimensional vector; also the base of the point.
class s_vector : public s_geometry
{
public:
    s_vector(ZRReal x, ZRReal y);
    s_vector(const s_vector&) = default;
    s_vector& operator=(const s_vector&) = default;

    // x for index 0, y for index 1, finite 0 for any other index.
    ZRReal coordinate(int i) const;

    s_vector& add_in_place(const s_vector& v);
    s_vector& subtract_in_place(const s_vector& v);
    s_vector& scale_in_place(ZRReal f);

    s_vector negated() const;

    // The Euclidean length; 0 when the squared length is at most 1e-12.
    ZRReal length() const;
    // The larger of |x| and |y|; |x| on a tie.
    ZRReal max_abs() const;
    // Scales to unit length in place; a vector of length 0 becomes (1, 0).
    void normalize();
    s_vector unit() const;
    // The vector turned a quarter turn counter-clockwise, normalized.
    s_vector unit_perpendicular() const;
    // The polar angle in [0, 2*pi).
    ZRReal angle() const;

    ZRReal x;
    ZRReal y;
};

// A vector that denotes a position.
class s_point : public s_vector
{
public:
    s_point(ZRReal x, ZRReal y);
    s_point(const s_vector& v);
    s_point(const s_point&) = default;
    s_point& operator=(const s_point&) = default;
    ~s_point() override = default;

    // 0.5 * (a + b).
    static s_point midpoint_of(const s_point& a, const s_point& b);
};

// A three-dimensional vector, used for small three-by-three systems.
class s_vector3D : public s_geometry
{
public:
    s_vector3D(ZRReal x, ZRReal y, ZRReal z);
    s_vector3D(const s_vector3D&) = default;
    s_vector3D& operator=(const s_vector3D&) = default;

    // x, y, z for indices 0, 1, 2; finite 0 for any other index.
    ZRReal coordinate(int i) const;

    ZRReal x;
    ZRReal y;
    ZRReal z;
};

s_vector s_vector_add(const s_vector& a, const s_vector& b);
s_vector s_vector_sub(const s_vector& a, const s_vector& b);
s_vector s_vector_scale_left(ZRReal f, const s_vector& v);
// The factor is the left operand of each product here too.
s_vector s_vector_scale(const s_vector& v, ZRReal f);
ZRReal s_vector_dot(const s_vector& a, const s_vector& b);
ZRReal s_vector_cross(const s_vector& a, const s_vector& b);
// The counter-clockwise angle from a to b in [0, 2*pi).
ZRReal s_vector_angle_between(const s_vector& a, const s_vector& b);
// Exact equality of the stored doubles; the kinds are not compared.
bool s_vector_equal(const s_vector& a, const s_vector& b);

ZRReal s_point_distance(const s_point& a, const s_point& b);
// t * b + (1 - t) * a, coordinate by coordinate.
s_point s_point_interpolate(const s_point& a, const s_point& b, double t);
// The unsigned angle at p2 between the rays towards p1 and p3, in [0, pi];
// 0 when p1 or p3 lies within 1e-8 of p2.
ZRReal s_point_angle_at(const s_point& p1, const s_point& p2, const s_point& p3);

s_vector3D s_vector3D_add(const s_vector3D& a, const s_vector3D& b);
s_vector3D s_vector3D_scale_left(ZRReal f, const s_vector3D& v);
s_vector3D s_vector3D_cross(const s_vector3D& a, const s_vector3D& b);

// 1 above 1e-12, -1 below -1e-12, else 0. The upper test compares stored
// doubles only and the lower one honours the kinds, so minus infinity gives
// -1, plus infinity 1 through its stored value and indeterminate 0.
int sign_tolerant(ZRReal r);
