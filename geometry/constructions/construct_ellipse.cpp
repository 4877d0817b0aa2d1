#include "geometry/constructions/construct_ellipse.h"

#include "geometry/solver/edge.h"

namespace
{
s_ellipse translated(s_ellipse conic, const s_vector& shift)
{
    conic.translate(shift);
    return s_ellipse::from_axes(conic.centre, conic.axisPoint, conic.secondAxisPoint, s_ellipse::ellipse);
}
}

construct_ellipse_c::construct_ellipse_c(gobject* target, edge* centre) : conic_construction(target, {centre}, 0) {}

bool construct_ellipse_c::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    out = translated(e, s_vector_sub(far_point(0), e.centre));
    return true;
}

construct_ellipse_ax::construct_ellipse_ax(gobject* target, edge* axis) : conic_construction(target, {axis}, 0) {}

bool construct_ellipse_ax::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    out = translated(e, s_vector_sub(far_point(0), e.secondAxisPoint));
    return true;
}

construct_ellipse_ax_ax::construct_ellipse_ax_ax(gobject* target, edge* first_axis, edge* second_axis)
    : conic_construction(target, {first_axis, second_axis}, 0)
{
}

bool construct_ellipse_ax_ax::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    const s_point x1 = far_point(0);
    const s_point x2 = far_point(1);
    const s_point m = s_point::midpoint_of(x1, x2);
    const ZRReal d = s_point_distance(x1, m);
    const s_vector v = s_vector_sub(e.centre, s_point::midpoint_of(e.axisPoint, e.secondAxisPoint)).unit();
    out = s_ellipse::from_axes(s_vector_add(m, s_vector_scale_left(d, v)), x1, x2, s_ellipse::ellipse);
    return true;
}

construct_ellipse_c_ax::construct_ellipse_c_ax(gobject* target, edge* centre, edge* axis)
    : conic_construction(target, {centre, axis}, 0)
{
}

bool construct_ellipse_c_ax::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    const s_point z = far_point(0);
    const s_point x = far_point(1);
    const s_vector first = s_vector_sub(e.axisPoint, e.centre);
    const s_vector second = s_vector_sub(e.secondAxisPoint, e.centre);
    const s_vector d = s_vector_sub(x, z);
    // X belongs to the axis it is more nearly along; the other keeps its length.
    const bool on_second = fabs(s_vector_dot(second.unit(), d)) > fabs(s_vector_dot(first.unit(), d));
    const ZRReal other_length = on_second ? first.length() : second.length();
    const s_point y = s_vector_add(z, s_vector_scale_left(other_length, d.unit_perpendicular()));
    out = s_ellipse::from_axes(z, x, y, s_ellipse::ellipse);
    return true;
}

construct_ellipse_c_ax_ax::construct_ellipse_c_ax_ax(gobject* target, edge* centre, edge* first_axis,
                                                     edge* second_axis)
    : conic_construction(target, {centre, first_axis, second_axis}, 0)
{
}

bool construct_ellipse_c_ax_ax::compute(s_ellipse& out) const
{
    out = s_ellipse::from_axes(far_point(0), far_point(1), far_point(2), s_ellipse::ellipse);
    return true;
}

construct_ellipse_equation::construct_ellipse_equation(gobject* target, edge* equation)
    : conic_construction(target, {equation}, 0)
{
}

bool construct_ellipse_equation::compute(s_ellipse& out) const
{
    out = link(0)->get_conic();
    const s_ellipse e = current();
    const s_vector given_axis = s_vector_sub(out.axisPoint, out.centre);
    const s_vector current_axis = s_vector_sub(e.axisPoint, e.centre);
    if (s_vector_dot(given_axis, current_axis) < ZRReal(0))
        out.scale_coefficients(ZRReal(-1));
    return true;
}
