#pragma once

#include "algebra/scalar/SymScalar.h"
#include "dialogs/items/tqDomainDialog.h"

// The parameters of a locus: the variable and the run from start to end,
// for a new locus or for an existing one.
class tqLocusDialog : public tqDomainDialog
{
public:
    explicit tqLocusDialog(tqDoc* document) : document(document) {}

    // Loads the layout and fills it from the defaults, then from the locus
    // when one is given.
    bool Setup(const tqItemPtr& item);
    // The chosen variable's run in the start and end fields; the edited
    // locus keeps its own run for its own variable.
    void OnVariableChanged(wxCommandEvent& event);
    bool ReadValues(ZRReal* start, ZRReal* end, SymScalar* variable, bool showErrors);
    bool Validate() override;

    // The dialog for a new locus; true with the values read after OK.
    bool ShowForNew(SymScalar* variable, ZRReal* start, ZRReal* end);
    // The dialog on the locus, applied after OK.
    bool ShowForItem(const tqItemPtr& item);
    // The dialog's variable and run given to the locus through the
    // document's own undoable step.
    bool ApplyToItem(const tqItemPtr& item);

    static wxString GetDefaultVariable();
    static void SetDefaultVariable(const wxString& name);

private:
    static DefaultVariable& Default();

    wxChoice* variableChoice = nullptr;
    tqDoc* document;
    tqItemPtr item;

    wxDECLARE_EVENT_TABLE();
};
