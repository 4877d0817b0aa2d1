#include "numeric/conic_constructions.h"

#include "numeric/line_builders.h"

#include <array>

namespace
{
using Coefficients = std::array<ZRReal, 6>;

// The inner product of the coefficient vectors (a, b, c, d, e, f): the halved
// mixed and linear coefficients count once.
ZRReal inner_product(const quadratic_form& x, const quadratic_form& y)
{
    ZRReal sum(0);
    for (int i = 0; i < 6; ++i)
        sum = sum + x.coefficient(i) * y.coefficient(i);
    return sum;
}

Coefficients line_pair(const s_line& first, const s_line& second)
{
    Coefficients k;
    s_line_pair_coefficients(first, second, k[0], k[1], k[2], k[3], k[4], k[5]);
    return k;
}

quadratic_form form_of(const Coefficients& k)
{
    return quadratic_form::from_coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
}

s_ellipse conic_of(const Coefficients& k)
{
    return s_ellipse::from_coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
}

// The sides p1p2, p2p3, p3p4, p4p1 of the quadrilateral.
std::array<s_line, 4> quadrilateral_sides(const s_point& p1, const s_point& p2, const s_point& p3,
                                          const s_point& p4)
{
    return {s_line_through_points(p1, p2, s_line()), s_line_through_points(p2, p3, s_line()),
            s_line_through_points(p3, p4, s_line()), s_line_through_points(p4, p1, s_line())};
}

// The reflection of p in the centre c, formed as (c * 2) - p.
s_point mirrored(const s_point& p, const s_point& c)
{
    return s_vector_sub(s_vector_scale(c, ZRReal(2)), p);
}

bool is_negligible(const s_vector& v)
{
    return fabs(v.max_abs()) < ZRReal(1e-12);
}

// Whether q is the mirror image of p in c.
bool mirrors(const s_point& p, const s_point& q, const s_point& c)
{
    return is_negligible(s_vector_sub(mirrored(p, c), q));
}

std::int32_t central_type(int type)
{
    return type == 0 ? s_ellipse::ellipse : s_ellipse::hyperbola;
}
} // namespace

void quadratic_form_pencil_parameter(ZRReal& out, const quadratic_form& F0, const quadratic_form& F1,
                                     const quadratic_form& F2)
{
    const ZRReal f1f2 = inner_product(F1, F2);
    const ZRReal den = f1f2 * f1f2 - inner_product(F1, F1) * inner_product(F2, F2);
    if (fabs(den) < ZRReal(1e-12))
    {
        out = ZRReal(1);
        return;
    }
    out = (inner_product(F2, F2) * inner_product(F1, F0) - inner_product(F2, F0) * f1f2) * den.Reciprocal();
}

s_ellipse s_ellipse_from_foci_and_semi_axis(s_point f1, s_point f2, ZRReal b, int type)
{
    const s_point c = s_vector_scale_left(ZRReal(0.5), s_vector_add(f1, f2));
    const ZRReal e = s_vector_sub(c, f1).length();
    const s_vector u = s_vector_sub(f2, f1).unit();
    const ZRReal a = type == 0 ? sqrt(b * b + e * e) : sqrt(e * e - b * b);
    return s_ellipse::from_axes(c, s_vector_add(c, s_vector_scale_left(a, u)),
                                s_vector_add(c, s_vector_scale_left(b, u.unit_perpendicular())),
                                central_type(type));
}

s_ellipse s_ellipse_from_foci_and_point(const s_point& f1, const s_point& f2, const s_point& p, int type)
{
    const ZRReal s1 = s_vector_sub(f1, p).length();
    const ZRReal s2 = s_vector_sub(f2, p).length();
    const ZRReal e = ZRReal(0.5) * s_vector_sub(f2, f1).length();
    // The first semi-axis is half the sum (ellipse) or the difference
    // (hyperbola) of the focal distances; b follows from it and e.
    ZRReal b;
    if (type == 0)
    {
        const ZRReal a = ZRReal(0.5) * (s1 + s2);
        b = sqrt(a * a - e * e);
    }
    else
    {
        const ZRReal a = ZRReal(0.5) * fabs(s1 - s2);
        b = sqrt(e * e - a * a);
    }
    return s_ellipse_from_foci_and_semi_axis(f1, f2, b, type);
}

s_ellipse& s_ellipse_make_from_axis_and_centre(s_ellipse& storage, const s_point& focus,
                                               const s_point& vertex)
{
    storage = s_ellipse::from_axis_and_centre(focus, vertex);
    return storage;
}

s_ellipse s_ellipse_through_four_lines_and_point(const s_line& l1, const s_line& l2, const s_line& l3,
                                                 const s_line& l4, const s_point& p)
{
    // K2 * l1 l3 - K1 * l2 l4 vanishes at the corners and, by the choice of
    // the factors, at p.
    const ZRReal k1 = s_line_evaluate(p, l1) * s_line_evaluate(p, l3);
    const ZRReal k2 = s_line_evaluate(p, l2) * s_line_evaluate(p, l4);
    const Coefficients first = line_pair(l1, l3);
    const Coefficients second = line_pair(l2, l4);
    Coefficients k;
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = k2 * first[i] - k1 * second[i];
    return conic_of(k);
}

s_ellipse s_ellipse_through_five_points(const s_point& p1, const s_point& p2, const s_point& p3,
                                        const s_point& p4, const s_point& p5)
{
    const std::array<s_line, 4> sides = quadrilateral_sides(p1, p2, p3, p4);
    return s_ellipse_through_four_lines_and_point(sides[0], sides[1], sides[2], sides[3], p5);
}

s_ellipse s_ellipse_of_pencil_nearest(const s_line& l1, const s_line& l2, const s_line& l3, const s_line& l4,
                                      const quadratic_form& reference)
{
    const Coefficients first = line_pair(l1, l3);
    const Coefficients second = line_pair(l2, l4);
    ZRReal t;
    quadratic_form_pencil_parameter(t, form_of(first), form_of(second), reference);
    Coefficients k;
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = first[i] + t * second[i];
    return conic_of(k);
}

s_ellipse s_ellipse_through_four_points_nearest(const s_point& p1, const s_point& p2, const s_point& p3,
                                                const s_point& p4, const quadratic_form& reference)
{
    const std::array<s_line, 4> sides = quadrilateral_sides(p1, p2, p3, p4);
    return s_ellipse_of_pencil_nearest(sides[0], sides[1], sides[2], sides[3], reference);
}

s_ellipse s_ellipse_central_through_three_points(const s_point& c, const s_point& p1, const s_point& p2,
                                                 const s_point& p3, const s_ellipse& reference)
{
    // A central conic through p passes through its mirror image too; when two
    // of the points mirror each other only four points are known.
    quadratic_form form;
    reference.get_quadratic_form(form);
    if (mirrors(p1, p2, c))
        return s_ellipse_through_four_points_nearest(p1, p2, p3, mirrored(p3, c), form);
    if (mirrors(p1, p3, c))
        return s_ellipse_through_four_points_nearest(p1, p2, p3, mirrored(p2, c), form);
    if (mirrors(p2, p3, c))
        return s_ellipse_through_four_points_nearest(p1, p2, p3, mirrored(p1, c), form);
    return s_ellipse_through_five_points(p1, p2, p3, mirrored(p1, c), mirrored(p2, c));
}

s_ellipse s_ellipse_central_through_two_points(const s_point& c, const s_point& p1, const s_point& p2,
                                               const s_ellipse& reference)
{
    if (mirrors(p1, p2, c))
    {
        // One point and the centre: keep the reference's focal vector and type.
        s_point g1 = c;
        s_point g2 = c;
        reference.foci(g1, g2);
        const s_vector focal = s_vector_sub(g1, reference.centre);
        return s_ellipse_from_foci_and_point(s_vector_add(c, focal), s_vector_sub(c, focal), p1,
                                             reference.conicType);
    }
    quadratic_form form;
    reference.get_quadratic_form(form);
    return s_ellipse_through_four_points_nearest(p1, p2, mirrored(p1, c), mirrored(p2, c), form);
}
