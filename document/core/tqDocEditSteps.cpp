#include "document/core/tqDoc.h"

#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocXmlCommand.h"

#include <memory>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace
{
// The menu of the main frame that holds the Undo command; the history's
// labels follow the current and the next command there.
wxMenu* FindEditMenu()
{
    // The top window is a dialog while a parentless dialog is the only
    // window: checked, not assumed.
    auto* frame = dynamic_cast<wxFrame*>(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
    wxMenuBar* bar = frame != nullptr ? frame->GetMenuBar() : nullptr;
    wxMenu* menu = nullptr;
    if (bar != nullptr)
        bar->FindItem(wxID_UNDO, &menu);
    return menu;
}
} // namespace

void tqDoc::BeginEditStep(const wxString& label)
{
    if (editStepDepth == 0)
    {
        editStepLabel = label;
        modifiedAtStepStart = IsModified();
        if (!initialSnapshotTaken)
        {
            RecordSnapshot();
            initialSnapshotTaken = true;
        }
    }
    ++editStepDepth;
}

void tqDoc::EndEditStep(bool unchanged)
{
    if (editStepDepth <= 0)
        return;
    if (--editStepDepth > 0)
        return;
    if (editStepFailed)
    {
        editStepFailed = false;
        // The reload opens a step of its own, which remembers the flag anew.
        const bool modifiedBefore = modifiedAtStepStart;
        if (RollbackUndoStep())
            Modify(modifiedBefore);
        return;
    }
    if (!unchanged)
        RecordSnapshot();
}

void tqDoc::RecordSnapshot()
{
    tqDocStorage* storage = tqDocStorage::Installed();
    if (storage == nullptr)
        return;
    auto command = std::make_unique<tqDocXmlCommand>(this, editStepLabel);
    // A snapshot that was not written completely would be a broken undo
    // target; it is not kept.
    if (!storage->WriteSnapshot(*this, *command) || command->RawSize() == 0)
        return;
    if (StoreUndoCommand(command.get()))
        command.release();
}

bool tqDoc::StoreUndoCommand(tqDocXmlCommand* command)
{
    wxCommandProcessor* processor = GetCommandProcessor();
    if (processor == nullptr)
        return false;
    if (processor->GetEditMenu() == nullptr)
        processor->SetEditMenu(FindEditMenu());
    processor->Store(command);
    processor->SetMenuStrings();
    return true;
}

bool tqDoc::RollbackUndoStep()
{
    wxCommandProcessor* processor = GetCommandProcessor();
    wxCommand* current = processor != nullptr ? processor->GetCurrentCommand() : nullptr;
    if (current == nullptr)
        return false;
    // Reading the snapshot back rebuilds every item, which marks the
    // document modified. Inside a step the flag goes back to what it was
    // when the step began; with no step open the document already is its
    // latest snapshot, and the flag stays.
    const bool modified = editStepDepth > 0 ? modifiedAtStepStart : IsModified();
    symbolicRefreshPending = false;
    if (!current->Do())
        return false;
    Modify(modified);
    return true;
}

void tqDoc::ClearUndoHistory()
{
    if (wxCommandProcessor* processor = GetCommandProcessor())
        processor->ClearCommands();
    initialSnapshotTaken = false;
}
