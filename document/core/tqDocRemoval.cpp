#include "document/core/tqDoc.h"
#include "document/core/tqDocItemRemover.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/tqItemVisitor.h"
#include "document/managers/tqItemManager.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"

#include <wx/intl.h>

void tqDoc::RemoveSelectedItems()
{
    const std::shared_ptr<tqDocItemRemover> remover = GetItemRemover();
    if (!remover)
        return;
    const std::vector<tqItemWeakPtr> selection = GetSelectedItems();
    NotifyManagersBeforeRemoval(selection, remover->GetUndo());
    remover->RemoveSelection();
    NotifyManagersAfterRemoval();
}

void tqDoc::NotifyManagersBeforeRemoval(const std::vector<tqItemWeakPtr>& selection,
                                        const std::shared_ptr<tqDocUndo>& step)
{
    for (tqItemManager* manager : itemManagers)
        if (manager != nullptr)
            manager->OnBeginRemoval(*this, selection, step);
}

void tqDoc::NotifyManagersAfterRemoval()
{
    for (tqItemManager* manager : itemManagers)
        if (manager != nullptr)
            manager->OnEndRemoval(*this);
}

tqItemWeakPtr tqDoc::FindLabelForPoint(const tqItemWeakPtr& item)
{
    // A point that is gone (or none, as for the source of a new point that
    // has none) has no label.
    const tqItemPtr point = item.lock();
    if (!point || !itemSet)
        return tqItemWeakPtr();
    return itemSet->FindLabel(point);
}

std::vector<tqItemPtr> tqDoc::FindLabelsForPoint(const tqItemWeakPtr& item)
{
    const tqItemPtr point = item.lock();
    if (!point || !itemSet)
        return {};
    return itemSet->FindLabels(point);
}
