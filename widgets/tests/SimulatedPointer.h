#pragma once

// The pointer's steps of a test, each waited for until the program has
// handled the mouse event it makes, or the X server the step where no
// window of the program gets an event of it. The simulator sends the pointer's moves
// and buttons on an X connection of its own, which the X server may read
// after a later request of the toolkit's, so a settle alone need not see
// them: on a loaded machine the event comes a round or more later, and a
// direct call of the test's (a tool installed, a state read) would overtake
// it.

#include "widgets/tests/ToolkitSettle.h"

#include <wx/eventfilter.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <initializer_list>
#include <vector>

// The mouse events the program's windows get from now on.
class SeenMouseEvents : public wxEventFilter
{
public:
    SeenMouseEvents() { wxEvtHandler::AddFilter(this); }
    ~SeenMouseEvents() override { wxEvtHandler::RemoveFilter(this); }
    SeenMouseEvents(const SeenMouseEvents&) = delete;
    SeenMouseEvents& operator=(const SeenMouseEvents&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (auto* mouse = dynamic_cast<wxMouseEvent*>(&event))
            if (auto* window = dynamic_cast<wxWindow*>(mouse->GetEventObject()))
            {
                types.push_back(mouse->GetEventType());
                if (mouse->GetEventType() == wxEVT_MOTION)
                    lastMotion = window->ClientToScreen(mouse->GetPosition());
            }
        return Event_Skip;
    }
    bool Saw(std::initializer_list<wxEventType> wanted) const
    {
        for (wxEventType type : types)
            for (wxEventType one : wanted)
                if (type == one)
                    return true;
        return false;
    }
    std::vector<wxEventType> types;
    wxPoint lastMotion{-1, -1};
};

namespace pointer_detail
{
// Bound of a wait for an event that comes: only a lost event reaches it.
constexpr std::chrono::seconds Bound(10);

inline bool IsDown(const wxMouseState& state, int button)
{
    switch (button)
    {
    case wxMOUSE_BTN_RIGHT:
        return state.RightIsDown();
    case wxMOUSE_BTN_MIDDLE:
        return state.MiddleIsDown();
    default:
        return state.LeftIsDown();
    }
}

inline void Button(wxUIActionSimulator& simulator, int button, bool down)
{
    SeenMouseEvents seen;
    if (down)
        simulator.MouseDown(button);
    else
        simulator.MouseUp(button);
    // The events the step makes: a press close after another is a double
    // click.
    wxEventType made = down ? wxEVT_LEFT_DOWN : wxEVT_LEFT_UP;
    wxEventType alsoMade = down ? wxEVT_LEFT_DCLICK : wxEVT_LEFT_UP;
    if (button == wxMOUSE_BTN_RIGHT)
    {
        made = down ? wxEVT_RIGHT_DOWN : wxEVT_RIGHT_UP;
        alsoMade = down ? wxEVT_RIGHT_DCLICK : wxEVT_RIGHT_UP;
    }
    else if (button == wxMOUSE_BTN_MIDDLE)
    {
        made = down ? wxEVT_MIDDLE_DOWN : wxEVT_MIDDLE_UP;
        alsoMade = down ? wxEVT_MIDDLE_DCLICK : wxEVT_MIDDLE_UP;
    }
    // The server's report of the button, a round trip on the toolkit's
    // connection, comes after the event of the step, if a window of the
    // program takes one: over the bare screen, or on a button of the
    // toolkit's own, none comes.
    SettleUntil([&] { return seen.Saw({made, alsoMade}) || IsDown(wxGetMouseState(), button) == down; }, Bound);
    Settle();
}
} // namespace pointer_detail

// Moves the pointer to the place on the screen; done once the program has
// the motion there, or, where no window of the program takes it, once the
// server has the pointer there. (The server's report alone is not enough
// where a window takes the motion: the toolkit delivers it later.)
inline void MovePointer(wxUIActionSimulator& simulator, const wxPoint& screen)
{
    // A pointer already there makes no motion.
    const bool there = wxGetMouseState().GetPosition() == screen;
    SeenMouseEvents seen;
    simulator.MouseMove(screen);
    SettleUntil(
        [&]
        {
            return seen.lastMotion == screen ||
                   ((there || wxFindWindowAtPoint(screen) == nullptr) && wxGetMouseState().GetPosition() == screen);
        },
        pointer_detail::Bound);
    Settle();
}
inline void PressButton(wxUIActionSimulator& simulator, int button = wxMOUSE_BTN_LEFT)
{
    pointer_detail::Button(simulator, button, true);
}
inline void ReleaseButton(wxUIActionSimulator& simulator, int button = wxMOUSE_BTN_LEFT)
{
    pointer_detail::Button(simulator, button, false);
}
inline void ClickButton(wxUIActionSimulator& simulator, int button = wxMOUSE_BTN_LEFT)
{
    PressButton(simulator, button);
    ReleaseButton(simulator, button);
}
