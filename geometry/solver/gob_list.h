#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/SmallObjectPool.h"
#include "algebra/base/ZRList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class gobject;

// The element of a list: the handle that keeps its object. A figure puts
// each object into several lists, so that handles are made and let go by
// the thousand with every figure read or cleared: they live in the engine's
// pool of small blocks, as the list's nodes do.
struct gob_list_handle
{
    QUORRIN_SMALL_OBJECT_ALLOCATION

    explicit gob_list_handle(gobject* object);
    // The handle an element of a list is.
    static const RefCountPtr& of(const void* element) { return static_cast<const gob_list_handle*>(element)->held; }

    RefCountPtr held;
};

// The allocator of the lists' tables: their entries, one block for each
// object, come from the pool of small blocks too.
template <typename T> struct gob_list_allocator
{
    using value_type = T;
    gob_list_allocator() = default;
    template <typename U> gob_list_allocator(const gob_list_allocator<U>&) {}
    T* allocate(std::size_t count) { return static_cast<T*>(SmallObjectPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { SmallObjectPool::Free(block, count * sizeof(T)); }
    template <typename U> bool operator==(const gob_list_allocator<U>&) const { return true; }
};

// A table from objects to counts or positions, in the pool.
using gob_table = std::unordered_map<const RefCountObject*, int32_t, std::hash<const RefCountObject*>,
                                     std::equal_to<const RefCountObject*>,
                                     gob_list_allocator<std::pair<const RefCountObject* const, int32_t>>>;

// A list of counted handles to graph objects. Adding an object takes a
// handle to it; removing it, or destroying the list, lets the handle go.
//
// An indexed list (the engine's objects) also keeps which objects it holds,
// and the positions of its live objects in a table made on first demand
// after a change, so that a writer asking the position of every object it
// writes walks the list once, not once per object. Lists are changed through
// the methods below; the base list's own insertions and removals would pass
// the index by.
class gob_list : public ZRList
{
public:
    gob_list() = default;
    explicit gob_list(bool indexed) : indexed(indexed) {}
    ~gob_list() override;

    // Adds the object at the head (null is ignored).
    virtual void prepend(gobject* object);
    // Adds the object at the tail (null is ignored); sorted lists insert in
    // their order instead.
    virtual void append(gobject* object);

    // Takes the object's handle out of the list; false when it is not there.
    bool remove(gobject* object);
    // Lets go of every handle.
    void clear_objects();
    // Lets go of the handles after the first count ones.
    void keep_first(int32_t count);
    // Makes this list hold the objects of the other, in the same order.
    void copy_from(const gob_list& other);
    // Moves the head's handle into the given handle; false when empty.
    virtual bool pop_first(RefCountPtr& taken);
    // Exchanges the handles of the two lists, keeping their orders.
    void swap_objects(gob_list& other);

    // Takes the object out and puts it back at the position counted from 0
    // at the head (0 or less: the head; past the end: the tail), in one walk;
    // false when it is not there.
    bool move_to(const gobject* object, int32_t position);
    // Puts the live objects into the given order in one walk, the deleted
    // ones keeping their places; false, and nothing changed, unless the
    // order holds each live object exactly once.
    bool reorder_live(const std::vector<gobject*>& order);

    gobject* first_object() const;
    // The position of the object in list order, -1 when absent.
    int32_t index_of(const gobject* object) const;
    bool contains(const gobject* object) const { return index_of(object) >= 0; }
    // Whether the list holds the object, compared by identity only, so that
    // a handle to something else is never taken for a graph object. Indexed
    // lists answer without a walk.
    bool holds(const RefCountObject* object) const;
    // The position of the object among the live objects in list order, as
    // live() lists them; -1 when the list does not hold it or it is not
    // live.
    int32_t live_index_of(const RefCountObject* object) const;

    // Every object in list order; and those that are not deleted. The walks
    // take a snapshot, so the list may change while the caller goes through
    // it. An indexed list keeps the snapshot of every object until the list
    // changes other than by an object added at either end, which the kept
    // snapshot takes in: the deletion protocol asks for it several times a
    // step, and a walk down a long list waits on memory at every node.
    std::vector<gobject*> all() const;
    // Calls the visitor with every object in list order, without the
    // snapshot all() takes: the visitor must not change the list.
    template <typename Visit>
    void visit_all(Visit visit) const
    {
        ZRListIterator walk(*this);
        for (void* element = walk.First(); element; element = walk.Next())
            visit(object_of(element));
    }
    // An indexed list keeps its live objects from one walk to the next
    // change, so that the many walks of one update copy them in place of
    // going down the list each time; objects put at the head since are
    // looked at alone.
    std::vector<gobject*> live() const;
    // Counts every change of the held objects or of their order: with the
    // objects' liveness changes it tells a table built from the list when
    // it is out of date.
    uint64_t changes() const { return revision; }
    // Counts the changes other than objects put at the head: while it stays
    // the same the list is what it was with the objects prepended since in
    // front, so that a plan of the list as it was can grow by the new
    // objects alone.
    uint64_t changes_besides_prepends() const { return revision - prepends; }
    // The first count objects in list order (fewer when the list is
    // shorter), walking only them.
    std::vector<gobject*> first_objects(int32_t count) const;

protected:
    static gobject* object_of(void* element);
    // The index's bookkeeping: every change of the held objects or of their
    // order goes through these.
    void note_added(gobject* object);
    void note_removed(const gobject* object);
    void note_reordered() { ++revision; }

private:
    void rebuild_members();

    bool indexed = false;
    // How many times each object is held.
    gob_table members;
    // Changes of the list; with the objects' liveness changes they tell when
    // the table of live positions is out of date.
    uint64_t revision = 0;
    uint64_t prepends = 0;
    mutable uint64_t positions_revision = 0;
    mutable uint64_t positions_liveness = 0;
    mutable bool positions_made = false;
    mutable gob_table live_positions;
    mutable uint64_t live_revision = 0;
    mutable uint64_t live_prepends = 0;
    mutable uint64_t live_liveness = 0;
    mutable bool live_made = false;
    mutable std::vector<gobject*> live_objects;
    mutable uint64_t all_revision = 0;
    mutable bool all_made = false;
    mutable std::vector<gobject*> all_objects;
};

// A list kept in ascending ce type: a new object goes just before the first
// object whose ce type is at least its own, so among objects of equal ce
// type the newest comes first.
//
// Finding that spot by a walk would make filling a long list grow with the
// square of its length. While the list is in ascending order it keeps the
// last node of each ce type's run, and a new object goes after the run of
// the greatest type below its own: the same spot, found without a walk.
// Taking the head and prepending an object that keeps the order keep the
// runs; any other change, or an order broken by a prepended object, makes
// the next append walk again.
class sorted_by_ce_type_gob_list : public gob_list
{
public:
    void append(gobject* object) override;
    void prepend(gobject* object) override;
    bool pop_first(RefCountPtr& taken) override;

private:
    bool runs_current() const { return runs_made && runs_revision == changes(); }
    // Walks the list once: whether it is in ascending ce type, and the end
    // of each type's run when it is.
    void make_runs();
    void keep_runs()
    {
        runs_made = true;
        runs_revision = changes();
    }

    std::map<int32_t, ZRListNode*, std::less<int32_t>, gob_list_allocator<std::pair<const int32_t, ZRListNode*>>>
        run_ends;
    bool runs_made = false;
    bool runs_ascending = false;
    uint64_t runs_revision = 0;
};
