#include "document/undo/tqDocXmlCommandProcessor.h"

#include "document/undo/tqDocAddedItems.h"
#include "document/undo/tqDocStorage.h"
#include "document/undo/tqDocXmlCommand.h"

#include <vector>

namespace
{
constexpr int Unlimited = -1;

tqDocAddedItemsCommand* AddedItems(const wxList::compatibility_iterator& node)
{
    return dynamic_cast<tqDocAddedItemsCommand*>(static_cast<wxCommand*>(node->GetData()));
}
} // namespace

tqDocXmlCommandProcessor::tqDocXmlCommandProcessor() : wxCommandProcessor(Unlimited) {}

wxCommand* tqDocXmlCommandProcessor::GetPreviousCommand() const
{
    if (m_commands.IsEmpty() || !m_currentCommand)
        return nullptr;
    const wxList::compatibility_iterator previous = m_currentCommand->GetPrevious();
    return previous ? static_cast<wxCommand*>(previous->GetData()) : nullptr;
}

bool tqDocXmlCommandProcessor::RestoreStateAt(wxList::compatibility_iterator node)
{
    std::vector<wxCommand*> replays;
    while (node && AddedItems(node) != nullptr)
    {
        replays.push_back(static_cast<wxCommand*>(node->GetData()));
        node = node->GetPrevious();
    }
    if (!node || !DoCommand(*static_cast<wxCommand*>(node->GetData())))
        return false;
    for (auto replay = replays.rbegin(); replay != replays.rend(); ++replay)
        if (!DoCommand(**replay))
            return false;
    return true;
}

void tqDocXmlCommandProcessor::StoreWrittenLater(tqDocXmlCommand* command)
{
    Store(command);
    pending = command;
}

void tqDocXmlCommandProcessor::WritePending()
{
    tqDocXmlCommand* const command = pending;
    if (command == nullptr)
        return;
    pending = nullptr;
    tqDocStorage* storage = tqDocStorage::Installed();
    if (command->GetDocument() != nullptr && storage != nullptr &&
        storage->WriteSnapshot(*command->GetDocument(), *command) && command->RawSize() != 0)
        return;
    // Nothing can be stored after it while it waits: it is the last one.
    wxList::compatibility_iterator node = m_commands.Find(command);
    if (!node)
        return;
    if (m_currentCommand == node)
        m_currentCommand = node->GetPrevious();
    m_commands.Erase(node);
    delete command;
    SetMenuStrings();
}

void tqDocXmlCommandProcessor::Store(wxCommand* command)
{
    WritePending();
    wxCommandProcessor::Store(command);
}

void tqDocXmlCommandProcessor::ClearCommands()
{
    pending = nullptr;
    wxCommandProcessor::ClearCommands();
}

bool tqDocXmlCommandProcessor::RestoreCurrentState()
{
    WritePending();
    return !m_commands.IsEmpty() && m_currentCommand && RestoreStateAt(m_currentCommand);
}

bool tqDocXmlCommandProcessor::Undo()
{
    WritePending();
    wxCommand* const previous = GetPreviousCommand();
    if (previous == nullptr || !previous->CanUndo())
        return false;
    const wxList::compatibility_iterator before = m_currentCommand->GetPrevious();
    // Items a step only added are taken away; when that fails (the items
    // are not the step's any more), the state before is restored whole.
    tqDocAddedItemsCommand* const added = AddedItems(m_currentCommand);
    if ((added == nullptr || !added->Undo()) && !RestoreStateAt(before))
        return false;
    m_currentCommand = before;
    SetMenuStrings();
    return true;
}

bool tqDocXmlCommandProcessor::CanUndo() const
{
    const wxCommand* const previous = GetPreviousCommand();
    return previous != nullptr && previous->CanUndo();
}

bool tqDocXmlCommandProcessor::Redo()
{
    WritePending();
    if (wxCommandProcessor::Redo())
        return true;
    // Added items run again only in part leave the state before them,
    // restored whole.
    wxList::compatibility_iterator next;
    if (m_currentCommand)
        next = m_currentCommand->GetNext();
    if (next && AddedItems(next) != nullptr)
        RestoreStateAt(m_currentCommand);
    return false;
}
