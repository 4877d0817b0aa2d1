#pragma once

#include <vector>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

class tqDoc;
class tqVariable;
class tqVisualOutputData;
struct tqResult;

// What the plot and table dialogs share: a choice of the document's
// variables, the list of the measurements and named expressions that
// depend on the chosen one (measurements first), the run of the variable
// and OK, enabled while the list has entries.
class tqOutputsDialog : public wxDialog
{
protected:
    // The resource names of the layout and its controls.
    struct Layout
    {
        const char* dialog;
        const char* variables;
        const char* expressions;
        const char* start;
        const char* end;
    };

    tqOutputsDialog(tqDoc* document, const wxString& title) : title(title), document(document) {}

    // The layout with the document's variables, the first chosen; false
    // without a document, the layout or one of its controls.
    bool LoadLayout(const Layout& layout);
    bool HasControls() const { return variables && expressions && okButton && startText && endText; }
    // Whether the measurement (or named expression) may be listed at all.
    virtual bool Offers(const tqResult&, bool /*measurement*/) const { return true; }
    // Lists the entries that depend on the chosen variable, keeping the
    // selected ones that stay (else selecting the first), with the
    // variable's run.
    void ListForChosenVariable();
    // The number with the digits of the document's variable of the name.
    wxString BoundText(const wxString& variable, double value) const;
    // Selects exactly the entries of the record's outputs.
    void SelectOutputs(const tqVisualOutputData& data);
    // The selected entries as outputs of state complete, each using the
    // variable's own instance so that the curve or column moves with it.
    std::vector<tqResult> SelectedOutputs(const tqVariable& variable);
    // The message box of the dialog's errors, then the text box focused
    // with all its text selected.
    void Reject(const wxString& message, const wxString& caption, wxTextCtrl* focused);

    wxChoice* variables = nullptr;
    wxListBox* expressions = nullptr;
    wxButton* okButton = nullptr;
    wxTextCtrl* startText = nullptr;
    wxTextCtrl* endText = nullptr;
    wxString title;
    tqDoc* document;
};
