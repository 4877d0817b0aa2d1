#pragma once

#include "document/items/tqItem.h"
#include "document/items/tqItemVisitor.h"
#include "view/core/tqDrawViewMode.h"

#include <wx/dialog.h>

#include <memory>

class RCCDialog;

// Runs while the constraint just added leaves the figure over-constrained.
// The figure shows the conflicting constraints, the modeless dialog offers
// to discard the addition, to relax the added constraint or to relax others,
// and clicks on the canvas relax or restore conflicting constraints. OK
// applies the choice; Cancel and Escape roll the whole addition back. The
// conflict record keeps the adding step open, so the outcome is one undo
// step or none.
class ResolveConstraintConflictMode : public tqDrawView::Mode
{
public:
    ResolveConstraintConflictMode(tqDrawView* view, std::shared_ptr<tqDoc::PendingConstraintStep> conflict);
    ~ResolveConstraintConflictMode() override;

    void OnMouse(wxMouseEvent& event) override;
    wxString GetStatusText() override;
    int GetKind() override;
    void Activate() override;
    void Deactivate() override;
    void Cancel() override;

    tqItemWeakPtr GetAddedConstraint() const;
    bool IsSuspended(const tqItemWeakPtr& item) const;
    bool IsAddedRelaxed() const;
    static bool CanRelaxConstraint(const tqItemPtr& item);
    // The unsatisfied constraints other than the added one, after a solve.
    int CountOtherConflicts();
    // Relaxes (suspends and selects) or restores the constraint; true when
    // something changed.
    bool SetRelaxed(const tqItemWeakPtr& item, bool relax);
    bool SetAddedRelaxed(bool relax);
    // Solves again and highlights the conflicts (on) or clears every
    // highlight, then shows the counts in the dialog.
    void UpdateHighlight(bool on);
    // Applies the choice for wxID_OK, else discards the addition, and
    // installs the selection tool, which ends this mode.
    void Finish(int code);
    void RelaxChosen();
    void DiscardAdded();
    void RestoreAutoHide();
    void ShowHelp();

    int GetConflictCount() const { return conflictCount; }
    int GetRelaxedCount() const { return relaxedCount; }
    bool CanRelaxOther() const { return canRelaxOther; }
    bool CanRelaxAdded() const { return canRelaxAdded; }
    RCCDialog* GetDialog() const { return dialog.get(); }

private:
    void TellVariablesPanel(int kind);

    std::shared_ptr<tqDoc::PendingConstraintStep> conflict;
    int conflictCount = 0;
    int relaxedCount = 0;
    bool canRelaxOther = true;
    bool canRelaxAdded = true;
    // Closed by the toolkit once its events are done, never deleted inside
    // one of its own handlers.
    std::shared_ptr<RCCDialog> dialog;
};

// The modeless dialog of a conflict's resolution, filled from a resource.
class RCCDialog : public wxDialog
{
public:
    explicit RCCDialog(ResolveConstraintConflictMode* mode);
    ~RCCDialog() override;

    // Loads the resource that fits the added constraint and shows it at the
    // top right of the parent; false when the constraint is gone or no
    // resource could be loaded.
    bool ShowFor(wxWindow* parent, const tqItemPtr& added, int conflictCount, int relaxedCount);
    void SetLabels(const tqItemPtr& added);
    void SetCounts(int conflictCount, int relaxedCount);
    void SetAddedColour(const wxColour& colour);
    void ClearDiscard() { discard = false; }
    // The mode is gone: every handler does nothing from now on.
    void Detach() { mode = nullptr; }

    bool IsDiscard() const { return discard; }
    // Choice 0 discards, 1 relaxes the added constraint, 2 relaxes others.
    wxWindow* GetChoice(int choice) const;
    void SetRelaxFlags(bool relaxAdded, bool relaxOther);

    // The resource of the added constraint's dialog.
    static wxString ResourceNameFor(const tqItem& added);

private:
    void OnChoice(wxCommandEvent& event);
    void OnUpdateChoice(wxUpdateUIEvent& event);
    void OnUpdateRelaxOtherPart(wxUpdateUIEvent& event);
    void OnUpdateOK(wxUpdateUIEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void BindEvents();
    void SetLabelFormat(const wxString& name, int arguments, const wxString& kindName);
    void SetSwatch(const wxString& name, const wxColour& colour, bool refresh);
    bool NothingToRelax() const { return !canRelaxAdded && !canRelaxOther; }

    bool discard = false;
    bool canRelaxAdded = true;
    bool canRelaxOther = true;
    ResolveConstraintConflictMode* mode;
};

// Counts (mode 0), highlights (2) or clears (3) the constraints that the
// last solve left unsatisfied, but for the added one and, in modes 2 and 3,
// the relaxed (selected) ones.
class HighlightConflictingConstraintsVisitor : public tqItemVisitor
{
public:
    HighlightConflictingConstraintsVisitor(tqDoc* document, int mode, tqItemWeakPtr added)
        : document(document), mode(mode), added(std::move(added))
    {
    }
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
    int GetCount() const { return count; }

private:
    tqDoc* document;
    int mode;
    int count = 0;
    tqItemWeakPtr added;
};

// Lets every auto-hidden item hide again.
class RestoreAutoHideVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr& self) override;
};

// Makes the view start this mode on a conflict.
void InstallResolveConflictMode();
