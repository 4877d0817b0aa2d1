#include "geometry/solver/constraint_engine.h"

#include "algebra/numbers/RelativeZero.h"
#include "geometry/constructions/construction.h"
#include "geometry/constructions/construction_list.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/solver/EdgeReplacer.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/engine_listeners.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/ConstructionFormulas.h"
#include "numeric/s_vector.h"

#include <algorithm>
#include <unordered_set>

constraint_engine::constraint_engine() : current_plan(std::make_unique<construction_list>()) {}

constraint_engine::~constraint_engine()
{
    forget_pass();
    clear();
}

void constraint_engine::clear()
{
    forget_walk();
    forget_points_to_place();
    // Disabled objects are still part of the graph: their edges let go of
    // their endpoints as well.
    // The list holds every object until it is emptied, and letting go of
    // an edge's endpoints changes only their incident lists: the walk goes
    // down the list itself, which a figure of thousands of objects would
    // otherwise copy once more at every teardown.
    object_list.visit_all(
        [](gobject* object)
        {
            if (!object->is_deleted())
                object->on_removed();
        });
    object_list.clear_objects();
    name_map.clear();
    dimensions = 0;
    placed_value = 0;
}

void constraint_engine::set_placement_listener(std::unique_ptr<placement_listener> value)
{
    placement_receiver = std::move(value);
}

void constraint_engine::set_replacer(std::unique_ptr<EdgeReplacer> value)
{
    replacer = std::move(value);
}

void constraint_engine::add_manager(MechanicsObject* manager)
{
    managers.add(manager);
}

void constraint_engine::add_object(gobject* object, bool front)
{
    if (!object)
        return;
    RefCountPtr keep(object);
    object->set_state(gobject::RegisteredState);
    place_for(object, true);
    if (front)
        object_list.prepend(object);
    else
        object_list.append(object);
    name_map.insert(keep);
    object->on_added(*this);
    set_dirty();
    if (object->kind_code() == graph_kind::gcongruence3 || object->kind_code() == graph_kind::gcongruence4)
        number_congruence_classes();
}

RefCountPtr constraint_engine::replace_edge_handle(edge* old_edge, edge* new_edge)
{
    const int32_t position = old_edge && new_edge ? object_list.index_of(old_edge) : -1;
    if (position < 0)
        return RefCountPtr();
    RefCountPtr former(old_edge);
    old_edge->on_removed();
    const bool listed = names().find(old_edge->name()) == old_edge;
    remove_from_list(old_edge);
    new_edge->set_state(gobject::RegisteredState);
    object_list.append(new_edge);
    if (listed)
        list_missing_names();
    else
        name_map.insert(RefCountPtr(new_edge));
    move_object(new_edge, position);
    new_edge->attach();
    set_dirty();
    return former;
}

void constraint_engine::move_object(gobject* object, int32_t position)
{
    int32_t from = object_list.index_of(object);
    if (from < 0)
        return;
    position = std::clamp(position, 0, object_list.Count() - 1);
    // One unlink and one insertion: stepping the object along by exchanges
    // walked the list once per step.
    if (from != position)
        object_list.move_to(object, position);
}

bool constraint_engine::reorder_objects(const std::vector<gobject*>& order)
{
    return object_list.reorder_live(order);
}

bool constraint_engine::add_object_if_new(gobject* object, bool front)
{
    if (!can_add(object))
        return false;
    add_object(object, front);
    return true;
}

edge* constraint_engine::find_equal_edge(const gobject* first, const gobject* second, int32_t ce) const
{
    // An edge joining the two is incident on both ends: the shorter list of
    // the two is searched instead of the whole figure, which made every
    // look-up, and so every resolve, grow with the figure. Edges of other
    // engines (and edges not added yet) are passed over; when more than one
    // edge qualifies, the whole list decides which comes first.
    const gobject* end = first;
    if (end == nullptr || (second != nullptr && second->incident_count() < first->incident_count()))
        end = second;
    if (end != nullptr)
    {
        edge* found = nullptr;
        int32_t matches = 0;
        end->any_live_edge(
            [&](edge& candidate)
            {
                // An image joins its source through the same list, without
                // being an edge.
                if (!candidate.is_edge() || candidate.ce_type() != ce
                    || !((candidate.first() == first && candidate.second() == second)
                         || (candidate.first() == second && candidate.second() == first))
                    || !object_list.contains(&candidate))
                    return false;
                found = &candidate;
                ++matches;
                // A second match sends the search to the whole list.
                return matches > 1;
            });
        if (matches <= 1)
            return found;
    }
    for (gobject* object : object_list.live())
    {
        if (!object->is_edge() || object->ce_type() != ce)
            continue;
        auto* candidate = static_cast<edge*>(object);
        if ((candidate->first() == first && candidate->second() == second)
            || (candidate->first() == second && candidate->second() == first))
            return candidate;
    }
    return nullptr;
}

bool constraint_engine::is_duplicate_edge(const gobject* object) const
{
    if (!object->is_edge())
        return false;
    const auto* candidate = static_cast<const edge*>(object);
    return find_equal_edge(candidate->first(), candidate->second(), candidate->ce_type()) != nullptr;
}

bool constraint_engine::can_add(const gobject* object) const
{
    return object && !is_duplicate_edge(object) && object->is_valid();
}

void constraint_engine::reinsert_object(gobject* object)
{
    for (gobject* other : object_list.live())
        if (other->kind_code() != graph_kind::gpoint)
            other->clear_lock(gobject::DrawnPositionLock);
    set_dirty();
    RefCountPtr keep(object);
    // The dragged point holds where it is dragged to.
    std::erase_if(points_to_place, [object](const RefCountPtr& held) { return as_gobject(held) == object; });
    object_list.remove(object);
    object_list.append(object);
    if (!object->has_lock(gobject::HardFixLock))
        object->set_lock(gobject::DrawnPositionLock);
    set_dirty();
    object->on_reinserted(*this);
}

void constraint_engine::place_by_incidence(const edge* incidence)
{
    gobject* point = incidence->first();
    const gobject* carrier = incidence->second();
    if (!point || !carrier || point->kind_code() != graph_kind::gpoint ||
        point->has_lock(gobject::HardFixLock))
        return;
    // The objects list has the newest object first.
    const int32_t at = object_list.index_of(point);
    if (at < 0 || at > object_list.index_of(carrier))
        return;
    const s_point p = point->get_point();
    s_point foot = p;
    ZRReal parameter(0);
    if (!carrier->project_point(p, foot, parameter))
        return;
    const ZRReal scale = p.max_abs() > foot.max_abs() ? p.max_abs() : foot.max_abs();
    if (IsNegligibleBeside(s_point_distance(p, foot), scale))
        return;
    points_to_place.emplace_back(point);
    set_dirty();
}

void constraint_engine::release_points_to_place()
{
    for (const RefCountPtr& held : points_to_place)
        as_gobject(held)->clear_lock(gobject::DrawnPositionLock);
}

void constraint_engine::forget_points_to_place()
{
    points_to_place.clear();
}

int32_t constraint_engine::update()
{
    // Only a growth of this update tells the pass which steps are new.
    growth = plan_growth_record();
    if (dirty)
    {
        plan_edited = grow_plain_plan();
        if (!plan_edited)
        {
            reset(true);
            apply_locks(use_locks);
            release_points_to_place();
            solve_with_new_plan(false);
            forget_points_to_place();
            note_plain_plan();
        }
        dirty = 0;
    }
    if (unsolved_value != 0)
        forget_pass();
    else if (!plan_edited || !evaluate_appended_steps())
    {
        // The objects the plan kept were not reset: their formula marks go
        // as a full solve takes them away.
        if (plan_edited)
            for (gobject* object : object_list.live())
                object->clear_flag(gobject::FormulaMark);
        if (!evaluate_changed_steps())
        {
            const bool drawing_only =
                full_passes_drawing_only && partial_passes && formulas && !formulas->DrawingOnly();
            // A pass that makes the exact values may start where the
            // variables are first read.
            if (!drawing_only && !plan_edited && (values_changed_only || numbers_changed_only) &&
                evaluate_steps_reading_values())
                return unsolved_value;
            if (drawing_only)
                formulas->SetDrawingOnly(true);
            evaluate_plan();
            if (drawing_only)
                formulas->SetDrawingOnly(false);
        }
    }
    return unsolved_value;
}

int32_t constraint_engine::solve_with_new_plan(bool forced)
{
    std::unique_ptr<construction_list> previous = std::move(current_plan);
    current_plan = std::make_unique<construction_list>();
    const int32_t result = solve(true, forced);
    if (result == 0)
        current_plan->after_plan_all();
    else
        current_plan = std::move(previous);
    unsolved_value = result;
    return result;
}

int32_t constraint_engine::solve(bool commit, bool forced)
{
    reset(commit);
    in_making_order = making_order && figure_allows_partial_pass();
    ran_fallbacks = false;
    takes_ascending = true;
    last_taken_rank = -1;
    offer_all(forced);
    // A point placed by its constraints is taken before anything else, so
    // that it comes last in the plan: it is computed from its neighbours,
    // which are computed without it.
    if (!points_to_place.empty())
        for (gobject* object : queued.all())
            if (is_point_to_place(object) && !object->is_done())
                take_object(object, commit);
    // A fallback that succeeds without any object getting done must not
    // send the loop round for ever.
    const int32_t idle_limit = object_list.Count() + 1;
    int32_t idle_rounds = 0;
    int64_t done_before = 0;
    for (;;)
    {
        drain(commit);
        if (!any_undone())
            break;
        idle_rounds = done_marks > done_before ? 0 : idle_rounds + 1;
        done_before = done_marks;
        if (idle_rounds > idle_limit || !run_fallbacks(commit))
            break;
    }
    // The walk holds the objects; it must not keep them beyond the solve.
    const bool undone = any_undone();
    plain_candidate = commit && in_making_order && !ran_fallbacks && takes_ascending;
    forget_walk();
    ranks.clear();
    free_points.clear();
    in_making_order = false;
    return undone ? 1 : 0;
}

bool constraint_engine::run_fallbacks(bool commit)
{
    ran_fallbacks = true;
    if (gobject* unlocked = unlock_step())
    {
        take_object(unlocked, commit);
        return true;
    }
    forget_walk();
    offer_all(true);
    if (!queued.empty() || !free_points.empty())
        return true;
    if (gobject* rewritten = stuck_hook())
    {
        take_object(rewritten, commit);
        return true;
    }
    return managers_step() || relax_step();
}

void constraint_engine::drain(bool commit)
{
    for (;;)
    {
        if (!free_points.empty() && (queued.empty() || free_points.begin()->first.first < queued.first_rank()))
        {
            take_free_point(commit);
            continue;
        }
        RefCountPtr handle;
        if (!queued.pop(handle))
            return;
        gobject* object = as_gobject(handle);
        if (!object->is_done() && object->is_live())
            take_object(object, commit);
    }
}

int32_t constraint_engine::rank_of(const gobject* object)
{
    if (ranks.empty())
    {
        const std::vector<gobject*> all = object_list.all();
        ranks.reserve(all.size());
        for (size_t i = 0; i < all.size(); ++i)
            ranks.try_emplace(all[i], static_cast<int32_t>(i));
    }
    const auto found = ranks.find(object);
    if (found != ranks.end())
        return found->second;
    // Made during the solve (a rewrite of the graph): its place now.
    return ranks.emplace(object, object_list.index_of(object)).first->second;
}

void constraint_engine::note_if_free_point(gobject* object)
{
    if (!in_making_order || object->kind_code() != graph_kind::gpoint || !object->is_live() || object->is_done() ||
        !object->has_lock(gobject::DrawnPositionLock) || object->has_lock(gobject::HardFixLock))
        return;
    if (object->has_pending_edge())
        return;
    free_points.try_emplace({rank_of(object), object}, object);
}

void constraint_engine::take_free_point(bool commit)
{
    const RefCountPtr held = free_points.begin()->second;
    free_points.erase(free_points.begin());
    gobject* point = as_gobject(held);
    // Still as it was noted; one the unlock step would not take now is left
    // to the fallbacks.
    if (!point->has_lock(gobject::DrawnPositionLock) || point->has_pending_edge() ||
        try_unlock_candidate(point, false) == nullptr)
        return;
    take_object(point, commit);
}

bool constraint_engine::any_undone()
{
    return first_undone() < walk.objects.size();
}

size_t constraint_engine::first_undone()
{
    if (!walk.valid || walk.objects.size() != static_cast<size_t>(object_list.Count()))
    {
        const std::vector<gobject*> all = object_list.all();
        walk.objects.clear();
        walk.objects.reserve(all.size());
        walk.skip.clear();
        walk.skip.reserve(all.size());
        walk.tangency_points.clear();
        for (size_t i = 0; i < all.size(); ++i)
        {
            walk.objects.emplace_back(all[i]);
            walk.skip.push_back(i + 1);
            if (all[i]->is_live() && is_tangency_point(all[i]))
                walk.tangency_points.push_back(i);
        }
        walk.valid = true;
    }
    return next_undone(0);
}

size_t constraint_engine::next_undone(size_t from)
{
    const size_t end = walk.objects.size();
    auto settled = [this](size_t i) {
        const gobject* object = as_gobject(walk.objects[i]);
        return object->is_done() || !object->is_live();
    };
    size_t found = from;
    while (found < end && settled(found))
        found = walk.skip[found];
    // Every object passed over stays done until the next reset: its link
    // may lead straight to the answer.
    while (from < found)
    {
        const size_t next = walk.skip[from];
        walk.skip[from] = found;
        from = next;
    }
    return found;
}

void constraint_engine::forget_walk()
{
    walk.objects.clear();
    walk.skip.clear();
    walk.tangency_points.clear();
    walk.valid = false;
}

void constraint_engine::forget_solve_state()
{
    forget_walk();
    done_marks = 0;
    queued.clear();
    ranks.clear();
    free_points.clear();
}

void constraint_engine::reset(bool commit)
{
    // The objects leave the state the last plan left them in.
    forget_plain_plan();
    forget_solve_state();
    for (gobject* object : object_list.live())
        if (object->is_derived())
        {
            object->on_removed();
            remove_from_list(object);
        }
    const std::vector<gobject*> live = object_list.live();
    for (gobject* object : live)
        object->reset();
    for (MechanicsObject* manager : managers.managers())
        manager->manager_reset();
    for (gobject* object : live)
        object->after_reset(*this, commit);
}

void constraint_engine::apply_locks(bool use)
{
    for (gobject* object : object_list.live())
        apply_lock(object, use);
}

void constraint_engine::apply_lock(gobject* object, bool use)
{
    if (!object->has_lock(gobject::LockableLock))
        return;
    // A hard fix replaces the drawn-position lock: the object is offered at
    // once and keeps its value, while a drawn-position lock would keep it
    // from being offered at all, and the unlock step never lifts it from a
    // hard-fixed object.
    if (use && !object->has_lock(gobject::HardFixLock))
        object->set_lock(gobject::DrawnPositionLock);
    else
        object->clear_lock(gobject::DrawnPositionLock);
}

bool constraint_engine::offer_vertex(gobject* object, bool forced)
{
    if (object->has_lock(gobject::DrawnPositionLock))
        return false;
    std::unique_ptr<construction> trial;
    if (!object->try_construct(trial, true) || !trial)
        return false;
    trial->reset();
    if (!forced && object->is_defined() && !trial->trial())
        return false;
    if (in_making_order)
        queued.push(object, trial->queue_at_front(), rank_of(object));
    else
        queued.push(object, trial->queue_at_front());
    object->set_flag(gobject::QueuedFlag);
    return true;
}

bool constraint_engine::is_point_to_place(const gobject* object) const
{
    return std::any_of(points_to_place.begin(), points_to_place.end(),
                       [object](const RefCountPtr& held) { return as_gobject(held) == object; });
}

void constraint_engine::offer_all(bool forced)
{
    for (gobject* object : object_list.live())
        if (!object->is_done() && !offer_vertex(object, forced))
            note_if_free_point(object);
}

void constraint_engine::take_object(gobject* object, bool commit)
{
    if (in_making_order)
    {
        const int32_t rank = rank_of(object);
        takes_ascending = takes_ascending && rank > last_taken_rank;
        last_taken_rank = rank;
    }
    if (commit)
    {
        std::unique_ptr<construction> step;
        if (object->try_construct(step, true) && step)
            prepend_construction(step.release());
    }
    mark_done(object, commit);
}

void constraint_engine::mark_done(gobject* object, bool commit)
{
    if (!object->is_done())
        ++done_marks;
    object->set_flag(gobject::DoneFlag);
    if (object->is_edge())
    {
        auto* done_edge = static_cast<edge*>(object);
        for (gobject* end : {done_edge->first(), done_edge->second()})
            if (end && !end->is_done())
                release_edge_weight(end, done_edge, commit, true);
    }
    for (edge* incident : object->live_edges())
        if (!incident->is_done())
            mark_done(incident, commit);
}

void constraint_engine::release_edge_weight(gobject* target, edge* released, bool commit, bool reoffer)
{
    target->add_pending_weight(-released->dof());
    target->on_edge_removed(released, *this, commit);
    if (reoffer && !target->is_done() && !target->has_flag(gobject::QueuedFlag) && !offer_vertex(target, false))
        note_if_free_point(target);
}

void constraint_engine::prepend_construction(construction* step)
{
    current_plan->prepend(step);
}

gobject* constraint_engine::stuck_hook()
{
    if (!replacer || !replacer->replace(*this))
        return nullptr;
    offer_all(true);
    RefCountPtr handle;
    if (!queued.pop(handle))
        return nullptr;
    return as_gobject(handle);
}

bool constraint_engine::save_graph()
{
    if (saved)
        return false;
    reset(false);
    saved = true;
    saved_objects.copy_from(object_list);
    saved_plan = std::move(current_plan);
    saved_unsolved = unsolved_value;
    current_plan = std::make_unique<construction_list>();
    return true;
}

bool constraint_engine::restore_graph()
{
    if (!saved)
        return false;
    reset(false);
    saved = false;
    // What the drag added leaves its endpoints too, or their weights and
    // constructions would still count it. Every drag step restores the
    // graph, so the saved objects are looked up in a set: a search of the
    // saved list for each object made the step quadratic in the figure.
    const std::vector<gobject*> kept = saved_objects.all();
    const std::unordered_set<const gobject*> saved_set(kept.begin(), kept.end());
    int32_t staying = 0;
    for (gobject* object : object_list.all())
    {
        if (saved_set.contains(object))
        {
            ++staying;
            continue;
        }
        if (object->is_live())
            object->on_removed();
        name_map.erase(object);
    }
    // Objects purged during the drag come back, and so do their names.
    const bool returning = staying < saved_objects.Count();
    // The saved handles become the list as they are, in their order; the
    // handles of the dragged graph go with the saved list's.
    object_list.swap_objects(saved_objects);
    saved_objects.clear_objects();
    if (returning)
        list_missing_names();
    current_plan = std::move(saved_plan);
    unsolved_value = saved_unsolved;
    return true;
}

bool constraint_engine::remove_from_list(gobject* object)
{
    note_leaving(object);
    const bool held = name_map.erase(object);
    object_list.remove(object);
    return held;
}

void constraint_engine::list_missing_names()
{
    for (gobject* object : object_list.all())
        name_map.insert(RefCountPtr(object));
}

void constraint_engine::list_freed_names(const std::unordered_set<std::wstring>& freed)
{
    if (freed.empty())
        return;
    object_list.visit_all(
        [this, &freed](gobject* object)
        {
            if (freed.contains(object->name_text()))
                name_map.insert(RefCountPtr(object));
        });
}

void constraint_engine::rename_object(gobject* object, const ZRName& name)
{
    const bool registered = name_map.find(object->name()) == object || object_list.contains(object);
    if (!registered)
    {
        object->set_name(name);
        return;
    }
    name_map.erase(object);
    object->set_name(name);
    // Lists the object under its new name, and another holder of the old
    // name in its place.
    list_missing_names();
}
