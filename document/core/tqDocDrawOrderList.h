#pragma once

#include "document/items/tqItem.h"

#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

// A document's items in the order they are drawn: the first at the bottom,
// the last on top. Entries hold strong references, so a walk locks nothing;
// entries are compared by the item's address.
class tqDocDrawOrderList
{
public:
    // The ordering commands of ApplyOrder.
    enum Mode
    {
        BringToFrontMode = 0,
        BringForwardMode = 1,
        SendToBackMode = 2,
        SendBackwardMode = 3,
    };

    // An item's stored position for SortByRank, keyed by the item's address.
    using RankMap = std::map<tqItemPtr, int32_t>;

    tqDocDrawOrderList() = default;
    virtual ~tqDocDrawOrderList();
    // A copy has the entries; its index is made afresh when needed.
    tqDocDrawOrderList(const tqDocDrawOrderList& other) : entries(other.entries) {}
    tqDocDrawOrderList& operator=(const tqDocDrawOrderList& other);

    // Puts the item on top. Answers true.
    bool Append(const tqItemPtr& item);
    // Puts the item directly below the first entry of the reference item;
    // false, and nothing inserted, when the reference item is not listed.
    bool InsertBefore(const tqItemPtr& item, const tqItemPtr& reference);
    // Puts the item directly below the first entry that is one of the
    // candidates; without one, on top and false.
    bool InsertBeforeFirstOf(const tqItemPtr& item, const std::vector<tqItemPtr>& candidates);
    // Removes every entry of the item (an empty reference: every empty
    // entry). Answers true.
    bool Remove(const tqItemPtr& item);
    void Clear();

    void BringToFront(const tqItemPtr& item);
    void SendToBack(const tqItemPtr& item);
    // Moves each entry of the item by steps entries, towards the top for
    // positive steps; a move stops at either end of the list.
    void MoveBy(const tqItemPtr& item, int steps);
    void MoveUp(const tqItemPtr& item) { MoveBy(item, 1); }
    void MoveDown(const tqItemPtr& item) { MoveBy(item, -1); }

    // Visits the items bottom to top, or top to bottom when reverse. An item
    // that has lost a parent is not visited and leaves the list after the
    // walk.
    void Walk(tqItemVisitor& visitor, bool reverse);

    // Applies an ordering command to the items still alive among the given
    // ones, keeping their relative order; one-step moves never pass the top
    // or the bottom, and unlisted items are ignored.
    void ApplyOrder(const std::vector<tqItemWeakPtr>& items, int mode);

    // Orders the ranked items by rank, stably, in the places the ranked items
    // hold; an item without a rank keeps its place.
    void SortByRank(const RankMap& ranks);
    // Puts the entries in the order given, which holds each listed item
    // exactly once and nothing else, as every entry's item: the result of
    // SortByRank with each item ranked by its place in the order, without
    // finding every entry's rank.
    void Arrange(const std::vector<tqItemPtr>& order);

    const std::list<tqItemPtr>& Entries() const { return entries; }

private:
    using Position = std::list<tqItemPtr>::iterator;

    Position Step(Position position, int steps);
    std::vector<tqItemPtr> CollectListed(const std::vector<tqItemWeakPtr>& items) const;
    void Reorder(const tqItemPtr& item, int mode);

    // The index of the order, so that an item goes below the first of its
    // candidates without a walk of the list (reading a figure puts every
    // segment below its end points): each entry's number, rising along the
    // list with gaps between, and each item's first entry. Made by the first
    // insertion that needs it, kept by insertions and removals, dropped by
    // every other change.
    static constexpr uint64_t NumberGap = uint64_t(1) << 32;
    void MakeIndex();
    void Forget();
    // Numbers the entry just inserted between its neighbours.
    void Index(Position inserted);

    std::list<tqItemPtr> entries;
    bool indexed = false;
    std::unordered_map<const tqItemPtr*, uint64_t> numbers;
    std::unordered_map<const tqItem*, Position> firsts;
};
