#pragma once

#include "document/items/tqItem.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class tqItemPriorityMap;

// Finds the label of a point without a walk over every item, which made
// reading a figure's labels, and removing its points, grow with the square
// of their number. The answer is the walk's: the first label, in priority
// order, held and not lost, whose first parent is the point. Labels are
// entered and dropped as the item set takes and lets them go; a label that
// changes its parents while held, or a reordering, makes the next search
// build the index again from the held items.
class tqLabelIndex
{
public:
    // Enters a label (anything else is ignored) under its first parent.
    void Enter(const tqItemPtr& item);
    void Drop(const tqItemPtr& item);
    // The next search builds the index again.
    void Invalidate() { current = false; }
    // The index of an item set that holds nothing, as building it then gives:
    // a set emptied and filled again (a snapshot restored, a file read) keeps
    // its index as it takes the items instead of building it at the first
    // search.
    void Empty();
    // A held label was given its point; when no other parent changed since
    // the count of parent changes was "before", the index takes the label in
    // instead of being built again, so that making points one by one keeps it.
    void Attached(const tqItemPtr& label, uint64_t before);

    tqItemWeakPtr Find(const tqItemPtr& point, const tqItemPriorityMap& held);
    // Every label of the point the search could answer, in priority order.
    std::vector<tqItemPtr> FindAll(const tqItemPtr& point, const tqItemPriorityMap& held);

private:
    void Rebuild(const tqItemPriorityMap& held);

    // Each point's labels in priority order.
    std::unordered_map<const tqItem*, std::vector<tqItemWeakPtr>> labels;
    bool current = false;
    uint64_t parentChanges = 0;
};
