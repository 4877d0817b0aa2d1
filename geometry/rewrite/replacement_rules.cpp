#include "geometry/rewrite/replacement_rules.h"

#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/angles/exact_forms.h"
#include "geometry/rewrite/ngon_view.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/symedges/SymAngle.h"
#include "geometry/symedges/SymDistance.h"
#include "geometry/symedges/SymIncidence.h"
#include "geometry/symedges/SymRadius.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double ValueTolerance = 1e-8;


// An angle edge between two lines whose direction from the second to the
// third is given exactly, orientation counterclockwise and without a half
// turn unless asked.
SymAngle* new_counterclockwise_angle(gobject* from, gobject* to, const SymScalar& value, bool half_turn)
{
    auto* made = new SymAngle(from, to, FlaggedSymScalar(value, 0));
    made->set_orientation(half_turn, true);
    return made;
}

bool is_exactly(const SymScalar& angle, const SymScalar& wanted)
{
    return std::fabs(angle.Value().Value() - wanted.Value().Value()) < ValueTolerance && ExactlyEqual(angle, wanted);
}
} // namespace

sym_replace_dist_between_center_and_circumference_point::sym_replace_dist_between_center_and_circumference_point()
{
    circle = add_vertex(graph_kind::gcircle, graph_ce_type::gcircle);
    gobject* centre = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    gobject* on_circle = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    distance = add_link(centre, on_circle, graph_kind::gdistance);
    add_link(centre, circle, graph_kind::gconcentric);
    add_link(on_circle, circle, graph_kind::gincidence);
    set_pattern(distance, circle, nullptr);
}

bool sym_replace_dist_between_center_and_circumference_point::check() const
{
    const gobject* bound_circle = bound(circle);
    if (!bound_circle || bound_circle->is_done())
        return false;
    for (const edge* incident : bound_circle->live_edges())
        if (incident->kind_code() == graph_kind::gradius)
            return false;
    return true;
}

bool sym_replace_dist_between_center_and_circumference_point::build_replacement()
{
    set_replacement(new SymRadius(bound(circle), ExactConstraintValue(*bound_edge(distance))));
    return true;
}

c_concentric_incidentl_rule::c_concentric_incidentl_rule()
{
    point = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    circle = add_vertex(graph_kind::gcircle, graph_ce_type::gcircle);
    line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    edge* on_line = add_link(point, line, graph_kind::gincidence);
    add_link(point, circle, graph_kind::gconcentric);
    set_pattern(on_line, circle, line);
}

bool c_concentric_incidentl_rule::check() const
{
    return edge_replacement_rule::check() && bound(point)->has_status(gobject::GivenValueStatus);
}

bool c_concentric_incidentl_rule::build_replacement()
{
    set_replacement(new SymIncidence(bound(circle), bound(line)));
    return true;
}

p_dp_dp_online_replacement_rule::p_dp_dp_online_replacement_rule()
{
    first_point = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    middle_point = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    last_point = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    gobject* line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    for (gobject* p : {first_point, middle_point, last_point})
        add_link(p, line, graph_kind::gincidence);
    first_distance = add_link(first_point, middle_point, graph_kind::gdistance);
    second_distance = add_link(middle_point, last_point, graph_kind::gdistance);
    set_pattern(second_distance, first_point, last_point);
}

bool p_dp_dp_online_replacement_rule::build_replacement()
{
    const s_point a = bound(first_point)->get_point();
    const s_point b = bound(middle_point)->get_point();
    const s_point c = bound(last_point)->get_point();
    const SymScalar d12 = ExactConstraintValue(*bound_edge(first_distance));
    const SymScalar d23 = ExactConstraintValue(*bound_edge(second_distance));
    // The middle point lies between the others, or beyond the last one, or
    // before the first one.
    SymScalar value;
    if (s_vector_dot(s_vector_sub(b, a), s_vector_sub(c, b)) > ZRReal(0))
        value = d12 + d23;
    else if (s_vector_dot(s_vector_sub(c, a), s_vector_sub(b, a)) > ZRReal(0))
        value = d12 - d23;
    else
        value = d23 - d12;
    set_replacement(new SymDistance(bound(first_point), bound(last_point), value, true));
    return true;
}

line_angle_angle_replacement_rule::line_angle_angle_replacement_rule()
{
    common_line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    second_line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    third_line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    kept_angle = add_link(common_line, second_line, graph_kind::gangle);
    replaced_angle = add_link(common_line, third_line, graph_kind::gangle);
    set_pattern(replaced_angle, second_line, third_line);
}

bool line_angle_angle_replacement_rule::check() const
{
    return edge_replacement_rule::check() && !bound_edge(kept_angle)->is_done()
           && !bound_edge(replaced_angle)->is_done();
}

bool line_angle_angle_replacement_rule::build_replacement()
{
    const auto* kept = dynamic_cast<const SymAngle*>(bound_edge(kept_angle));
    const auto* replaced = dynamic_cast<const SymAngle*>(bound_edge(replaced_angle));
    if (!kept || !replaced)
        return false;
    SymScalar sum = kept->OrientedValue(bound(second_line)) + replaced->OrientedValue(bound(common_line));
    if (sum.Value().Value() > 2 * std::numbers::pi)
        sum = sum - SymScalar(2) * SymScalar::Pi();
    set_replacement(new_counterclockwise_angle(bound(second_line), bound(third_line), sum, false));
    return true;
}

rectangle_side_length_replacement_rule::rectangle_side_length_replacement_rule()
{
    for (gobject*& corner : corners)
        corner = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    for (gobject*& side : sides)
        side = add_vertex(graph_kind::gline, graph_ce_type::gline);
    // Side k joins corners k and k + 1; the last side closes the loop.
    for (int k = 0; k < 4; ++k)
    {
        add_link(corners[k], sides[(k + 3) % 4], graph_kind::gincidence);
        add_link(corners[k], sides[k], graph_kind::gincidence);
    }
    side_length = add_link(corners[0], corners[1], graph_kind::gdistance);
    set_pattern(side_length, corners[2], corners[3]);
}

bool rectangle_side_length_replacement_rule::joined_by_right_angle(const gobject& a, const gobject& b)
{
    const SymScalar half_pi = SymScalarDivide(SymScalar::Pi(), SymScalar(2));
    const SymScalar three_half_pi = SymScalar(3) * half_pi;
    for (const edge* incident : a.live_edges())
    {
        if (incident->kind_code() != graph_kind::gangle || incident->OtherEnd(&a) != &b)
            continue;
        const auto* exact = dynamic_cast<const SymAngle*>(incident);
        if (!exact)
            continue;
        const SymScalar value = exact->ScalarValue();
        if (is_exactly(value, half_pi) || is_exactly(value, three_half_pi))
            return true;
    }
    return false;
}

bool rectangle_side_length_replacement_rule::check() const
{
    if (!edge_replacement_rule::check())
        return false;
    int right_angles = 0;
    for (int k = 0; k < 4; ++k)
        if (joined_by_right_angle(*bound(sides[k]), *bound(sides[(k + 1) % 4])))
            ++right_angles;
    return right_angles >= 3;
}

bool rectangle_side_length_replacement_rule::build_replacement()
{
    const SymScalar length = ExactConstraintValue(*bound_edge(side_length));
    set_replacement(new SymDistance(bound(corners[2]), bound(corners[3]), length, true));
    return true;
}

l_through_two_ngon_points_rule::l_through_two_ngon_points_rule()
{
    gobject* p1 = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    gobject* p2 = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    ngon = add_vertex(graph_kind::gngon, graph_ce_type::gngon);
    edge* replaced = add_link(p1, line, graph_kind::gincidence);
    add_link(p2, line, graph_kind::gincidence);
    first_corner = add_link(p1, ngon, graph_kind::gngon_point);
    second_corner = add_link(p2, ngon, graph_kind::gngon_point);
    set_pattern(replaced, line, ngon);
}

bool l_through_two_ngon_points_rule::check() const
{
    const ngon_view* view = ngon_view::installed();
    if (!view || !edge_replacement_rule::check())
        return false;
    const int32_t first = view->vertex_index(*bound_edge(first_corner));
    const int32_t second = view->vertex_index(*bound_edge(second_corner));
    return first - second == 1 || second - first == 1;
}

bool l_through_two_ngon_points_rule::build_replacement()
{
    const ngon_view* view = ngon_view::installed();
    if (!view)
        return false;
    edge* side = view->new_side(bound(line), bound(ngon), view->vertex_index(*bound_edge(first_corner)),
                                view->vertex_index(*bound_edge(second_corner)));
    if (!side)
        return false;
    set_replacement(side);
    return true;
}

angle_to_same_line_replacement_rule::angle_to_same_line_replacement_rule()
{
    gobject* p1 = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    gobject* p2 = add_vertex(graph_kind::gpoint, graph_ce_type::gpoint);
    first_line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    second_line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    third_line = add_vertex(graph_kind::gline, graph_ce_type::gline);
    for (gobject* p : {p1, p2})
        for (gobject* line : {first_line, second_line})
            add_link(p, line, graph_kind::gincidence);
    angle = add_link(first_line, third_line, graph_kind::gangle);
    set_pattern(angle, second_line, third_line);
}

bool angle_to_same_line_replacement_rule::build_replacement()
{
    const auto* exact = dynamic_cast<const SymAngle*>(bound_edge(angle));
    if (!exact)
        return false;
    // The second line's normal may point against the first's: the angle
    // then turns by half a turn.
    const bool opposite = s_vector_dot(bound(first_line)->get_vector(), bound(second_line)->get_vector()) < ZRReal(0);
    set_replacement(
        new_counterclockwise_angle(bound(second_line), bound(third_line), exact->OrientedValue(bound(first_line)),
                                   opposite));
    return true;
}
