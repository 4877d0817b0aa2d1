// The frame that the edit operations share: the point operation, the
// point and segment items over engine objects, showing and hiding one item,
// and the placement of items in the draw order.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPointAttachment.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/operations/tqDocStepNames.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/edge.h"

#include <wx/intl.h>

#include <algorithm>
#include <vector>

std::weak_ptr<tqPoint> tqDoc::AddPoint(const s_point& position, ZRReal tolerance, const std::wstring& writtenName)
{
    std::weak_ptr<tqPoint> result;
    if (!itemSet)
        return result;
    // Nothing lies strictly within a tolerance of 0, as when a file is
    // read: the search over every item is skipped, so that reading stays
    // linear in the number of points.
    if (tolerance > ZRReal(0))
    {
        FindEquivalentHiddenPointVisitor search(position, tolerance);
        VisitItemsOrdered(search, false);
        SetItemHidden(search.GetFound(), false);
        result = std::dynamic_pointer_cast<tqPoint>(search.GetFound().lock());
        if (!result.expired())
            return result;
    }

    tqDocUndo step(this, AddPointStepName(), tqDocUndo::Translate);
    // A free point with its label is all this adds: a step of such
    // operations can be taken back by removing what they added.
    AddedItemScope added(*this);
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    RefCountPtr engineObject;
    const SymVector place(SymScalar(position.x), SymScalar(position.y));
    if (writtenName.empty())
        GetEngine()->CreatePoint(engineObject, place, true);
    else
        GetEngine()->CreateWrittenPoint(engineObject, place, ZRName::FromText(writtenName));
    if (engineObject)
        result = CreatePointItem(engineObject);
    const tqItemPtr point = added.Recording() ? result.lock() : nullptr;
    if (point)
    {
        tqDocAddedItem entry;
        entry.position = position;
        entry.items.push_back(point);
        if (const tqItemPtr label = FindLabelForPoint(point).lock())
            entry.items.push_back(label);
        added.Added(std::move(entry));
    }
    return result;
}

std::weak_ptr<tqPoint> tqDoc::CreatePointItem(const RefCountPtr& enginePoint)
{
    tqDocUndo step(this, AddPointStepName(), tqDocUndo::Translate);
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    const std::shared_ptr<tqPoint> point = AddImagePoint(enginePoint, tqItemWeakPtr());
    if (point)
        step.unchanged = false;
    return point;
}

std::shared_ptr<tqPoint> tqDoc::AddImagePoint(const RefCountPtr& enginePoint, const tqItemWeakPtr& source)
{
    if (!itemSet)
        return nullptr;
    auto point = std::make_shared<tqPoint>(enginePoint);
    itemSet->Insert(point);
    AddPointLabel(point, source);
    Modify(true);
    return point;
}

tqItemPtr tqDoc::AddPointLabel(const tqItemPtr& point, const tqItemWeakPtr& source)
{
    if (!point || !itemSet)
        return nullptr;
    auto label = std::make_shared<tqLabel>();
    if (const tqItemPtr sourceLabel = FindLabelForPoint(source).lock())
        label->SetDisplayProperties(sourceLabel->GetDisplayProperties());
    itemSet->Insert(label);
    itemSet->AttachLabel(label, point);
    label->SetBehavior(std::make_shared<tqPointAttachment>());
    Modify(true);
    return label;
}

std::weak_ptr<tqLineSegment> tqDoc::CreateLineSegmentItem(const RefCountPtr& engineSegment,
                                                          const std::vector<tqItemPtr>& above)
{
    tqDocUndo step(this, AddLineSegmentStepName(), tqDocUndo::Translate);
    tqDocUpdateBatch batch(this);
    tqDocOperationGuard guard(step);
    if (!itemSet)
        return std::weak_ptr<tqLineSegment>();
    auto segment = std::make_shared<tqLineSegment>(engineSegment);
    itemSet->InsertBelow(segment, above);
    Modify(true);
    step.unchanged = false;
    return segment;
}

int tqDoc::SetItemHidden(const tqItemWeakPtr& item, bool hide)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return 0;
    tqDocUndo step(this, wxGetTranslation(hide ? "Hide Item" : "Show Item"));
    tqDocOperationGuard guard(step);
    tqDisplayProperties properties = held->GetDisplayProperties();
    if (properties.GetVisible(held->GetCategory()) != hide)
        return 0;
    properties.SetVisible(!hide);
    held->SetDisplayProperties(properties);
    Modify(true);
    step.unchanged = false;
    return 1;
}

void tqDoc::ArrangeItem(const tqItemPtr& item, int mode, int count)
{
    if (!itemSet)
        return;
    for (int i = 0; i < count; ++i)
        itemSet->ApplyDrawOrder({item}, mode);
}

void tqDoc::ApplyDrawOrder(const std::map<int32_t, tqItemPtr>&, const tqDocDrawOrderList::RankMap& indices)
{
    if (itemSet)
        itemSet->SortDrawOrder(indices);
}

std::vector<tqItemPtr> tqDoc::ItemsJoinedTo(std::initializer_list<gobject*> ends) const
{
    // Offered in the order of a walk of every item, which keeps the walk's
    // answer when several items match.
    std::vector<tqItemPtr> joined;
    if (!itemSet)
        return joined;
    for (gobject* end : ends)
        if (end)
            for (edge* joining : end->live_edges())
                if (gobject* other = joining->is_edge() ? joining->OtherEnd(end) : nullptr)
                    if (tqItemPtr item = itemSet->Find(RefCountPtr(other)).lock())
                        if (!item->HasLostParent())
                            joined.push_back(std::move(item));
    std::sort(joined.begin(), joined.end(),
              [](const tqItemPtr& a, const tqItemPtr& b) { return tqItemPriorityMap::Precedes(*a, *b); });
    joined.erase(std::unique(joined.begin(), joined.end()), joined.end());
    return joined;
}

tqItemWeakPtr tqDoc::FindEquivalentLineSegment(const RefCountPtr& first, const RefCountPtr& second)
{
    // A segment between two points is joined to both by its incidences, so
    // the candidates are the neighbours of the ends rather than the whole
    // figure: reading a file asks this once per segment.
    if (!as_gobject(first) || !as_gobject(second))
        return tqItemWeakPtr();
    FindEquivalentLineSegmentVisitor search(this, first, second);
    for (const tqItemPtr& item : ItemsJoinedTo({as_gobject(first), as_gobject(second)}))
    {
        item->Accept(search, item);
        if (!search.GetFound().expired())
            break;
    }
    return search.GetFound();
}

tqItemWeakPtr tqDoc::FindEquivalentCircle(const RefCountPtr& centre, const RefCountPtr& radiusPoint)
{
    // A circle is joined to its centre and to the point it passes through
    // by edges of its own: reading a file asks this once per circle.
    if (!as_gobject(centre) || !as_gobject(radiusPoint))
        return tqItemWeakPtr();
    FindEquivalentCircleVisitor search(this, centre, radiusPoint);
    for (const tqItemPtr& item : ItemsJoinedTo({as_gobject(centre), as_gobject(radiusPoint)}))
    {
        item->Accept(search, item);
        if (!search.GetFound().expired())
            break;
    }
    return search.GetFound();
}
