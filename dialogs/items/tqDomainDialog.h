#pragma once

#include "algebra/numbers/ZRReal.h"
#include "algebra/scalar/SymScalar.h"
#include "document/items/tqItem.h"

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

class tqDoc;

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
    // The parametric variable a dialog class offers first, kept for the
    // whole run and in the configuration under "/Settings".
    class DefaultVariable
    {
    public:
        explicit DefaultVariable(const char* key) : key(key) {}
        // Read once from the configuration, when there is one.
        const wxString& Get();
        // Written to the configuration at once when it differs.
        void Set(const wxString& name);

    private:
        wxString Path() const;

        const char* key;
        wxString name;
        bool loaded = false;
    };

    void SetDomainFields(wxTextCtrl* start, wxTextCtrl* end)
    {
        startField = start;
        endField = end;
    }
    wxTextCtrl* StartField() const { return startField; }
    // The layout of the resource, with no parent.
    bool LoadLayout(const char* resource);
    // The layout of the resource with its variable choice, whose start and
    // end fields become the domain fields; null when the layout or one of
    // the three is missing.
    wxChoice* LoadVariableLayout(const char* resource, const char* choice, const char* start, const char* end);
    void SetDomainTexts(const wxString& start, const wxString& end);
    // The chosen name as a variable valued 0; an empty choice is reported
    // on the choice.
    bool ReadChosenVariable(wxChoice* choice, SymScalar* variable, bool showErrors);
    // The variable written as plain text.
    static wxString VariableText(const SymScalar& variable);
    // The control of the resource name when it is of the kind asked for.
    template <class Control> Control* FindControl(const char* name) const
    {
        return dynamic_cast<Control*>(FindWindow(wxXmlResource::GetXRCID(name)));
    }
    wxTextCtrl* EndField() const { return endField; }
    // The message box of ShowFieldError with the control focused.
    void ShowControlError(wxWindow* control, const wxString& message, const wxString& caption, bool showErrors);

    // The document's variables in the choice, the wanted one selected: the
    // same name first, else the same name without regard to case, else the
    // first entry.
    static void FillVariableChoice(wxChoice* choice, tqDoc& document, const wxString& wanted);
    // The variable's range in the start and end fields, unless the document
    // has no such variable or its range is empty.
    void ShowVariableRange(tqDoc& document, const wxString& name);
    // The number with 15 significant digits.
    static wxString NumberText(ZRReal value);

private:
    wxString storedStart;
    wxString storedEnd;
    wxTextCtrl* startField = nullptr;
    wxTextCtrl* endField = nullptr;
};
