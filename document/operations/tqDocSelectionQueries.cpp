// The selection queries that hand out copies, the arrangement of the
// selected items and the point lookup in a region.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocParts.h"
#include "document/items/tqPoint.h"
#include "document/search/tqDocSearchVisitors.h"
#include "document/undo/tqDocUndo.h"

#include <wx/intl.h>

bool tqDoc::GetSelection(std::vector<tqItemWeakPtr>& items)
{
    if (!selectionList)
        return false;
    const std::vector<tqItemWeakPtr>& own = selectionList->GetItems();
    if (&items != &own)
        items = own;
    return !items.empty();
}

tqItemWeakPtr tqDoc::GetSingleSelectedItem()
{
    const std::vector<tqItemWeakPtr> items = GetSelectedItems();
    return items.size() == 1 ? items.front() : tqItemWeakPtr();
}

void tqDoc::Arrange(int mode, unsigned count)
{
    tqDocUndo step(this, wxGetTranslation("Arrange"));
    for (unsigned i = 0; i < count; ++i)
        if (itemSet)
            itemSet->ApplyDrawOrder(GetSelectedItems(), mode);
    Modify(true);
    step.unchanged = false;
}

std::weak_ptr<tqPoint> tqDoc::FindPointAt(const s_region& region)
{
    FindPointVisitor search(region);
    VisitItemsOrdered(search, false);
    return std::dynamic_pointer_cast<tqPoint>(search.GetFound().lock());
}
