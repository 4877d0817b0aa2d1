#include "dialogs/items/tqLocusDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqParametricCurve.h"

#include <wx/intl.h>

wxBEGIN_EVENT_TABLE(tqLocusDialog, tqDomainDialog)
    EVT_CHOICE(XRCID("EDIT_LOCUS_PARAMETRIC_VARIABLE"), tqLocusDialog::OnVariableChanged)
wxEND_EVENT_TABLE()

tqDomainDialog::DefaultVariable& tqLocusDialog::Default()
{
    static DefaultVariable variable("LocusEdit.DefaultLocusVariable");
    return variable;
}

wxString tqLocusDialog::GetDefaultVariable()
{
    return Default().Get();
}

void tqLocusDialog::SetDefaultVariable(const wxString& name)
{
    Default().Set(name);
}

bool tqLocusDialog::Setup(const tqItemPtr& edited)
{
    item = edited;
    if (!document)
        return false;
    wxString variable = GetDefaultVariable();
    wxString start = "0";
    wxString end = "1";
    if (variable.empty())
        variable = document->GetCurrentVariable();
    GetItemDomain(item, &variable, &start, &end);

    variableChoice = LoadVariableLayout("EDIT_LOCUS_DIALOG", "EDIT_LOCUS_PARAMETRIC_VARIABLE",
                                        "EDIT_LOCUS_START_VALUE", "EDIT_LOCUS_END_VALUE");
    if (!variableChoice)
        return false;
    SetDomainTexts(start, end);
    FillVariableChoice(variableChoice, *document, variable);
    wxCommandEvent chosen;
    OnVariableChanged(chosen);
    return true;
}

void tqLocusDialog::OnVariableChanged(wxCommandEvent&)
{
    if (!document || !variableChoice)
        return;
    const wxString chosen = variableChoice->GetStringSelection();
    wxString variable;
    wxString start;
    wxString end;
    if (GetItemDomain(item, &variable, &start, &end) && variable == chosen)
    {
        SetDomainTexts(start, end);
        return;
    }
    ShowVariableRange(*document, chosen);
}

bool tqLocusDialog::ReadValues(ZRReal* start, ZRReal* end, SymScalar* variable, bool showErrors)
{
    if (!variableChoice || !variable)
        return false;
    // A locus over no variable would trace a single point.
    return ReadChosenVariable(variableChoice, variable, showErrors) && ValidateDomain(start, end, showErrors);
}

bool tqLocusDialog::Validate()
{
    ZRReal start;
    ZRReal end;
    SymScalar variable;
    return ReadValues(&start, &end, &variable, true);
}

bool tqLocusDialog::ShowForNew(SymScalar* variable, ZRReal* start, ZRReal* end)
{
    if (!variable || !start || !end)
        return false;
    if (!Setup(nullptr) || ShowModal() != wxID_OK || !ReadValues(start, end, variable, false))
        return false;
    SetDefaultVariable(VariableText(*variable));
    return true;
}

bool tqLocusDialog::ShowForItem(const tqItemPtr& edited)
{
    if (!Setup(edited) || ShowModal() != wxID_OK)
        return false;
    ApplyToItem(edited);
    return true;
}

bool tqLocusDialog::ApplyToItem(const tqItemPtr& edited)
{
    if (!dynamic_cast<tqLocus*>(edited.get()) || !document || !variableChoice || !StartField() || !EndField())
        return false;
    ZRReal start;
    ZRReal end;
    SymScalar variable;
    if (!ReadValues(&start, &end, &variable, false))
        return false;
    const wxString name = VariableText(variable);
    document->SetCurveParameters(edited, name, StartField()->GetValue(), EndField()->GetValue(), true);
    SetDefaultVariable(name);
    return true;
}
