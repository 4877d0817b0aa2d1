#include "view/core/tqDrawView.h"
#include "view/core/tqViewHost.h"

#include <wx/config.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

namespace
{
// The language menu offers at most this many entries to the view.
constexpr int LanguageCommands = 20;

// The position (from 1) of the language command in the menu; 0 for none.
int LanguagePosition(int id)
{
    for (int n = 1; n <= LanguageCommands; ++n)
        if (wxXmlResource::GetXRCID(wxString::Format("LANGUAGE_%02d", n)) == id)
            return n;
    return 0;
}

// Stores the code of the language at the position for the next start;
// false when there is no such language or it could not be stored.
bool StoreLanguage(tqViewHost* host, int position)
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config)
        return false;
    config->SetPath("/");
    if (position < 1 || !host)
        return false;
    const std::map<wxString, int> languages = host->GetLanguages();
    if (languages.size() < size_t(position))
        return false;
    return config->Write("Locale", std::next(languages.begin(), position - 1)->second);
}
} // namespace

void tqDrawView::OnLanguage(wxCommandEvent& event)
{
    tqViewHost* host = GetFrame();
    wxWindow* parent = host ? host->GetFrameWindow() : nullptr;
    const wxString title = _("Language Settings");
    if (StoreLanguage(host, LanguagePosition(event.GetId())))
        wxMessageBox(_("Quorrin must be restarted for your changes to take effect."), title, wxOK, parent);
    else
        wxMessageBox(_("There was an error trying to set your language."), title, wxOK, parent);
}
