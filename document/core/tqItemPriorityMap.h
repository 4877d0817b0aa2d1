#pragma once

#include "document/items/tqItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Owns a document's items in the order of its searches: higher kind codes
// first, so the points (kind 1) come last; items of one kind in the order
// they were made. Searches that take the first match therefore find the same
// item in every run, and so does everything written in this order.
class tqItemPriorityMap
{
public:
    virtual ~tqItemPriorityMap();

    // False for an empty reference and for an item already held.
    bool Insert(const tqItemPtr& item);
    // The held reference to the item, or empty.
    tqItemPtr Find(const tqItem& item) const;
    // Whether the item was held.
    bool Erase(const tqItem& item);

    // Visits the items in order. An item that has lost a parent is not
    // visited and is dropped from this map once the walk ends. Items the
    // visit inserts are visited by the next walk; items it erases are still
    // visited by this one.
    void Accept(tqItemVisitor& visitor);
    // The same walk over the items of the given kinds only: a search that
    // can match items of a few kinds alone passes over the rest of the
    // figure without visiting it.
    void AcceptKinds(tqItemVisitor& visitor, const std::vector<int>& kinds);
    // The same walk over the items that follow a recalculation only, all
    // but the points, labels and lines: the refresh after a solve has
    // nothing to do for those and passes over them. Lost items among them
    // stay held until another walk meets them.
    void AcceptFollowers(tqItemVisitor& visitor);
    // Hands every held item to the call in order, lost ones too, and drops
    // nothing; the call must not insert or erase.
    void ForEach(const std::function<void(const tqItemPtr&)>& call) const;

    // Puts the held items among the given ones in the given order, by
    // handing their creation serials out again in that order; every other
    // item keeps its place. A document read back from a file thus walks its
    // items in the order they were written, whatever order made them.
    void Reorder(const std::vector<tqItemPtr>& order);

    // Lets every item go.
    void Clear()
    {
        followers.clear();
        items.clear();
    }

    size_t Size() const { return items.size(); }
    bool Empty() const { return items.empty(); }

    // Whether a walk visits the first item before the second.
    static bool Precedes(const tqItem& first, const tqItem& second) { return KeyOf(first) < KeyOf(second); }

private:
    // Visits the items in the order given; see Accept.
    void Visit(const std::vector<tqItemPtr>& walk, tqItemVisitor& visitor);

    struct Key
    {
        int kind;
        uint64_t serial;
        // Descending kind, then ascending serial.
        bool operator<(const Key& other) const
        {
            return kind != other.kind ? kind > other.kind : serial < other.serial;
        }
    };

    static Key KeyOf(const tqItem& item) { return Key{item.GetKind(), item.GetCreationSerial()}; }
    // Gives the entries under the keys of the changes the changes' serials,
    // and puts the map in order again; the changes come by their keys.
    static void Rekey(std::map<Key, tqItemPtr>& map, const std::vector<std::pair<Key, uint64_t>>& changes);

    std::map<Key, tqItemPtr> items;
    // The held items that follow a recalculation, under the same keys.
    std::map<Key, tqItemPtr> followers;
};
