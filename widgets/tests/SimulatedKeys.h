#pragma once

// The keyboard's test steps, each waited for until the program has the key
// events it makes. The simulator sends its keys on an X connection of its
// own, as it does the pointer's steps (widgets/tests/SimulatedPointer.h),
// so a settle alone may return before they arrive.

#include "widgets/tests/ToolkitSettle.h"

#include <wx/eventfilter.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cctype>
#include <chrono>

// The key presses and releases the program's windows get from now on.
class SeenKeyEvents : public wxEventFilter
{
public:
    SeenKeyEvents() { wxEvtHandler::AddFilter(this); }
    ~SeenKeyEvents() override { wxEvtHandler::RemoveFilter(this); }
    SeenKeyEvents(const SeenKeyEvents&) = delete;
    SeenKeyEvents& operator=(const SeenKeyEvents&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_DOWN)
            ++presses;
        else if (event.GetEventType() == wxEVT_KEY_UP)
            ++releases;
        return Event_Skip;
    }
    int presses = 0;
    int releases = 0;
};

namespace keys_detail
{
// Bound of a wait for an event that comes: only a lost event reaches it.
constexpr std::chrono::seconds Bound(10);
} // namespace keys_detail

namespace keys_detail
{
// Whether the X server has the key and the modifiers up. A press the
// program has seen, then the key up at the server, tells that the server
// took the release too (its event, if a window of the program gets one, is
// queued ahead of the answer): a key that closes its window sends its
// release to none.
inline bool AllUp(int key, int modifiers)
{
    if (wxGetKeyState(static_cast<wxKeyCode>(key)))
        return false;
    return !((modifiers & wxMOD_SHIFT) && wxGetKeyState(WXK_SHIFT)) &&
           !((modifiers & wxMOD_ALT) && wxGetKeyState(WXK_ALT)) &&
           !((modifiers & wxMOD_CONTROL) && wxGetKeyState(WXK_CONTROL));
}
} // namespace keys_detail

// Presses and lets go of the key with the modifiers held around it; done
// once the program has the key's release and each modifier's, the last
// events the simulator makes, or has the press and the server the release.
inline void TypeKey(wxUIActionSimulator& simulator, int key, int modifiers = wxMOD_NONE)
{
    SeenKeyEvents seen;
    simulator.Char(key, modifiers);
    int releases = 1;
    for (int modifier : {wxMOD_SHIFT, wxMOD_ALT, wxMOD_CONTROL})
        releases += (modifiers & modifier) != 0;
    SettleUntil([&]
                { return seen.releases >= releases || (seen.presses > 0 && keys_detail::AllUp(key, modifiers)); },
                keys_detail::Bound);
    Settle();
}
// Types the text key by key, Shift held around each capital as the
// simulator holds it; done once the program has every release.
inline void TypeText(wxUIActionSimulator& simulator, const char* text)
{
    SeenKeyEvents seen;
    simulator.Text(text);
    int releases = 0;
    for (const char* c = text; *c != '\0'; ++c)
        releases += std::isupper(static_cast<unsigned char>(*c)) != 0 ? 2 : 1;
    SettleUntil([&] { return seen.releases >= releases; }, keys_detail::Bound);
    Settle();
}
// Presses the key and holds it; done once the program has the press.
inline void HoldKey(wxUIActionSimulator& simulator, int key)
{
    SeenKeyEvents seen;
    simulator.KeyDown(key);
    SettleUntil([&] { return seen.presses > 0; }, keys_detail::Bound);
    Settle();
}
// Lets go of a held key; done once the program has the release, or the
// server has the key up.
inline void LetGoOfKey(wxUIActionSimulator& simulator, int key)
{
    SeenKeyEvents seen;
    simulator.KeyUp(key);
    SettleUntil([&] { return seen.releases > 0 || !wxGetKeyState(static_cast<wxKeyCode>(key)); }, keys_detail::Bound);
    Settle();
}
