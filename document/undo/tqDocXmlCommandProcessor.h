#pragma once

#include <wx/cmdproc.h>

// A document's undo history: one snapshot command per recorded step, with
// no limit on their number. Undo runs the command before the current one,
// which restores the state before the current step; redo is the toolkit's,
// running the next command.
class tqDocXmlCommandProcessor : public wxCommandProcessor
{
public:
    tqDocXmlCommandProcessor();

    // The command before the current one; null when there is none.
    wxCommand* GetPreviousCommand() const;

    bool Undo() override;
    bool CanUndo() const override;
};
