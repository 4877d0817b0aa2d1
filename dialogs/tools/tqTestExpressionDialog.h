#pragma once

#include <wx/dialog.h>

// Tries out the algebra engine: the typed expression as the engine reads it,
// its pending operations carried out. It touches no document.
class tqTestExpressionDialog : public wxDialog
{
public:
    // Laid out by the resource "DIALOG_TEST_EXPRESSION"; a resource that
    // does not load leaves the dialog empty.
    explicit tqTestExpressionDialog(wxWindow* parent);

    // The expression field parsed, performed and printed into the result
    // field; an unparsable text prints the parser's error value.
    void OnEvaluate(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
