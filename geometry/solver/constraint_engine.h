#pragma once

#include "geometry/solver/ConstraintManagerList.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobjectLookupMap.h"
#include "geometry/solver/offer_queue.h"
#include "geometry/values/ConstructionFormulas.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class EdgeReplacer;
class MechanicsObject;
class SymGeometryFormulas;
class ZRName;
class construction;
class construction_list;
class deletion_listener;
class edge;
class gobject;
class image_listener;
class placement_listener;

// Owns one constraint graph and turns it into a plan: a construction_list
// that computes every unknown from unknowns computed before it.
//
// The solve peels the graph by degrees of freedom: a vertex that one
// construction can place is taken out together with its edges, its
// construction goes to the front of the plan, and the weight its edges
// release may make its neighbours constructible in turn. When the peeling
// stalls the engine lifts drawn-position locks, offers every object forced,
// lets its stuck hook rewrite the graph, asks the constraint managers and
// last drops soft constraints. A graph that still cannot be solved keeps
// the previous plan; the failure is reported as the unsolved value 1.
class constraint_engine
{
public:
    constraint_engine();
    virtual ~constraint_engine();
    constraint_engine(const constraint_engine&) = delete;
    constraint_engine& operator=(const constraint_engine&) = delete;

    // Removes every object from the graph.
    void clear();

    // Registration.
    void add_object(gobject* object, bool front = false);
    // Refuses null, an edge equal to a registered one (same ce type, same
    // endpoints in either order) and an invalid object.
    bool add_object_if_new(gobject* object, bool front = false);
    edge* find_equal_edge(const gobject* first, const gobject* second, int32_t ce) const;
    bool is_duplicate_edge(const gobject* object) const;
    bool can_add(const gobject* object) const;
    // Puts the new edge in the place of the old one, in the old edge's end
    // objects' incident lists and in the objects list; answers the handle
    // that held the old edge, empty (nothing changed) when the old edge is
    // not registered or either edge is null.
    RefCountPtr replace_edge_handle(edge* old_edge, edge* new_edge);
    // Moves the object being dragged to the end of the list and holds it at
    // its drawn position; only points keep their drawn-position locks.
    void reinsert_object(gobject* object);
    // The next solve places the point by its constraints: it is not held at
    // its drawn position and is computed from its neighbours after them, so
    // a point put onto two crossing lines lands on their meeting point
    // instead of carrying them through the place where it was drawn. A point
    // that is hard-fixed, or already on the object the incidence puts it on,
    // or older than that object (the newer of two objects yields, as in the
    // unlock step) is left alone.
    void place_by_incidence(const edge* incidence);
    // Moves a registered object to the position of the objects list (clamped
    // to the list); the solver offers objects in list order, so the order
    // decides ties.
    void move_object(gobject* object, int32_t position);
    // Puts the registered objects that are not deleted into the given
    // order at once; false, and nothing changed, unless it holds each of
    // them exactly once.
    bool reorder_objects(const std::vector<gobject*>& order);

    // Whether the object is one of a figure of free points and segments: a
    // lockable point, not fixed, joined only to the segments it ends by
    // their incidences; a segment between two points, joined only to them
    // by their incidences; or one of those incidences.
    static bool is_plain_object(const gobject* object);

    // Solving.
    // Replans when dirty, evaluates the plan when solved; answers unsolved.
    // When the last evaluation is known to hold for every step the new plan
    // shares with it, only the steps it does not share are evaluated; the
    // result is what evaluate_plan gives.
    int32_t update();
    // Evaluates the plan in force front to back, with a fresh formulas
    // record: the numeric places and, unless the record only places the
    // drawing, the exact values.
    void evaluate_plan();
    // The step of the plan in force that places the object, or null.
    construction* step_of(const gobject* object);
    // Evaluates again the steps of the plan in force that place the
    // objects, and only them, in plan order, placing the drawing only, as a
    // full pass that places the drawing only evaluates them: after a move of
    // objects that nothing else in the plan reads. The other objects keep
    // their places; the exact values are owed afterwards. False, and nothing
    // evaluated, when the plan has no step for one of them.
    bool evaluate_steps_of(const std::vector<gobject*>& objects);
    // While set, an update that must evaluate the whole plan places the
    // drawing only; a pass over the steps the last one does not vouch for
    // still makes their exact values, which costs less than making them
    // all later. Without partial passes every update evaluates the whole
    // plan with exact values.
    void set_full_passes_drawing_only(bool value) { full_passes_drawing_only = value; }
    // Whether the last evaluation of the whole plan placed the drawing only,
    // so that the objects' exact values are not those of their places. Only
    // an evaluation of the whole plan with exact values makes them so: a
    // pass over changed steps needs the last pass recorded, which a pass
    // that placed the drawing only never is.
    bool exact_values_owed() const { return exact_owed; }
    // The exact values stand as they are, not those of the places: for a
    // solve that evaluated nothing after one that placed the drawing only.
    void forget_exact_values_owed() { exact_owed = false; }
    // Whether update may evaluate only the changed steps (true at
    // construction); with it off every update evaluates the whole plan.
    void set_partial_passes(bool value);
    // While set, the next updates follow a change of variable values and
    // nothing else: with partial passes, a plan evaluated whole with exact
    // values before keeps the steps in front of the first one that could
    // read a variable (those of free points, segments and incidences, as
    // the last pass left them), and only the steps from there on are
    // evaluated again, with the record taken back to where that step found
    // it. That is what a full pass gives.
    void set_values_changed_only(bool value) { values_changed_only = value; }
    // While set, the next updates follow new numbers of constraints alone:
    // the plan is made again, and where it holds the steps of the last pass
    // in their order, kinds and targets, the pass goes on as after new values
    // of variables.
    void set_numbers_changed_only(bool value) { numbers_changed_only = value; }
    // Whether the solve of a figure of points, segments and incidences
    // takes the ready objects newest first (false at construction: the
    // queue's order, last offered first within a ce type), so that the plan
    // lists independent objects in the order they were made and an object
    // made last, placed from objects already in the plan, comes last; the
    // figure of a document plans so, so that an evaluation hands out the
    // names it handed out before to every object made earlier. Which
    // construction places an object stays the same. Other figures keep the
    // queue's order: their exact values read facts the plan's order decides
    // (which points are placed from the reference point).
    void set_making_order(bool value) { making_order = value; }
    // How many plan steps the engine has evaluated since it was made.
    int64_t evaluated_steps() const { return evaluations; }
    // Whether some step of the plan found its constraints impossible to
    // meet, right after an update: the pass it evaluated counted them.
    bool any_unmet_step() const;
    int32_t solve_with_new_plan(bool forced);
    // 0 when every object ends done, else 1. Without commit no plan is built.
    int32_t solve(bool commit, bool forced);
    // Whether a solve without commit would leave some object undone: when
    // the graph is as the last plan of a figure of free points and
    // segments left it, that plan answers without a solve.
    bool has_undetermined_objects();
    // Whether an update of a figure of free points and segments may plan
    // only the objects made since the last plan (true at construction);
    // with it off every update plans the whole figure.
    void set_plan_growth(bool value)
    {
        plan_growth = value;
        if (!value)
            forget_plain_plan();
    }
    // Whether the last update planned only the objects made since the plan
    // before it, putting their steps after it.
    bool last_plan_was_grown() const { return plan_edited; }
    // Whether the objects keep the state the last plan left them in through
    // a deletion: the plan of a figure of free points and segments loses
    // the steps of the newest objects without a new solve.
    bool plan_may_shrink() const { return plan_growth && plain.valid; }
    void reset(bool commit);
    // Gives every lockable object the drawn-position lock, or takes it away;
    // a hard-fixed object loses it either way.
    void apply_locks(bool use);

    // A drag: the graph and plan are saved when it begins and restored when
    // it ends, so that whatever the drag added disappears again.
    bool save_graph();
    bool restore_graph();

    // Deletion. The tagged objects and everything that depends on them are
    // marked deleted; they stay in the lists until purged.
    // With orphans false, the objects the deleted ones leave without a use
    // stay: only the object and what depends on it go.
    gobject* delete_object(gobject* object, bool orphans = true);
    bool delete_selected();
    // Removes the deleted objects, telling the deletion listener each name.
    bool purge_deleted();

    // Names. Every registered named object is listed under its name until
    // it leaves the graph, so that a name is looked up without a walk over
    // the objects; a registered object is renamed through here, so that the
    // list follows.
    const gobjectLookupMap& names() const { return name_map; }
    void rename_object(gobject* object, const ZRName& name);

    // Placement of a new figure about its single anchor: scaling to its
    // first dimension, translation to its first anchor.
    void place_for(gobject* object, bool adding);

    // Images under a transformation vertex.
    // The image the graph already holds: the object itself when it is the
    // transformation's centre, or the axis of a reflection; else the far
    // end of the partner of the object's image edge to the transformation.
    gobject* find_image(gobject* transformation, gobject* object) const;
    // Segments, vectors and circles follow their defining points without
    // image edges: their image is the object of their class between the
    // images of those points, when the graph holds one.
    gobject* find_image_between_images(gobject* transformation, gobject* object) const;
    // Joins the source and its image to the transformation by a pair of
    // image edges of the given weight (0 for a central conic source).
    void link_image(gobject* transformation, gobject* source, gobject* image, int32_t weight);
    // Finds or makes the source's image, named with the source's name and a
    // prime, linked with weight 2 when link is set; null when the source has
    // no image.
    gobject* make_image(gobject* transformation, gobject* source, image_listener* listener, bool link);
    void make_images_of_selection(gobject* transformation, image_listener* listener);
    // Registers a new image object of the source: it takes the source's
    // display state, is added at the front when valid, is linked with weight
    // 2 when link is set, and the listener is told. Answers the image, or
    // null when the engine refused it (the image is then destroyed).
    gobject* register_image(gobject* transformation, gobject* source, gobject* image, image_listener* listener,
                            bool link);

    // Gives the segments of each chain of congruences one class number,
    // numbered densely from 1; other segments get 0.
    void number_congruence_classes();

    // Peeling.
    bool offer_vertex(gobject* object, bool forced);
    void offer_all(bool forced);
    void take_object(gobject* object, bool commit);
    void mark_done(gobject* object, bool commit);
    void release_edge_weight(gobject* target, edge* released, bool commit, bool reoffer);
    void prepend_construction(construction* step);

    // The fallbacks of a stalled solve, in the order the solve tries them.
    gobject* unlock_step();
    gobject* try_unlock(gobject* object, bool forced);
    // try_unlock for an object that the unlock step may lift: not done, held
    // at its drawn position and not hard-fixed; null for any other.
    gobject* try_unlock_candidate(gobject* object, bool forced);
    bool is_tangency_point(const gobject* object) const;
    // Rewrites the graph through the replacer; answers the object taken from
    // the front of the queue afterwards, or null.
    virtual gobject* stuck_hook();
    bool managers_step();
    gobject* try_managers(gobject* object, bool forced);
    bool relax_step();
    gobject* try_relax(gobject* object, bool forced, bool allow_free);
    bool can_construct_relaxed(gobject* object);
    void sort_relaxable_edges(gobject* object, gob_list& sorted) const;
    bool relax_choose(gobject* object, const std::vector<edge*>& edges, size_t k, std::vector<edge*>& chosen);

    // At most this many trial constructions are asked per vertex in one
    // relaxation attempt: the search goes through subsets of the relaxable
    // edges, 2^n of them for n edges.
    static constexpr int32_t MaxRelaxationTrials = 4096;

    // State.
    int32_t unsolved() const { return unsolved_value; }
    bool is_dirty() const { return dirty != 0; }
    void set_dirty() { dirty = 1; }
    bool is_saved() const { return saved; }
    bool uses_locks() const { return use_locks; }
    void set_use_locks(bool value) { use_locks = value; }
    int32_t placed() const { return placed_value; }
    int32_t dimension_count() const { return dimensions; }
    const transform& placement() const { return placement_transform; }
    const gob_list& objects() const { return object_list; }
    const offer_queue& queue() const { return queued; }
    construction_list& plan() const { return *current_plan; }

    // Attached helpers.
    void set_formulas(ConstructionFormulas* value) { formulas = value; }
    ConstructionFormulas* get_formulas() const { return formulas; }
    void set_deletion_listener(deletion_listener* value) { deletion = value; }
    void set_placement_listener(std::unique_ptr<placement_listener> value);
    void set_replacer(std::unique_ptr<EdgeReplacer> value);
    EdgeReplacer* get_replacer() const { return replacer.get(); }
    // The formula library of the symbolic objects in the graph (not owned,
    // may be null): solver code that builds exact values reaches the
    // engine's formulas through it.
    void set_symbolic_context(SymGeometryFormulas* value) { symbolic_context = value; }
    SymGeometryFormulas* get_symbolic_context() const { return symbolic_context; }
    void add_manager(MechanicsObject* manager);

protected:
    // Takes the object at the front of the queue; false when it is empty.
    bool pop_queued(RefCountPtr& taken) { return queued.pop(taken); }

private:
    void drain(bool commit);
    // The object's place in the objects list as the solve began (newest
    // first): the order in which ready objects are taken.
    int32_t rank_of(const gobject* object);
    // A point held at its drawn position whose constraints are all placed
    // is ready too: nothing but the unlock step can place it, which places
    // it free, and taking it changes nothing for any other object. It waits
    // among the free points to be taken in its rank's turn.
    void note_if_free_point(gobject* object);
    void take_free_point(bool commit);
    bool any_undone();
    // The position in the solve's walk of the first object not yet done,
    // and of the first at or after the given position.
    size_t first_undone();
    size_t next_undone(size_t from);
    void forget_walk();
    // Lifts the drawn-position lock of the points to be placed by their
    // constraints, before a solve; after it the marks are gone.
    void release_points_to_place();
    void forget_points_to_place();
    bool is_point_to_place(const gobject* object) const;
    bool run_fallbacks(bool commit);

    // A figure of free points and segments (each segment with only the
    // incidences of its two end points, each point lockable, not fixed and
    // made before its segments) is planned in the order the objects were
    // made, one object after the other: its plan lists the points and
    // segments oldest first, and which construction places each depends
    // on the graph alone. Objects made after the last plan of such a
    // figure are then planned alone and their steps go after the others;
    // objects whose steps end the plan leave with their steps. Either is
    // exactly what planning the whole figure again gives; anything else
    // plans the whole figure.
    struct plain_plan
    {
        bool valid = false;
        // The objects list as the plan was made: its length, its changes
        // other than prepended objects, and the liveness and fixing of the
        // objects.
        int32_t count = 0;
        uint64_t list_changes = 0;
        uint64_t liveness = 0;
        uint64_t fixings = 0;
        // Deleted objects taken from the head of the list since: all of
        // them, those that were planned, and those of them with steps.
        int32_t pops = 0;
        int32_t planned_pops = 0;
        int32_t popped_steps = 0;
    };
    // What the growth of this update did to the plan: its length and last
    // step before, the steps kept and the last of them, and the steps
    // appended after them.
    struct plan_growth_record
    {
        bool valid = false;
        int32_t count_before = 0;
        const void* back_before = nullptr;
        int32_t kept = 0;
        const void* last_kept = nullptr;
        std::vector<construction*> added;
    };
    plan_growth_record growth;
    // Whether the graph holds nothing but what the last plan of a figure of
    // free points and segments planned, less the newest objects deleted
    // since and with the new objects in front; answers how many are new.
    bool plain_plan_holds(int32_t& added) const;
    // Notes an object leaving the list: a deleted object at its head keeps
    // the plain plan, anything else ends it.
    void note_leaving(const gobject* object);
    // Drops the steps of the planned objects deleted since the plain plan,
    // the last of the plan; false when they are not.
    bool shrink_plain_plan();
    // After a full solve: keeps what the plan was made of when the figure
    // qualifies.
    void note_plain_plan();
    // Keeps the objects list as it is now as the plain plan's.
    void keep_plain_plan();
    void forget_plain_plan() { plain = plain_plan(); }
    // Plans the objects made since the last plain plan and puts their steps
    // after it; false, with the plan in force as it was, when that could
    // differ from planning the whole figure.
    bool grow_plain_plan();
    // Evaluates the steps appended since the last pass, when the rest of
    // the plan is the last pass's less its last steps and its values are as
    // the pass left them; false, and nothing done, otherwise.
    bool evaluate_appended_steps();
    // Gives a lockable object the drawn-position lock, or takes it away, as
    // apply_locks does.
    static void apply_lock(gobject* object, bool use);
    // Empties what one solve builds: the walk, the queue, the ranks and the
    // free points.
    void forget_solve_state();
    void run_deletion_protocol(bool orphans = true);
    void clear_deletion_marks();
    // Takes the object out of the objects list and out of the names;
    // answers whether the name's entry was the object's.
    bool remove_from_list(gobject* object);
    // Lists every registered object whose name has no entry: after objects
    // left, another holder of a name they held takes the entry over.
    void list_missing_names();
    // The same for the given names alone, which objects that left held:
    // every other name still has its entry, and a walk that lists only
    // these does not make the text of every name and look it up.
    void list_freed_names(const std::unordered_set<std::wstring>& freed);

    // The relaxation step's bookkeeping at one vertex.
    void take_out_of_play(gobject* object, edge* dropped);
    void put_back_into_play(gobject* object, edge* dropped);
    std::vector<edge*> relaxable_edges(const gobject* object) const;
    bool try_construct_counted(gobject* object);
    void lift_lock(gobject* object);
    void restore_lock(gobject* object);

    // Placement.
    struct anchor_census
    {
        int32_t anchors = 0;
        int32_t dimensions = 0;
        s_point point = s_point(0, 0);
    };
    anchor_census count_anchors() const;
    bool is_anchor(const gobject* object, s_point& point) const;
    void place_by_dimension(gobject* object, bool adding);
    void place_by_anchor(gobject* object, bool adding);
    void apply_placement(const transform& map);

    int32_t unsolved_value = 0;
    int32_t dirty = 0;
    // Indexed: the facade asks whether it holds an object, and the position
    // of each object a writer writes.
    gob_list object_list{true};
    gobjectLookupMap name_map;
    gob_list saved_objects;
    bool saved = false;
    offer_queue queued;
    std::unique_ptr<construction_list> current_plan;
    std::unique_ptr<construction_list> saved_plan;
    int32_t saved_unsolved = 0;
    bool use_locks = true;
    ConstraintManagerList managers;
    transform placement_transform;
    int32_t placed_value = 1;
    std::unique_ptr<placement_listener> placement_receiver;
    int32_t dimensions = 0;
    ConstructionFormulas* formulas = nullptr;
    SymGeometryFormulas* symbolic_context = nullptr;
    deletion_listener* deletion = nullptr;
    std::unique_ptr<EdgeReplacer> replacer;
    int32_t relaxation_trials = 0;
    // The objects list as the solve walks it. An object stays done until the
    // next reset, so the unlock step and the test for undone objects pass
    // over done objects by links that lead past them, in place of looking
    // at each again: a drag's re-solve stalls once per locked point, and
    // walking from the head each time made it quadratic. Reset and every
    // fallback that may rewrite the graph forget the walk.
    struct solve_walk
    {
        std::vector<RefCountPtr> objects;
        // For each position, a later one such that every object between
        // them is done (at first the next position).
        std::vector<size_t> skip;
        // The positions of the objects that pass the tangency-point filter,
        // ascending: the filter reads only the graph's shape, which a solve
        // does not change.
        std::vector<size_t> tangency_points;
        bool valid = false;
    };
    solve_walk walk;
    // The last evaluation of the plan, step by step in plan order, as a
    // full pass leaves it: what an update that evaluates only changed steps
    // checks the plan and the figure against.
    struct evaluated_step
    {
        RefCountPtr target;
        // The target's numeric value after the pass: a step is evaluated
        // again when its value changed since.
        s_point point;
        s_line line;
        // Whether the step changed the formulas record, and the record as
        // the step found it.
        bool edited_record = false;
        ConstructionFormulas::Mark record_before;
        bool places_free_point = false;
        // The formula mark the step left on its target; the solve clears it.
        bool formula_mark = false;
        // The construction itself, whether it keeps to its givens, and the
        // marks the pass left on it: a pass that keeps the step reads them
        // here, not from the construction.
        construction* step = nullptr;
        // The construction's class: a plan made again has steps of its own.
        const std::type_info* kind = nullptr;
        bool keeps = false;
        bool flagged = false;
        bool unmet = false;
        // Whether the target was defined, and watched from the record on.
        bool defined = false;
        bool watched = false;
    };
    struct evaluated_pass
    {
        bool valid = false;
        uint64_t record_edits = 0;
        std::vector<evaluated_step> steps;
        // Of the steps: how many do not keep to their givens, left their
        // target undefined or have a target whose changes are not watched,
        // and the positions of those the pass flagged or found unmet. With
        // none of the first three and no watched change since the record,
        // every step holds as the pass left it.
        int32_t unkept_steps = 0;
        int32_t undefined_steps = 0;
        int32_t unwatched_steps = 0;
        std::vector<size_t> marked_steps;
        uint64_t watched_changes = 0;
        // The plan as the pass left it: the list, its length and its last
        // step.
        const construction_list* plan = nullptr;
        int32_t plan_count = 0;
        const void* plan_back = nullptr;
        // How many of the steps found their constraints impossible to meet.
        int32_t unmet_steps = 0;
    };
    // Evaluates the steps of the plan that the last pass does not vouch
    // for; false, and nothing done, when the result could differ from a
    // full pass.
    bool evaluate_changed_steps();
    // Evaluates the steps from the first one that could read a variable
    // on (see set_values_changed_only); false, and nothing done, when the
    // result could differ from a full pass.
    bool evaluate_steps_reading_values();
    // The steps from first on evaluated again, the record taken back to
    // where the first found it and kept in the tail: a plain step whose
    // givens were not evaluated again and that finds the record as it
    // found it last time lays its part of the record back instead.
    void evaluate_steps_laying_back(const std::vector<construction*>& steps, size_t first,
                                    const ConstructionFormulas::Tail& tail);
    // Whether the step may lay back its part of the record in such a pass:
    // a plain step, placed where the last pass left it, whose givens come
    // before it and were not evaluated again.
    bool may_lay_back(const construction* step, size_t position, const evaluated_step& old,
                      const std::vector<char>& evaluated);
    // Whether the step of the plan stands where the last pass's step stood:
    // the same construction, or, in a plan made again for new numbers, one
    // of its class for the same target.
    bool same_step(const evaluated_step& old, construction* step) const;
    // The steps of the current plan that the last pass does not vouch for,
    // in plan order; false when a full pass is needed. When steps at the end
    // of the last pass that wrote into the record are gone from the plan,
    // taken_back is where the record stood before the first of them.
    bool changed_steps(const std::vector<construction*>& steps, std::vector<bool>& changed,
                       const ConstructionFormulas::Mark*& taken_back) const;
    bool figure_allows_partial_pass() const;
    void evaluate_steps(const std::vector<construction*>& steps, const std::vector<bool>* only);
    void record_pass(const std::vector<construction*>& steps, std::vector<bool> edited,
                     std::vector<ConstructionFormulas::Mark> record_before);
    void record_step(construction* step, bool edited, const ConstructionFormulas::Mark& before);
    // Drops the record's steps from the position on.
    void truncate_pass(size_t keep);
    // Notes the plan and the watch as the pass leaves them.
    void close_pass();
    // Whether every step of the record holds as the pass left it, told
    // without looking at each: kept to its givens, its target defined, with
    // the value and the formula mark it had.
    bool recorded_steps_hold() const;
    void forget_pass();
    evaluated_pass last_pass;
    bool partial_passes = true;
    bool values_changed_only = false;
    bool numbers_changed_only = false;
    bool making_order = false;
    // Whether this solve takes the ready objects in the order of making.
    bool in_making_order = false;
    int64_t evaluations = 0;
    bool full_passes_drawing_only = false;
    bool exact_owed = false;
    // The plan's steps by their targets, with their places in the plan,
    // for the plan in the version they were listed from.
    struct step_table
    {
        uint64_t version = 0;
        std::unordered_map<const gobject*, std::pair<size_t, construction*>> steps;
    };
    step_table plan_steps;
    const std::pair<size_t, construction*>* find_step(const gobject* object);
    // The ranks of the objects in this solve, made on first demand.
    std::unordered_map<const gobject*, int32_t> ranks;
    // The free points waiting their turn, by rank.
    std::map<std::pair<int32_t, const gobject*>, RefCountPtr> free_points;
    // The points that the next solve places by their constraints.
    std::vector<RefCountPtr> points_to_place;
    // How many objects were marked done since the last reset.
    int64_t done_marks = 0;
    // Whether this solve ran a fallback, and took its objects in ascending
    // rank (making order only).
    bool ran_fallbacks = false;
    bool takes_ascending = true;
    int32_t last_taken_rank = -1;
    // Whether the last committed solve planned in making order, without a
    // fallback, taking its objects in ascending rank.
    bool plain_candidate = false;
    plain_plan plain;
    bool plan_growth = true;
    bool plan_edited = false;
};
