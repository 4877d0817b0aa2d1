#pragma once

#include <wx/cmdproc.h>

class tqDocXmlCommand;

// A document's undo history, with no limit on the number of its steps. Most
// commands are whole-document snapshots of the state after their step; a
// step that only added free points and segments is a command of its own
// (tqDocAddedItemsCommand) that takes them away and adds them again. Undo
// takes back the current step: the added items are removed, or the state
// before the step is restored from the latest snapshot before it with the
// added items of the steps between run again. Redo runs the next command.
class tqDocXmlCommandProcessor : public wxCommandProcessor
{
public:
    tqDocXmlCommandProcessor();

    // The command before the current one; null when there is none.
    wxCommand* GetPreviousCommand() const;

    bool Undo() override;
    bool CanUndo() const override;
    bool Redo() override;
    void Store(wxCommand* command) override;
    void ClearCommands() override;

    // Stores a snapshot command whose text is written later, by
    // WritePending, so that the step it closes is shown before the whole
    // document is written out. The document must stay as the step left it
    // until then: every later step, undo, redo or restore writes it first.
    void StoreWrittenLater(tqDocXmlCommand* command);
    // Writes the snapshot stored to be written later, if any, from the
    // document as it is now; one that cannot be written leaves the history,
    // as a snapshot not written completely is never kept.
    void WritePending();
    bool HasPending() const { return pending != nullptr; }

    // Brings the document into the state after the current command, as
    // when a failed step is rolled back; false when there is none or it
    // cannot be restored.
    bool RestoreCurrentState();

private:
    tqDocXmlCommand* pending = nullptr;
    // Restores the state after the command of the node: the latest snapshot
    // at or before it, then the added items of every step after that one.
    bool RestoreStateAt(wxList::compatibility_iterator node);
};
