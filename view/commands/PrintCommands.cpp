#include "document/core/tqDoc.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"

void tqDrawView::OnPrintSetup(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    tqViewHost* host = GetFrame();
    if (!doc || !host)
        return;
    // The dialog edits a copy: a cancelled dialog leaves the document alone.
    wxPageSetupDialogDataEx data = doc->GetPageSetup();
    if (!host->EditPageSetup(data))
        return;
    doc->Modify(true);
    doc->GetPageSetup() = data;
    doc->UpdateAllViews();
}
