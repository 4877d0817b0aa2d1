#include "document/core/tqDoc.h"
#include "document/core/tqDocParts.h"
#include "document/items/equations/tqFunctionEquation.h"
#include "document/managers/tqItemManager.h"

void tqFunctionEquationConstraintManager::OnBeginRemoval(tqDoc& document,
                                                         std::vector<tqItemWeakPtr> selection,
                                                         std::shared_ptr<tqDocUndo>)
{
    // The remover takes every selected item; the function joins them.
    for (const tqItemWeakPtr& entry : selection)
    {
        const tqItemPtr item = entry.lock();
        const auto* constraint = dynamic_cast<const tqFunctionEquationConstraint*>(item.get());
        if (constraint == nullptr)
            continue;
        if (const tqItemPtr function = constraint->GetParent(0).lock())
        {
            function->SetSelected(true);
            // The remover reads the selection list, which has to see it.
            if (document.GetSelectionList())
                document.GetSelectionList()->MarkStale();
        }
    }
}
