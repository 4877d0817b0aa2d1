#pragma once

#include "algebra/scalar/SymScalar.h"
#include "dialogs/items/tqDomainDialog.h"

// The parameters of a trace: the variable, the run from start to end and
// the number of steps, for a new trace or for an existing one.
class tqEnvelopeDialog : public tqDomainDialog
{
public:
    explicit tqEnvelopeDialog(tqDoc* document) : document(document) {}

    // Loads the layout and fills it from the defaults, then from the trace
    // when one is given.
    bool Setup(const tqItemPtr& item);
    // The chosen variable's run in the start and end fields; the edited
    // trace keeps its own step count, and its own run for its own variable.
    void OnVariableChanged(wxCommandEvent& event);
    bool ReadValues(ZRReal* start, ZRReal* end, int* stepCount, SymScalar* variable, bool showErrors);
    bool Validate() override;

    // The dialog for a new trace; true with the values read after OK.
    bool ShowForNew(SymScalar* variable, ZRReal* start, ZRReal* end, int* stepCount);
    // The dialog on the trace, applied after OK.
    bool ShowForItem(const tqItemPtr& item);
    // The dialog's values as the trace's parameters, one undoable step when
    // they change it.
    bool ApplyToItem(const tqItemPtr& item);

    static wxString GetDefaultVariable();
    static void SetDefaultVariable(const wxString& name);

private:
    // The trace's four parameters as texts; false when the item is no trace.
    static bool GetTraceTexts(const tqItemPtr& item, wxString& variable, wxString& start, wxString& end,
                              wxString& stepCount);
    static DefaultVariable& Default();

    wxTextCtrl* stepField = nullptr;
    wxChoice* variableChoice = nullptr;
    tqDoc* document;
    tqItemPtr item;

    wxDECLARE_EVENT_TABLE();
};
