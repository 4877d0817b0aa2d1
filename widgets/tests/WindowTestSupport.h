#pragma once

// Real windows under the test's display: letting the toolkit deliver events,
// reading the pixels the X server shows, and clicking with the real pointer
// (the toolkit's input simulator), with posted mouse events as the fallback
// when the simulated input does not reach the window.

// The X headers' macros clash with the test framework's names: include
// this after it.
#include "widgets/tests/RootCapture.h"

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// Lets the toolkit deliver events until the condition holds; false when it
// still does not after a generous wait.
inline bool Settle(const std::function<bool()>& done = [] { return false; }, int rounds = 20)
{
    for (int round = 0; round < rounds; ++round)
    {
        wxTheApp->Yield(true);
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    wxTheApp->Yield(true);
    return done();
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
