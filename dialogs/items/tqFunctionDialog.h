#pragma once

#include "algebra/scalar/SymScalar.h"
#include "dialogs/items/tqDomainDialog.h"

#include <wx/stattext.h>

// The equations and the domain of a function: Cartesian (y of X), polar (r
// of the angle T) or parametric (x and y of T), for a new function or for an
// existing one, whose type stays as it is.
class tqFunctionDialog : public tqDomainDialog
{
public:
    // The types, as the entries of the type choice and the functions' kinds.
    static constexpr int Cartesian = 0;
    static constexpr int Polar = 1;
    static constexpr int Parametric = 2;

    explicit tqFunctionDialog(tqDoc* document) : document(document) {}

    // A function's bounds are applied whether or not they changed.
    bool IsDomainChanged() const override { return false; }

    // Loads the layout and fills it for the type, from the function when one
    // is given.
    bool Setup(const tqItemPtr& item, int type);
    // The labels, fields and enabled states of the chosen type: the
    // function's equation and bounds, or the type's defaults with two names
    // the document does not use yet.
    void OnTypeChanged(const tqItemPtr& item);
    // The field's equation; the right-hand side of a typed "Y=...".
    bool ParseEquation(wxTextCtrl* field, SymScalar* expression, bool showErrors);
    // The equations and bounds of the chosen type, with errors shown. Empty
    // bounds of a Cartesian function leave start and end as they are.
    bool ReadValues(SymScalar* first, SymScalar* second, ZRReal* start, ZRReal* end);
    bool Validate() override;

    // The dialog for a new function; true with the type and values read
    // after OK.
    bool ShowForNew(int* type, SymScalar* first, SymScalar* second, ZRReal* start, ZRReal* end);
    // The dialog on the function, applied after OK; changed tells whether the
    // function changed.
    bool ShowForItem(const tqItemPtr& item, bool* changed);
    // The dialog's equations and bounds given to the function through the
    // document; whether the function changed.
    bool ApplyToItem(const tqItemPtr& function);

    // In degrees mode, the typed trigonometric functions are of degrees and
    // become ones of radians, as the engine computes them.
    static void ConvertDegreeTrigs(SymScalar& first, SymScalar& second);

private:
    void OnTypeChoice(wxCommandEvent& event);
    // The function's equation as it is shown in the current angle mode;
    // empty when it has no equation constraint.
    SymExpression EquationOf(const tqItemPtr& item) const;
    void EnableFields(bool second);
    void FillBounds(const tqItemPtr& item, bool whenEqual);

    bool equationsLocked = false;
    wxChoice* typeChoice = nullptr;
    wxTextCtrl* firstEquation = nullptr;
    wxTextCtrl* secondEquation = nullptr;
    wxStaticText* firstLabel = nullptr;
    wxStaticText* secondLabel = nullptr;
    wxStaticText* startLabel = nullptr;
    wxStaticText* endLabel = nullptr;
    tqDoc* document;

    wxDECLARE_EVENT_TABLE();
};
