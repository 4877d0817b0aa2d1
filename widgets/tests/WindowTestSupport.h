#pragma once

// Real windows under the test's display: letting the toolkit deliver events,
// reading the pixels the X server shows, and clicking with the real pointer
// (the toolkit's input simulator), with posted mouse events as the fallback
// when the simulated input does not reach the window.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/RootCapture.h"
#include "widgets/tests/SimulatedPointer.h"
#include "widgets/tests/ToolkitSettle.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// Counts the menus the toolkit shows, from its menu-open events.
class MenuOpenings : public wxEventFilter
{
public:
    MenuOpenings() { wxEvtHandler::AddFilter(this); }
    ~MenuOpenings() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_OPEN)
            ++count;
        return Event_Skip;
    }
    int count = 0;
};

// Presses Alt and a menu's letter on the real keyboard and waits until the
// menu shows: a key pressed before its menu is mapped goes elsewhere. False
// when none showed.
inline bool OpenMenuWithKey(char letter)
{
    MenuOpenings openings;
    wxUIActionSimulator().Char(letter, wxMOD_ALT);
    return Settle([&] { return openings.count > 0; }, 300);
}

// The window's pixels as the screen shows them.
inline wxImage CaptureWindow(wxWindow* window)
{
    Settle();
    window->Update();
    Settle();
    return CaptureRootWithXlib(window->GetScreenRect());
}

// Drives one window with the pointer. Each step waits until the window saw
// the mouse event; when the simulated input never arrives, the event is
// posted to the window instead.
class PointerDriver
{
public:
    explicit PointerDriver(wxWindow* window) : window(window)
    {
        for (const wxEventTypeTag<wxMouseEvent>& type : Types())
            window->Bind(type, &PointerDriver::Count, this);
    }
    ~PointerDriver()
    {
        for (const wxEventTypeTag<wxMouseEvent>& type : Types())
            window->Unbind(type, &PointerDriver::Count, this);
    }

    // Moves the pointer to the point of the window (which may lie outside
    // it); entering or leaving is awaited when the move crosses its edge.
    void MoveTo(const wxPoint& point)
    {
        const bool wasInside = inside;
        inside = wxRect(window->GetClientSize()).Contains(point);
        const bool moves = point != at;
        at = point;
        const int before = seen;
        const wxPoint screen = window->ClientToScreen(point);
        simulator.MouseMove(screen);
        if (wasInside == inside)
        {
            // The server's report of the pointer comes after the motion's
            // event.
            if (moves)
                SettleUntil([&] { return wxGetMouseState().GetPosition() == screen; }, Bound);
            Settle();
            return;
        }
        Expect(before, inside ? wxEVT_ENTER_WINDOW : wxEVT_LEAVE_WINDOW,
               [screen] { return wxGetMouseState().GetPosition() == screen; });
    }
    void Down(int button = wxMOUSE_BTN_LEFT)
    {
        const int before = seen;
        simulator.MouseDown(button);
        Expect(before, button == wxMOUSE_BTN_LEFT ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN,
               [button] { return pointer_detail::IsDown(wxGetMouseState(), button); });
    }
    void Up(int button = wxMOUSE_BTN_LEFT)
    {
        const int before = seen;
        simulator.MouseUp(button);
        Expect(before, button == wxMOUSE_BTN_LEFT ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP,
               [button] { return !pointer_detail::IsDown(wxGetMouseState(), button); });
    }
    void Click(const wxPoint& point, int button = wxMOUSE_BTN_LEFT)
    {
        MoveTo(point);
        Down(button);
        Up(button);
    }

    // How many of the steps had to post their event.
    int posted = 0;

private:
    static std::vector<wxEventTypeTag<wxMouseEvent>> Types()
    {
        return {wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP};
    }

    void Count(wxMouseEvent& event)
    {
        ++seen;
        event.Skip();
    }

    // On a loaded machine the simulated event comes late, and one posted
    // before it would reach the window twice: an event is posted only once
    // the X server has taken the step (its report, a round trip on the
    // toolkit's connection, comes after the step's events) and the window
    // still saw none. The bound is only for input that never arrives.
    static constexpr std::chrono::seconds Bound{10};

    void Expect(int before, wxEventType type, const std::function<bool()>& taken)
    {
        SettleUntil([&] { return seen > before || taken(); }, Bound);
        Settle();
        if (seen > before)
            return;
        ++posted;
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        Settle();
    }

    wxWindow* window;
    wxUIActionSimulator simulator;
    wxPoint at{-1, -1};
    bool inside = false;
    int seen = 0;
};

// Clicks the middle of the window with the real pointer and lets the
// events run.
inline void ClickInMiddle(wxWindow* window)
{
    PointerDriver pointer(window);
    pointer.Click(wxPoint(window->GetSize().x / 2, window->GetSize().y / 2));
    Settle();
}
