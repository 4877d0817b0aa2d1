#include "geometry/constructions/construct_ngon.h"

#include "geometry/solver/gngon.h"
#include "geometry/solver/gngon_links.h"
#include "geometry/solver/gpoint.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"
#include "numeric/transform.h"

#include <numbers>

namespace
{
constexpr double HalfTurn = std::numbers::pi;

// p turned counterclockwise by the angle about the centre.
s_point turned(const s_point& p, const ZRReal& angle, const s_point& centre)
{
    return transform_rotation_about_point(angle, centre).apply_to_point(p);
}

int32_t vertex_index_of(const edge* link)
{
    return static_cast<const gngon_point*>(link)->index();
}
}

void ngon_construction::evaluate()
{
    place();
    mark_target_defined();
}

void ngon_construction::after_plan()
{
    target()->set_dof(0);
}

gngon& ngon_construction::ngon() const
{
    return *static_cast<gngon*>(target());
}

void ngon_construction::set_centre(const s_point& position) const
{
    static_cast<gpoint*>(ngon().centre())->SetPosition(position);
}

void ngon_construction::set_first_vertex(const s_point& position) const
{
    static_cast<gpoint*>(ngon().first_vertex())->SetPosition(position);
}

construct_ngon_p_p::construct_ngon_p_p(gobject* target, edge* first, edge* second)
    : ngon_construction(target, {first, second})
{
}

void construct_ngon_p_p::reset()
{
    ngon_construction::reset();
    k1 = vertex_index_of(link(0));
    k2 = vertex_index_of(link(1));
}

void construct_ngon_p_p::place()
{
    const int32_t n = ngon().sides();
    const s_point p1 = far_point(0);
    const s_point p2 = far_point(1);
    // 1. The clockwise central angle from P1 to P2, and the base angle of
    // the isosceles triangle centre, P1, P2.
    int32_t d = k2 - k1;
    if (d < 0)
        d += n;
    const ZRReal theta = ngon_turn(d, n);
    const ZRReal beta = (ZRReal(HalfTurn) - theta) * ZRReal(0.5);
    // 2. The apex lies to the right of P1 -> P2, at h tan(beta) from the
    // midpoint; a right base angle puts it on the midpoint.
    const s_vector half = s_vector_scale_left(ZRReal(0.5), s_vector_sub(p2, p1));
    const ZRReal h = half.length();
    const s_vector up = half.unit_perpendicular();
    ZRReal t = h * tan(beta);
    if (fabs(beta - ZRReal(HalfTurn / 2)) < ZRReal(1e-8) || fabs(beta + ZRReal(HalfTurn / 2)) < ZRReal(1e-8))
        t = ZRReal(0);
    const s_point centre = s_vector_sub(s_vector_add(p1, half), s_vector_scale_left(t, up));
    set_centre(centre);
    set_first_vertex(turned(p2, ngon_turn(k2, n), centre));
}

construct_ngon_p::construct_ngon_p(gobject* target, edge* vertex_link) : ngon_construction(target, {vertex_link}) {}

void construct_ngon_p::reset()
{
    ngon_construction::reset();
    k = vertex_index_of(link(0));
}

void construct_ngon_p::place()
{
    // The centre stays; turning the point back by its vertex angle gives
    // the first vertex, which is the point itself for index 0.
    const s_point centre = ngon().centre()->get_point();
    set_first_vertex(turned(far_point(0), ngon_turn(k, ngon().sides()), centre));
}

construct_ngon_center_p::construct_ngon_center_p(gobject* target, edge* centre_link, edge* vertex_link)
    : ngon_construction(target, {centre_link, vertex_link})
{
}

void construct_ngon_center_p::reset()
{
    ngon_construction::reset();
    k = vertex_index_of(link(1));
}

void construct_ngon_center_p::place()
{
    const int32_t n = ngon().sides();
    const s_point centre = far_point(0);
    const int32_t index = k < 0 ? k + n : k;
    set_first_vertex(index == 0 ? far_point(1) : turned(far_point(1), ngon_turn(index, n), centre));
    set_centre(centre);
}

construct_ngon_center_side::construct_ngon_center_side(gobject* target, edge* centre_link, edge* side_link)
    : ngon_construction(target, {centre_link, side_link})
{
}

void construct_ngon_center_side::reset()
{
    ngon_construction::reset();
    const auto* side = static_cast<const gngon_side*>(link(1));
    k1 = side->first_vertex();
    k2 = side->second_vertex();
}

void construct_ngon_center_side::place()
{
    const int32_t n = ngon().sides();
    const s_point centre = far_point(0);
    const s_line side = far_end(1)->get_line();
    // The side joins vertices f and f + 1; f is its counterclockwise end,
    // pi / n counterclockwise of the foot of the perpendicular from the
    // centre.
    int32_t f = k1 < k2 ? k1 : k2;
    const s_line perpendicular = s_line_rotated_through_point(side, ZRReal(HalfTurn / 2), centre);
    const s_line towards_vertex =
        transform_rotation_about_point(ZRReal(HalfTurn / n), centre).apply_to_line(perpendicular);
    int flag = 0;
    const s_point vertex_f = s_line_intersect(towards_vertex, side, flag, centre);
    if (f < 0)
        f += n;
    set_first_vertex(f == 0 ? vertex_f : turned(vertex_f, ngon_turn(f, n), centre));
    set_centre(centre);
}

construct_ngon_center::construct_ngon_center(gobject* target, edge* centre_link)
    : ngon_construction(target, {centre_link})
{
}

void construct_ngon_center::place()
{
    set_centre(far_point(0));
}

construct_c_ngon_special_point::construct_c_ngon_special_point(gobject* target, edge* vertex_link, bool skip)
    : linked_construction(target, {vertex_link}), skip(skip)
{
}

void construct_c_ngon_special_point::after_plan()
{
    target()->set_dof(0);
}

void construct_c_ngon_special_point::reset()
{
    linked_construction::reset();
    far_end(0)->bind_for_edge(link(0));
}

void construct_c_ngon_special_point::evaluate()
{
    if (skip)
        return;
    const auto* ngon = static_cast<const gngon*>(far_end(0));
    static_cast<gbasic_geomobj*>(target())->set_point(ngon->vertex_position(vertex_index_of(link(0))));
}
