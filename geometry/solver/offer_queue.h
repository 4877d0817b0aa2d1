#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class gobject;

// The solver's queue of offered objects, holding a counted handle to each.
// An object whose construction asks for the front comes before every other,
// the latest of them first; the rest come in ascending ce type, and among
// objects of one ce type in the order of their ranks, lowest first. Pushed
// without a rank, an object comes before those of its ce type pushed
// earlier.
//
// An engine that plans in the order objects were made ranks an object by
// its place in the objects list, which has the newest object first: the
// newest ready object is taken first and its construction, put at the
// front of the plan, comes after those of the objects made before it.
class offer_queue
{
public:
    void push(gobject* object, bool at_front, int64_t rank);
    void push(gobject* object, bool at_front) { push(object, at_front, -1 - pushes); }
    // Moves the head's handle into the given handle; false when empty.
    bool pop(RefCountPtr& taken);
    // The rank the head was pushed with; only when not empty.
    int64_t first_rank() const;
    bool empty() const { return entries.empty(); }
    int32_t Count() const { return static_cast<int32_t>(entries.size()); }
    void clear()
    {
        entries.clear();
        pushes = 0;
    }
    // Every queued object, head first.
    std::vector<gobject*> all() const;

private:
    // (0, 0, minus the push count) at the front; (1, ce type, rank) else.
    using key = std::tuple<int32_t, int32_t, int64_t>;
    struct entry
    {
        RefCountPtr object;
        int64_t rank = 0;
    };
    std::multimap<key, entry> entries;
    int64_t pushes = 0;
};
