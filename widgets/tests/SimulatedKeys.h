#pragma once

// The keyboard's test steps, each waited for until the program has the key
// events it makes. The simulator sends its keys on an X connection of its
// own, as it does the pointer's steps (widgets/tests/SimulatedPointer.h),
// so a settle alone may return before they arrive.

#include "widgets/tests/ToolkitSettle.h"

#include <wx/eventfilter.h>
#include <wx/uiaction.h>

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

// Presses and lets go of the key with the modifiers held around it; done
// once the program has the key's release and each modifier's, the last
// events the simulator makes.
inline void TypeKey(wxUIActionSimulator& simulator, int key, int modifiers = wxMOD_NONE)
{
    SeenKeyEvents seen;
    simulator.Char(key, modifiers);
    int releases = 1;
    for (int modifier : {wxMOD_SHIFT, wxMOD_ALT, wxMOD_CONTROL})
        releases += (modifiers & modifier) != 0;
    SettleUntil([&] { return seen.releases >= releases; }, keys_detail::Bound);
    Settle();
}
// Presses the key and holds it; done once the program has the press.
inline void HoldKey(wxUIActionSimulator& simulator, int key)
{
    SeenKeyEvents seen;
    simulator.KeyDown(key);
    SettleUntil([&] { return seen.presses >= 1; }, keys_detail::Bound);
    Settle();
}
// Lets go of a held key; done once the program has the release.
inline void LetGoOfKey(wxUIActionSimulator& simulator, int key)
{
    SeenKeyEvents seen;
    simulator.KeyUp(key);
    SettleUntil([&] { return seen.releases >= 1; }, keys_detail::Bound);
    Settle();
}
