// Sending the selected result to a running Mathematica.

#include "document/core/tqDoc.h"
#include "export/clipboard/tqDataObjectFactory.h"
#include "links/mathlink/tqMathLink.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

#include <memory>

void tqDrawView::OnSendToMathematica(wxCommandEvent&)
{
    tqDoc* doc = GetDoc();
    if (!doc)
        return;
    // No binding to the MathLink library is part of this build unless one
    // was installed; the user hears so rather than nothing at all.
    if (tqMathLinkApi::Get() == nullptr)
    {
        wxMessageBox(_("Sending to Mathematica is not available in this build."), _("Send to Mathematica"),
                     wxOK | wxICON_INFORMATION, ExportDialogParent());
        return;
    }
    // The text is the formatter's own: the shared clipboard is neither
    // overwritten nor read, so no foreign text can be sent.
    const std::unique_ptr<wxTextDataObject> text(tqDataObjectFactory::NewCopyAsTextDataObject(doc, 6));
    if (!text || text->GetText().empty())
        return;
    tqViewHost* host = GetFrame();
    if (tqMathLink* link = host ? host->GetMathLink() : nullptr)
        link->SendText(text->GetText());
}
