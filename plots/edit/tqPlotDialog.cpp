#include "plots/edit/tqPlotDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqVisualOutputData.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

wxBEGIN_EVENT_TABLE(tqPlotDialog, wxDialog)
    EVT_CHOICE(XRCID("PLOT_VARIABLES"), tqPlotDialog::OnVariableSelected)
wxEND_EVENT_TABLE()

namespace
{
template <class Control> Control* FindControl(wxWindow& dialog, const char* name)
{
    return dynamic_cast<Control*>(dialog.FindWindow(wxXmlResource::GetXRCID(name)));
}

bool HasVariable(const std::map<std::wstring, tqVariable>& variables, const wxString& name)
{
    return variables.count(name.ToStdWstring()) > 0;
}
} // namespace

tqPlotDialog::tqPlotDialog(tqDoc* document, wxWindow*, const wxString& title) : title(title), document(document)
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
    if (!document || !wxXmlResource::Get()->LoadDialog(this, nullptr, "EDIT_PLOT_DIALOG"))
        return false;
    SetTitle(title);
    expressions = FindControl<wxListBox>(*this, "PLOT_EXPRESSIONS");
    variables = FindControl<wxChoice>(*this, "PLOT_VARIABLES");
    okButton = FindControl<wxButton>(*this, "wxID_OK");
    startText = FindControl<wxTextCtrl>(*this, "PLOT_VAR_START");
    endText = FindControl<wxTextCtrl>(*this, "PLOT_VAR_END");
    if (!expressions || !variables || !okButton || !startText || !endText)
        return false;
    for (const auto& [name, variable] : document->GetVariables().Variables())
        variables->Append(wxString(name));
    if (variables->GetCount() > 0)
        variables->SetSelection(0);
    wxCommandEvent selected(wxEVT_CHOICE, variables->GetId());
    OnVariableSelected(selected);
    return true;
}

void tqPlotDialog::OnVariableSelected(wxCommandEvent&)
{
    if (!expressions || !variables || !okButton || !startText || !endText)
        return;
    wxArrayString kept;
    wxArrayInt selections;
    expressions->GetSelections(selections);
    for (int index : selections)
        kept.Add(expressions->GetString(index));
    expressions->Clear();

    const wxString chosen = variables->GetStringSelection();
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap named;
    document->GetMeasurementsAndExpressions(measurements, named);
    for (const tqDoc::ResultMap* results : {&measurements, &named})
        for (const auto& [name, result] : *results)
            if (HasVariable(document->GetResultVariables(result), chosen))
                expressions->Append(name);

    if (!expressions->IsEmpty())
    {
        bool selected = false;
        for (const wxString& text : kept)
        {
            const int index = expressions->FindString(text, true);
            if (index != wxNOT_FOUND)
            {
                expressions->SetSelection(index);
                selected = true;
            }
        }
        if (!selected)
            expressions->SetSelection(0);
    }

    tqVariable variable;
    if (document->GetVariables().GetVariable(chosen.ToStdWstring(), variable))
    {
        startText->SetValue(variable.GetMinimumText());
        endText->SetValue(variable.GetMaximumText());
    }
    else
    {
        // The bounds of an empty variable.
        startText->SetValue("0");
        endText->SetValue("0");
    }
    okButton->Enable(!expressions->IsEmpty());
}

wxString tqPlotDialog::BoundText(const wxString& name, double value) const
{
    // The variable writes its own bounds with its digits: a copy bounded by
    // the value writes the value so.
    tqVariable variable;
    document->GetVariables().GetVariable(name.ToStdWstring(), variable);
    variable.SetMinimum(value);
    return variable.GetMinimumText();
}

void tqPlotDialog::FillFromPlotData(const std::shared_ptr<tqPlotData>& data)
{
    if (!expressions || !variables || !data)
        return;
    const wxString name(data->GetVariable().GetNameText());
    variables->SetStringSelection(name);
    wxCommandEvent selected(wxEVT_CHOICE, variables->GetId());
    OnVariableSelected(selected);
    if (HasVariable(document->GetVariables().Variables(), name))
    {
        startText->SetValue(BoundText(name, data->GetMinimum()));
        endText->SetValue(BoundText(name, data->GetMaximum()));
    }
    for (unsigned index = 0; index < expressions->GetCount(); ++index)
        expressions->Deselect(static_cast<int>(index));
    for (size_t output = 0; output < data->GetResults().size(); ++output)
    {
        const int index = expressions->FindString(data->GetResultName(static_cast<int>(output)), true);
        if (index != wxNOT_FOUND)
            expressions->SetSelection(index);
    }
}

void tqPlotDialog::ShowError(const wxString& message)
{
    wxMessageBox(message, _("Plot Error"), wxOK | wxICON_ERROR, this);
}

void tqPlotDialog::RejectStart(const wxString& message)
{
    ShowError(message);
    startText->SetFocus();
    startText->SelectAll();
}

bool tqPlotDialog::Validate()
{
    if (!document || !expressions || !variables || !okButton || !startText || !endText)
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
        RejectStart(_("The domain must be numeric."));
        return false;
    }
    // An empty run would draw curves of no width at an infinite scale.
    if (start == end)
    {
        RejectStart(_("The start of the domain must be less than its end."));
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
    if (!data || !document || !expressions || !variables || !startText || !endText)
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

    wxArrayInt selections;
    if (expressions->GetSelections(selections) == 0)
        return false;
    bool added = false;
    data->tqVisualOutputData::Reset();
    for (int index : selections)
    {
        const wxString name = expressions->GetString(index);
        tqResult found;
        if (!document->FindMeasurementResult(name, found) && !document->FindExpressionResult(name, found))
            continue;
        // The curve must move with the document's own variable, not with a
        // copy the expression was parsed with.
        SymExpression expression = found.GetInputExpression().GetExpression(0);
        if (expression.Object())
            expression.Object()->UseVariableInstance(variable.GetValue());
        tqResult output(tqValueObjectPtr(expression, 0), ResultComplete);
        output.name = found.name;
        data->AddResult(output);
        added = true;
    }
    data->SetBoundary(0, 0, 0, 0);
    return added;
}

std::shared_ptr<tqPlotData> CreatePlotData(tqDoc* document, wxWindow* parent)
{
    auto data = std::make_shared<tqPlotData>();
    tqPlotDialog dialog(document, parent, _("Create Plot"));
    if (!dialog.RunCreate(data))
        return nullptr;
    return data;
}
