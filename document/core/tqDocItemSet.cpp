#include "document/core/tqDocItemSet.h"

#include "document/items/tqAttachedItem.h"
#include "document/items/tqLineAxis.h"

tqDoc::ItemSet::~ItemSet()
{
    // The draw order's references go first, the owning ones last, so the
    // items die with the priority map.
    drawOrder.Clear();
    Clear();
}

void tqDoc::ItemSet::AcceptAxes(tqItemVisitor& visitor)
{
    priority.AcceptKinds(visitor, {tqLineAxis::Kind});
}

void tqDoc::ItemSet::Accept(tqItemVisitor& visitor, int order)
{
    switch (order)
    {
    case PriorityOrder:
        priority.Accept(visitor);
        break;
    case DrawOrder:
        drawOrder.Walk(visitor, false);
        break;
    case ReverseDrawOrder:
        drawOrder.Walk(visitor, true);
        break;
    default:
        break;
    }
}

bool tqDoc::ItemSet::Insert(const tqItemPtr& item, const tqItemPtr& reference)
{
    if (!item)
        return false;
    if (priority.Insert(item))
        labels.Enter(item);
    if (!reference || !drawOrder.InsertBefore(item, reference))
        drawOrder.Append(item);
    return EnterEngineObject(item);
}

bool tqDoc::ItemSet::InsertBelow(const tqItemPtr& item, const std::vector<tqItemPtr>& candidates)
{
    if (!item)
        return false;
    if (priority.Insert(item))
        labels.Enter(item);
    drawOrder.InsertBeforeFirstOf(item, candidates);
    return EnterEngineObject(item);
}

bool tqDoc::ItemSet::EnterEngineObject(const tqItemPtr& item)
{
    return item->GetEngineObject() && lookup.Insert(item);
}

bool tqDoc::ItemSet::Remove(const tqItemPtr& item)
{
    if (!item)
        return false;
    const RefCountPtr engineObject = item->GetEngineObject();
    // Another item may hold the object's entry (an item inserted twice over
    // one object); it keeps it.
    if (engineObject && lookup.Find(engineObject).lock() == item)
        lookup.Erase(engineObject);
    if (priority.Find(*item) == item)
        labels.Drop(item);
    priority.Erase(*item);
    drawOrder.Remove(item);
    return true;
}

bool tqDoc::ItemSet::ReplaceEngineObject(const tqItemPtr& item, const RefCountPtr& engineObject)
{
    if (!item)
        return false;
    const RefCountPtr previous = item->GetEngineObject();
    if (!item->SetEngineObject(engineObject))
        return false;
    if (previous && lookup.Find(previous).lock() == item)
        lookup.Erase(previous);
    lookup.Insert(item);
    return true;
}

void tqDoc::ItemSet::Clear()
{
    lookup.Clear();
    labels.Invalidate();
    priority.Clear();
    drawOrder.Clear();
    // Nothing is held now; the items that died changed no parent the
    // index would miss, since it holds none of them.
    labels.Empty();
}

void tqDoc::ItemSet::ApplyDrawOrder(std::vector<tqItemWeakPtr> items, int mode)
{
    drawOrder.ApplyOrder(items, mode);
}

void tqDoc::ItemSet::SortDrawOrder(const tqDocDrawOrderList::RankMap& ranks)
{
    drawOrder.SortByRank(ranks);
}

void tqDoc::ItemSet::ArrangeDrawOrder(const std::vector<tqItemPtr>& order)
{
    drawOrder.Arrange(order);
}

tqDocDrawOrderList::RankMap tqDoc::ItemSet::GetDrawOrderRanks() const
{
    tqDocDrawOrderList::RankMap ranks;
    int32_t rank = 0;
    for (const tqItemPtr& item : drawOrder.Entries())
        ranks[item] = rank++;
    return ranks;
}

void tqDoc::ItemSet::AttachLabel(const tqItemPtr& label, const tqItemPtr& point)
{
    const auto attached = std::dynamic_pointer_cast<tqAttachedItem>(label);
    if (!attached)
        return;
    const uint64_t before = tqAttachedItem::ParentChanges();
    attached->SetParent(point, 0);
    labels.Attached(label, before);
}
