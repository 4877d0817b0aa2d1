#pragma once

#include "document/items/tqItem.h"
#include "render/context/bzShapeSet.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The view's map from item to the hit-test shapes it recorded the last time
// it was drawn, so that picking, rubber-band selection and highlighting need
// no redrawing. Rectangles are device pixels of the view at drawing time.
//
// Entries are keyed by the owner of the item's shared pointer, not by the
// object's address: the entry of a destroyed item keeps its own key and can
// never answer for a new item that the allocator put at the same address.
class tqShapeCache
{
public:
    // An item and one of its targets.
    using ItemTarget = std::pair<tqItemWeakPtr, int>;

    // Keeps an existing entry; the new shapes are then dropped.
    void StoreItemShapes(const tqItemPtr& item, const bzShapeSet& shapes);
    void RemoveItem(const tqItemPtr& item);
    // False, with out untouched, for an item without entry.
    bool GetItemShapes(const tqItemPtr& item, bzShapeSet& out) const;
    // The item's shapes where they are kept, or null; valid until the
    // entry is removed or the cache cleared. Picking asks for every item on
    // each query, where a copy would cost more than the test itself.
    const bzShapeSet* FindItemShapes(const tqItemPtr& item) const;
    // The targets whose shapes meet the rectangle, fills counted.
    void GetTargetsTouchingRect(std::vector<ItemTarget>& out, const wxRect& rect) const;
    // The targets whose bounds lie wholly inside the rectangle.
    void GetTargetsInsideRect(std::vector<ItemTarget>& out, const wxRect& rect) const;
    void Clear() { entries.clear(); }

private:
    struct Entry
    {
        tqItemWeakPtr item;
        bzShapeSet shapes;
        wxRect bounds;
    };

    std::map<tqItemWeakPtr, Entry, std::owner_less<tqItemWeakPtr>> entries;
};
