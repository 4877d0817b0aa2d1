#include "plots/edit/tqTableDialog.h"

#include "document/core/tqDoc.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/tqVisualOutputData.h"

#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

wxBEGIN_EVENT_TABLE(tqTableDialog, tqOutputsDialog)
    EVT_CHOICE(XRCID("TABLE_VARIABLES"), tqTableDialog::OnVariableChanged)
wxEND_EVENT_TABLE()

namespace
{
// The row count the text gives, or 0 when it is no count a table may have.
long RowCount(const wxString& text)
{
    long rows = 0;
    if (!text.ToLong(&rows, 10) || rows < 1 || rows >= tqTableDialog::RowLimit)
        return 0;
    return rows;
}
} // namespace

tqTableDialog::tqTableDialog(tqDoc* document, wxWindow*, const wxString& title) : tqOutputsDialog(document, title)
{
}

bool tqTableDialog::LoadFromResource()
{
    if (!LoadLayout({"EDIT_TABLE_DIALOG", "TABLE_VARIABLES", "TABLE_EXPRESSIONS", "TABLE_VAR_START", "TABLE_VAR_END"}))
        return false;
    rowCountText = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("TABLE_ROW_COUNT")));
    return rowCountText != nullptr;
}

bool tqTableDialog::EditNew(const std::shared_ptr<tqTableData>& data)
{
    if (!LoadFromResource() || ShowModal() != wxID_OK)
        return false;
    return ApplyToData(data);
}

bool tqTableDialog::EditExisting(const std::shared_ptr<tqTableData>& data)
{
    if (!LoadFromResource())
        return false;
    FillFromData(data);
    variables->Disable();
    if (ShowModal() != wxID_OK)
        return false;
    return ApplyToData(data);
}

bool tqTableDialog::Offers(const tqResult& result, bool measurement) const
{
    return !measurement || !IsEquationExpression(result.GetInputExpression().GetExpression(0));
}

void tqTableDialog::OnVariableChanged(wxCommandEvent&)
{
    ListForChosenVariable();
}

void tqTableDialog::FillFromData(const std::shared_ptr<tqTableData>& data)
{
    if (!HasControls() || !rowCountText || !data)
        return;
    rowCountText->SetValue(wxString::Format("%d", data->GetRows()));
    const wxString name(data->GetVariable().GetNameText());
    // A table whose variable the document lost keeps it: the choice shows
    // it, and no other variable is put in its place.
    if (variables->FindString(name, true) == wxNOT_FOUND)
    {
        variables->Append(name);
        ownVariable = data->GetVariable();
    }
    variables->SetStringSelection(name);
    ListForChosenVariable();
    if (ownVariable)
    {
        startText->SetValue(wxString::FromCDouble(data->GetMinimum()));
        endText->SetValue(wxString::FromCDouble(data->GetMaximum()));
    }
    else
    {
        startText->SetValue(BoundText(name, data->GetMinimum()));
        endText->SetValue(BoundText(name, data->GetMaximum()));
    }
    SelectOutputs(*data);
}

bool tqTableDialog::Validate()
{
    if (!HasControls() || !rowCountText)
        return true;
    if (RowCount(rowCountText->GetValue()) == 0)
    {
        Reject(wxString::Format(_("The number of rows in a table must be an integer greater than zero and less "
                                  "than %d."),
                                RowLimit),
               _("Table Error"), rowCountText);
        return false;
    }
    double start = 0;
    double end = 0;
    if (!startText->GetValue().ToCDouble(&start) || !endText->GetValue().ToCDouble(&end))
    {
        Reject(_("The variable limits must be numeric."), _("Table Error"), startText);
        return false;
    }
    // A start equal to the end gives rows of one value, which is harmless.
    if (end < start)
    {
        const wxString text = startText->GetValue();
        startText->SetValue(endText->GetValue());
        endText->SetValue(text);
    }
    return true;
}

bool tqTableDialog::ChosenVariable(tqVariable& variable) const
{
    const wxString name = variables->GetStringSelection();
    if (document->GetVariables().GetVariable(name.ToStdWstring(), variable))
        return true;
    if (!ownVariable || wxString(ownVariable->GetNameText()) != name)
        return false;
    variable = *ownVariable;
    return true;
}

bool tqTableDialog::ApplyToData(const std::shared_ptr<tqTableData>& data)
{
    if (!data || !document || !HasControls() || !rowCountText)
        return false;
    const long rows = RowCount(rowCountText->GetValue());
    tqVariable variable;
    if (rows == 0 || !ChosenVariable(variable))
        return false;
    double start = 0;
    double end = 0;
    startText->GetValue().ToCDouble(&start);
    endText->GetValue().ToCDouble(&end);
    // A table is never left without columns: its outputs are replaced only
    // by at least one new one.
    const std::vector<tqResult> outputs = SelectedOutputs(variable);
    if (outputs.empty())
        return false;
    data->SetRows(static_cast<int32_t>(rows));
    data->SetVariable(variable);
    data->SetRange(start, end);
    data->tqVisualOutputData::Reset();
    for (const tqResult& output : outputs)
        data->AddResult(output);
    return true;
}

std::shared_ptr<tqTableData> CreateTableData(tqDoc* document, wxWindow* parent)
{
    auto data = std::make_shared<tqTableData>();
    tqTableDialog dialog(document, parent, _("Create Table"));
    if (!dialog.EditNew(data))
        return nullptr;
    return data;
}
