#include "plots/edit/tqOutputsDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/tqVisualOutputData.h"

#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

namespace
{
template <class Control> Control* FindControl(wxWindow& dialog, const char* name)
{
    return dynamic_cast<Control*>(dialog.FindWindow(wxXmlResource::GetXRCID(name)));
}
} // namespace

bool tqOutputsDialog::LoadLayout(const Layout& layout)
{
    if (!document || !wxXmlResource::Get()->LoadDialog(this, nullptr, layout.dialog))
        return false;
    SetTitle(title);
    variables = FindControl<wxChoice>(*this, layout.variables);
    expressions = FindControl<wxListBox>(*this, layout.expressions);
    okButton = FindControl<wxButton>(*this, "wxID_OK");
    startText = FindControl<wxTextCtrl>(*this, layout.start);
    endText = FindControl<wxTextCtrl>(*this, layout.end);
    if (!HasControls())
        return false;
    for (const auto& [name, variable] : document->GetVariables().Variables())
        variables->Append(wxString(name));
    if (variables->GetCount() > 0)
        variables->SetSelection(0);
    ListForChosenVariable();
    return true;
}

void tqOutputsDialog::ListForChosenVariable()
{
    if (!HasControls() || !document)
        return;
    wxArrayString kept;
    wxArrayInt selections;
    expressions->GetSelections(selections);
    for (int index : selections)
        kept.Add(expressions->GetString(index));
    expressions->Clear();

    const std::wstring chosen = variables->GetStringSelection().ToStdWstring();
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap named;
    document->GetMeasurementsAndExpressions(measurements, named);
    for (const tqDoc::ResultMap* results : {&measurements, &named})
        for (const auto& [name, result] : *results)
            if (Offers(result, results == &measurements) && document->GetResultVariables(result).count(chosen) > 0)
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
    if (document->GetVariables().GetVariable(chosen, variable))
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

wxString tqOutputsDialog::BoundText(const wxString& name, double value) const
{
    // The variable writes its own bounds with its digits: a copy bounded by
    // the value writes the value so.
    tqVariable variable;
    document->GetVariables().GetVariable(name.ToStdWstring(), variable);
    variable.SetMinimum(value);
    return variable.GetMinimumText();
}

void tqOutputsDialog::SelectOutputs(const tqVisualOutputData& data)
{
    if (!expressions)
        return;
    for (unsigned index = 0; index < expressions->GetCount(); ++index)
        expressions->Deselect(static_cast<int>(index));
    for (size_t output = 0; output < data.GetResults().size(); ++output)
    {
        const int index = expressions->FindString(data.GetResultName(static_cast<int>(output)), true);
        if (index != wxNOT_FOUND)
            expressions->SetSelection(index);
    }
}

std::vector<tqResult> tqOutputsDialog::SelectedOutputs(const tqVariable& variable)
{
    std::vector<tqResult> outputs;
    wxArrayInt selections;
    if (!expressions || !document)
        return outputs;
    expressions->GetSelections(selections);
    for (int index : selections)
    {
        const wxString name = expressions->GetString(index);
        tqResult found;
        if (!document->FindMeasurementResult(name, found) && !document->FindExpressionResult(name, found))
            continue;
        // The output must move with the document's own variable, not with a
        // copy the expression was parsed with.
        SymExpression expression = found.GetInputExpression().GetExpression(0);
        if (expression.Object())
            expression.Object()->UseVariableInstance(variable.GetValue());
        tqResult output(tqValueObjectPtr(expression, 0), ResultComplete);
        output.name = found.name;
        outputs.push_back(output);
    }
    return outputs;
}

void tqOutputsDialog::Reject(const wxString& message, const wxString& caption, wxTextCtrl* focused)
{
    wxMessageBox(message, caption, wxOK | wxICON_ERROR, this);
    focused->SetFocus();
    focused->SelectAll();
}
