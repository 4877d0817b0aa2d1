#pragma once

#include "document/core/tqDoc.h"
#include "document/core/tqDocDrawOrderList.h"
#include "document/core/tqItemLookupMap.h"
#include "document/core/tqItemPriorityMap.h"
#include "document/core/tqLabelIndex.h"

#include <functional>
#include <vector>

// Every item of a document, kept at once in priority order (the owner of
// the items), by engine object and in draw order, with the labels by their
// points; its operations keep the four in step.
class tqDoc::ItemSet
{
public:
    virtual ~ItemSet();

    // Walks the items in a document order (tqDoc::PriorityOrder ...); any
    // other order visits nothing.
    void Accept(tqItemVisitor& visitor, int order);
    // The priority-order walk over the items of the kinds only.
    void AcceptKinds(tqItemVisitor& visitor, const std::vector<int>& kinds)
    {
        priority.AcceptKinds(visitor, kinds);
    }

    // The priority-order walk over the axes alone.
    void AcceptAxes(tqItemVisitor& visitor);

    // The priority-order walk over the items a recalculation has work for
    // (see tqItemPriorityMap::AcceptFollowers).
    void AcceptFollowers(tqItemVisitor& visitor) { priority.AcceptFollowers(visitor); }

    // Inserts the item below the reference item in the draw order (on top
    // without one). True only when the item has an engine object and the
    // lookup took it; an item without one is still held and walked.
    bool Insert(const tqItemPtr& item, const tqItemPtr& reference = tqItemPtr());
    // The same, below the first of the candidates in the draw order.
    bool InsertBelow(const tqItemPtr& item, const std::vector<tqItemPtr>& candidates);
    // Takes the item out of all three containers; the lookup entry of its
    // engine object goes only when it is this item's. False for an empty
    // reference.
    bool Remove(const tqItemPtr& item);
    // Lets the item take a new engine object and moves its lookup entry;
    // when the item refuses, nothing changes. Answers whether it took it.
    bool ReplaceEngineObject(const tqItemPtr& item, const RefCountPtr& engineObject);
    void Clear();

    void ApplyDrawOrder(std::vector<tqItemWeakPtr> items, int mode);
    void SortDrawOrder(const tqDocDrawOrderList::RankMap& ranks);
    // Gives the draw order the order of the items, which holds each entry's
    // item once (see tqDocDrawOrderList::Arrange).
    void ArrangeDrawOrder(const std::vector<tqItemPtr>& order);
    void ReorderItems(const std::vector<tqItemPtr>& order)
    {
        priority.Reorder(order);
        labels.Invalidate();
    }
    tqDocDrawOrderList::RankMap GetDrawOrderRanks() const;
    // The draw order, for a walk that needs no table of the ranks.
    const tqDocDrawOrderList& GetDrawOrder() const { return drawOrder; }

    // The held reference to the item at that address; empty when absent.
    tqItemPtr FindShared(const tqItem& item) const { return priority.Find(item); }
    tqItemWeakPtr Find(const RefCountPtr& engineObject) const { return lookup.Find(engineObject); }
    size_t Size() const { return priority.Size(); }
    // Hands every held item to the call in priority order, lost ones too
    // (see tqItemPriorityMap::ForEach).
    void ForEach(const std::function<void(const tqItemPtr&)>& call) const { priority.ForEach(call); }
    // The point's label, as a walk in priority order finds it first.
    tqItemWeakPtr FindLabel(const tqItemPtr& point) { return labels.Find(point, priority); }
    std::vector<tqItemPtr> FindLabels(const tqItemPtr& point) { return labels.FindAll(point, priority); }
    // Gives a held label its point (see tqLabelIndex::Attached).
    void AttachLabel(const tqItemPtr& label, const tqItemPtr& point);

private:
    // Enters the item under its engine object, after it is held.
    bool EnterEngineObject(const tqItemPtr& item);

    tqItemPriorityMap priority;
    tqItemLookupMap lookup;
    tqDocDrawOrderList drawOrder;
    tqLabelIndex labels;
};
