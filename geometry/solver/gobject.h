#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/SmallObjectPool.h"
#include "algebra/names/ZRName.h"
#include "algebra/numbers/ZRReal.h"
#include "numeric/s_circle.h"
#include "numeric/s_ellipse.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class SymScalarFunctional;
class VariableEngine;
class constraint_engine;
class construction;
class edge;
class geometry_snapshot;
class gobjectVisitor;
class image_listener;
class s_region;
class sorted_by_ce_type_gob_list;

// One object of the constraint graph: an unknown to be determined (a vertex)
// or a constraint between one or two objects (an edge).
//
// The solver reads and writes the flag, lock and weight words directly and
// reaches everything else through the virtual operations, which each concrete
// class overrides as far as it needs.
class gobject : public RefCountObject
{
public:
    // A figure makes and frees its constraints by the thousand (two
    // incidences for every segment, the records of every pass): those small
    // enough come from the pool of small blocks, the rest from the general
    // allocator as before.
    QUORRIN_SMALL_OBJECT_ALLOCATION

    // Bits of the flag word.
    static constexpr uint16_t DefinedFlag = 0x0001;
    static constexpr uint16_t DoneFlag = 0x0002;
    static constexpr uint16_t DofMask = 0x003c;
    static constexpr int DofShift = 2;
    static constexpr uint16_t QueuedFlag = 0x0100;
    static constexpr uint16_t DeleteMark = 0x0400;
    static constexpr uint16_t OrphanMark = 0x0800;
    static constexpr uint16_t FormulaMark = 0x1000;
    static constexpr uint16_t SymbolicPassFlag = 0x2000;
    static constexpr uint16_t RelaxableFlag = 0x4000;
    static constexpr uint16_t RelaxedFlag = 0x8000;
    // The flags that live for one solve and that reset clears.
    static constexpr uint16_t SolveFlags = DoneFlag | QueuedFlag | FormulaMark | RelaxedFlag;

    // Bits of the status word.
    static constexpr uint16_t EvaluatedStatus = 0x0004;
    static constexpr uint16_t HighlightedStatus = 0x0008;
    static constexpr uint16_t GivenValueStatus = 0x0040;
    static constexpr uint16_t SelectedStatus = 0x0400;
    static constexpr uint16_t MovesWithSelectionStatus = 0x0800;
    static constexpr uint16_t ShownStatus = 0x8000;

    // Bits of the lock word.
    static constexpr uint16_t HardFixLock = 0x1;
    static constexpr uint16_t DrawnPositionLock = 0x2;
    static constexpr uint16_t LockableLock = 0x4;
    // What a lock adds to the pending weight.
    static constexpr int32_t LockWeight = 2;

    // Registration states (the low three bits of the state word).
    static constexpr uint16_t ClearedState = 0;
    static constexpr uint16_t DeletedState = 1;
    static constexpr uint16_t RegisteredState = 2;
    // An object the document took out of the solve for a while: every walk
    // of the engine passes it by, as it passes deleted objects, but a purge
    // of the deleted objects keeps it, so that it can take part again. The
    // deletion protocol still counts it as part of the figure.
    static constexpr uint16_t DisabledState = 3;

    gobject();
    ~gobject() override;
    gobject(const gobject&) = delete;
    gobject& operator=(const gobject&) = delete;

    // Identity.
    virtual int32_t display_kind() const { return kind_code(); }
    virtual int32_t kind_code() const { return 0; }
    virtual int32_t ce_type() const { return 0; }
    virtual int32_t construction_category() const { return ce_type(); }
    virtual bool is_edge() const { return false; }
    bool same_kind(const gobject& other) const { return kind_code() == other.kind_code(); }
    // Calls the visitor's operation for the object's class.
    virtual void accept(gobjectVisitor& visitor);

    // Value and status queries.
    virtual bool is_evaluated() const { return (status_word & EvaluatedStatus) != 0; }
    virtual bool is_selected() const { return (status_word & SelectedStatus) != 0; }
    // Passes the selection on before a drag: a selected object gives the
    // objects it is drawn from the moves-with-selection bit, so that they
    // move with it. The drag clears that bit on every object first. Most
    // objects pass nothing on.
    virtual void select_parts() {}
    // False for an object that must not be registered (add_object_if_new refuses it).
    virtual bool is_valid() const { return true; }
    virtual bool has_value() const { return false; }
    virtual bool has_numeric_value() const { return false; }
    virtual ZRReal numeric_value() const { return ZRReal(0); }
    // 1 while the pending weight is between 0 and 4, else -1.
    virtual int32_t weight_sign() const;

    // Solving.
    // Clears the flags of the last solve and recomputes the pending weight
    // from the live incident edges and the locks.
    virtual void reset();
    virtual bool after_reset(constraint_engine& engine, bool commit);
    // Whether the object can be constructed from its pending edges now; with
    // build set the chosen construction is created, owned by the caller.
    virtual bool try_construct(std::unique_ptr<construction>& out, bool build);
    virtual void on_edge_removed(edge* removed, constraint_engine& engine, bool commit);
    virtual void on_added(constraint_engine& engine);
    virtual void attach() {}
    virtual void on_removed() {}
    virtual void on_reinserted(constraint_engine& engine);
    // Runs after every evaluation of a plan, in the order of the objects
    // list: the classes whose drawing needs tidying once every value is known
    // (a circle's radius point, a segment's orientation) override it.
    virtual void after_evaluation() {}

    // The deletion protocol.
    virtual bool propagate_delete_mark() { return false; }
    virtual bool propagate_delete_mark_from_edges() { return false; }
    virtual void release_orphans() {}
    virtual void mark_orphan() {}

    // Numeric geometry, read by the placement step.
    virtual s_vector get_vector() const { return s_vector(1, 0); }
    virtual s_point get_point() const { return s_point(0, 0); }
    virtual s_line get_line() const { return s_line(1, 0, 0); }
    virtual s_circle get_circle() const { return s_circle(); }
    // The conic of a conic-like object; the unit circle for any other.
    virtual s_ellipse get_conic() const { return s_ellipse(); }
    virtual void apply_transform(const transform&) {}
    virtual void transform_by(const transform& map) { apply_transform(map); }

    // Measurement, read by the constraint edges and the constructions.
    // The radius of a circle; 0 for a point and for every other object.
    virtual ZRReal radius() const { return ZRReal(0); }
    // The line as it was before its last change: a construction that keeps
    // a point on a turning line carries the point along with the line.
    virtual s_line previous_line() const { return get_line(); }
    // The point of a line-like object from which distances to other lines
    // are measured.
    virtual s_point reference_point() const { return get_line().point_nearest_origin(); }
    // The point of the object's curve nearest to p and its curve parameter;
    // false for an object without a curve.
    virtual bool project_point(const s_point&, s_point&, ZRReal&) const { return false; }
    // Told when a construction binds the object as the far end of an edge.
    virtual void bind_for_edge(edge*) {}
    // The numeric point of the object's curve at parameter t; (0, 0) for an
    // object without a curve.
    virtual s_point numeric_point_at(const ZRReal&) const { return s_point(0, 0); }
    // The box that holds the object's drawing; false, and the region left
    // as it was, for an object without an extent of its own.
    virtual bool bounding_region(s_region&) const { return false; }
    // The tangent line of the object's curve at the point p of curve
    // parameter t; false for an object without a curve.
    virtual bool tangent_line_at(const s_point&, const ZRReal&, s_line&) const { return false; }
    // The geometry that a definition edge hands to its object; null for
    // every other object.
    virtual const geometry_snapshot* defined_geometry() const { return nullptr; }

    // Images under transformations. make_image creates (or finds) the image
    // of the object under the transformation vertex and registers it with
    // the engine; new_image_object only creates the bare image object, not
    // registered. Both answer null for an object without an image.
    virtual gobject* make_image(constraint_engine&, gobject* /*transformation*/, image_listener*) { return nullptr; }
    virtual gobject* new_image_object(const transform&) const { return nullptr; }
    // Copies the display bits (status bit 5, bits 12 to 14 and bit 15).
    void copy_display_state(const gobject& other);

    // Value bindings: after the object's numeric value changed outside a
    // solve (a drag), it marks its bound values as changed and writes its
    // numeric values into them. An object that binds nothing does nothing.
    virtual void touch_values() {}
    virtual void push_values() {}

    // Constraint values: an edge stores its given value, and tells whether
    // the drawing meets it within the tolerance.
    virtual void set_numeric_value(ZRReal) {}
    virtual bool is_satisfied(double) const { return true; }

    // Congruence classes: a congruence names its two segments; a segment
    // keeps the class number the engine gives it.
    virtual gobject* congruence_segment(int) const { return nullptr; }
    virtual int32_t congruence_class() const { return 0; }
    virtual void set_congruence_class(int32_t) {}

    // Exact values and the document's variables: an object whose value is
    // an expression in variables keeps it in step with the variable engine.
    // An object without an exact value does nothing here.
    // Hands a function definition held as exact value to the engine.
    virtual void register_functions(VariableEngine&) {}
    // Takes the engine's names, holds expression vertices, pushes the numbers.
    virtual void register_expressions(VariableEngine&) {}
    // Takes the numeric value from the held vertices or the exact value.
    virtual void pull_variable_values(VariableEngine&) {}
    // Gives the held vertices the current numeric value.
    virtual void push_numeric_values(VariableEngine&) {}
    // Re-inserts the held vertices so that the engine solves again.
    virtual void reinsert_expressions(VariableEngine&) {}
    virtual bool has_expression_vertex() const { return false; }
    // Runs the functional on every exact expression held.
    virtual void walk_expressions(SymScalarFunctional&) {}
    // Sets the numeric value from the number cached in the exact value.
    virtual void refresh_numeric_value() {}

    // Flags.
    uint16_t flags() const { return flag_word; }
    bool has_flag(uint16_t bits) const { return (flag_word & bits) != 0; }
    void set_flag(uint16_t bits) { change_flags(static_cast<uint16_t>(flag_word | bits)); }
    void clear_flag(uint16_t bits) { change_flags(static_cast<uint16_t>(flag_word & ~bits)); }
    bool is_done() const { return has_flag(DoneFlag); }
    bool is_defined() const { return has_flag(DefinedFlag); }
    // The degrees-of-freedom field (0 to 15).
    int32_t dof() const { return (flag_word & DofMask) >> DofShift; }
    void set_dof(int32_t count);

    // Status.
    uint16_t status() const { return status_word; }
    bool has_status(uint16_t bits) const { return (status_word & bits) != 0; }
    void set_status(uint16_t bits) { status_word |= bits; }
    void clear_status(uint16_t bits) { status_word &= static_cast<uint16_t>(~bits); }

    // Exchanges the status and lock words with the saved ones: the two
    // halves of undoing a drag.
    void swap_status_and_locks(uint16_t& saved_status, uint16_t& saved_locks);

    // Locks.
    uint16_t locks() const { return lock_word; }
    bool has_lock(uint16_t bits) const { return (lock_word & bits) != 0; }
    void set_lock(uint16_t bits) { change_locks(static_cast<uint16_t>(lock_word | bits)); }
    void clear_lock(uint16_t bits) { change_locks(static_cast<uint16_t>(lock_word & ~bits)); }
    // Counts every change of the hard fix or lockable bit of an object that
    // a solve has taken (done): what a solve reads of the locks besides the
    // drawn-position lock, which every solve sets afresh from them. A plan
    // that grows by new objects tells by it that the objects it has placed
    // are held as they were.
    static uint64_t fixing_changes() { return fixing_counter.load(std::memory_order_relaxed); }

    // Registration state.
    uint16_t state() const { return state_word & 0x7; }
    void set_state(uint16_t value);
    bool is_deleted() const { return state() == DeletedState; }
    bool is_disabled() const { return state() == DisabledState; }
    // Taken by the engine's walks: neither deleted nor disabled.
    bool is_live() const { return !is_deleted() && !is_disabled(); }
    // Counts every change of any object between live and not live, so that
    // a table of live positions knows when it is out of date.
    static uint64_t liveness_changes() { return liveness_counter.load(std::memory_order_relaxed); }

    // Watching. A pass that records an object's value watches it from then
    // on: every later change of its value, of its definedness or of its
    // formula mark is counted, so that the next pass tells that none of the
    // objects it recorded changed without looking at each. Answers whether
    // the object's class tells every such change; the default cannot.
    virtual bool watch_value() { return false; }
    static uint64_t watched_changes() { return watched_counter.load(std::memory_order_relaxed); }

    int32_t pending_weight() const { return weight; }
    void set_pending_weight(int32_t value) { weight = value; }
    void add_pending_weight(int32_t delta) { weight += delta; }

    const ZRName& name() const { return object_name; }
    void set_name(const ZRName& value) { object_name = value; }
    std::wstring name_text() const { return object_name.Text(); }

    int32_t index() const { return object_index; }
    void set_index(int32_t value) { object_index = value; }
    bool is_derived() const { return derived; }
    void set_derived(bool value) { derived = value; }

    // Incident edges, in ascending ce type (a newer edge before older ones of
    // the same ce type).
    void insert_incident_edge(edge* incident);
    void remove_incident_edge(edge* incident);
    // The incident edges that are not deleted.
    std::vector<edge*> live_edges() const;
    // The live incident edges that are not done yet.
    std::vector<edge*> pending_edges() const;
    // Whether some live incident edge passes the test, asked in list order
    // along the incident list itself: the solver asks it of every object it
    // offers or takes, and a list of the edges made each time cost more
    // than the question. The test must not change the incident list.
    template <typename Test>
    bool any_live_edge(Test test) const
    {
        return find_live_edge([](edge& incident_edge, void* context)
                              { return (*static_cast<Test*>(context))(incident_edge); },
                              &test);
    }
    // Whether some live incident edge is not done yet.
    bool has_pending_edge() const;
    // The first live incident edge that leads to the other object.
    edge* find_edge_to(const gobject* other) const;
    // The first live incident edge of the kind that leads to the other object.
    edge* find_edge_of_kind_to(int32_t kind, const gobject* other) const;
    // Whether some live incident edge of the kind leads to the other object.
    bool is_joined_by(int32_t kind, const gobject* other) const;
    // How many incident edges the object holds, deleted ones included: a
    // cheap measure of which end of a pair is quicker to search.
    int32_t incident_count() const;
    // The sum of the degrees of freedom of the live incident edges.
    int32_t incident_dof_sum() const;

protected:
    // Called by a watching class before each change of its value.
    void note_value_change()
    {
        if (watched)
            watched_counter.fetch_add(1, std::memory_order_relaxed);
    }
    bool watched = false;

private:
    bool find_live_edge(bool (*test)(edge&, void*), void* context) const;
    // The live incident edges that the predicate keeps, in list order.
    template <typename Keep>
    std::vector<edge*> incident_edges_if(Keep keep) const;

    static std::atomic<uint64_t> liveness_counter;
    static std::atomic<uint64_t> fixing_counter;
    static std::atomic<uint64_t> watched_counter;
    static constexpr uint16_t WatchedFlags = DefinedFlag | FormulaMark;
    void change_flags(uint16_t value)
    {
        if (watched && ((value ^ flag_word) & WatchedFlags) != 0)
            watched_counter.fetch_add(1, std::memory_order_relaxed);
        flag_word = value;
    }
    static constexpr uint16_t FixingLocks = HardFixLock | LockableLock;
    void change_locks(uint16_t value)
    {
        if (((value ^ lock_word) & FixingLocks) != 0 && is_done())
            fixing_counter.fetch_add(1, std::memory_order_relaxed);
        lock_word = value;
    }

    int32_t weight = 0;
    std::unique_ptr<sorted_by_ce_type_gob_list> incident;
    uint16_t flag_word;
    uint16_t state_word = RegisteredState;
    uint16_t status_word;
    uint16_t lock_word = 0;
    ZRName object_name;
    int32_t object_index = -1;
    bool derived = false;
};

// The object a counted handle holds, as a graph object.
inline gobject* as_gobject(const RefCountPtr& handle)
{
    return static_cast<gobject*>(handle.Get());
}
