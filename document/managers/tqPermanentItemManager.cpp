#include "document/managers/tqPermanentItemManager.h"

#include "document/core/tqDoc.h"

void tqPermanentItemManager::OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                                            std::shared_ptr<tqDocUndo>)
{
    std::vector<tqItemWeakPtr>& held = heldByLevel.emplace_back();
    for (const tqItemWeakPtr& entry : selection)
    {
        const tqItemPtr item = entry.lock();
        if (!item || !item->GetDisplayProperties().GetPermanent(item->GetCategory()))
            continue;
        item->SetSelected(false);
        held.push_back(entry);
    }
    if (!held.empty())
        document.SelectionChanged();
}

void tqPermanentItemManager::OnEndRemoval(tqDoc&)
{
    if (heldByLevel.empty())
        return;
    for (const tqItemWeakPtr& entry : heldByLevel.back())
        if (const tqItemPtr item = entry.lock())
            item->SetSelected(true);
    heldByLevel.pop_back();
}

const std::vector<tqItemWeakPtr>& tqPermanentItemManager::HeldItems() const
{
    static const std::vector<tqItemWeakPtr> none;
    return heldByLevel.empty() ? none : heldByLevel.back();
}
