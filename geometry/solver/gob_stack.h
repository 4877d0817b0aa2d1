#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class gobject;

// Counted handles to graph objects kept in the order they came, for records
// that grow at the end and are taken back from the end: an evaluation's
// facts and the events of its pass. Taking back the last few costs what they
// do, however long the stack, where a list would walk down to its tail.
class gob_stack
{
public:
    // Adds the object at the end (null is ignored).
    void append(gobject* object);
    // Lets go of the handles after the first count ones, the last first.
    void keep_first(int32_t count);
    // Lets go of every handle, the first first.
    void clear_objects();

    int32_t Count() const { return static_cast<int32_t>(handles.size()); }
    gobject* first_object() const;
    // The object at the position counted from 0; the position must be held.
    gobject* object_at(int32_t position) const { return as_object(handles[static_cast<size_t>(position)]); }
    // Every object in order; and those that are not deleted.
    std::vector<gobject*> all() const;
    std::vector<gobject*> live() const;
    // The handles from the position on, and the same appended again.
    std::vector<RefCountPtr> since(int32_t position) const;
    void append_handles(std::vector<RefCountPtr>::const_iterator from, std::vector<RefCountPtr>::const_iterator to);

private:
    static gobject* as_object(const RefCountPtr& handle);

    std::vector<RefCountPtr> handles;
};
