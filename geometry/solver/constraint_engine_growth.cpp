#include "geometry/constructions/construction.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"

#include <unordered_map>
#include <unordered_set>

// A figure of free points and segments plans one object after the other.
//
// Every segment is offered at once (a line through two points is always
// constructible, whatever the points' values) and every point is taken as
// a free point once its segments are taken; a segment is newer than its end
// points, so ready objects are taken in the order of the objects list,
// newest first, and the plan lists the objects oldest first. Objects made
// since the last plan come first in the list: a full solve takes them
// before any other, the same way whatever else the figure holds, and the
// rest as the last solve took it. Their steps alone are made and go after
// the steps in force.

namespace
{
// Any object may report a segment's kind; only a segment has end points.
bool is_end_point_of(const gobject* point, const gobject* segment)
{
    const auto* made = segment && segment->kind_code() == graph_kind::gsegment ? dynamic_cast<const gsegment*>(segment)
                                                                               : nullptr;
    return made && made->is_defining_point(point);
}
} // namespace

bool constraint_engine::is_plain_object(const gobject* object)
{
    if (object->is_derived())
        return false;
    switch (object->kind_code())
    {
    case graph_kind::gpoint:
        // Held at its drawn position until its segments are placed, then
        // placed free.
        if (!object->has_lock(gobject::LockableLock) || object->has_lock(gobject::HardFixLock))
            return false;
        return !object->any_live_edge(
            [object](const edge& incident)
            {
                return incident.kind_code() != graph_kind::gincidence || incident.first() != object ||
                       !is_end_point_of(object, incident.second());
            });
    case graph_kind::gsegment:
    {
        const auto* segment = dynamic_cast<const gsegment*>(object);
        if (!segment)
            return false;
        const gobject* first = segment->first_end_point();
        const gobject* second = segment->second_end_point();
        if (!first || !second || first == second || first->kind_code() != graph_kind::gpoint ||
            second->kind_code() != graph_kind::gpoint)
            return false;
        // The incidences of its two end points and nothing else.
        // Read in place: at most three, to tell that there are two.
        const edge* edges[3] = {nullptr, nullptr, nullptr};
        int32_t seen = 0;
        object->any_live_edge(
            [&edges, &seen](const edge& incident)
            {
                edges[seen++] = &incident;
                return seen == 3;
            });
        if (seen != 2 || edges[0]->first() == edges[1]->first())
            return false;
        for (const edge* incident : {edges[0], edges[1]})
            if (incident->kind_code() != graph_kind::gincidence || incident->second() != object ||
                !segment->is_defining_point(incident->first()))
                return false;
        return true;
    }
    case graph_kind::gincidence:
    {
        const auto* incidence = static_cast<const edge*>(object);
        return incidence->first() && incidence->first()->kind_code() == graph_kind::gpoint &&
               is_end_point_of(incidence->first(), incidence->second());
    }
    default:
        return false;
    }
}

void constraint_engine::note_plain_plan()
{
    forget_plain_plan();
    if (!plain_candidate || saved || !use_locks || !points_to_place.empty() || managers.Count() != 0 ||
        unsolved_value != 0)
        return;
    // Every segment comes before its end points in the list: it is newer.
    std::unordered_set<const gobject*> points_seen;
    for (const gobject* object : object_list.all())
    {
        if (!object->is_live())
            continue;
        if (!is_plain_object(object))
            return;
        if (object->kind_code() == graph_kind::gpoint)
            points_seen.insert(object);
        else if (object->kind_code() == graph_kind::gsegment)
        {
            const auto* segment = static_cast<const gsegment*>(object);
            if (points_seen.contains(segment->first_end_point()) || points_seen.contains(segment->second_end_point()))
                return;
        }
    }
    keep_plain_plan();
}

void constraint_engine::keep_plain_plan()
{
    plain = plain_plan();
    plain.valid = true;
    plain.count = object_list.Count();
    plain.list_changes = object_list.changes_besides_prepends();
    plain.liveness = gobject::liveness_changes();
    plain.fixings = gobject::fixing_changes();
}

bool constraint_engine::plain_plan_holds(int32_t& added) const
{
    added = 0;
    if (!plan_growth || !plain.valid || saved || !making_order || !use_locks || !points_to_place.empty() ||
        managers.Count() != 0 || unsolved_value != 0)
        return false;
    // Each object taken from the head was deleted first, and that is all
    // that changed besides new objects put at the head.
    const auto pops = static_cast<uint64_t>(plain.pops);
    if (object_list.changes_besides_prepends() != plain.list_changes + pops ||
        gobject::liveness_changes() != plain.liveness + pops || gobject::fixing_changes() != plain.fixings)
        return false;
    added = object_list.Count() - (plain.count - plain.planned_pops);
    return added >= 0;
}

void constraint_engine::note_leaving(const gobject* object)
{
    if (!plain.valid)
        return;
    if (!object->is_deleted() || object_list.first_object() != object)
    {
        forget_plain_plan();
        return;
    }
    // The list is a stack at its head: the new objects are above the
    // planned ones.
    const int32_t fresh = object_list.Count() - (plain.count - plain.planned_pops);
    ++plain.pops;
    if (fresh > 0)
        return;
    ++plain.planned_pops;
    const int32_t kind = object->kind_code();
    if (kind == graph_kind::gpoint || kind == graph_kind::gsegment)
        ++plain.popped_steps;
}

bool constraint_engine::shrink_plain_plan()
{
    if (plain.popped_steps == 0)
        return true;
    // The planned objects that left were the newest of the plan: the last
    // steps are theirs, and no other step placed one of them.
    const std::vector<construction*> steps = current_plan->steps();
    const auto dropped = static_cast<size_t>(plain.popped_steps);
    if (steps.size() < dropped)
        return false;
    for (size_t i = steps.size() - dropped; i < steps.size(); ++i)
        if (object_list.holds(steps[i]->target()))
            return false;
    if (steps.size() > dropped && !object_list.holds(steps[steps.size() - dropped - 1]->target()))
        return false;
    current_plan->drop_last(plain.popped_steps);
    return true;
}

bool constraint_engine::has_undetermined_objects()
{
    // A figure of free points and segments as its last plan left it is
    // solved: no value of its points makes a step fail.
    int32_t added = 0;
    if (plain_plan_holds(added) && added == 0)
        return false;
    return solve(false, false) != 0;
}

bool constraint_engine::grow_plain_plan()
{
    int32_t added = 0;
    if (!plain_plan_holds(added))
        return false;
    const std::vector<gobject*> fresh = object_list.first_objects(added);
    std::unordered_map<const gobject*, int32_t> position;
    position.reserve(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i)
        position.emplace(fresh[i], static_cast<int32_t>(i));
    const auto is_new = [&position](const gobject* object) { return position.contains(object); };
    for (size_t i = 0; i < fresh.size(); ++i)
    {
        const gobject* object = fresh[i];
        if (!object->is_live() || !is_plain_object(object))
            return false;
        switch (object->kind_code())
        {
        case graph_kind::gsegment:
        {
            // Its incidences are new with it; an end point made with it
            // comes after it in the list, an older one is planned.
            const auto* segment = static_cast<const gsegment*>(object);
            for (const edge* incident : object->live_edges())
                if (!is_new(incident))
                    return false;
            for (const gobject* end : {segment->first_end_point(), segment->second_end_point()})
            {
                const auto found = position.find(end);
                if (found != position.end() ? found->second < static_cast<int32_t>(i) : !object_list.holds(end))
                    return false;
            }
            break;
        }
        case graph_kind::gincidence:
            if (!is_new(static_cast<const edge*>(object)->second()))
                return false;
            break;
        default:
            for (const edge* incident : object->live_edges())
                if (!is_new(incident))
                    return false;
            break;
        }
    }

    // The new objects as a full solve finds them once its reset and locks
    // are done; every object planned before stays done, so that taking a
    // new segment releases nothing at an old end point, as the full solve
    // releases it there before it takes the point.
    forget_solve_state();
    for (gobject* object : fresh)
        apply_lock(object, use_locks);
    for (gobject* object : fresh)
        object->reset();
    for (gobject* object : fresh)
        object->after_reset(*this, true);
    for (size_t i = 0; i < fresh.size(); ++i)
        ranks.emplace(fresh[i], static_cast<int32_t>(i));

    std::unique_ptr<construction_list> kept = std::move(current_plan);
    current_plan = std::make_unique<construction_list>();
    in_making_order = true;
    takes_ascending = true;
    last_taken_rank = -1;
    for (gobject* object : fresh)
        if (!object->is_done() && !offer_vertex(object, false))
            note_if_free_point(object);
    drain(true);
    bool complete = queued.empty() && free_points.empty() && takes_ascending;
    for (const gobject* object : fresh)
        complete = complete && object->is_done();
    in_making_order = false;
    forget_solve_state();
    std::unique_ptr<construction_list> made = std::move(current_plan);
    current_plan = std::move(kept);
    // The new steps go with their list when the plan cannot take them; the
    // full solve that follows resets every object.
    const int32_t count_before = current_plan->Count();
    const void* back_before = current_plan->Back();
    if (!complete || !shrink_plain_plan())
        return false;
    made->after_plan_all();
    growth.count_before = count_before;
    growth.back_before = back_before;
    growth.kept = current_plan->Count();
    growth.last_kept = current_plan->Back();
    growth.added = made->steps();
    growth.valid = true;
    current_plan->append_all(*made);
    unsolved_value = 0;
    // The plan in force is the plain plan of the list as it is.
    keep_plain_plan();
    return true;
}
