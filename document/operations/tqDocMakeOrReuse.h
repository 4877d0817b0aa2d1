#pragma once

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/operations/tqDocOperationGuard.h"
#include "document/undo/tqDocUndo.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Holds every item when all are alive and stand on engine points; false
// as soon as one does not.
inline bool LockDefiningPoints(std::initializer_list<const tqItemWeakPtr*> items,
                               std::vector<tqItemPtr>& held)
{
    for (const tqItemWeakPtr* item : items)
    {
        tqItemPtr locked = item->lock();
        if (!locked || gobject_ptr_as_gpoint(locked->GetEngineObject()) == nullptr)
            return false;
        held.push_back(std::move(locked));
    }
    return true;
}

// The frame of the operations that make an item over the engine object of
// its defining items: an equivalent item already found is shown (when
// hidden) and returned;
// otherwise, in the labelled step and an update batch, the engine object
// is made and its Item is placed beneath the first of the defining items in
// the draw order, and the step commits.
template <class Result, class Item, class Create>
std::weak_ptr<Result> MakeOrReuseFound(tqDoc& document, const tqItemWeakPtr& found, const wxString& label,
                                       const std::vector<tqItemPtr>& defining, Create create)
{
    document.SetItemHidden(found, false);
    std::weak_ptr<Result> result = std::dynamic_pointer_cast<Result>(found.lock());
    if (!result.expired())
        return result;

    tqDocUndo step(&document, label);
    tqDocUpdateBatch batch(&document);
    tqDocOperationGuard guard(step);
    const RefCountPtr engineObject = create();
    tqDoc::ItemSet* items = document.GetItemSet();
    if (!engineObject || items == nullptr)
        return result;
    auto item = std::make_shared<Item>(engineObject);
    items->InsertBelow(item, defining);
    document.Modify(true);
    step.unchanged = false;
    return item;
}

// The same, with the equivalent item found by a walk of the search.
template <class Result, class Item, class Search, class Create>
std::weak_ptr<Result> MakeOrReuse(tqDoc& document, Search& search, const wxString& label,
                                  const std::vector<tqItemPtr>& defining, Create create)
{
    document.VisitItemsOrdered(search, false);
    return MakeOrReuseFound<Result, Item>(document, search.GetFound(), label, defining, create);
}
