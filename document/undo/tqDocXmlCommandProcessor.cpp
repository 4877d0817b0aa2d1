#include "document/undo/tqDocXmlCommandProcessor.h"

namespace
{
constexpr int Unlimited = -1;
}

tqDocXmlCommandProcessor::tqDocXmlCommandProcessor() : wxCommandProcessor(Unlimited) {}

wxCommand* tqDocXmlCommandProcessor::GetPreviousCommand() const
{
    if (m_commands.IsEmpty() || !m_currentCommand)
        return nullptr;
    const wxList::compatibility_iterator previous = m_currentCommand->GetPrevious();
    return previous ? static_cast<wxCommand*>(previous->GetData()) : nullptr;
}

bool tqDocXmlCommandProcessor::Undo()
{
    wxCommand* const previous = GetPreviousCommand();
    if (previous == nullptr || !previous->CanUndo())
        return false;
    if (!DoCommand(*previous))
        return false;
    m_currentCommand = m_currentCommand->GetPrevious();
    SetMenuStrings();
    return true;
}

bool tqDocXmlCommandProcessor::CanUndo() const
{
    const wxCommand* const previous = GetPreviousCommand();
    return previous != nullptr && previous->CanUndo();
}
