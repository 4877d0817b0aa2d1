#include "document/managers/tqItemManager.h"

#include "document/undo/tqDocUndo.h"

tqItemManager::~tqItemManager() = default;

tqItemPtr tqItemManager::FindItemForObject(tqDoc&, const RefCountPtr&)
{
    return tqItemPtr();
}

void tqItemManager::OnSelectionCleared(tqDoc&) {}

void tqItemManager::OnBeginRemoval(tqDoc&, std::vector<tqItemWeakPtr>, std::shared_ptr<tqDocUndo>) {}

void tqItemManager::OnItemRemoved(tqDoc&, const tqItemWeakPtr&) {}

void tqItemManager::OnEndRemoval(tqDoc&) {}
