#include "dialogs/text/tqSymbolMap.h"
#include "view/core/tqDrawView.h"
#include "view/core/tqDrawViewMode.h"

#include <wx/xrc/xmlres.h>

namespace
{
// The arrow key each caret command stands for, and whether it extends the
// selection.
struct CaretCommand
{
    const char* name;
    int keyCode;
    bool shift;
};

const CaretCommand caretCommands[] = {
    {"CURSOR_LEFT", WXK_LEFT, false},   {"CURSOR_LEFT_SHIFT", WXK_LEFT, true},
    {"CURSOR_UP", WXK_UP, false},       {"CURSOR_UP_SHIFT", WXK_UP, true},
    {"CURSOR_RIGHT", WXK_RIGHT, false}, {"CURSOR_RIGHT_SHIFT", WXK_RIGHT, true},
    {"CURSOR_DOWN", WXK_DOWN, false},   {"CURSOR_DOWN_SHIFT", WXK_DOWN, true},
};

// A character as the tool would get it from the keyboard.
wxKeyEvent CharacterEvent(int keyCode, wxChar character, bool shift)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = keyCode;
    key.m_uniChar = character;
    key.m_shiftDown = shift;
    return key;
}
} // namespace

void tqDrawView::OnSymbol(wxCommandEvent& event)
{
    ModePtr mode = GetCurrentMode();
    if (!mode)
        return;
    wxKeyEvent key = CharacterEvent(0, tqSymbolMap::Shared().Lookup(event.GetId()), false);
    mode->OnChar(key);
}

void tqDrawView::OnOperation(wxCommandEvent& event)
{
    if (ModePtr mode = GetCurrentMode())
        mode->OnOperation(event);
    // Only the formula editor acts on these; no other window should.
    event.Skip(false);
}

void tqDrawView::OnCursorKey(wxCommandEvent& event)
{
    ModePtr mode = GetCurrentMode();
    if (!mode)
        return;
    for (const CaretCommand& caret : caretCommands)
        if (XRCID(caret.name) == event.GetId())
        {
            wxKeyEvent key = CharacterEvent(caret.keyCode, 0, caret.shift);
            mode->OnChar(key);
            return;
        }
}
