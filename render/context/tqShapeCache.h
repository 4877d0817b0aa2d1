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
    // As FindItemShapes, but null too when the item's bounds, widened by
    // the margin on each side, miss the rectangle: a pick passes over the
    // many items far from the pointer before it asks anything of them.
    const bzShapeSet* FindItemShapesNear(const tqItemPtr& item, const wxRect& rect, int margin) const;
    // The targets whose shapes meet the rectangle, fills counted.
    void GetTargetsTouchingRect(std::vector<ItemTarget>& out, const wxRect& rect) const;
    // The targets whose bounds lie wholly inside the rectangle.
    void GetTargetsInsideRect(std::vector<ItemTarget>& out, const wxRect& rect) const;
    void Clear()
    {
        entries.clear();
        complete = false;
    }

    // The shapes are recorded on demand and answer for the document and the
    // transform as they were then. A change of the document marks them
    // stale; Validate drops them when stale or recorded on another basis
    // (the numbers besides the document that the shapes follow: the
    // transform, what is drawn).
    void MarkStale() { stale = true; }
    void Validate(const std::vector<double>& basis);
    // Whether every drawn item has recorded since the last drop; until then
    // items record one by one as their highlights need them.
    bool IsComplete() const { return complete; }
    void SetComplete() { complete = true; }

private:
    struct Entry
    {
        tqItemWeakPtr item;
        bzShapeSet shapes;
        wxRect bounds;
    };

    const Entry* Find(const tqItemPtr& item) const;

    std::map<tqItemWeakPtr, Entry, std::owner_less<tqItemWeakPtr>> entries;
    std::vector<double> basis;
    bool stale = false;
    bool complete = false;
};
