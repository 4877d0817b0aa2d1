#pragma once

#include "document/variables/tqVariable.h"
#include "plots/edit/tqOutputsDialog.h"

#include <memory>
#include <optional>

class tqDoc;
class tqTableData;

// Where the user chooses what a table lists: the variable it runs over, the
// measurements (no equations) and named expressions that depend on it, the
// number of rows and the variable's first and last values. A new table may
// pick any variable; an existing one keeps its own.
class tqTableDialog : public tqOutputsDialog
{
public:
    // The first row count refused.
    static constexpr int RowLimit = 5001;

    tqTableDialog(tqDoc* document, wxWindow* parent, const wxString& title);

    // The layout with the document's variables, the first chosen; false
    // without a document, the layout or one of its controls.
    bool LoadFromResource();
    // The dialog for a new table; true when OK wrote at least one output.
    bool EditNew(const std::shared_ptr<tqTableData>& data);
    // The dialog on the table's choices with its variable fixed; true when
    // OK wrote at least one output. Cancel leaves the record as it was.
    bool EditExisting(const std::shared_ptr<tqTableData>& data);
    // The entries that depend on the chosen variable, with its run.
    void OnVariableChanged(wxCommandEvent& event);
    void FillFromData(const std::shared_ptr<tqTableData>& data);
    // Refuses a row count outside 1 to 5000 and limits that are not
    // numbers; swaps limits given in descending order.
    bool Validate() override;
    // The rows, variable, run and entries into the record, only when the
    // variable is known and at least one entry gives an output; true then.
    bool ApplyToData(const std::shared_ptr<tqTableData>& data);

protected:
    // No measurement whose value is an equation.
    bool Offers(const tqResult& result, bool measurement) const override;

private:
    // The chosen variable: the document's, or the table's own that the
    // document no longer has.
    bool ChosenVariable(tqVariable& variable) const;

    wxTextCtrl* rowCountText = nullptr;
    // The variable of the table being edited when the document lacks it.
    std::optional<tqVariable> ownVariable;

    wxDECLARE_EVENT_TABLE();
};

// The table tool's dialog: "Create Table" on a new record; the filled
// record after OK, else none.
std::shared_ptr<tqTableData> CreateTableData(tqDoc* document, wxWindow* parent);
