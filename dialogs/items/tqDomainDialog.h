#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/items/tqItem.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>

// The base of the dialogs that ask for the parameter domain of a curve: the
// start and end fields, their check, and the domain of an existing curve.
class tqDomainDialog : public wxDialog
{
public:
    // Whether either field's text differs from the text the edited item
    // gave.
    virtual bool IsDomainChanged() const;
    // The variable, start and end of a parametric curve (loci and polar
    // functions included) as texts, each given out argument set; the start
    // and end are also kept as the item's texts. False for other items.
    virtual bool GetItemDomain(const tqItemPtr& item, wxString* variable, wxString* start, wxString* end);

    // Reads both fields as constant expressions and checks that they give
    // finite numbers, the start below the end; the first fault is reported
    // on its field.
    bool ValidateDomain(ZRReal* start, ZRReal* end, bool showErrors);
    // With errors shown: the message in a box, then the field focused with
    // its whole text selected; nothing otherwise.
    void ShowFieldError(wxTextCtrl* field, const wxString& message, const wxString& caption, bool showErrors);

protected:
    void SetDomainFields(wxTextCtrl* start, wxTextCtrl* end)
    {
        startField = start;
        endField = end;
    }

private:
    wxString storedStart;
    wxString storedEnd;
    wxTextCtrl* startField = nullptr;
    wxTextCtrl* endField = nullptr;
};
