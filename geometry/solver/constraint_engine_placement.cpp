#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/graph_kind.h"

#include <algorithm>
#include <cmath>
#include <map>

// Placement keeps a figure where the user drew it while its first dimension
// and its first anchor arrive: the first valued distance or radius scales the
// figure about its single anchor, the first given coordinates or equation
// moves it there.

namespace
{
constexpr double ZeroTolerance = 1e-8;

bool is_dimension_kind(int32_t kind)
{
    return kind == graph_kind::gdistance || kind == graph_kind::gradius;
}

bool is_anchor_kind(int32_t kind)
{
    return kind == graph_kind::gcoordinates || kind == graph_kind::gline_equation
           || kind == graph_kind::gcircle_equation;
}

// Whether a line carries a line equation that fixes it.
bool has_given_equation(const gobject* line)
{
    for (edge* incident : line->live_edges())
        if (incident->kind_code() == graph_kind::gline_equation && incident->fixes_line())
            return true;
    return false;
}

// Whether an edge that gives its object by numbers holds a constant one.
bool anchors_by_value(const gobject* object)
{
    return object->is_edge() && static_cast<const edge*>(object)->has_constant_component();
}

// Whether a point lies, by incidence, on two lines that equations fix.
bool lies_on_two_given_lines(const gobject* point)
{
    int32_t given = 0;
    for (edge* incident : point->live_edges())
        if (incident->kind_code() == graph_kind::gincidence && has_given_equation(incident->OtherEnd(point)))
            ++given;
    return given >= 2;
}

s_point point_of_line(s_line line)
{
    line.normalize();
    return line.point_nearest_origin();
}
}

bool constraint_engine::is_anchor(const gobject* object, s_point& point) const
{
    const int32_t kind = object->kind_code();
    if (kind == graph_kind::gpoint)
    {
        point = object->get_point();
        return object->has_lock(gobject::HardFixLock) || lies_on_two_given_lines(object);
    }
    if (!is_anchor_kind(kind) || !anchors_by_value(object))
        return false;
    const gobject* anchored = static_cast<const edge*>(object)->first();
    if (kind == graph_kind::gcoordinates)
        point = anchored->get_point();
    else if (kind == graph_kind::gcircle_equation)
        point = anchored->get_circle().centre;
    else
        point = point_of_line(anchored->get_line());
    return true;
}

constraint_engine::anchor_census constraint_engine::count_anchors() const
{
    // Without an anchor the first point, else the first point given by
    // coordinates, stands in for it; without either the origin does.
    anchor_census census;
    const gobject* first_point = nullptr;
    const gobject* first_coordinates = nullptr;
    for (gobject* object : object_list.live())
    {
        if (object->state() != gobject::RegisteredState)
            continue;
        const int32_t kind = object->kind_code();
        if (kind == graph_kind::gpoint && !first_point)
            first_point = object;
        if (kind == graph_kind::gcoordinates && !first_coordinates)
            first_coordinates = static_cast<edge*>(object)->first();
        s_point point(0, 0);
        if (is_anchor(object, point))
        {
            if (census.anchors++ == 0)
                census.point = point;
        }
        else if (object->has_numeric_value())
            ++census.dimensions;
    }
    if (census.anchors == 0 && (first_point || first_coordinates))
        census.point = (first_point ? first_point : first_coordinates)->get_point();
    return census;
}

void constraint_engine::place_for(gobject* object, bool adding)
{
    const int32_t kind = object->kind_code();
    if (is_dimension_kind(kind) && object->has_numeric_value())
        place_by_dimension(object, adding);
    else if (is_anchor_kind(kind) && anchors_by_value(object))
        place_by_anchor(object, adding);
}

void constraint_engine::place_by_dimension(gobject* object, bool adding)
{
    const anchor_census census = count_anchors();
    const bool first_dimension = adding ? census.dimensions == 0 : census.dimensions == 1;
    if (first_dimension && census.anchors <= 1)
    {
        const auto* dimension = static_cast<const edge*>(object);
        const double given = dimension->value().Value();
        const double measured = dimension->measured_value().Value();
        if (std::fabs(given) >= ZeroTolerance && std::fabs(measured) >= ZeroTolerance)
        {
            const double ratio = given / measured;
            if (std::fabs(ratio - 1) >= ZeroTolerance)
                apply_placement(transform_scaling_about_point(ratio, census.point));
            placed_value = 1;
        }
    }
    if (adding)
        ++dimensions;
}

void constraint_engine::place_by_anchor(gobject* object, bool adding)
{
    const anchor_census census = count_anchors();
    if (!(adding ? census.anchors == 0 : census.anchors == 1))
        return;
    const auto* anchor = static_cast<const edge*>(object);
    const gobject* anchored = anchor->first();
    s_vector shift(0, 0);
    switch (object->kind_code())
    {
    case graph_kind::gcoordinates:
        shift = s_vector_sub(anchor->get_vector(), anchored->get_point());
        break;
    case graph_kind::gline_equation:
        shift = s_vector_sub(point_of_line(anchor->get_line()), point_of_line(anchored->get_line()));
        break;
    default:
        shift = s_vector_sub(anchor->get_circle().centre, anchored->get_circle().centre);
        break;
    }
    if (std::max(std::fabs(shift.x.Value()), std::fabs(shift.y.Value())) < ZeroTolerance)
        return;
    apply_placement(transform::make_translation(shift));
    placed_value = 1;
}

void constraint_engine::apply_placement(const transform& map)
{
    for (gobject* object : object_list.live())
        object->transform_by(map);
    placement_transform = map;
    if (placement_receiver)
        placement_receiver->figure_placed(map);
}

void constraint_engine::number_congruence_classes()
{
    std::vector<std::pair<gobject*, gobject*>> congruences;
    for (gobject* object : object_list.live())
    {
        const int32_t kind = object->kind_code();
        if (kind == graph_kind::gsegment)
            object->set_congruence_class(0);
        else if ((kind == graph_kind::gcongruence3 || kind == graph_kind::gcongruence4)
                 && object->congruence_segment(0) && object->congruence_segment(1))
            congruences.emplace_back(object->congruence_segment(0), object->congruence_segment(1));
    }
    int32_t next_class = 1;
    for (const auto& [first, second] : congruences)
    {
        first->set_congruence_class(next_class);
        second->set_congruence_class(next_class);
        ++next_class;
    }
    // Each chain of congruences settles on the smallest class in it.
    for (bool changed = true; changed;)
    {
        changed = false;
        for (const auto& [first, second] : congruences)
        {
            const int32_t lower = std::min(first->congruence_class(), second->congruence_class());
            if (first->congruence_class() == second->congruence_class())
                continue;
            first->set_congruence_class(lower);
            second->set_congruence_class(lower);
            changed = true;
        }
    }
    // Renumber densely: the classes in use, in increasing order, become 1, 2 ...
    std::map<gobject*, int32_t> settled;
    for (const auto& [first, second] : congruences)
    {
        settled[first] = first->congruence_class();
        settled[second] = second->congruence_class();
    }
    std::map<int32_t, int32_t> dense;
    for (const auto& [segment, used] : settled)
        dense.emplace(used, 0);
    int32_t number = 0;
    for (auto& [used, renumbered] : dense)
        renumbered = ++number;
    for (const auto& [segment, used] : settled)
        segment->set_congruence_class(dense[used]);
}
