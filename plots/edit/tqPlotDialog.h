#pragma once

#include "plots/edit/tqOutputsDialog.h"

#include <memory>

class tqDoc;
class tqPlotData;

// Where the user chooses what a plot shows: the variable it is drawn
// against, the measurements and named expressions drawn, and the run of the
// variable. A new plot may pick any variable; an existing one keeps its own.
class tqPlotDialog : public tqOutputsDialog
{
public:
    tqPlotDialog(tqDoc* document, wxWindow* parent, const wxString& title);

    // The dialog for a new plot; true when OK wrote at least one output.
    bool RunCreate(const std::shared_ptr<tqPlotData>& data);
    // The dialog on the plot's choices with its variable fixed; true when OK
    // wrote at least one output.
    bool RunEdit(const std::shared_ptr<tqPlotData>& data);
    // The layout with the document's variables, the first chosen; false
    // without a document, the layout or one of its controls.
    bool Load();
    // The entries that depend on the chosen variable, with its run.
    void OnVariableSelected(wxCommandEvent& event);
    void FillFromPlotData(const std::shared_ptr<tqPlotData>& data);
    bool Validate() override;
    // The chosen variable, run and entries into the record; true when an
    // output was written.
    bool ApplyToPlotData(const std::shared_ptr<tqPlotData>& data);

private:
    void ShowError(const wxString& message);

    wxDECLARE_EVENT_TABLE();
};

// The plot-box tool's dialog: "Create Plot" on a new record; the filled
// record after OK, else none.
std::shared_ptr<tqPlotData> CreatePlotData(tqDoc* document, wxWindow* parent);
