#include "document/core/tqDoc.h"

#include "document/core/tqDocItemSet.h"
#include "document/items/tqAttachedItem.h"
#include "document/undo/tqDocAddedItems.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocXmlCommandProcessor.h"
#include "geometry/engine/EngineFacade.h"
#include "document/undo/tqDocXmlCommand.h"

#include <memory>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/intl.h>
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

void tqDoc::BeginEditStep(const wxString& label, bool translate)
{
    if (editStepDepth == 0)
    {
        // The step changes what the last one's snapshot is to hold.
        WritePendingSnapshot();
        editStepLabel = translate ? wxGetTranslation(label) : label;
        modifiedAtStepStart = IsModified();
        if (!initialSnapshotTaken)
        {
            RecordSnapshot();
            initialSnapshotTaken = true;
        }
        // The step may turn out to only add items; what that leaves as it
        // was is noted now.
        addedItems.Close();
        if (addedItemStepsEnabled && itemSet)
        {
            addedItems.open = true;
            addedItems.addsOnly = true;
            addedItems.itemsAtStart = itemSet->Size();
            addedItems.variablesAtStart = variables.Variables().size();
            addedItems.functionsAtStart = functions.Functions().size();
            addedItems.engineVariablesAtStart = engine ? engine->DocumentVariables().Count() : 0;
        }
    }
    ++editStepDepth;
}

void tqDoc::EndEditStep(bool unchanged, bool later)
{
    if (editStepDepth <= 0)
        return;
    if (--editStepDepth > 0)
        return;
    if (editStepFailed)
    {
        addedItems.Close();
        editStepFailed = false;
        // The reload opens a step of its own, which remembers the flag anew.
        const bool modifiedBefore = modifiedAtStepStart;
        if (RollbackUndoStep())
            Modify(modifiedBefore);
        return;
    }
    if (!unchanged && !RecordAddedItems())
        RecordSnapshot(later);
    addedItems.Close();
}

void tqDoc::Modify(bool modified)
{
    if (modified && addedItems.open && addedItems.depth == 0)
        addedItems.addsOnly = false;
    wxDocument::Modify(modified);
}

bool tqDoc::RecordAddedItems()
{
    tqDocAddedItemsLog& log = addedItems;
    if (!log.open || !log.addsOnly || log.added.empty() || !itemSet)
        return false;
    // Everything the item set gained is what the operations added, each
    // item still there; the variables and functions are those of the start.
    size_t count = 0;
    for (tqDocAddedItem& entry : log.added)
    {
        // An object renamed since it was made (as a reader names what it
        // reads) would come back under another name.
        if (entry.items.empty() || AddedItemEngineName(entry.items.front().lock()) != entry.name)
            return false;
        entry.properties.clear();
        entry.placements.clear();
        for (const tqItemWeakPtr& weak : entry.items)
        {
            const tqItemPtr item = weak.lock();
            if (!item || itemSet->FindShared(*item) != item)
                return false;
            entry.properties.push_back(item->GetDisplayProperties());
            const auto* attached = dynamic_cast<const tqAttachedItem*>(item.get());
            entry.placements.push_back(attached != nullptr && attached->GetBehavior()
                                           ? attached->GetBehavior()->Clone()
                                           : nullptr);
            ++count;
        }
    }
    if (itemSet->Size() != log.itemsAtStart + count || variables.Variables().size() != log.variablesAtStart ||
        functions.Functions().size() != log.functionsAtStart ||
        (engine ? engine->DocumentVariables().Count() : 0) != log.engineVariablesAtStart)
        return false;
    auto command = std::make_unique<tqDocAddedItemsCommand>(this, editStepLabel, std::move(log.added));
    log.Close();
    if (StoreUndoCommand(command.get()))
        command.release();
    return true;
}

tqDoc::AddedItemScope::AddedItemScope(tqDoc& document)
    : document(document), itemsAtStart(document.itemSet ? document.itemSet->Size() : 0)
{
    ++document.addedItems.depth;
}

tqDoc::AddedItemScope::~AddedItemScope()
{
    tqDocAddedItemsLog& log = document.addedItems;
    --log.depth;
    if (!log.open)
        return;
    // An operation of this kind inside another one, or one that added
    // nothing or more than it says, leaves a step to be a snapshot.
    if (!recorded || log.depth != 0)
        log.addsOnly = false;
    else if (log.addsOnly)
        log.added.push_back(std::move(pending));
}

bool tqDoc::AddedItemScope::Recording() const
{
    return document.addedItems.open && document.addedItems.addsOnly;
}

void tqDoc::AddedItemScope::Added(tqDocAddedItem entry)
{
    // A step that already made another change is kept as a snapshot.
    if (!Recording())
        return;
    const size_t now = document.itemSet ? document.itemSet->Size() : 0;
    recorded = now == itemsAtStart + entry.items.size() && !entry.items.empty();
    if (recorded)
        entry.name = AddedItemEngineName(entry.items.front().lock());
    pending = std::move(entry);
}

void tqDoc::RecordSnapshot(bool later)
{
    tqDocStorage* storage = tqDocStorage::Installed();
    if (storage == nullptr)
        return;
    auto command = std::make_unique<tqDocXmlCommand>(this, editStepLabel);
    auto* history = dynamic_cast<tqDocXmlCommandProcessor*>(GetCommandProcessor());
    if (later && history != nullptr)
    {
        if (history->GetEditMenu() == nullptr)
            history->SetEditMenu(FindEditMenu());
        history->StoreWrittenLater(command.release());
        history->SetMenuStrings();
        // The pending events are handled when the toolkit is idle, after
        // it drew what the step changed.
        CallAfter([this] { WritePendingSnapshot(); });
        return;
    }
    // A snapshot that was not written completely would be a broken undo
    // target; it is not kept.
    if (!storage->WriteSnapshot(*this, *command) || command->RawSize() == 0)
        return;
    if (StoreUndoCommand(command.get()))
        command.release();
}

void tqDoc::WritePendingSnapshot()
{
    if (auto* history = dynamic_cast<tqDocXmlCommandProcessor*>(GetCommandProcessor()))
        history->WritePending();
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
    auto* history = dynamic_cast<tqDocXmlCommandProcessor*>(processor);
    if (!(history != nullptr ? history->RestoreCurrentState() : current->Do()))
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
