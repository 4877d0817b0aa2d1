#include "widgets/tqCustomDialog.h"

#include "document/core/tqCatalogueFormat.h"
#include "platform/ProgramVersion.h"
#include "widgets/OpenWebLink.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(tqCustomDialog, wxDialog)
    EVT_BUTTON(tqCustomDialog::FirstButtonId, tqCustomDialog::OnButton)
    EVT_BUTTON(tqCustomDialog::SecondButtonId, tqCustomDialog::OnButton)
    EVT_HTML_LINK_CLICKED(wxID_ANY, tqCustomDialog::OnLinkClicked)
wxEND_EVENT_TABLE()

tqCustomDialog::tqCustomDialog(wxWindow* parent, const wxString& title, const wxString& message,
                               const wxString& firstLabel, const wxString& secondLabel, bool withCancel, bool html)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      message(message),
      firstLabel(firstLabel),
      secondLabel(secondLabel),
      withCancel(withCancel),
      html(html)
{
}

int tqCustomDialog::ShowModal()
{
    CreateControls();
    return wxDialog::ShowModal();
}

wxString tqCustomDialog::GetPageText() const
{
    if (message.Contains("<body"))
        return message;
    return wxString::Format("<body bgcolor=\"%s\">%s</body>", GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX),
                            message);
}

void tqCustomDialog::CreateControls()
{
    // Shown once; a second showing keeps the controls it has.
    if (controlsMade)
        return;
    controlsMade = true;
    auto* grid = new wxFlexGridSizer(2, 1, 3, 3);
    wxWindow* messageControl = nullptr;
    if (html)
    {
        auto* window = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(380, 160), wxHW_SCROLLBAR_NEVER,
                                        "htmlWindow");
        window->SetPage(GetPageText());
        window->SetSize(window->GetInternalRepresentation()->GetWidth(),
                        window->GetInternalRepresentation()->GetHeight());
        window->SetMinSize(window->GetSize());
        messageControl = window;
    }
    else
        messageControl = new wxStaticText(this, wxID_ANY, message, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    grid->Add(messageControl, 1, wxALL, 4);

    auto* buttons = new wxStdDialogButtonSizer();
    auto* first = new wxButton(this, FirstButtonId, firstLabel, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    buttons->Add(first, 0, 0, 0);
    if (!secondLabel.empty())
        buttons->Add(new wxButton(this, SecondButtonId, secondLabel), 0, 0, 0);
    if (withCancel)
        buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, 0, 0);
    grid->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 4);

    SetSizer(grid);
    grid->Fit(this);
    Centre(wxBOTH);

    // Enter answers with the first button; Escape with Cancel, else with
    // the second button (the "No" of a question), else with the only one:
    // callers compare the answer with the button ids, never with a close.
    first->SetDefault();
    first->SetFocus();
    SetAffirmativeId(FirstButtonId);
    SetEscapeId(withCancel ? wxID_CANCEL : !secondLabel.empty() ? SecondButtonId : FirstButtonId);
}

void tqCustomDialog::OnButton(wxCommandEvent& event)
{
    EndModal(event.GetId());
}

void tqCustomDialog::OnLinkClicked(wxHtmlLinkEvent& event)
{
    // Server-supplied pages: only web addresses are opened.
    OpenWebLink(event.GetLinkInfo().GetHref());
}

wxString ConnectionHelpText()
{
    return wxString::Format(CatalogueFormat("Please make sure:<br/><ul><li>You are connected to internet</li><li>You "
                                            "are not behind a proxy server</li><li>Any firewall has been set to "
                                            "allow %s to access the internet</li></ul>"),
                            wxGetTranslation(ApplicationName));
}
