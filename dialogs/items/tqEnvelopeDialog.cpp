#include "dialogs/items/tqEnvelopeDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqEnvelope.h"
#include "document/results/ExpressionText.h"
#include "document/undo/tqDocUndo.h"

#include <cmath>
#include <wx/intl.h>

namespace
{
constexpr int MaxStepCount = 200;
} // namespace

wxBEGIN_EVENT_TABLE(tqEnvelopeDialog, tqDomainDialog)
    EVT_CHOICE(XRCID("EDIT_ENVELOPE_PARAMETRIC_VARIABLE"), tqEnvelopeDialog::OnVariableChanged)
wxEND_EVENT_TABLE()

tqDomainDialog::DefaultVariable& tqEnvelopeDialog::Default()
{
    static DefaultVariable variable("EnvelopeEdit.DefaultEnvelopeVariable");
    return variable;
}

wxString tqEnvelopeDialog::GetDefaultVariable()
{
    return Default().Get();
}

void tqEnvelopeDialog::SetDefaultVariable(const wxString& name)
{
    Default().Set(name);
}

bool tqEnvelopeDialog::GetTraceTexts(const tqItemPtr& item, wxString& variable, wxString& start, wxString& end,
                                     wxString& stepCount)
{
    const auto* trace = dynamic_cast<const tqEnvelope*>(item.get());
    if (!trace)
        return false;
    SymScalar parameter;
    ZRReal low;
    ZRReal high;
    ZRReal steps;
    trace->GetParameters(parameter, low, high, steps);
    variable = VariableText(parameter);
    start = NumberText(low);
    end = NumberText(high);
    stepCount = NumberText(steps);
    return true;
}

bool tqEnvelopeDialog::Setup(const tqItemPtr& edited)
{
    item = edited;
    if (!document)
        return false;
    wxString variable = GetDefaultVariable();
    wxString start = "0";
    wxString end = "1";
    wxString stepCount = "50";
    GetTraceTexts(item, variable, start, end, stepCount);
    if (variable.empty())
        variable = document->GetCurrentVariable();

    variableChoice = LoadVariableLayout("EDIT_ENVELOPE_DIALOG", "EDIT_ENVELOPE_PARAMETRIC_VARIABLE",
                                        "EDIT_ENVELOPE_START_VALUE", "EDIT_ENVELOPE_END_VALUE");
    stepField = FindControl<wxTextCtrl>("EDIT_ENVELOPE_STEP_COUNT");
    if (!variableChoice || !stepField)
        return false;
    SetDomainTexts(start, end);
    stepField->SetValue(stepCount);
    FillVariableChoice(variableChoice, *document, variable);
    wxCommandEvent chosen;
    OnVariableChanged(chosen);
    return true;
}

void tqEnvelopeDialog::OnVariableChanged(wxCommandEvent&)
{
    if (!document || !variableChoice)
        return;
    const wxString chosen = variableChoice->GetStringSelection();
    wxString variable;
    wxString start;
    wxString end;
    wxString stepCount;
    if (GetTraceTexts(item, variable, start, end, stepCount))
    {
        stepField->SetValue(stepCount);
        if (variable == chosen)
        {
            SetDomainTexts(start, end);
            return;
        }
    }
    ShowVariableRange(*document, chosen);
}

bool tqEnvelopeDialog::ReadValues(ZRReal* start, ZRReal* end, int* stepCount, SymScalar* variable,
                                  bool showErrors)
{
    if (!variableChoice || !stepField || !stepCount || !variable)
        return false;
    if (!ReadChosenVariable(variableChoice, variable, showErrors))
        return false;
    ZRReal steps;
    if (!ParseNumberText(stepField->GetValue(), steps) || !steps.IsFinite() ||
        steps.Value() != std::floor(steps.Value()) || steps.Value() < 1 || steps.Value() > MaxStepCount)
    {
        ShowFieldError(stepField, _("<Step Count> must be an integer value between 1 and 200."),
                       _("Error in <Step Count>"), showErrors);
        return false;
    }
    *stepCount = static_cast<int>(steps.Value());
    return ValidateDomain(start, end, showErrors);
}

bool tqEnvelopeDialog::Validate()
{
    ZRReal start;
    ZRReal end;
    int stepCount = 0;
    SymScalar variable;
    return ReadValues(&start, &end, &stepCount, &variable, true);
}

bool tqEnvelopeDialog::ShowForNew(SymScalar* variable, ZRReal* start, ZRReal* end, int* stepCount)
{
    if (!variable || !start || !end)
        return false;
    if (!Setup(nullptr) || ShowModal() != wxID_OK || !ReadValues(start, end, stepCount, variable, false))
        return false;
    SetDefaultVariable(VariableText(*variable));
    return true;
}

bool tqEnvelopeDialog::ShowForItem(const tqItemPtr& edited)
{
    if (!Setup(edited) || ShowModal() != wxID_OK)
        return false;
    ApplyToItem(edited);
    return true;
}

bool tqEnvelopeDialog::ApplyToItem(const tqItemPtr& edited)
{
    auto* trace = dynamic_cast<tqEnvelope*>(edited.get());
    if (!trace || !document || !variableChoice || !stepField || !StartField() || !EndField())
        return false;
    ZRReal start;
    ZRReal end;
    int stepCount = 0;
    SymScalar variable;
    if (!ReadValues(&start, &end, &stepCount, &variable, false))
        return false;
    tqDocUndo step(document, _("Set Trace Parameters"));
    SetDefaultVariable(VariableText(variable));
    if (trace->SetParameters(variable, start, end, ZRReal(stepCount)))
    {
        trace->NotifyListeners();
        document->UpdateAllViews();
        document->Modify(true);
        step.unchanged = false;
    }
    return true;
}
