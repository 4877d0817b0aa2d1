#include "geometry/solver/polygon_builder.h"

#include "algebra/base/RefCountObject.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurve_approximation_point.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/grelation.h"
#include "geometry/solver/gsegment.h"

#include <utility>

namespace polygon_builder
{
namespace
{
// Midpoint relations nest no deeper than this in any sensible figure; the
// bound keeps a cyclic graph from recursing without end.
constexpr int MaxRelationDepth = 8;

bool is_line_kind(const gobject* object)
{
    return object && (object->kind_code() == graph_kind::gline || object->kind_code() == graph_kind::gsegment);
}

gobject* common_line_within(const gobject& a, const gobject& b, int depth)
{
    for (edge* incidence : a.live_edges())
        if (incidence->kind_code() == graph_kind::gincidence && incidence->first() == &a &&
            is_line_kind(incidence->second()) && lies_on(b, incidence->second()))
            return incidence->second();
    if (depth == 0)
        return nullptr;
    // A midpoint lies on the line of its relation's two ends.
    for (edge* dependency : a.live_edges())
    {
        const gobject* other = dependency->OtherEnd(&a);
        if (dependency->kind_code() != graph_kind::gdependency || !other ||
            other->kind_code() != graph_kind::gmidpoint)
            continue;
        const auto* relation = static_cast<const grelation*>(other);
        const gobject* end0 = relation->member(0);
        const gobject* end1 = relation->member(1);
        const gobject* middle = relation->member(2);
        const bool a_end = &a == end0 || &a == end1;
        const bool b_end = &b == end0 || &b == end1;
        if ((a_end && &b == middle) || (b_end && &a == middle))
            return common_line_within(*end0, *end1, depth - 1);
    }
    return nullptr;
}

// The index of the point's sample link to the approximation.
bool sample_index(const gobject& point, const gobject* approximation, int32_t& index)
{
    const edge* link = point.find_edge_of_kind_to(graph_kind::gcurve_approximation_point, approximation);
    if (!link)
        return false;
    index = static_cast<const gcurve_approximation_point*>(link)->index();
    return true;
}

// Whether the two samples are neighbours along the approximation: their
// indices from the first sample differ by one, or they are the last and the
// first of a closed approximation.
bool neighbouring_samples(const gcurve_approximation& approximation, int32_t a, int32_t b)
{
    const int32_t ja = approximation.normalised_index(a);
    const int32_t jb = approximation.normalised_index(b);
    if (ja - jb == 1 || jb - ja == 1)
        return true;
    const int32_t last = approximation.segments() - 1;
    if (approximation.is_closed() && ((ja == 0 && jb == last) || (jb == 0 && ja == last)))
        return true;
    return approximation.is_remainder_pair(a, b);
}

using side_list = std::vector<RefCountPtr>;

gpolygon_segment* side_at(const side_list& sides, std::size_t i)
{
    return static_cast<gpolygon_segment*>(as_gobject(sides[i]));
}

bool shares_end_point(const gpolygon_segment& a, const gpolygon_segment& b)
{
    return a.common_end_point(b) != nullptr;
}

// The side a polygon makes between two consecutive points of a chain.
gpolygon_segment* side_between(gcurvilinear_polygon& polygon, gobject* a, gobject* b)
{
    if (gcurve_approximation* approximation = common_curve_approximation(*a, *b, true))
        return polygon.approximation_segment(a, b, approximation);
    if (gngon* ngon = common_ngon(*a, *b))
        return polygon.ngon_segment(a, b, ngon);
    return polygon.straight_segment(a, b);
}

// The arc along an approximation from its first to its last sample; null
// when it has fewer than two.
gpolygon_segment* arc_of(gcurvilinear_polygon& polygon, gcurve_approximation& approximation)
{
    edge* smallest = nullptr;
    edge* largest = nullptr;
    if (!approximation.extreme_samples(smallest, largest))
        return nullptr;
    return polygon.approximation_segment(smallest->first(), largest->first(), &approximation);
}

// Step 1: the selected sides in list order; false when a shown object that
// cannot be a side is selected.
bool collect_sides(const std::vector<gobject*>& objects, std::vector<gobject*>& sides)
{
    for (gobject* object : objects)
    {
        if (!object->is_selected())
            continue;
        const int32_t kind = object->kind_code();
        if (kind == graph_kind::gpoint || kind == graph_kind::gcongruence3 || kind == graph_kind::gcongruence4)
            continue;
        if (kind == graph_kind::gsegment || kind == graph_kind::gvector)
            sides.push_back(object);
        else if (kind == graph_kind::gcurve_approximation)
        {
            if (static_cast<const gcurve_approximation*>(object)->is_arc())
                sides.push_back(object);
        }
        else if (object->has_status(gobject::ShownStatus))
            return false;
    }
    return true;
}

// Step 3: each side chained to the next one that shares an end point.
bool chain(side_list& sides)
{
    const std::size_t count = sides.size();
    for (std::size_t n = 0; n + 1 < count; ++n)
    {
        const gpolygon_segment& current = *side_at(sides, n);
        std::size_t found = count;
        for (std::size_t later = n + 1; later < count && found == count; ++later)
        {
            const gpolygon_segment& candidate = *side_at(sides, later);
            if (!shares_end_point(current, candidate))
                continue;
            // Two sides close only on the same two ends; more never double
            // back on one.
            if (current.same_ends(candidate) != (count == 2))
                return false;
            found = later;
        }
        if (found == count)
            return false;
        std::swap(sides[n + 1], sides[found]);
        for (std::size_t p = 1; p + 1 <= n; ++p)
            if (shares_end_point(*side_at(sides, count - 1), *side_at(sides, p)))
                return false;
    }
    return true;
}

// Step 4: a chain that does not close is closed by a straight side from the
// last side's free end to the first side's, when that is allowed.
bool close_chain(gcurvilinear_polygon& polygon, side_list& sides, bool allow_closing)
{
    const gpolygon_segment& first = *side_at(sides, 0);
    const gpolygon_segment& last = *side_at(sides, sides.size() - 1);
    if (shares_end_point(first, last))
        return true;
    if (!allow_closing)
        return false;
    gobject* from = last.free_end_point(*side_at(sides, sides.size() - 2));
    gobject* to = first.free_end_point(*side_at(sides, 1));
    if (!from || !to)
        return false;
    sides.emplace_back(polygon.straight_segment(from, to));
    return true;
}

// Step 5: every side appended running on from the one before.
void append_in_order(gcurvilinear_polygon& polygon, const side_list& sides)
{
    gpolygon_segment* first = side_at(sides, 0);
    if (first->second_end_point() == first->common_end_point(*side_at(sides, sides.size() - 1)))
        first->exchange_end_points();
    polygon.append(first);
    for (std::size_t i = 1; i < sides.size(); ++i)
    {
        gpolygon_segment* next = side_at(sides, i);
        if (next->first_end_point() != side_at(sides, i - 1)->second_end_point())
            next->exchange_end_points();
        polygon.append(next);
    }
}
}

gobject* common_line(const gobject& a, const gobject& b)
{
    return common_line_within(a, b, MaxRelationDepth);
}

gcurve_approximation* common_curve_approximation(const gobject& a, const gobject& b, bool neighbours_only)
{
    for (edge* link : a.live_edges())
    {
        gobject* other = link->OtherEnd(&a);
        if (!other || other->kind_code() != graph_kind::gcurve_approximation || !b.find_edge_to(other))
            continue;
        auto* approximation = static_cast<gcurve_approximation*>(other);
        if (approximation->is_arc() && !neighbours_only)
            return approximation;
        int32_t ia = 0;
        int32_t ib = 0;
        if (sample_index(a, approximation, ia) && sample_index(b, approximation, ib) &&
            neighbouring_samples(*approximation, ia, ib))
            return approximation;
    }
    return nullptr;
}

gngon* common_ngon(const gobject& a, const gobject& b)
{
    for (edge* link : a.live_edges())
    {
        gobject* other = link->OtherEnd(&a);
        if (other && other->kind_code() == graph_kind::gngon && b.find_edge_to(other))
            return static_cast<gngon*>(other);
    }
    return nullptr;
}

bool connected(const gobject& a, const gobject& b)
{
    return common_line(a, b) || common_curve_approximation(a, b, false) || common_ngon(a, b);
}

bool from_selected_points(const std::vector<gobject*>& objects, gcurvilinear_polygon& polygon, bool build)
{
    std::vector<gobject*> points;
    for (gobject* object : objects)
    {
        if (!object->is_selected())
            continue;
        if (object->kind_code() != graph_kind::gpoint)
            return false;
        points.push_back(object);
    }
    if (points.size() < 3)
        return false;
    // Three points always make a triangle; more are ordered greedily, each
    // next to one it is connected to, and must close.
    if (points.size() > 3)
    {
        for (std::size_t position = 1; position < points.size(); ++position)
        {
            std::size_t found = position;
            while (found < points.size() && !connected(*points[position - 1], *points[found]))
                ++found;
            if (found == points.size())
                return false;
            std::swap(points[position], points[found]);
        }
        if (!connected(*points.back(), *points.front()))
            return false;
    }
    if (build)
        for (std::size_t i = 0; i < points.size(); ++i)
            polygon.append(side_between(polygon, points[i], points[(i + 1) % points.size()]));
    return true;
}

bool from_selected_sides(const std::vector<gobject*>& objects, gcurvilinear_polygon& polygon, bool build,
                         bool allow_closing)
{
    std::vector<gobject*> selected;
    if (!collect_sides(objects, selected) || selected.empty())
        return false;
    side_list sides;
    for (gobject* object : selected)
    {
        if (object->kind_code() == graph_kind::gcurve_approximation)
        {
            gpolygon_segment* arc = arc_of(polygon, *static_cast<gcurve_approximation*>(object));
            if (!arc)
                return false;
            sides.emplace_back(arc);
            continue;
        }
        const auto* segment = static_cast<const gsegment*>(object);
        sides.emplace_back(polygon.straight_segment(segment->first_end_point(), segment->second_end_point()));
    }
    // One side: an arc closed by the straight side back from its last
    // sample to its first.
    if (sides.size() == 1)
    {
        if (selected.front()->kind_code() != graph_kind::gcurve_approximation)
            return false;
        gpolygon_segment* arc = side_at(sides, 0);
        if (build)
        {
            polygon.append(arc);
            polygon.append(polygon.straight_segment(arc->second_end_point(), arc->first_end_point()));
        }
        return true;
    }
    if (!chain(sides) || !close_chain(polygon, sides, allow_closing))
        return false;
    if (build)
        append_in_order(polygon, sides);
    return true;
}

bool from_selection(const std::vector<gobject*>& objects, gcurvilinear_polygon& polygon, bool build,
                    bool allow_closing)
{
    return from_selected_sides(objects, polygon, build, allow_closing) ||
           from_selected_points(objects, polygon, build);
}
}
