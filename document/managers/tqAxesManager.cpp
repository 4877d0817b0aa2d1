#include "document/managers/tqAxesManager.h"

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/items/tqLineAxis.h"

namespace
{
// Walks the axes alone, in priority order, so taking items away does not
// walk the figure.
void VisitAxes(tqDoc& document, tqItemVisitor& visitor)
{
    if (tqDoc::ItemSet* items = document.GetItemSet())
        items->AcceptAxes(visitor);
}
} // namespace

void tqAxesManager::tqAxesDetermineSelectionVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr&)
{
    if (item.IsSelected())
        mask |= item.GetAxisNumber() == 0 ? 1 : 2;
}

void tqAxesManager::tqAxesSelectVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr&)
{
    const int number = item.GetAxisNumber();
    if (mask == 3 || (mask == 1 && number == 0) || (mask == 2 && number == 1))
        item.SetSelected(select);
}

void tqAxesManager::OnBeginRemoval(tqDoc& document, std::vector<tqItemWeakPtr>, std::shared_ptr<tqDocUndo>)
{
    heldByLevel.push_back(0);
    HoldSelectedAxes(&document);
}

void tqAxesManager::OnEndRemoval(tqDoc& document)
{
    RestoreSelectedAxes(&document);
    // The outermost level stays for holds outside a removal.
    if (heldByLevel.size() > 1)
        heldByLevel.pop_back();
}

void tqAxesManager::HoldSelectedAxes(tqDoc* document)
{
    if (document == nullptr)
        return;
    heldByLevel.back() = 0;
    tqAxesDetermineSelectionVisitor determine;
    VisitAxes(*document, determine);
    heldByLevel.back() = determine.mask;
    if (determine.mask == 0)
        return;
    tqAxesSelectVisitor deselect(false, determine.mask);
    VisitAxes(*document, deselect);
    document->GetSelectionList()->MarkStale();
}

void tqAxesManager::RestoreSelectedAxes(tqDoc* document)
{
    if (document == nullptr)
        return;
    tqAxesSelectVisitor select(true, heldByLevel.back());
    VisitAxes(*document, select);
}
