#include "geometry/constructions/construct_central_conic.h"

#include "geometry/solver/gconic_focus.h"
#include "numeric/conic_constructions.h"

namespace
{
constexpr double Tolerance = 1e-8;

int32_t focus_index_of(const edge* link)
{
    return static_cast<const gconic_focus*>(link)->focus_index();
}

bool is_central(int32_t type)
{
    return type == s_ellipse::ellipse || type == s_ellipse::hyperbola;
}

s_ellipse parabola(const s_point& focus, const s_point& vertex)
{
    s_ellipse storage;
    return s_ellipse_make_from_axis_and_centre(storage, focus, vertex);
}

// The type the foci builders make: 0 an ellipse, 1 a hyperbola.
int32_t central_type(int32_t kept_type)
{
    return kept_type == 0 ? s_ellipse::ellipse : s_ellipse::hyperbola;
}
}

construct_central_conic_oncurve::construct_central_conic_oncurve(gobject* target, edge* on_curve,
                                                                 int32_t kept_type)
    : conic_construction(target, {on_curve}, 0), kept_type(kept_type)
{
}

bool construct_central_conic_oncurve::ready() const
{
    return conic_construction::ready() && link(0)->is_defined();
}

bool construct_central_conic_oncurve::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    const s_point p = far_point(0);
    if (is_central(e.conicType))
    {
        s_point f1(0, 0);
        s_point f2(0, 0);
        e.foci(f1, f2);
        out = s_ellipse_from_foci_and_point(f1, f2, p, central_type(kept_type));
        return true;
    }
    if (e.conicType != s_ellipse::parabola)
        return false;
    // The focus and the axis stay; the focal length f makes the distance of
    // P from the focus equal to its distance from the directrix, which lies
    // 2f behind the focus: |P - F| = (P - F).u + 2f.
    const s_point focus = e.axisPoint;
    const s_vector u = s_vector_sub(focus, e.centre).unit();
    const s_vector w = s_vector_sub(p, focus);
    const ZRReal f = (w.length() - s_vector_dot(w, u)) * ZRReal(0.5);
    if (f < ZRReal(Tolerance))
        return false;
    out = parabola(focus, s_vector_sub(focus, s_vector_scale_left(f, u)));
    return true;
}

construct_central_conic_oncurve2::construct_central_conic_oncurve2(gobject* target, edge* first, edge* second)
    : conic_construction(target, {first, second}, 2)
{
}

bool construct_central_conic_oncurve2::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    out = s_ellipse_central_through_two_points(e.centre, far_point(0), far_point(1), e);
    return true;
}

construct_central_conic_oncurve3::construct_central_conic_oncurve3(gobject* target, edge* first, edge* second,
                                                                   edge* third)
    : conic_construction(target, {first, second, third}, 2)
{
}

bool construct_central_conic_oncurve3::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    out = s_ellipse_central_through_three_points(e.centre, far_point(0), far_point(1), far_point(2), e);
    return true;
}

construct_central_conic_oncurve4::construct_central_conic_oncurve4(gobject* target, edge* first, edge* second,
                                                                   edge* third, edge* fourth)
    : conic_construction(target, {first, second, third, fourth}, 1)
{
}

bool construct_central_conic_oncurve4::compute(s_ellipse& out) const
{
    quadratic_form reference;
    current().get_quadratic_form(reference);
    out = s_ellipse_through_four_points_nearest(far_point(0), far_point(1), far_point(2), far_point(3), reference);
    return true;
}

construct_central_conic_oncurve5::construct_central_conic_oncurve5(gobject* target, edge* first, edge* second,
                                                                   edge* third, edge* fourth, edge* fifth)
    : conic_construction(target, {first, second, third, fourth, fifth}, 0)
{
}

bool construct_central_conic_oncurve5::compute(s_ellipse& out) const
{
    out = s_ellipse_through_five_points(far_point(0), far_point(1), far_point(2), far_point(3), far_point(4));
    return true;
}

construct_central_conic_focus::construct_central_conic_focus(gobject* target, edge* focus, int32_t kept_type)
    : conic_construction(target, {focus}, 0), kept_type(kept_type)
{
}

bool construct_central_conic_focus::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    const s_point q = far_point(0);
    if (is_central(e.conicType))
    {
        s_point f1(0, 0);
        s_point f2(0, 0);
        e.foci(f1, f2);
        // The given focus replaces the current focus nearer to it.
        const s_point kept = s_point_distance(f1, q) > s_point_distance(f2, q) ? f1 : f2;
        out = s_ellipse_from_foci_and_semi_axis(q, kept, minor_semi_axis(e), central_type(kept_type));
        return true;
    }
    if (e.conicType != s_ellipse::parabola)
        return false;
    out = focus_index_of(link(0)) == 0 ? parabola(e.axisPoint, q) : parabola(q, e.centre);
    return true;
}

construct_central_conic_focus_focus::construct_central_conic_focus_focus(gobject* target, edge* first_focus,
                                                                         edge* second_focus, int32_t kept_type)
    : conic_construction(target, {first_focus, second_focus}, 0), kept_type(kept_type)
{
}

bool construct_central_conic_focus_focus::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    const bool in_order = focus_index_of(link(0)) == 0;
    const s_point first = in_order ? far_point(0) : far_point(1);
    const s_point second = in_order ? far_point(1) : far_point(0);
    if (is_central(e.conicType))
    {
        out = s_ellipse_from_foci_and_semi_axis(first, second, minor_semi_axis(e), central_type(kept_type));
        return true;
    }
    if (e.conicType != s_ellipse::parabola)
        return false;
    // Index 0 is the vertex, index 1 the focus.
    out = parabola(second, first);
    return true;
}

construct_central_conic_oncurve_focus::construct_central_conic_oncurve_focus(gobject* target, edge* on_curve,
                                                                             edge* focus, int32_t kept_type)
    : conic_construction(target, {on_curve, focus}, 0), kept_type(kept_type)
{
}

bool construct_central_conic_oncurve_focus::compute(s_ellipse& out) const
{
    const s_ellipse e = current();
    if (is_central(e.conicType))
    {
        s_point f1(0, 0);
        s_point f2(0, 0);
        e.foci(f1, f2);
        const s_point p = far_point(0);
        const s_point q = far_point(1);
        out = focus_index_of(link(1)) == 1 ? s_ellipse_from_foci_and_point(f1, q, p, central_type(kept_type))
                                           : s_ellipse_from_foci_and_point(q, f2, p, central_type(kept_type));
        return true;
    }
    return e.conicType == s_ellipse::parabola && compute_parabola(out);
}

bool construct_central_conic_oncurve_focus::compute_parabola(s_ellipse& out) const
{
    const s_ellipse e = current();
    const s_point p = far_point(0);
    const s_point q = far_point(1);
    const s_vector w = s_vector_sub(p, q);
    if (focus_index_of(link(1)) == 0)
    {
        // Q is the vertex: in the frame of the axis, P satisfies
        // d = c^2 / (4 f) with d along the axis and c across it.
        const s_vector u = s_vector_sub(e.axisPoint, q).unit();
        const ZRReal d = s_vector_dot(w, u);
        const ZRReal c = s_vector_cross(w, u);
        if (fabs(c) < ZRReal(Tolerance))
            return false;
        const ZRReal ratio = d * (c * c).Reciprocal();
        if (fabs(ratio) < ZRReal(Tolerance))
            return false;
        const ZRReal k = ZRReal(1) * (ZRReal(4) * ratio).Reciprocal();
        out = parabola(s_vector_add(q, s_vector_scale_left(k, u)), q);
        return true;
    }
    // Q is the focus; the vertex lies towards the current vertex at the
    // focal length that puts P on the curve.
    const s_vector u = s_vector_sub(e.centre, q).unit();
    const ZRReal r = w.length();
    const ZRReal c = s_vector_cross(w, u);
    const ZRReal h = sqrt(r * r - c * c);
    const ZRReal m = (s_vector_dot(w, u) > ZRReal(0) ? r + h : r - h) * ZRReal(0.5);
    out = parabola(q, s_vector_add(q, s_vector_scale_left(m, u)));
    return true;
}

construct_central_conic_oncurve_focus_focus::construct_central_conic_oncurve_focus_focus(
    gobject* target, edge* on_curve, edge* first_focus, edge* second_focus, int32_t kept_type)
    : conic_construction(target, {on_curve, first_focus, second_focus}, 0), kept_type(kept_type)
{
}

bool construct_central_conic_oncurve_focus_focus::compute(s_ellipse& out) const
{
    const bool in_order = focus_index_of(link(1)) == 0;
    const s_point first = in_order ? far_point(1) : far_point(2);
    const s_point second = in_order ? far_point(2) : far_point(1);
    out = s_ellipse_from_foci_and_point(first, second, far_point(0), central_type(kept_type));
    return true;
}
