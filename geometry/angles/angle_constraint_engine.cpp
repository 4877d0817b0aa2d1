#include "geometry/angles/angle_constraint_engine.h"

#include "algebra/scalar/FlaggedSymScalar.h"
#include "geometry/angles/AESameDirection.h"
#include "geometry/angles/AngleConstraintCreators.h"
#include "geometry/angles/exact_forms.h"
#include "geometry/solver/edge.h"
#include "geometry/symedges/SymAngle.h"

#include <algorithm>
#include <limits>

angle_constraint_engine::angle_constraint_engine(ConstructionFormulas* formulas) : formulas_object(formulas) {}

angle_constraint_engine::~angle_constraint_engine()
{
    // The vertices go with the graph; the lookups must not outlive them.
    clear();
    lines.clear();
    segments.clear();
}

void angle_constraint_engine::register_object(gobject* object)
{
    add_object(object, true);
}

AELine* angle_constraint_engine::find_line_vertex(const gobject* object) const
{
    auto found = lines.find(object);
    return found == lines.end() ? nullptr : found->second;
}

AESegment* angle_constraint_engine::find_segment_vertex(const gobject* p, const gobject* q) const
{
    auto found = segments.find({std::min(p, q), std::max(p, q)});
    return found == segments.end() ? nullptr : found->second;
}

AESegment* angle_constraint_engine::segment_between(gobject* p, gobject* q)
{
    if (!p || !q || p == q || p->kind_code() != graph_kind::gpoint || q->kind_code() != graph_kind::gpoint)
        return nullptr;
    if (AESegment* found = find_segment_vertex(p, q))
        return found;
    auto* made = new AESegment(formulas_object, &free_list, p, q);
    segments[{std::min<const gobject*>(p, q), std::max<const gobject*>(p, q)}] = made;
    register_object(made);
    return made;
}

void angle_constraint_engine::add_isosceles(AESegment* first_leg, AESegment* second_leg, AESegment* base)
{
    if (first_leg && second_leg && base)
        register_object(new AEIsosceles(formulas_object, &free_list, first_leg, second_leg, base));
}

void angle_constraint_engine::add_same_direction(AEVertex* a, AEVertex* b, int32_t perpendicular)
{
    if (a && b && a != b)
        register_object(new AESameDirection(a, b, perpendicular));
}

void angle_constraint_engine::add_angle_edge(AEVertex* a, AEVertex* b, const SymScalar& angle, bool half_turn,
                                             bool counterclockwise)
{
    if (!a || !b || a == b)
        return;
    auto* made = new SymAngle(a, b, FlaggedSymScalar(angle, 0));
    made->set_orientation(half_turn, counterclockwise);
    made->refresh_numeric_value();
    register_object(made);
}

void angle_constraint_engine::add_bisector(AEVertex* first, AEVertex* second, AEVertex* mid)
{
    if (!first || !second || !mid)
        return;
    const AEBisector::signs orientation{dot_sign(second->get_vector(), mid->get_vector()),
                                        dot_sign(first->get_vector(), mid->get_vector()),
                                        dot_sign(first->get_vector(), second->get_vector())};
    register_object(new AEBisector(formulas_object, &free_list, first, second, mid, orientation));
}

std::vector<edge*> angle_constraint_engine::collect_incident_edges(const gobject& host, int32_t kind)
{
    std::vector<edge*> found;
    for (edge* incident : host.live_edges())
        if (incident->kind_code() == kind)
            found.push_back(incident);
    return found;
}

std::vector<gobject*> angle_constraint_engine::collect_neighbours(const gobject& host, int32_t kind)
{
    std::vector<gobject*> found;
    for (edge* incident : collect_incident_edges(host, kind))
        found.push_back(incident->OtherEnd(&host));
    return found;
}

void angle_constraint_engine::for_incident_pairs(gobject* host, IncidenceBasedConstraintCreator& creator,
                                                 int32_t kind)
{
    const std::vector<gobject*> neighbours = collect_neighbours(*host, kind);
    for (size_t i = 0; i < neighbours.size(); ++i)
        for (size_t j = i + 1; j < neighbours.size(); ++j)
            creator.create(*this, host, neighbours[i], neighbours[j]);
}

void angle_constraint_engine::for_image_pairs(const std::vector<std::pair<gobject*, gobject*>>& pairs,
                                              TransformBasedConstraintCreator& creator)
{
    for (size_t i = 0; i < pairs.size(); ++i)
        for (size_t j = i + 1; j < pairs.size(); ++j)
            creator.create(*this, pairs[i].first, pairs[j].first, pairs[i].second, pairs[j].second);
}

void angle_constraint_engine::spread_measured_marks()
{
    for (gobject* object : objects().live())
    {
        if (object->kind_code() != ae_kind::same_direction)
            continue;
        auto* link = static_cast<edge*>(object);
        auto* first = static_cast<AEVertex*>(link->first());
        auto* second = static_cast<AEVertex*>(link->second());
        if (first->measured)
            second->measured = true;
        else if (second->measured)
            first->measured = true;
    }
}

SymScalar angle_constraint_engine::simplify_angle(const SymScalar& angle)
{
    return ExpandedForm(angle);
}

bool angle_constraint_engine::depends_on_free_direction(const SymScalar& angle) const
{
    return std::any_of(free_list.begin(), free_list.end(),
                       [&angle](const SymScalar& variable) { return angle.Contains(variable, false); });
}

bool angle_constraint_engine::angle_between(gobject* first, gobject* second, SymScalar& angle)
{
    AELine* from = find_line_vertex(first);
    AELine* to = find_line_vertex(second);
    if (!from || !to)
        return false;
    from->measured = true;
    to->measured = true;
    spread_measured_marks();
    if (update() != 0)
        return false;
    angle = simplify_angle(to->direction_difference(*from));
    return !depends_on_free_direction(angle);
}

gobject* angle_constraint_engine::stuck_hook()
{
    for (;;)
    {
        AEIsosceles* chosen = nullptr;
        int32_t lowest = std::numeric_limits<int32_t>::max();
        for (gobject* object : objects().live())
        {
            if (object->kind_code() != ae_kind::isosceles || object->is_done())
                continue;
            auto* relation = static_cast<AEIsosceles*>(object);
            const AEVertex* parts[] = {relation->first_leg(), relation->second_leg(), relation->base()};
            if (std::any_of(std::begin(parts), std::end(parts), [](const AEVertex* p) { return p->measured; }))
                continue;
            int32_t smallest = std::numeric_limits<int32_t>::max();
            for (const AEVertex* p : parts)
                smallest = std::min(smallest, p->pending_weight());
            if (!chosen || smallest < lowest)
            {
                chosen = relation;
                lowest = smallest;
            }
        }
        if (!chosen)
            return nullptr;
        // The relation leaves the solve: its parts lose its weight and are
        // offered again.
        take_object(chosen, false);
        RefCountPtr next;
        if (pop_queued(next))
            return as_gobject(next);
    }
}
