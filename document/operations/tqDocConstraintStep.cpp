#include "document/operations/tqDocConstraintStep.h"

#include "document/undo/tqDocUndo.h"

tqDoc::ConstraintStep::ConstraintStep(tqDoc* document, const wxString& label)
    : document(document), batch(document)
{
    if (document != nullptr)
        document->EnterConstraintScope();
    editStep = std::make_shared<tqDocUndo>(document, label);
}

tqDoc::ConstraintStep::~ConstraintStep()
{
    if (document != nullptr && document->LeaveConstraintScope() == 0)
    {
        auto pending = std::make_shared<PendingConstraintStep>();
        pending->item = item;
        pending->step = editStep;
        document->SetPendingConstraintStep(std::move(pending));
    }
    // The batch closes next (a member declared after the step), then the
    // step's own hold on its edit step goes.
}

void tqDoc::ConstraintStep::SetItem(const tqItemWeakPtr& made)
{
    item = made;
    editStep->unchanged = false;
    if (document != nullptr)
        document->RequestSymbolicRefresh();
}
