#pragma once

#include "document/managers/tqItemManager.h"

#include <vector>

// Keeps permanent items from being removed with the selection: it takes
// them out of the selection before a removal and selects them again after
// it. Removals may nest (a manager's own cascade runs inside another's end),
// so the items held are kept per removal level.
class tqPermanentItemManager : public tqItemManager
{
public:
    void OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr> selection,
                        std::shared_ptr<tqDocUndo> step) override;
    void OnEndRemoval(tqDoc& document) override;

    // The items set aside by the innermost removal in progress.
    const std::vector<tqItemWeakPtr>& HeldItems() const;

private:
    std::vector<std::vector<tqItemWeakPtr>> heldByLevel;
};
