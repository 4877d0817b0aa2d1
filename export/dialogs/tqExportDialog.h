#pragma once

#include "document/results/tqResult.h"
#include "widgets/wxDialogEx.h"

#include <functional>
#include <vector>
#include <wx/weakref.h>

class SymVariableArray;
class tqDoc;
class tqExportSettings;
class tqExportView;
class tqOutputPGProperty;
class wxPGProperty;
class wxPropertyGrid;

// The base of the dialogs that configure an applet or page export: one
// property grid with the export's settings, the figure's variables as
// "Inputs" and its complete results as "Outputs". The grid is filled when
// the dialog shows, from the document and the settings record handed in;
// after OK the choices go back into that record, which the caller owns.
// The folder of the output is remembered per dialog kind under "/Settings".
// The folder a dialog offers for its output: the record's, else the one
// where the files of the view's document go (DialogStartFolder).
wxString OfferedOutputFolder(const tqExportSettings& settings, const tqExportView& view);

class tqExportDialog : public wxDialogEx
{
public:
    tqExportDialog(wxWindow* parent, tqExportView& view, tqExportSettings& settings, const wxString& title);
    ~tqExportDialog() override;

    virtual wxString GetDialogTitle() const = 0;
    // "JavaDialog", "MathematicaDialog", "JavaScriptDialog" or "HtmlDialog".
    virtual wxString GetConfigName() const = 0;
    // The variables in table order, as "Inputs"; nothing without any.
    virtual void BuildInputsPage();
    virtual void AddInputProperty(const SymVariableArray& table, int i);
    // The listed complete results, measurements then expressions, each by
    // name, as "Outputs"; nothing without any.
    virtual void BuildOutputsPage();
    virtual void AddOutputProperty(const wxString& name, bool supported);
    // The dialog's own settings category; none here.
    virtual void BuildSettingsPage() {}
    // A record without an output file takes the folder remembered for the
    // dialog kind.
    virtual void LoadOutputDir();
    virtual void SaveOutputDir();

    // Fills the grid, runs the dialog and, on OK, stores the choices and
    // remembers the folder.
    int ShowModal() override;
    // Replaces the record's choices by those of the grid.
    void StoreChoices(bool withInputs);

    static bool IsListedResult(const tqResult& result);
    static bool IsSupportedOutput(const tqResult& result);

    wxPropertyGrid* GetGrid() const { return grid; }

protected:
    // The toolkit's modal run, for the dialogs that fill their grid
    // themselves.
    int RunModal();
    // Runs the dialog and, on OK, stores through the given step (when the
    // choices can be stored) and remembers the folder.
    int RunAndStore(const std::function<void()>& store);
    // Whether the choices can be stored: a document whose engine exists.
    bool CanStoreChoices() const;
    // Appends a category to the grid.
    wxPGProperty* AppendCategory(const wxString& label);
    // The current text of the grid's property, empty when it is missing.
    wxString PropertyText(const wxString& name) const;
    // Stores every output row that was created as supported.
    void StoreOutputs();

    tqExportView& view;
    // Let go should the document be closed while the dialog waits for the
    // user: nothing of it is stored then.
    wxWeakRef<tqDoc> document;
    tqExportSettings& settings;
    wxPropertyGrid* grid = nullptr;
    wxPGProperty* outputsCategory = nullptr;
    std::vector<tqOutputPGProperty*> outputProperties;
};
