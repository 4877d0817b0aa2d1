#pragma once

#include "algebra/base/RefCountObject.h"
#include "algebra/base/ZRList.h"

#include <cstdint>
#include <vector>

class gobject;

// A list of counted handles to graph objects. Adding an object takes a
// handle to it; removing it, or destroying the list, lets the handle go.
class gob_list : public ZRList
{
public:
    gob_list() = default;
    ~gob_list() override;

    // Adds the object at the head (null is ignored).
    void prepend(gobject* object);
    // Adds the object at the tail (null is ignored); sorted lists insert in
    // their order instead.
    virtual void append(gobject* object);

    // Takes the object's handle out of the list; false when it is not there.
    bool remove(gobject* object);
    // Lets go of every handle.
    void clear_objects();
    // Makes this list hold the objects of the other, in the same order.
    void copy_from(const gob_list& other);
    // Moves the head's handle into the given handle; false when empty.
    bool pop_first(RefCountPtr& taken);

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

    // Every object in list order; and those that are not deleted. The walks
    // take a snapshot, so the list may change while the caller goes through
    // it.
    std::vector<gobject*> all() const;
    std::vector<gobject*> live() const;

protected:
    static gobject* object_of(void* element);
};

// A list kept in ascending ce type: a new object goes just before the first
// object whose ce type is at least its own, so among objects of equal ce
// type the newest comes first.
class sorted_by_ce_type_gob_list : public gob_list
{
public:
    void append(gobject* object) override;
};
