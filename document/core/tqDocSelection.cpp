#include "document/core/tqDoc.h"
#include "document/core/tqDocParts.h"
#include "document/core/tqFindSelectionTypeVisitor.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/managers/tqAxesManager.h"
#include "document/managers/tqItemManager.h"
#include "geometry/solver/gobject.h"

#include <functional>

namespace
{
// Runs an action on every visited item.
class EachItemVisitor : public tqItemVisitor
{
public:
    explicit EachItemVisitor(std::function<void(tqItem&, const tqItemWeakPtr&)> action)
        : action(std::move(action))
    {
    }
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override { action(item, self); }

private:
    std::function<void(tqItem&, const tqItemWeakPtr&)> action;
};

// Selects every item it visits but the axes.
class SelectItemsVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr&) override { item.SetSelected(true); }
    void Visit(tqLineAxis&, const tqItemWeakPtr&) override {}
};

bool IsPoint(const tqItemWeakPtr& item)
{
    return dynamic_cast<tqPoint*>(item.lock().get()) != nullptr;
}

// Every handle of the items; true only when none is empty.
bool EngineObjectsOf(std::initializer_list<std::pair<const tqItemWeakPtr*, RefCountPtr*>> pairs)
{
    bool all = true;
    for (const auto& [item, object] : pairs)
    {
        *object = GetItemEngineObject(*item);
        all = all && static_cast<bool>(*object);
    }
    return all;
}
} // namespace

bool tqDoc::SelectionList::Update()
{
    if (!stale)
        return false;
    items.clear();
    if (document != nullptr)
    {
        EachItemVisitor collect(
            [this](tqItem& item, const tqItemWeakPtr& self)
            {
                if (item.IsSelected())
                    items.push_back(self);
            });
        document->VisitItems(collect, PriorityOrder);
    }
    tqFindSelectionTypeVisitor classify;
    VisitSelected(classify);
    selectionType = classify.GetSelectionType();
    stale = false;
    // The result options of a single item with a result; the options keep
    // their previous content otherwise.
    singleOptionsValid = false;
    if (items.size() == 1)
        if (const tqItemPtr single = items.front().lock())
        {
            tqResultDisplayOptions options;
            if (single->GetResultDisplayOptions(options))
            {
                singleOptions = options;
                singleOptions.Set(tqResultDisplayOptions::Symbolic, single->GetCalculationMode() == 0);
                singleOptionsValid = true;
            }
        }
    return singleOptionsValid;
}

bool tqDoc::SelectionList::GetSingleOptions(tqResultDisplayOptions& options)
{
    Update();
    if (singleOptionsValid)
        options = singleOptions;
    return singleOptionsValid;
}

bool tqDoc::SelectionList::SetSingleOptions(const tqResultDisplayOptions& options)
{
    tqItemWeakPtr item;
    if (!GetSingle(item))
        return false;
    const tqItemPtr single = item.lock();
    if (!single || !single->SetResultDisplayOptions(options))
        return false;
    singleOptions = options;
    singleOptionsValid = true;
    return true;
}

bool tqDoc::GetSelectedResultOptions(tqResultDisplayOptions& options)
{
    return selectionList && selectionList->GetSingleOptions(options);
}

bool tqDoc::SetSelectedResultOptions(const tqResultDisplayOptions& options)
{
    tqResultDisplayOptions current;
    if (!selectionList || !selectionList->GetSingleOptions(current))
        return false;
    if (options.Equals(current))
        return true;
    const bool stored = selectionList->SetSingleOptions(options);
    // Other assumptions or substitutions need a new evaluation.
    if (options.EvaluationDiffers(current))
        UpdateSymbolicResultsOfSelection(true);
    UpdateAllViews();
    return stored;
}

const std::vector<tqItemWeakPtr>& tqDoc::SelectionList::GetItems()
{
    Update();
    return items;
}

bool tqDoc::SelectionList::GetSingle(tqItemWeakPtr& item)
{
    Update();
    if (items.size() != 1)
        return false;
    item = items.front();
    return true;
}

bool tqDoc::SelectionList::GetSegmentEnds(const tqItemWeakPtr& item, tqItemWeakPtr& first,
                                          tqItemWeakPtr& second) const
{
    const auto* segment = dynamic_cast<tqLineSegment*>(item.lock().get());
    if (segment == nullptr || document == nullptr)
        return false;
    // The ends are looked up in the item set alone: an end without an item
    // of its own stays empty.
    first = document->FindItemForGObject(RefCountPtr(segment->GetFirstPoint()), false);
    second = document->FindItemForGObject(RefCountPtr(segment->GetSecondPoint()), false);
    return true;
}

bool tqDoc::SelectionList::GetTwo(tqItemWeakPtr& first, tqItemWeakPtr& second)
{
    Update();
    if (items.size() == 2)
    {
        first = items[0];
        second = items[1];
        return true;
    }
    return items.size() == 1 && GetSegmentEnds(items.front(), first, second);
}

bool tqDoc::SelectionList::GetThree(tqItemWeakPtr& a, tqItemWeakPtr& b, tqItemWeakPtr& c)
{
    Update();
    if (items.size() == 3)
    {
        a = items[0];
        b = items[1];
        c = items[2];
        return true;
    }
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!GetTwo(first, second))
        return false;
    tqItemWeakPtr start;
    tqItemWeakPtr end;
    const bool firstIsSegment = GetSegmentEnds(first, start, end);
    tqItemWeakPtr ignored;
    const bool secondIsSegment = GetSegmentEnds(second, ignored, ignored);
    if (firstIsSegment == secondIsSegment)
        return false;
    if (firstIsSegment)
    {
        a = start;
        b = end;
        c = second;
        return true;
    }
    GetSegmentEnds(second, start, end);
    a = first;
    b = start;
    c = end;
    return true;
}

tqSelectionType tqDoc::SelectionList::GetSelectionType()
{
    Update();
    return selectionType;
}

void tqDoc::SelectionList::VisitSelected(tqItemVisitor& visitor)
{
    for (const tqItemWeakPtr& entry : items)
        if (const tqItemPtr item = entry.lock())
            item->Accept(visitor, entry);
}

void tqDoc::SelectionChanged()
{
    UpdateAllViews();
    selectionList->MarkStale();
    selectionChanged = true;
}

void tqDoc::DeselectAll()
{
    EachItemVisitor deselect(
        [](tqItem& item, const tqItemWeakPtr&)
        {
            item.SetSelected(false);
            item.SetHighlightCategory(-1);
        });
    VisitItems(deselect, PriorityOrder);
    for (tqItemManager* manager : itemManagers)
        if (manager != nullptr)
            manager->OnSelectionCleared(*this);
    SelectionChanged();
}

void tqDoc::SelectAll()
{
    SelectItemsVisitor select;
    VisitItems(select, PriorityOrder);
    selectionList->MarkStale();
}

void tqDoc::SetItemsSelected(const std::vector<tqItemWeakPtr>& items, bool selected, bool deselectFirst)
{
    if (deselectFirst)
        DeselectAll();
    for (const tqItemWeakPtr& entry : items)
        if (const tqItemPtr item = entry.lock())
            item->SetSelected(selected);
    // The cached list follows the flags also before the caller notifies.
    selectionList->MarkStale();
}

void tqDoc::HighlightItems(const std::vector<tqItemWeakPtr>& items, int index)
{
    for (const tqItemWeakPtr& entry : items)
        if (const tqItemPtr item = entry.lock())
            item->SetHighlightCategory(index);
    UpdateAllViews();
}

void tqDoc::ClearHighlight()
{
    EachItemVisitor clear([](tqItem& item, const tqItemWeakPtr&) { item.SetHighlightCategory(-1); });
    VisitItems(clear, PriorityOrder);
    UpdateAllViews();
}

int32_t tqDoc::GetSelectionCount()
{
    return static_cast<int32_t>(selectionList->GetItems().size());
}

std::vector<tqItemWeakPtr> tqDoc::GetSelectedItems()
{
    return selectionList->GetItems();
}

bool tqDoc::TryGetSingleSelection(tqItemWeakPtr& item)
{
    return selectionList->GetSingle(item);
}

bool tqDoc::GetTwoSelectedItems(tqItemWeakPtr& first, tqItemWeakPtr& second)
{
    return selectionList->GetTwo(first, second);
}

bool tqDoc::GetThreeSelectedItems(tqItemWeakPtr& a, tqItemWeakPtr& b, tqItemWeakPtr& c)
{
    return selectionList->GetThree(a, b, c);
}

tqSelectionType tqDoc::GetSelectionType()
{
    return selectionList->GetSelectionType();
}

bool tqDoc::GetSelectedPointAndOther(tqItemWeakPtr& point, tqItemWeakPtr& other)
{
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    if (!GetTwoSelectedItems(first, second) || IsPoint(first) == IsPoint(second))
        return false;
    point = IsPoint(first) ? first : second;
    other = IsPoint(first) ? second : first;
    return true;
}

bool tqDoc::GetSelectedObject(RefCountPtr& object)
{
    object = RefCountPtr();
    tqItemWeakPtr item;
    if (!TryGetSingleSelection(item) || item.expired())
        return false;
    // An item without an engine object delivers nothing to work on.
    return EngineObjectsOf({{&item, &object}});
}

bool tqDoc::GetTwoSelectedObjects(RefCountPtr& a, RefCountPtr& b)
{
    a = b = RefCountPtr();
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    return GetTwoSelectedItems(first, second) && EngineObjectsOf({{&first, &a}, {&second, &b}});
}

bool tqDoc::GetSelectedPointAndOtherObjects(RefCountPtr& point, RefCountPtr& other)
{
    point = other = RefCountPtr();
    tqItemWeakPtr pointItem;
    tqItemWeakPtr otherItem;
    return GetSelectedPointAndOther(pointItem, otherItem) &&
           EngineObjectsOf({{&pointItem, &point}, {&otherItem, &other}});
}

bool tqDoc::GetThreeSelectedObjects(RefCountPtr& a, RefCountPtr& b, RefCountPtr& c)
{
    a = b = c = RefCountPtr();
    tqItemWeakPtr first;
    tqItemWeakPtr second;
    tqItemWeakPtr third;
    return GetThreeSelectedItems(first, second, third) &&
           EngineObjectsOf({{&first, &a}, {&second, &b}, {&third, &c}});
}

void tqDoc::HoldOrRestoreAxes(bool restore)
{
    if (axesManager == nullptr)
        return;
    if (restore)
        axesManager->RestoreSelectedAxes(this);
    else
        axesManager->HoldSelectedAxes(this);
}
