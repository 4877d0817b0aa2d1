#include "dialogs/items/tqDomainDialog.h"

#include "algebra/nodes/RVVariable.h"
#include "document/items/tqParametricCurve.h"
#include "document/results/ExpressionText.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{
constexpr int BoundDigits = 15;
} // namespace

bool tqDomainDialog::IsDomainChanged() const
{
    return (startField && startField->GetValue() != storedStart) ||
           (endField && endField->GetValue() != storedEnd);
}

bool tqDomainDialog::GetItemDomain(const tqItemPtr& item, wxString* variable, wxString* start, wxString* end)
{
    const auto* curve = dynamic_cast<const tqParametricCurve*>(item.get());
    if (!curve)
        return false;
    if (variable)
    {
        SymScalar parameter;
        const auto* plain =
            curve->GetParameter(parameter) ? dynamic_cast<const RVVariable*>(parameter.Node()) : nullptr;
        *variable = plain ? wxString(plain->GetName().Text()) : wxString();
    }
    storedStart = curve->GetStart().AsString(BoundDigits);
    storedEnd = curve->GetEnd().AsString(BoundDigits);
    if (start)
        *start = storedStart;
    if (end)
        *end = storedEnd;
    return true;
}

bool tqDomainDialog::ValidateDomain(ZRReal* start, ZRReal* end, bool showErrors)
{
    if (!start || !end || !startField || !endField)
        return false;
    ZRReal low{0};
    ZRReal high{0};
    if (!ParseNumberText(startField->GetValue(), low))
    {
        ShowFieldError(startField, _("Please enter a valid number for <Start>"), _("Error in <Start>"),
                       showErrors);
        return false;
    }
    if (!ParseNumberText(endField->GetValue(), high))
    {
        ShowFieldError(endField, _("Please enter a valid number for <End>"), _("Error in <End>"), showErrors);
        return false;
    }
    if (!low.IsFinite() || !high.IsFinite())
    {
        ShowFieldError(endField, _("<Start> and <End> must be valid values."),
                       _("Error in <Start> and <End>"), showErrors);
        return false;
    }
    if (low >= high)
    {
        ShowFieldError(endField, _("<Start> must be less than <End>"), _("Error in <Start> and <End>"),
                       showErrors);
        return false;
    }
    *start = low;
    *end = high;
    return true;
}

void tqDomainDialog::ShowFieldError(wxTextCtrl* field, const wxString& message, const wxString& caption,
                                    bool showErrors)
{
    if (!showErrors)
        return;
    wxMessageBox(wxGetTranslation(message), wxGetTranslation(caption), wxOK | wxICON_ERROR, this);
    if (field)
    {
        field->SetFocus();
        field->SelectAll();
    }
}
