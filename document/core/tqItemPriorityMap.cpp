#include "document/core/tqItemPriorityMap.h"

#include "document/items/tqItemVisitor.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"

#include <algorithm>
#include <vector>

namespace
{
// Whether the refresh after a solve may have work for the item: results,
// expressions, loci, equations, curves or boxes that follow the engine.
// Points, labels and lines, most of a figure, have none of those, nor have
// the classes made from them (vectors, axes); one of those that gained such
// work would have to be excepted here.
bool FollowsRecalculation(const tqItem& item)
{
    return dynamic_cast<const tqPoint*>(&item) == nullptr && dynamic_cast<const tqLabel*>(&item) == nullptr &&
           dynamic_cast<const tqLine*>(&item) == nullptr;
}

// The items of a map in its order. A visit may insert or erase items, so a
// walk goes over such a copy.
template <class Map> std::vector<tqItemPtr> Held(const Map& map)
{
    std::vector<tqItemPtr> held;
    held.reserve(map.size());
    for (const auto& entry : map)
        held.push_back(entry.second);
    return held;
}
} // namespace

tqItemPriorityMap::~tqItemPriorityMap() = default;

bool tqItemPriorityMap::Insert(const tqItemPtr& item)
{
    if (!item || !items.emplace(KeyOf(*item), item).second)
        return false;
    if (FollowsRecalculation(*item))
        followers.emplace(KeyOf(*item), item);
    return true;
}

tqItemPtr tqItemPriorityMap::Find(const tqItem& item) const
{
    const auto found = items.find(KeyOf(item));
    return found == items.end() ? tqItemPtr() : found->second;
}

bool tqItemPriorityMap::Erase(const tqItem& item)
{
    followers.erase(KeyOf(item));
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
    Visit(Held(items), visitor);
}

void tqItemPriorityMap::AcceptFollowers(tqItemVisitor& visitor)
{
    Visit(Held(followers), visitor);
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
