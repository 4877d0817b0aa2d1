#include "plots/edit/tqPlotDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqVisualOutputData.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

wxBEGIN_EVENT_TABLE(tqPlotDialog, tqOutputsDialog)
    EVT_CHOICE(XRCID("PLOT_VARIABLES"), tqPlotDialog::OnVariableSelected)
wxEND_EVENT_TABLE()

namespace
{
bool HasVariable(const std::map<std::wstring, tqVariable>& variables, const wxString& name)
{
    return variables.count(name.ToStdWstring()) > 0;
}
} // namespace

tqPlotDialog::tqPlotDialog(tqDoc* document, wxWindow*, const wxString& title) : tqOutputsDialog(document, title)
{
}

bool tqPlotDialog::RunCreate(const std::shared_ptr<tqPlotData>& data)
{
    if (!Load() || ShowModal() != wxID_OK)
        return false;
    return ApplyToPlotData(data);
}

bool tqPlotDialog::RunEdit(const std::shared_ptr<tqPlotData>& data)
{
    if (!Load())
        return false;
    FillFromPlotData(data);
    variables->Disable();
    if (ShowModal() != wxID_OK)
        return false;
    return ApplyToPlotData(data);
}

bool tqPlotDialog::Load()
{
    return LoadLayout({"EDIT_PLOT_DIALOG", "PLOT_VARIABLES", "PLOT_EXPRESSIONS", "PLOT_VAR_START", "PLOT_VAR_END"});
}

void tqPlotDialog::OnVariableSelected(wxCommandEvent&)
{
    ListForChosenVariable();
}

void tqPlotDialog::FillFromPlotData(const std::shared_ptr<tqPlotData>& data)
{
    if (!expressions || !variables || !data)
        return;
    const wxString name(data->GetVariable().GetNameText());
    variables->SetStringSelection(name);
    ListForChosenVariable();
    if (HasVariable(document->GetVariables().Variables(), name))
    {
        startText->SetValue(BoundText(name, data->GetMinimum()));
        endText->SetValue(BoundText(name, data->GetMaximum()));
    }
    SelectOutputs(*data);
}

void tqPlotDialog::ShowError(const wxString& message)
{
    wxMessageBox(message, _("Plot Error"), wxOK | wxICON_ERROR, this);
}

bool tqPlotDialog::Validate()
{
    if (!document || !HasControls())
        return true;
    if (!HasVariable(document->GetVariables().Variables(), variables->GetStringSelection()))
    {
        ShowError(_("Please select a variable to plot against."));
        return false;
    }
    wxArrayInt selections;
    if (expressions->GetSelections(selections) == 0)
    {
        ShowError(_("Please select at least one measurement to plot."));
        return false;
    }
    double start = 0;
    double end = 0;
    if (!startText->GetValue().ToCDouble(&start) || !endText->GetValue().ToCDouble(&end))
    {
        Reject(_("The domain must be numeric."), _("Plot Error"), startText);
        return false;
    }
    // An empty run would draw curves of no width at an infinite scale.
    if (start == end)
    {
        Reject(_("The start of the domain must be less than its end."), _("Plot Error"), startText);
        return false;
    }
    if (end < start)
    {
        const wxString text = startText->GetValue();
        startText->SetValue(endText->GetValue());
        endText->SetValue(text);
    }
    return true;
}

bool tqPlotDialog::ApplyToPlotData(const std::shared_ptr<tqPlotData>& data)
{
    if (!data || !document || !HasControls())
        return false;
    tqVariable variable;
    if (!document->GetVariables().GetVariable(variables->GetStringSelection().ToStdWstring(), variable))
        return false;
    double start = 0;
    double end = 0;
    startText->GetValue().ToCDouble(&start);
    endText->GetValue().ToCDouble(&end);
    data->SetVariable(variable);
    data->SetRange(start, end);

    data->tqVisualOutputData::Reset();
    const std::vector<tqResult> outputs = SelectedOutputs(variable);
    for (const tqResult& output : outputs)
        data->AddResult(output);
    data->SetBoundary(0, 0, 0, 0);
    return !outputs.empty();
}

std::shared_ptr<tqPlotData> CreatePlotData(tqDoc* document, wxWindow* parent)
{
    auto data = std::make_shared<tqPlotData>();
    tqPlotDialog dialog(document, parent, _("Create Plot"));
    if (!dialog.RunCreate(data))
        return nullptr;
    return data;
}
