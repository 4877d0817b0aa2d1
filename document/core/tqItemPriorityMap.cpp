#include "document/core/tqItemPriorityMap.h"

#include "document/items/tqItemVisitor.h"

#include <algorithm>
#include <vector>

tqItemPriorityMap::~tqItemPriorityMap() = default;

bool tqItemPriorityMap::Insert(const tqItemPtr& item)
{
    if (!item)
        return false;
    return items.emplace(KeyOf(*item), item).second;
}

tqItemPtr tqItemPriorityMap::Find(const tqItem& item) const
{
    const auto found = items.find(KeyOf(item));
    return found == items.end() ? tqItemPtr() : found->second;
}

bool tqItemPriorityMap::Erase(const tqItem& item)
{
    return items.erase(KeyOf(item)) > 0;
}

void tqItemPriorityMap::Reorder(const std::vector<tqItemPtr>& order)
{
    std::vector<tqItemPtr> held;
    std::vector<uint64_t> serials;
    for (const tqItemPtr& item : order)
        if (item && Find(*item) == item)
        {
            held.push_back(item);
            serials.push_back(item->GetCreationSerial());
            Erase(*item);
        }
    std::sort(serials.begin(), serials.end());
    for (size_t i = 0; i < held.size(); ++i)
    {
        held[i]->creationSerial = serials[i];
        Insert(held[i]);
    }
}

void tqItemPriorityMap::Accept(tqItemVisitor& visitor)
{
    // A visit may insert or erase items, so the walk goes over a copy.
    std::vector<tqItemPtr> walk;
    walk.reserve(items.size());
    for (const auto& entry : items)
        walk.push_back(entry.second);
    Visit(walk, visitor);
}

void tqItemPriorityMap::AcceptKinds(tqItemVisitor& visitor, const std::vector<int>& kinds)
{
    // The map holds each kind's items together, higher kinds first.
    std::vector<int> ordered = kinds;
    std::sort(ordered.begin(), ordered.end(), std::greater<>());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    std::vector<tqItemPtr> walk;
    for (const int kind : ordered)
        for (auto entry = items.lower_bound(Key{kind, 0}); entry != items.end() && entry->first.kind == kind;
             ++entry)
            walk.push_back(entry->second);
    Visit(walk, visitor);
}

void tqItemPriorityMap::Visit(const std::vector<tqItemPtr>& walk, tqItemVisitor& visitor)
{
    std::vector<tqItemPtr> lost;
    for (const tqItemPtr& item : walk)
    {
        if (item->HasLostParent())
            lost.push_back(item);
        else
            item->Accept(visitor, item);
    }
    for (const tqItemPtr& item : lost)
        Erase(*item);
}

void tqItemPriorityMap::ForEach(const std::function<void(const tqItemPtr&)>& call) const
{
    for (const auto& entry : items)
        call(entry.second);
}
