#pragma once

#include "document/items/tqItem.h"
#include "render/context/bzShapeSet.h"
#include "render/context/bzShapeSquares.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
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

    // Keeps an existing entry; the new shapes are then dropped. A new entry
    // forgets the draw order, which has no place for it.
    //
    // An item whose entry was removed since the draw order was given takes
    // its places in it again: it is drawn anew where it was, as a step that
    // changed a few items records them again. The cells of a pick's grid
    // follow the entries one by one.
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
    // The squares of the side that the item's shapes mark for the reach and
    // the window (bzShapeSet::MarkSquares), or null for an item without
    // entry. Kept with the entry for the last few reaches and windows asked:
    // a hover or a drag asks about the same items at every step, and a ring
    // far larger than its squares costs a walk of its whole outline. Valid
    // until the entry is removed or the cache cleared.
    bzShapeSquares* FindItemSquares(const tqItemPtr& item, int side, int reach, const wxRect& window) const;
    // The addresses the items had when stored, sorted, of every entry that
    // FindItemShapesNear answers for with the rectangle and margin: a pick
    // looks up only these among the figure's many items. An address alone
    // names no item (a destroyed item's may be taken again), so the lookup
    // still decides.
    std::vector<const tqItem*> ItemsNear(const wxRect& rect, int margin) const;
    // The figure's walk in draw order, bottom first, as the complete
    // recording made it: each visit of an item is one place, and an item may
    // be walked more than once. Items without entry are passed over.
    void SetDrawOrder(const std::vector<tqItemWeakPtr>& visits);
    bool HasDrawOrder() const { return ordered; }
    // A number that changes whenever the draw order is given or lost: what
    // a reader learnt from the walk that gave it holds while it stays.
    uint64_t DrawOrderVersion() const { return orderVersion; }
    // The visits of the items that ItemsNear answers with, in draw order
    // (top first when asked), at the places from the first on: a pick or a
    // changed area's paint walks these in place of the figure's many items.
    // Empty without a draw order.
    std::vector<tqItemWeakPtr> VisitsNear(const wxRect& rect, int margin, bool topFirst, size_t first = 0) const;
    // The lowest place in the draw order of the items' visits; nothing
    // without a draw order or when one of them has no place in it.
    std::optional<size_t> FirstPlaceOf(const std::vector<tqItemPtr>& items) const;
    // The targets whose shapes meet the rectangle, fills counted.
    void GetTargetsTouchingRect(std::vector<ItemTarget>& out, const wxRect& rect) const;
    // The targets whose bounds lie wholly inside the rectangle.
    void GetTargetsInsideRect(std::vector<ItemTarget>& out, const wxRect& rect) const;
    void Clear()
    {
        entries.clear();
        removedPlaces.clear();
        grid.valid = false;
        complete = false;
        LoseDrawOrder();
    }

    // The shapes are recorded on demand and answer for the document and the
    // transform as they were then. A change of the document marks them
    // stale; Validate drops them when stale or recorded on another basis
    // (the numbers besides the document that the shapes follow: the
    // transform, what is drawn).
    //
    // The visible rectangle, the part of the window that a recording cuts
    // lines and curves to and leaves labels out beyond, is part of the
    // basis too. Where only it changed, and to a rectangle within the one
    // the shapes were recorded for, the entries whose shapes lie inside the
    // new rectangle with a pixel to spare are kept, and the entries of items
    // that recorded nothing: what was cut or left out before reached beyond
    // the new rectangle, and is cut or left out again. The others are
    // dropped, and the cache is no longer complete. A window that shrinks,
    // or shows its scroll bars, then records only the items at its edges.
    void MarkStale() { stale = true; }
    void Validate(const std::vector<double>& basis, const wxRect& visible = wxRect());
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
        const tqItem* address;
        // The entry's places in the draw order.
        std::vector<int> places;
        // The squares asked for, newest last.
        struct KeptSquares
        {
            int side;
            int reach;
            wxRect window;
            bzShapeSquares squares;
        };
        mutable std::vector<KeptSquares> squares;
    };

    // The entries filed by the square cells of pixels their bounds meet, so
    // that the entries near a pick are found without passing over all of
    // them. Entries without area, which no pick passes over, and entries
    // over more cells than are worth filing, are kept apart and tested one
    // by one. Made again at the first pick after the entries changed.
    struct Grid
    {
        std::unordered_map<uint64_t, std::vector<const Entry*>> cells;
        std::vector<const Entry*> apart;
        bool valid = false;
    };

    const Entry* Find(const tqItemPtr& item) const;
    void LoseDrawOrder()
    {
        ordered = false;
        ++orderVersion;
    }
    // Drops the entries that Validate does not keep for a visible rectangle
    // that shrank to inside.
    void KeepInside(const wxRect& inside);
    void BuildGrid() const;
    // Files the entry in the cells of its bounds, or apart; and takes it
    // out of them again.
    void File(const Entry& entry) const;
    void Unfile(const Entry& entry) const;
    // Calls take with each entry whose bounds may meet the rectangle
    // widened by the margin, some more than once.
    template <typename Take>
    void ForEntriesNear(const wxRect& widened, Take take) const;

    std::map<tqItemWeakPtr, Entry, std::owner_less<tqItemWeakPtr>> entries;
    // The places in the draw order of the items whose entries were removed
    // since it was given.
    std::map<tqItemWeakPtr, std::vector<int>, std::owner_less<tqItemWeakPtr>> removedPlaces;
    mutable Grid grid;
    std::vector<double> basis;
    wxRect visible;
    bool stale = false;
    bool complete = false;
    bool ordered = false;
    uint64_t orderVersion = 0;
};
