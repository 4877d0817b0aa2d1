#pragma once

#include <wx/dialog.h>

class wxHtmlLinkEvent;

// The program's small message box with its own button labels. The message
// may be HTML, whose links open in the user's browser while the box stays
// open. ShowModal answers FirstButtonId, SecondButtonId or wxID_CANCEL.
// Enter presses the first button; Escape presses Cancel when there is one,
// else the second button, else the first.
class tqCustomDialog : public wxDialog
{
public:
    static constexpr int FirstButtonId = 5430;
    static constexpr int SecondButtonId = 5431;

    // No second button when its label is empty; a "Cancel" button when asked.
    tqCustomDialog(wxWindow* parent, const wxString& title, const wxString& message, const wxString& firstLabel,
                   const wxString& secondLabel, bool withCancel, bool html);

    // Builds the controls, then runs the box.
    int ShowModal() override;

    // The page the HTML window shows: the message, on the box's background
    // unless it brings its own body.
    wxString GetPageText() const;

private:
    void CreateControls();
    void OnButton(wxCommandEvent& event);
    void OnLinkClicked(wxHtmlLinkEvent& event);

    wxString message;
    wxString firstLabel;
    wxString secondLabel;
    bool withCancel;
    bool html;
    bool controlsMade = false;

    wxDECLARE_EVENT_TABLE();
};

// The hint under a connection error: what to check, naming the program.
wxString ConnectionHelpText();
