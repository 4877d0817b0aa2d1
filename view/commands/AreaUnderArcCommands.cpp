#include "document/operations/tqAreaUnderArc.h"
#include "document/undo/tqDocUndo.h"
#include "view/core/tqDrawView.h"

#include <wx/translation.h>

bool tqDrawView::ConstructAreaUnderArc(bool checkOnly)
{
    tqDoc* doc = GetDoc();
    return doc && ::ConstructAreaUnderArc(*doc, checkOnly);
}

void tqDrawView::OnConstructAreaUnderArc(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    // Every piece the region is built of lands in this one step.
    tqDocUndo step(doc, _("Construct Area Under Arc"));
    if (ConstructAreaUnderArc(false))
        step.unchanged = false;
}

void tqDrawView::OnUpdateConstructAreaUnderArc(wxUpdateUIEvent& event)
{
    event.Enable(ConstructAreaUnderArc(true));
}
