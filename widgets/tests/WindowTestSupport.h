#pragma once

// Real windows under the test's display: letting the toolkit deliver events,
// reading the pixels the X server shows, and clicking with the real pointer
// (the toolkit's input simulator), with posted mouse events as the fallback
// when the simulated input does not reach the window.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/RootCapture.h"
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
        at = point;
        const int before = seen;
        simulator.MouseMove(window->ClientToScreen(point));
        if (wasInside == inside)
        {
            Settle();
            return;
        }
        Expect(before, inside ? wxEVT_ENTER_WINDOW : wxEVT_LEAVE_WINDOW);
    }
    void Down(int button = wxMOUSE_BTN_LEFT)
    {
        const int before = seen;
        simulator.MouseDown(button);
        Expect(before, button == wxMOUSE_BTN_LEFT ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN);
    }
    void Up(int button = wxMOUSE_BTN_LEFT)
    {
        const int before = seen;
        simulator.MouseUp(button);
        Expect(before, button == wxMOUSE_BTN_LEFT ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP);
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

    void Expect(int before, wxEventType type)
    {
        if (Settle([&] { return seen > before; }))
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
    wxPoint at;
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
