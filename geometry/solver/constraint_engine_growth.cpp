#include "geometry/constructions/construction.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/ConstructionFormulas.h"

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
bool is_end_point_of(const gobject* point, const gobject* segment)
{
    return segment && segment->kind_code() == graph_kind::gsegment &&
           static_cast<const gsegment*>(segment)->is_defining_point(point);
}

bool same_place(const s_point& a, const s_point& b)
{
    return a.x == b.x && a.y == b.y;
}

bool same_line(const s_line& a, const s_line& b)
{
    return a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.constant == b.constant;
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
        for (const edge* incident : object->live_edges())
            if (incident->kind_code() != graph_kind::gincidence || incident->first() != object ||
                !is_end_point_of(object, incident->second()))
                return false;
        return true;
    case graph_kind::gsegment:
    {
        const auto* segment = static_cast<const gsegment*>(object);
        const gobject* first = segment->first_end_point();
        const gobject* second = segment->second_end_point();
        if (!first || !second || first == second || first->kind_code() != graph_kind::gpoint ||
            second->kind_code() != graph_kind::gpoint)
            return false;
        // The incidences of its two end points and nothing else.
        const std::vector<edge*> edges = object->live_edges();
        if (edges.size() != 2 || edges[0]->first() == edges[1]->first())
            return false;
        for (const edge* incident : edges)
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
    plain.valid = true;
    plain.count = object_list.Count();
    plain.list_changes = object_list.changes_besides_prepends();
    plain.liveness = gobject::liveness_changes();
    plain.fixings = gobject::fixing_changes();
}

bool constraint_engine::plain_plan_holds(int32_t& added) const
{
    added = 0;
    if (!plan_growth || !plain.valid || saved || !making_order || !use_locks || !points_to_place.empty() || managers.Count() != 0 ||
        unsolved_value != 0)
        return false;
    if (object_list.changes_besides_prepends() != plain.list_changes ||
        gobject::liveness_changes() != plain.liveness || gobject::fixing_changes() != plain.fixings)
        return false;
    added = object_list.Count() - plain.count;
    return added >= 0;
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
    forget_walk();
    done_marks = 0;
    queued.clear();
    ranks.clear();
    free_points.clear();
    for (gobject* object : fresh)
        if (object->has_lock(gobject::LockableLock))
        {
            if (!object->has_lock(gobject::HardFixLock))
                object->set_lock(gobject::DrawnPositionLock);
            else
                object->clear_lock(gobject::DrawnPositionLock);
        }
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
    ranks.clear();
    free_points.clear();
    queued.clear();
    forget_walk();
    if (!complete)
    {
        // The new steps go with the list; the full solve that follows resets
        // every object.
        current_plan = std::move(kept);
        return false;
    }
    current_plan->after_plan_all();
    kept->append_all(*current_plan);
    current_plan = std::move(kept);
    unsolved_value = 0;
    plain.count = object_list.Count();
    return true;
}

bool constraint_engine::evaluate_appended_steps()
{
    if (!partial_passes || !last_pass.valid || !formulas || formulas->DrawingOnly() ||
        formulas->Edits() != last_pass.record_edits)
        return false;
    const std::vector<construction*> steps = current_plan->steps();
    const size_t shared = last_pass.steps.size();
    if (shared == 0 || steps.size() < shared)
        return false;
    // The steps of the last pass, in its order, with the values it left: a
    // full pass gives each what it gave.
    for (size_t i = 0; i < steps.size(); ++i)
    {
        construction* step = steps[i];
        if (!step->keeps_to_its_givens())
            return false;
        if (i >= shared)
            continue;
        const evaluated_step& old = last_pass.steps[i];
        gobject* target = step->target();
        if (as_gobject(old.target) != target || !target->is_defined() || !same_place(target->get_point(), old.point) ||
            !same_line(target->get_line(), old.line))
            return false;
    }
    // As a pass over changed steps leaves them: every step's marks cleared,
    // the kept steps with the formula marks they left, the new ones reset
    // and unmarked. A kept step is reset again before it is next evaluated.
    for (size_t i = 0; i < steps.size(); ++i)
    {
        steps[i]->flagged = false;
        steps[i]->unmet = false;
        gobject* target = steps[i]->target();
        if (i < shared)
        {
            if (last_pass.steps[i].formula_mark)
                target->set_flag(gobject::FormulaMark);
            else
                target->clear_flag(gobject::FormulaMark);
            continue;
        }
        steps[i]->reset();
        target->clear_flag(gobject::SymbolicPassFlag);
    }
    std::vector<bool> edited(steps.size() - shared, false);
    std::vector<ConstructionFormulas::Mark> record_before(steps.size() - shared);
    for (size_t i = shared; i < steps.size(); ++i)
    {
        const uint64_t before = formulas->Edits();
        record_before[i - shared] = formulas->MarkNow();
        steps[i]->evaluate_step();
        edited[i - shared] = formulas->Edits() != before;
        ++evaluations;
    }
    last_pass.steps.reserve(steps.size());
    for (size_t i = shared; i < steps.size(); ++i)
    {
        gobject* target = steps[i]->target();
        last_pass.steps.push_back(evaluated_step{RefCountPtr(target), target->get_point(), target->get_line(),
                                                 edited[i - shared], record_before[i - shared],
                                                 steps[i]->places_free_point(),
                                                 target->has_flag(gobject::FormulaMark)});
    }
    last_pass.record_edits = formulas->Edits();
    for (gobject* object : object_list.live())
        object->after_evaluation();
    return true;
}
