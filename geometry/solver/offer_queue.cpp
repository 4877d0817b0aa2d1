#include "geometry/solver/offer_queue.h"

#include "geometry/solver/gobject.h"

void offer_queue::push(gobject* object, bool at_front, int64_t rank)
{
    if (!object)
        return;
    ++pushes;
    const key order = at_front ? key{0, 0, -pushes} : key{1, object->ce_type(), rank};
    // Among equal keys a multimap keeps the order of insertion.
    entries.emplace(order, entry{RefCountPtr(object), rank});
}

bool offer_queue::pop(RefCountPtr& taken)
{
    if (entries.empty())
        return false;
    const auto head = entries.begin();
    taken = head->second.object;
    entries.erase(head);
    return true;
}

int64_t offer_queue::first_rank() const
{
    return entries.begin()->second.rank;
}

std::vector<gobject*> offer_queue::all() const
{
    std::vector<gobject*> objects;
    objects.reserve(entries.size());
    for (const auto& [order, held] : entries)
        objects.push_back(as_gobject(held.object));
    return objects;
}
