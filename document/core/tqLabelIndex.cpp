#include "document/core/tqLabelIndex.h"

#include "document/core/tqItemPriorityMap.h"
#include "document/items/tqAttachedItem.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLabel.h"

#include <algorithm>

namespace
{
// The point a label hangs on; empty for anything else.
tqItemPtr LabelledPoint(const tqItem& item)
{
    const auto* label = dynamic_cast<const tqLabel*>(&item);
    return label != nullptr ? label->GetParent(0).lock() : tqItemPtr();
}
} // namespace

void tqLabelIndex::Enter(const tqItemPtr& item)
{
    const tqItemPtr point = item ? LabelledPoint(*item) : tqItemPtr();
    if (!current || !point)
        return;
    std::vector<tqItemWeakPtr>& list = labels[point.get()];
    const auto place = std::find_if(list.begin(), list.end(),
                                    [&](const tqItemWeakPtr& entry)
                                    {
                                        const tqItemPtr other = entry.lock();
                                        return other && other->GetCreationSerial() > item->GetCreationSerial();
                                    });
    list.insert(place, item);
}

void tqLabelIndex::Attached(const tqItemPtr& label, uint64_t before)
{
    if (!current || parentChanges != before || tqAttachedItem::ParentChanges() != before + 1)
        return;
    parentChanges = tqAttachedItem::ParentChanges();
    Enter(label);
}

void tqLabelIndex::Drop(const tqItemPtr& item)
{
    const tqItemPtr point = item ? LabelledPoint(*item) : tqItemPtr();
    if (!current || !point)
        return;
    const auto found = labels.find(point.get());
    if (found == labels.end())
        return;
    std::erase_if(found->second, [&](const tqItemWeakPtr& entry) { return entry.lock() == item; });
    if (found->second.empty())
        labels.erase(found);
}

tqItemWeakPtr tqLabelIndex::Find(const tqItemPtr& point, const tqItemPriorityMap& held)
{
    const std::vector<tqItemPtr> found = FindAll(point, held);
    return found.empty() ? tqItemWeakPtr() : tqItemWeakPtr(found.front());
}

std::vector<tqItemPtr> tqLabelIndex::FindAll(const tqItemPtr& point, const tqItemPriorityMap& held)
{
    std::vector<tqItemPtr> answer;
    if (!point)
        return answer;
    if (!current || parentChanges != tqAttachedItem::ParentChanges())
        Rebuild(held);
    const auto found = labels.find(point.get());
    if (found == labels.end())
        return answer;
    // An entry may outlive its label, or name a point that died and whose
    // address a new point took: only a held label on this very point counts.
    for (const tqItemWeakPtr& entry : found->second)
        if (const tqItemPtr label = entry.lock();
            label && held.Find(*label) == label && !label->HasLostParent() && LabelledPoint(*label) == point)
            answer.push_back(label);
    return answer;
}

void tqLabelIndex::Empty()
{
    labels.clear();
    parentChanges = tqAttachedItem::ParentChanges();
    current = true;
}

void tqLabelIndex::Rebuild(const tqItemPriorityMap& held)
{
    Empty();
    held.ForEach(
        [&](const tqItemPtr& item)
        {
            if (const tqItemPtr point = LabelledPoint(*item))
                labels[point.get()].push_back(item);
        });
}
