#include "view/core/tqViewHost.h"

#include <wx/statusbr.h>

namespace
{
tqViewHost* installedHost = nullptr;
}

void tqViewHost::Install(tqViewHost* host)
{
    installedHost = host;
}

tqViewHost* tqViewHost::Get()
{
    return installedHost;
}

void tqViewHost::SetStatusBarField(wxStatusBar* bar, int field, const wxString& text)
{
    if (bar == nullptr || field < 0 || field >= bar->GetFieldsCount())
        return;
#ifdef wxStatusBarGeneric
    // The toolkit's setter of the generic bar paints the whole frame at once,
    // and with it a figure that waits for its paint: a drag step would paint
    // the figure twice. The bar draws its fields from their panes' texts, so
    // the pane takes the text and the field waits for the next paint.
    auto& pane = const_cast<wxStatusBarPane&>(bar->GetField(field));
    if (!pane.SetText(text))
        return;
    wxRect area;
    if (bar->GetFieldRect(field, area))
        bar->Refresh(true, &area);
#else
    bar->SetStatusText(text, field);
#endif
}
