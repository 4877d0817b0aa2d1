#include "document/core/tqItemPriorityMap.h"

#include "document/items/tqItemVisitor.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <vector>

namespace
{
// Whether the refresh after a solve may have work for the item: results,
// expressions, loci, equations, curves or boxes that follow the engine.
// Points, labels and lines, most of a figure, have none of those, nor have
// the classes made from them (vectors, axes); one of those that gained such
// work would have to be excepted here.
bool FollowsRecalculationOfType(const tqItem& item)
{
    return dynamic_cast<const tqPoint*>(&item) == nullptr && dynamic_cast<const tqLabel*>(&item) == nullptr &&
           dynamic_cast<const tqLine*>(&item) == nullptr;
}

// The answer depends on the item's class alone, and a figure is made of a
// few classes: the answers for the last classes met are kept, so that
// reading thousands of points and segments asks the three casts a few
// times instead of once per item.
bool FollowsRecalculation(const tqItem& item)
{
    struct Answer
    {
        const std::type_info* type = nullptr;
        bool follows = false;
    };
    constexpr size_t kept = 4;
    thread_local std::array<Answer, kept> answers;
    thread_local size_t next = 0;
    const std::type_info& type = typeid(item);
    for (const Answer& answer : answers)
        if (answer.type != nullptr && *answer.type == type)
            return answer.follows;
    const bool follows = FollowsRecalculationOfType(item);
    answers[next] = Answer{&type, follows};
    next = (next + 1) % kept;
    return follows;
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
    // The held items among the given ones, an item given twice twice.
    std::vector<tqItemPtr> held;
    std::vector<Key> keys;
    // Held items that already come in the given order (as a figure read
    // back in the order it was written does) would take back the serials
    // they hold: nothing to change, and nothing to take out and put back.
    bool ordered = true;
    for (const tqItemPtr& item : order)
        if (item && Find(*item) == item)
        {
            if (!held.empty() && item->GetCreationSerial() <= held.back()->GetCreationSerial())
                ordered = false;
            held.push_back(item);
            keys.push_back(KeyOf(*item));
        }
    if (ordered)
        return;
    std::vector<size_t> byKey(held.size());
    for (size_t i = 0; i < byKey.size(); ++i)
        byKey[i] = i;
    std::stable_sort(byKey.begin(), byKey.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<bool> repeated(held.size(), false);
    for (size_t i = 1; i < byKey.size(); ++i)
        if (!(keys[byKey[i - 1]] < keys[byKey[i]]))
            repeated[byKey[i]] = true;
    std::vector<uint64_t> serials;
    for (size_t i = 0; i < held.size(); ++i)
        if (!repeated[i])
            serials.push_back(keys[i].serial);
    std::sort(serials.begin(), serials.end());
    // A few items of a large map are taken out and put back one by one;
    // most of the map, as when a whole figure was read, is put in order at
    // once, its entries kept, instead of thousands of them freed and made
    // again one search apart.
    if (serials.size() * 4 < items.size())
    {
        for (size_t i = 0; i < held.size(); ++i)
            if (!repeated[i])
                Erase(*held[i]);
        size_t next = 0;
        for (size_t i = 0; i < held.size(); ++i)
            if (!repeated[i])
            {
                held[i]->creationSerial = serials[next++];
                Insert(held[i]);
            }
        return;
    }
    // Each held item's key before and its serial after, by the key before.
    std::vector<std::pair<Key, uint64_t>> changes;
    changes.reserve(serials.size());
    {
        std::vector<uint64_t> given(held.size(), 0);
        size_t next = 0;
        for (size_t i = 0; i < held.size(); ++i)
            if (!repeated[i])
                given[i] = serials[next++];
        for (const size_t i : byKey)
            if (!repeated[i])
                changes.emplace_back(keys[i], given[i]);
        for (size_t i = 0; i < held.size(); ++i)
            if (!repeated[i])
                held[i]->creationSerial = given[i];
    }
    Rekey(items, changes);
    Rekey(followers, changes);
}

void tqItemPriorityMap::Rekey(std::map<Key, tqItemPtr>& map, const std::vector<std::pair<Key, uint64_t>>& changes)
{
    std::vector<std::map<Key, tqItemPtr>::node_type> nodes;
    nodes.reserve(map.size());
    size_t next = 0;
    while (!map.empty())
    {
        auto node = map.extract(map.begin());
        while (next < changes.size() && changes[next].first < node.key())
            ++next;
        if (next < changes.size() && !(node.key() < changes[next].first))
            node.key().serial = changes[next++].second;
        nodes.push_back(std::move(node));
    }
    std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.key() < b.key(); });
    for (auto& node : nodes)
        map.insert(map.end(), std::move(node));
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
