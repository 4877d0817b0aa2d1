#include "dialogs/items/tqDomainDialog.h"

#include "algebra/nodes/RVVariable.h"
#include "document/core/tqDoc.h"
#include "document/items/tqParametricCurve.h"
#include "document/results/ExpressionText.h"
#include "document/variables/tqVariableContainer.h"

#include <cmath>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{
constexpr int BoundDigits = 15;
// A variable's range narrower than this is taken as none.
constexpr double EmptyRange = 1e-8;
} // namespace

wxString tqDomainDialog::DefaultVariable::Path() const
{
    return wxString("/Settings/") + key;
}

const wxString& tqDomainDialog::DefaultVariable::Get()
{
    if (!loaded)
        if (wxConfigBase* config = wxConfigBase::Get(false))
        {
            name = config->Read(Path(), name);
            loaded = true;
        }
    return name;
}

void tqDomainDialog::DefaultVariable::Set(const wxString& newName)
{
    if (newName == name)
        return;
    name = newName;
    if (wxConfigBase* config = wxConfigBase::Get(false))
    {
        config->Write(Path(), name);
    }
}

bool tqDomainDialog::LoadLayout(const char* resource)
{
    return wxXmlResource::Get()->LoadDialog(this, nullptr, resource);
}

wxChoice* tqDomainDialog::LoadVariableLayout(const char* resource, const char* choice, const char* start,
                                             const char* end)
{
    if (!LoadLayout(resource))
        return nullptr;
    SetDomainFields(FindControl<wxTextCtrl>(start), FindControl<wxTextCtrl>(end));
    return startField && endField ? FindControl<wxChoice>(choice) : nullptr;
}

void tqDomainDialog::SetDomainTexts(const wxString& start, const wxString& end)
{
    startField->SetValue(start);
    endField->SetValue(end);
}

bool tqDomainDialog::ReadChosenVariable(wxChoice* choice, SymScalar* variable, bool showErrors)
{
    const wxString name = choice->GetStringSelection();
    if (name.empty())
    {
        ShowControlError(choice, _("Please choose a valid <Parametric Variable>."),
                         _("Error in <Parametric Variable>"), showErrors);
        return false;
    }
    *variable = SymScalar(name.ToStdWstring(), ZRReal(0));
    return true;
}

wxString tqDomainDialog::VariableText(const SymScalar& variable)
{
    return wxString(variable.AsString(BoundDigits));
}

wxString tqDomainDialog::NumberText(ZRReal value)
{
    return wxString(value.AsString(BoundDigits));
}

void tqDomainDialog::FillVariableChoice(wxChoice* choice, tqDoc& document, const wxString& wanted)
{
    int exact = wxNOT_FOUND;
    int caseless = wxNOT_FOUND;
    for (const auto& [name, variable] : document.GetVariables().Variables())
    {
        const int index = choice->Append(wxString(name));
        if (exact == wxNOT_FOUND && wanted == name)
            exact = index;
        if (caseless == wxNOT_FOUND && wanted.IsSameAs(wxString(name), false))
            caseless = index;
    }
    const int chosen = exact != wxNOT_FOUND ? exact : caseless != wxNOT_FOUND ? caseless : 0;
    if (chosen < static_cast<int>(choice->GetCount()))
        choice->SetSelection(chosen);
}

void tqDomainDialog::ShowVariableRange(tqDoc& document, const wxString& name)
{
    tqVariable variable;
    if (!startField || !endField || !document.GetVariables().GetVariable(name.ToStdWstring(), variable))
        return;
    ZRReal width = variable.GetMaximum();
    width -= variable.GetMinimum();
    if (!width.IsFinite() || std::fabs(width.Value()) < EmptyRange)
        return;
    startField->SetValue(NumberText(variable.GetMinimum()));
    endField->SetValue(NumberText(variable.GetMaximum()));
}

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
    storedStart = NumberText(curve->GetStart());
    storedEnd = NumberText(curve->GetEnd());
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
    ShowControlError(field, message, caption, showErrors);
    if (showErrors && field)
        field->SelectAll();
}

void tqDomainDialog::ShowControlError(wxWindow* control, const wxString& message, const wxString& caption,
                                      bool showErrors)
{
    if (!showErrors)
        return;
    wxMessageBox(wxGetTranslation(message), wxGetTranslation(caption), wxOK | wxICON_ERROR, this);
    if (control)
        control->SetFocus();
}
