#include "view/modes/tqResolveConflictMode.h"

#include "document/items/tqLineAxis.h"
#include "document/items/tqMultiConstraint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/undo/tqDocUndo.h"
#include "geometry/engine/EngineFacade.h"
#include "platform/TranslatedFormat.h"
#include "render/images/base/tqItemTarget.h"
#include "view/core/ModeFactory.h"
#include "view/core/tqViewHost.h"

#include <wx/display.h>

#include <algorithm>
#include <wx/help.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace
{
wxColour CategoryColour(int category)
{
    // A record that owns nothing answers the category's defaults.
    return tqDisplayProperties().GetLineColour(category);
}

// Solves the figure again with the suspended constraints left out; the
// answer is not needed, the engine objects' flags tell the conflicts.
void SolveNow(tqDoc& document)
{
    if (EngineFacade* engine = document.GetEngine())
        engine->ResolveConstraints(false);
}

bool SameItem(const tqItem& item, const tqItemWeakPtr& other)
{
    const tqItemPtr held = other.lock();
    return held && held.get() == &item;
}

// Whether any constraint hangs on a coordinate axis, so that the axes have
// to be seen while a conflict is resolved.
class AxisConstraintVisitor : public tqItemVisitor
{
public:
    void VisitItem(tqItem& item, const tqItemWeakPtr&) override
    {
        if (found || item.GetConstraintKind() == 0)
            return;
        std::vector<tqItemWeakPtr> parents;
        item.GetParents(parents, 0);
        for (const tqItemWeakPtr& parent : parents)
            if (dynamic_cast<tqLineAxis*>(parent.lock().get()) != nullptr)
                found = true;
    }
    bool found = false;
};
} // namespace

// The mode.

ResolveConstraintConflictMode::ResolveConstraintConflictMode(
    tqDrawView* view, std::shared_ptr<tqDoc::PendingConstraintStep> conflict)
    : Mode(view), conflict(std::move(conflict))
{
}

ResolveConstraintConflictMode::~ResolveConstraintConflictMode()
{
    dialog.reset();
    if (view != nullptr)
        view->EndConflictResolution();
    // Letting the record go closes the adding step: rolled back after a
    // discard, one undo entry otherwise.
    conflict.reset();
}

wxString ResolveConstraintConflictMode::GetStatusText()
{
    return wxGetTranslation("Resolving Constraint Conflicts");
}

int ResolveConstraintConflictMode::GetKind()
{
    return ModeKind::ResolveConstraintConflict;
}

tqItemWeakPtr ResolveConstraintConflictMode::GetAddedConstraint() const
{
    return conflict ? conflict->item : tqItemWeakPtr();
}

bool ResolveConstraintConflictMode::IsSuspended(const tqItemWeakPtr& item) const
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    return doc != nullptr && doc->IsDisabledObject(item);
}

bool ResolveConstraintConflictMode::IsAddedRelaxed() const
{
    return IsSuspended(GetAddedConstraint());
}

bool ResolveConstraintConflictMode::CanRelaxConstraint(const tqItemPtr& item)
{
    return item && item->GetConstraintKind() != 0 && dynamic_cast<tqParallelConstraint*>(item.get()) == nullptr &&
           dynamic_cast<tqCongruenceConstraint*>(item.get()) == nullptr;
}

int ResolveConstraintConflictMode::CountOtherConflicts()
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (doc == nullptr)
        return 0;
    SolveNow(*doc);
    HighlightConflictingConstraintsVisitor counter(doc, 0, GetAddedConstraint());
    doc->VisitItemsOrdered(counter, false);
    return counter.GetCount();
}

void ResolveConstraintConflictMode::Activate()
{
    if (view == nullptr)
        return;
    const tqItemPtr added = GetAddedConstraint().lock();
    if (added)
        added->SetForceShown(true);
    UpdateHighlight(false);
    canRelaxAdded = CanRelaxConstraint(added);
    canRelaxOther = CountOtherConflicts() > 0;
    view->SetShowHidden(true);
    if (canRelaxAdded)
        SetAddedRelaxed(true);
    UpdateHighlight(true);

    TellVariablesPanel(1);
    tqViewHost* frame = tqDrawView::GetFrame();
    dialog.reset(new RCCDialog(this), [](RCCDialog* window) {
        window->Detach();
        // The toolkit deletes it once the event in progress, possibly one of
        // its own buttons', is done.
        if (window->GetHandle() != nullptr)
            window->Destroy();
        else
            delete window;
    });
    dialog->SetRelaxFlags(canRelaxAdded, canRelaxOther);
    dialog->ShowFor(frame ? frame->GetFrameWindow() : nullptr, added, conflictCount, relaxedCount);
}

void ResolveConstraintConflictMode::Deactivate()
{
    if (view == nullptr)
        return;
    view->SetShowHidden(false);
    UpdateHighlight(false);
    RestoreAutoHide();
    if (tqDoc* doc = view->GetDoc())
    {
        doc->EnableAllConstraints();
        doc->DeselectAll();
    }
}

void ResolveConstraintConflictMode::Cancel()
{
    Finish(wxID_CANCEL);
}

bool ResolveConstraintConflictMode::SetRelaxed(const tqItemWeakPtr& entry, bool relax)
{
    const tqItemPtr item = entry.lock();
    const bool isAdded = item && item == GetAddedConstraint().lock();
    const bool allowed = isAdded ? canRelaxAdded : canRelaxOther;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!allowed || doc == nullptr || !item)
        return false;
    if (!isAdded && !doc->IsUnsolvedConstraint(item))
        return false;
    if (relax == doc->IsDisabledObject(item))
        return false;
    if (relax && isAdded)
    {
        // Relaxing the added constraint replaces every other choice.
        doc->EnableAllConstraints();
        doc->DeselectAll();
    }
    if (relax)
        doc->DisableObject(item);
    else
        doc->EnableItemConstraint(item);
    if (isAdded)
        doc->DeselectAll();
    item->SetSelected(relax);
    doc->SelectionChanged();
    UpdateHighlight(true);
    return true;
}

bool ResolveConstraintConflictMode::SetAddedRelaxed(bool relax)
{
    return SetRelaxed(GetAddedConstraint(), relax);
}

void ResolveConstraintConflictMode::UpdateHighlight(bool on)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (doc == nullptr)
        return;
    SolveNow(*doc);
    HighlightConflictingConstraintsVisitor highlighter(doc, on ? 2 : 3, GetAddedConstraint());
    doc->VisitItemsOrdered(highlighter, false);
    conflictCount = highlighter.GetCount();
    relaxedCount = doc->GetSelectionCount();
    if (const tqItemPtr added = GetAddedConstraint().lock())
    {
        if (on)
        {
            int swatch = DC_SELECTION;
            if (added->IsSelected())
                added->SetHighlightCategory(-1);
            else
            {
                swatch = conflictCount > 0 ? DC_SEARCH_HIGHLIGHT : DC_FOUND_HIGHLIGHT;
                added->SetHighlightCategory(swatch);
            }
            if (dialog)
                dialog->SetAddedColour(CategoryColour(swatch));
        }
        else
            added->SetHighlightCategory(-1);
    }
    if (dialog)
        dialog->SetCounts(conflictCount, relaxedCount);
    doc->UpdateAllViews();
}

void ResolveConstraintConflictMode::OnMouse(wxMouseEvent& event)
{
    if (event.GetEventType() != wxEVT_LEFT_UP || view == nullptr || view->GetDoc() == nullptr)
        return;
    const std::shared_ptr<tqItemTarget> target = view->GetTargetAt(event.GetPosition(), 2, 0);
    if (!target || target->GetItem().expired())
        return;
    const tqItemWeakPtr item = target->GetItem();
    if (SetRelaxed(item, !IsSuspended(item)) && dialog)
        dialog->ClearDiscard();
}

void ResolveConstraintConflictMode::Finish(int code)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (doc == nullptr)
        return;
    // Held here while the selection tool replaces this mode, so that the
    // mode ends only when this function has returned.
    const tqDrawView::ModePtr self = view->GetCurrentMode();
    if (self.get() != this)
        return;
    if (code == wxID_OK && !IsAddedRelaxed())
        RelaxChosen();
    else
    {
        doc->SuspendRecalculation();
        if (code == wxID_OK)
            RelaxChosen();
        else
            DiscardAdded();
        doc->ResumeRecalculation();
    }
    view->SetBusy(false);
    TellVariablesPanel(0);
    view->InstallSelectMode();
}

void ResolveConstraintConflictMode::RelaxChosen()
{
    if (tqDoc* doc = view ? view->GetDoc() : nullptr)
    {
        doc->EnableAllConstraints();
        doc->RelaxItems(doc->GetSelectedItems());
    }
}

void ResolveConstraintConflictMode::DiscardAdded()
{
    if (tqDoc* doc = view ? view->GetDoc() : nullptr)
    {
        doc->EnableAllConstraints();
        if (conflict && conflict->step)
            conflict->step->Abandon();
    }
}

void ResolveConstraintConflictMode::RestoreAutoHide()
{
    if (tqDoc* doc = view ? view->GetDoc() : nullptr)
    {
        RestoreAutoHideVisitor restore;
        doc->VisitItemsOrdered(restore, false);
    }
}

void ResolveConstraintConflictMode::ShowHelp()
{
    if (view == nullptr)
        return;
    if (wxHelpControllerBase* help = view->GetHelpController())
        help->DisplaySection("Constraint_Conflicts.htm");
}

void ResolveConstraintConflictMode::TellVariablesPanel(int kind)
{
    if (tqViewHost* frame = tqDrawView::GetFrame())
        frame->NotifyToolPanel("wxID_PANEL_VARIABLES_AUI", kind, 0);
}

// The visitors.

void HighlightConflictingConstraintsVisitor::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    const bool isAdded = SameItem(item, added);
    const bool counted =
        document->IsUnsolvedConstraint(self) && !isAdded && (mode == 0 || !item.IsSelected());
    if (counted)
        ++count;
    if (mode == 0)
        return;
    const bool highlight = mode == 2 && counted;
    item.SetHighlightCategory(highlight ? DC_ERROR_HIGHLIGHT : -1);
    if (highlight)
        item.SetForceShown(true);
    else if (!isAdded)
        item.SetForceShown(false);
}

void RestoreAutoHideVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    item.SetForceShown(false);
}

// The dialog.

RCCDialog::RCCDialog(ResolveConstraintConflictMode* mode) : mode(mode) {}

RCCDialog::~RCCDialog()
{
    mode = nullptr;
}

void RCCDialog::SetRelaxFlags(bool relaxAdded, bool relaxOther)
{
    canRelaxAdded = relaxAdded;
    canRelaxOther = relaxOther;
}

wxString RCCDialog::ResourceNameFor(const tqItem& added)
{
    return added.GetConstraintKind() == 2 && added.CanConvertToMeasurement() ? "RESOLVE_CONSTRAINT_CONFLICT_DLG"
                                                                             : "RESOLVE_CONSTRAINT_CONFLICT_QUAL_DLG";
}

bool RCCDialog::ShowFor(wxWindow* parent, const tqItemPtr& added, int conflictCount, int relaxedCount)
{
    if (!added)
        return false;
    discard = true;
    if (!wxXmlResource::Get()->LoadDialog(this, parent, ResourceNameFor(*added)))
        return false;
    BindEvents();
    SetLabels(added);
    SetCounts(conflictCount, relaxedCount);
    Fit();
    if (parent != nullptr)
    {
        const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(parent) == wxNOT_FOUND
                                            ? 0u
                                            : static_cast<unsigned>(wxDisplay::GetFromWindow(parent)))
                                  .GetGeometry();
        const wxSize size = GetSize();
        const wxRect frame = parent->GetScreenRect();
        int x = std::min(frame.GetLeft() + frame.GetWidth() - size.x, screen.GetWidth() - size.x);
        int y = std::min(frame.GetTop(), screen.GetHeight() - size.y);
        Move(std::max(x, 0), std::max(y, 0));
    }
    Show(true);
    return true;
}

void RCCDialog::BindEvents()
{
    for (const char* radio : {"RCC_DISCARD_ADDED_RADIO", "RCC_RELAX_ADDED_RADIO", "RCC_RELAX_OTHER_RADIO"})
    {
        Bind(wxEVT_RADIOBUTTON, &RCCDialog::OnChoice, this, XRCID(radio));
        Bind(wxEVT_UPDATE_UI, &RCCDialog::OnUpdateChoice, this, XRCID(radio));
    }
    for (const char* part : {"RCC_RELAX_OTHER_INSTRUCTIONS", "RCC_CONFLICT_COLOR_STATIC", "RCC_CONFLICT_COUNT_STATIC",
                             "RCC_CONFLICT_COUNT_LABEL_STATIC", "RCC_RELAXED_COLOR_STATIC", "RCC_RELAXED_COUNT_STATIC",
                             "RCC_RELAXED_COUNT_LABEL_STATIC", "RCC_ADDED_COLOR_STATIC", "RCC_ADDED_STATIC"})
        Bind(wxEVT_UPDATE_UI, &RCCDialog::OnUpdateRelaxOtherPart, this, XRCID(part));
    Bind(wxEVT_UPDATE_UI, &RCCDialog::OnUpdateOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &RCCDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &RCCDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &RCCDialog::OnHelp, this, wxID_HELP);
    Bind(wxEVT_ACTIVATE, &RCCDialog::OnActivate, this);
}

wxWindow* RCCDialog::GetChoice(int choice) const
{
    static const char* const names[] = {"RCC_DISCARD_ADDED_RADIO", "RCC_RELAX_ADDED_RADIO", "RCC_RELAX_OTHER_RADIO"};
    if (choice < 0 || choice > 2)
        return nullptr;
    return FindWindow(XRCID(names[choice]));
}

void RCCDialog::SetLabelFormat(const wxString& name, int arguments, const wxString& kindName)
{
    wxControl* control = dynamic_cast<wxStaticText*>(FindWindow(XRCID(name)));
    if (control == nullptr)
        control = dynamic_cast<wxRadioButton*>(FindWindow(XRCID(name)));
    if (control == nullptr)
        return;
    // The label comes from a resource that may be replaced or translated:
    // only its string conversions are filled, every other "%" shows as is.
    const std::vector<std::wstring> texts(static_cast<size_t>(arguments), kindName.ToStdWstring());
    control->SetLabel(wxString(FillStringConversions(control->GetLabel().ToStdWstring(), texts)));
}

void RCCDialog::SetLabels(const tqItemPtr& added)
{
    if (!added)
        return;
    const wxString name = added->GetTypeName();
    SetLabelFormat("RCC_STATIC", 2, name);
    for (const char* label : {"RCC_DISCARD_ADDED_RADIO", "RCC_RELAX_ADDED_RADIO", "RCC_RELAX_OTHER_RADIO", "RCC_ADDED_STATIC"})
        SetLabelFormat(label, 1, name);
    SetSwatch("RCC_CONFLICT_COLOR_STATIC", CategoryColour(DC_ERROR_HIGHLIGHT), false);
    SetSwatch("RCC_RELAXED_COLOR_STATIC", CategoryColour(DC_SELECTION), false);
    SetSwatch("RCC_ADDED_COLOR_STATIC", CategoryColour(DC_SEARCH_HIGHLIGHT), false);
}

void RCCDialog::SetSwatch(const wxString& name, const wxColour& colour, bool refresh)
{
    wxWindow* swatch = FindWindow(XRCID(name));
    if (swatch == nullptr)
        return;
    swatch->SetBackgroundColour(colour);
    swatch->SetForegroundColour(colour);
    if (refresh)
        swatch->Refresh();
}

void RCCDialog::SetCounts(int conflictCount, int relaxedCount)
{
    if (auto* conflicts = dynamic_cast<wxStaticText*>(FindWindow(XRCID("RCC_CONFLICT_COUNT_STATIC"))))
        conflicts->SetLabel(wxString::Format("%d", conflictCount));
    if (auto* relaxed = dynamic_cast<wxStaticText*>(FindWindow(XRCID("RCC_RELAXED_COUNT_STATIC"))))
        relaxed->SetLabel(wxString::Format("%d", relaxedCount));
    SetSwatch("RCC_ADDED_COLOR_STATIC", CategoryColour(conflictCount < 1 ? DC_FOUND_HIGHLIGHT : DC_SEARCH_HIGHLIGHT),
              false);
}

void RCCDialog::SetAddedColour(const wxColour& colour)
{
    SetSwatch("RCC_ADDED_COLOR_STATIC", colour, true);
}

void RCCDialog::OnChoice(wxCommandEvent& event)
{
    if (mode == nullptr)
        return;
    const int id = event.GetId();
    discard = id == XRCID("RCC_DISCARD_ADDED_RADIO");
    mode->SetAddedRelaxed(id != XRCID("RCC_RELAX_OTHER_RADIO"));
}

void RCCDialog::OnUpdateChoice(wxUpdateUIEvent& event)
{
    // The three choices form one group, since the toolkit cannot clear a
    // radio of its own: the one whose rule holds is set, which clears the
    // others. The rules never hold for two at once.
    const int id = event.GetId();
    const bool any = canRelaxAdded || canRelaxOther;
    const bool addedRelaxed = mode != nullptr && mode->IsAddedRelaxed();
    bool on = false;
    if (id == XRCID("RCC_DISCARD_ADDED_RADIO"))
        on = discard || !any;
    else if (id == XRCID("RCC_RELAX_ADDED_RADIO"))
    {
        on = mode != nullptr && !discard && any && (addedRelaxed || !canRelaxOther);
        event.Enable(canRelaxAdded);
    }
    else
    {
        on = mode != nullptr && !discard && any && !(addedRelaxed && canRelaxAdded);
        event.Enable(canRelaxOther);
    }
    if (on)
        event.Check(true);
}

void RCCDialog::OnUpdateRelaxOtherPart(wxUpdateUIEvent& event)
{
    event.Enable(canRelaxOther);
}

void RCCDialog::OnUpdateOK(wxUpdateUIEvent& event)
{
    if (mode != nullptr)
        event.Enable(mode->GetConflictCount() < 1 || discard || NothingToRelax());
}

void RCCDialog::OnOK(wxCommandEvent& event)
{
    if (mode == nullptr)
        return;
    mode->Finish(discard || NothingToRelax() ? wxID_CANCEL : event.GetId());
}

void RCCDialog::OnCancel(wxCommandEvent&)
{
    if (mode != nullptr)
        mode->Finish(wxID_CANCEL);
}

void RCCDialog::OnHelp(wxCommandEvent&)
{
    if (mode != nullptr)
        mode->ShowHelp();
}

void RCCDialog::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (mode == nullptr || !event.GetActive())
        return;
    int choice = 2;
    if (discard || NothingToRelax())
        choice = 0;
    else if (mode->IsAddedRelaxed())
        choice = 1;
    if (wxWindow* radio = GetChoice(choice))
        radio->SetFocus();
}

void InstallResolveConflictMode()
{
    ModeFactory::InstallConflictMode(
        [](tqDrawView* view, std::shared_ptr<tqDoc::PendingConstraintStep> conflict) {
            return std::make_shared<ResolveConstraintConflictMode>(view, std::move(conflict));
        },
        [](tqDoc& document) {
            AxisConstraintVisitor axes;
            document.VisitItemsOrdered(axes, false);
            return axes.found;
        });
}
