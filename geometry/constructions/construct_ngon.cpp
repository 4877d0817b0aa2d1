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

void clear_target(gobject& target)
{
    target.clear_flag(gobject::DefinedFlag);
    target.clear_status(gobject::EvaluatedStatus);
}
}

ngon_construction::ngon_construction(gobject* target, std::initializer_list<edge*> links)
    : target_object(target), far_ends(links.size(), nullptr)
{
    for (edge* each : links)
        this->links.emplace_back(each);
}

bool ngon_construction::ready() const
{
    for (const gobject* end : far_ends)
        if (!end || !end->is_defined())
            return false;
    return true;
}

void ngon_construction::carry_pending()
{
    clear_target(*target());
    construction::carry_pending();
}

void ngon_construction::evaluate()
{
    place();
    target()->set_flag(gobject::DefinedFlag);
    target()->set_status(gobject::EvaluatedStatus);
    record_defined();
}

void ngon_construction::after_plan()
{
    target()->set_dof(0);
}

void ngon_construction::reset()
{
    for (std::size_t i = 0; i < links.size(); ++i)
        far_ends[i] = link(i)->OtherEnd(target());
    flagged = false;
}

gngon& ngon_construction::ngon() const
{
    return *static_cast<gngon*>(target());
}

edge* ngon_construction::link(std::size_t i) const
{
    return static_cast<edge*>(links[i].Get());
}

s_point ngon_construction::far_point(std::size_t i) const
{
    return far_ends[i]->get_point();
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
    : skip(skip), link_edge(vertex_link), target_object(target)
{
}

bool construct_c_ngon_special_point::ready() const
{
    return ngon && ngon->is_defined();
}

void construct_c_ngon_special_point::carry_pending()
{
    clear_target(*target());
    construction::carry_pending();
}

void construct_c_ngon_special_point::after_plan()
{
    target()->set_dof(0);
}

void construct_c_ngon_special_point::reset()
{
    auto* link = static_cast<edge*>(link_edge.Get());
    ngon = link->OtherEnd(target());
    ngon->bind_for_edge(link);
    flagged = false;
}

void construct_c_ngon_special_point::evaluate()
{
    if (skip)
        return;
    const int32_t k = vertex_index_of(static_cast<edge*>(link_edge.Get()));
    static_cast<gbasic_geomobj*>(target())->set_point(static_cast<const gngon*>(ngon)->vertex_position(k));
}
