#include "geometry/constructions/construction.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/solver/EdgeHardnessComparison.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"

#include <algorithm>

// The fallbacks of a stalled solve. Every attempt that fails leaves its
// vertex as it found it: the lock, the pending weight and the done flags of
// the edges it took out of play are restored, and the managers are undone.

namespace
{
struct pass
{
    bool forced;
    bool allow_free;
    bool filtered;
};

// Whether the construction would place the object now: forced offers take
// it as it is, a defined object must pass the trial.
bool accepts(gobject* object, construction& step, bool forced)
{
    step.reset();
    return forced || !object->is_defined() || step.trial();
}
}

void constraint_engine::lift_lock(gobject* object)
{
    object->clear_lock(gobject::DrawnPositionLock);
    object->add_pending_weight(-gobject::LockWeight);
}

void constraint_engine::restore_lock(gobject* object)
{
    object->set_lock(gobject::DrawnPositionLock);
    object->add_pending_weight(gobject::LockWeight);
}

bool constraint_engine::is_tangency_point(const gobject* object) const
{
    if (object->kind_code() != graph_kind::gpoint)
        return false;
    // The first two live edges, read in place.
    const edge* edges[2] = {nullptr, nullptr};
    int32_t seen = 0;
    object->any_live_edge(
        [&edges, &seen](const edge& incident)
        {
            edges[seen++] = &incident;
            return seen == 2;
        });
    if (seen < 2)
        return false;
    const gobject* first = edges[0]->OtherEnd(object);
    const gobject* second = edges[1]->OtherEnd(object);
    // Nothing touches itself. Two edges to one hub (the image edges of a
    // point to its transformation) would otherwise search the hub's edges,
    // which lead to every image, once for each image.
    if (!first || !second || first == second)
        return false;
    return first->incident_count() <= second->incident_count() ? first->is_joined_by(graph_kind::gtangency, second)
                                                                : second->is_joined_by(graph_kind::gtangency, first);
}

gobject* constraint_engine::unlock_step()
{
    // Done objects are no candidates, and the walk passes over them; the
    // filtered passes go through the tangency points only.
    const size_t start = first_undone();
    const auto first_tangency =
        std::lower_bound(walk.tangency_points.begin(), walk.tangency_points.end(), start);
    const std::vector<size_t> tangency_positions(first_tangency, walk.tangency_points.end());
    for (const pass step : {pass{false, false, true}, pass{false, false, false}, pass{true, false, true},
                            pass{true, false, false}})
    {
        if (step.filtered)
        {
            for (const size_t i : tangency_positions)
                if (gobject* unlocked = try_unlock_candidate(as_gobject(walk.objects[i]), step.forced))
                    return unlocked;
            continue;
        }
        for (size_t i = start; i < walk.objects.size(); i = next_undone(i + 1))
            if (gobject* unlocked = try_unlock_candidate(as_gobject(walk.objects[i]), step.forced))
                return unlocked;
    }
    return nullptr;
}

gobject* constraint_engine::try_unlock_candidate(gobject* object, bool forced)
{
    if (!object->is_live() || object->is_done() || !object->has_lock(gobject::DrawnPositionLock) ||
        object->has_lock(gobject::HardFixLock))
        return nullptr;
    return try_unlock(object, forced);
}

gobject* constraint_engine::try_unlock(gobject* object, bool forced)
{
    lift_lock(object);
    std::unique_ptr<construction> step;
    if (object->try_construct(step, true) && step && accepts(object, *step, forced))
        return object;
    restore_lock(object);
    return nullptr;
}

bool constraint_engine::managers_step()
{
    for (const bool forced : {false, true})
        for (gobject* object : object_list.live())
            if (!object->is_done() && !object->is_edge() && try_managers(object, forced))
                return true;
    return false;
}

gobject* constraint_engine::try_managers(gobject* object, bool forced)
{
    const bool lifted = object->has_lock(gobject::DrawnPositionLock);
    if (lifted)
        lift_lock(object);
    const std::vector<MechanicsObject*> all = managers.managers();
    bool accepted = false;
    for (MechanicsObject* manager : all)
        if (manager->manager_accept(object))
        {
            accepted = true;
            break;
        }
    if (accepted)
    {
        std::unique_ptr<construction> step;
        if (object->try_construct(step, true) && step && accepts(object, *step, forced))
        {
            for (MechanicsObject* manager : all)
                manager->manager_commit(*this);
            return object;
        }
        for (MechanicsObject* manager : all)
            manager->manager_undo();
    }
    if (lifted)
        restore_lock(object);
    return nullptr;
}

bool constraint_engine::relax_step()
{
    for (const pass step : {pass{false, false, true}, pass{false, false, false}, pass{false, true, false},
                            pass{true, true, false}})
        for (gobject* object : object_list.live())
        {
            if (object->is_done() || (step.filtered && !is_tangency_point(object)))
                continue;
            if (try_relax(object, step.forced, step.allow_free))
                return true;
        }
    return false;
}

void constraint_engine::take_out_of_play(gobject* object, edge* dropped)
{
    dropped->set_flag(gobject::DoneFlag);
    object->add_pending_weight(-dropped->dof());
}

void constraint_engine::put_back_into_play(gobject* object, edge* dropped)
{
    dropped->clear_flag(gobject::DoneFlag);
    object->add_pending_weight(dropped->dof());
}

std::vector<edge*> constraint_engine::relaxable_edges(const gobject* object) const
{
    std::vector<edge*> edges;
    for (edge* incident : object->pending_edges())
        if (incident->has_flag(gobject::RelaxableFlag))
            edges.push_back(incident);
    return edges;
}

bool constraint_engine::try_construct_counted(gobject* object)
{
    if (relaxation_trials >= MaxRelaxationTrials)
        return false;
    ++relaxation_trials;
    std::unique_ptr<construction> unused;
    return object->try_construct(unused, false);
}

bool constraint_engine::can_construct_relaxed(gobject* object)
{
    if (object->is_edge())
        return false;
    const std::vector<edge*> edges = relaxable_edges(object);
    for (edge* dropped : edges)
        take_out_of_play(object, dropped);
    const bool constructible = try_construct_counted(object);
    for (edge* dropped : edges)
        put_back_into_play(object, dropped);
    return constructible;
}

void constraint_engine::sort_relaxable_edges(gobject* object, gob_list& sorted) const
{
    sorted.clear_objects();
    for (edge* incident : relaxable_edges(object))
        sorted.append(incident);
    sorted.Sort(EdgeHardnessComparison());
}

bool constraint_engine::relax_choose(gobject* object, const std::vector<edge*>& edges, size_t k,
                                     std::vector<edge*>& chosen)
{
    if (relaxation_trials >= MaxRelaxationTrials)
        return false;
    if (k == 0)
        return try_construct_counted(object);
    if (k == edges.size())
    {
        for (edge* dropped : edges)
            take_out_of_play(object, dropped);
        if (try_construct_counted(object))
        {
            chosen = edges;
            return true;
        }
        for (edge* dropped : edges)
            put_back_into_play(object, dropped);
        return false;
    }
    for (size_t i = 0; i + k <= edges.size(); ++i)
    {
        take_out_of_play(object, edges[i]);
        const std::vector<edge*> rest(edges.begin() + static_cast<std::ptrdiff_t>(i) + 1, edges.end());
        if (relax_choose(object, rest, k - 1, chosen))
        {
            chosen.push_back(edges[i]);
            return true;
        }
        put_back_into_play(object, edges[i]);
    }
    return false;
}

gobject* constraint_engine::try_relax(gobject* object, bool forced, bool allow_free)
{
    const bool lifted = object->has_lock(gobject::DrawnPositionLock);
    if (lifted)
        lift_lock(object);
    relaxation_trials = 0;
    std::vector<edge*> chosen;
    bool found = false;
    if (can_construct_relaxed(object))
    {
        gob_list sorted;
        sort_relaxable_edges(object, sorted);
        std::vector<edge*> edges;
        for (gobject* relaxable : sorted.all())
            edges.push_back(static_cast<edge*>(relaxable));
        for (size_t k = 1; k <= edges.size() && !found; ++k)
        {
            chosen.clear();
            found = relax_choose(object, edges, k, chosen);
        }
    }
    if (found)
    {
        std::unique_ptr<construction> step;
        const bool accepted = object->try_construct(step, true) && step
                              && (allow_free || step->free_dof() == 0) && accepts(object, *step, forced);
        for (edge* dropped : chosen)
            put_back_into_play(object, dropped);
        if (accepted)
        {
            for (edge* dropped : chosen)
            {
                mark_done(dropped, false);
                dropped->set_flag(gobject::RelaxedFlag);
            }
            return object;
        }
    }
    if (lifted)
        restore_lock(object);
    return nullptr;
}
