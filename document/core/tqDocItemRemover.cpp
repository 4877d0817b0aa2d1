#include "document/core/tqDocItemRemover.h"

#include "document/core/tqDocItemSet.h"

#include <wx/intl.h>

tqDocItemRemover::tqDocItemRemover(tqDoc* document)
    : document(document), undo(std::make_shared<tqDocUndo>(document, wxGetTranslation("Remove Items"))),
      batch(document)
{
}

void tqDocItemRemover::OnObjectRemoved(const RefCountPtr& engineObject)
{
    tqDoc::ItemSet* items = document->GetItemSet();
    const tqItemPtr item = items != nullptr ? items->Find(engineObject).lock() : tqItemPtr();
    if (!item)
        return;
    items->Remove(item);
    document->SetSelectionChanged(true);
    document->RequestSymbolicRefresh();
    document->Modify(true);
    undo->unchanged = false;
}
