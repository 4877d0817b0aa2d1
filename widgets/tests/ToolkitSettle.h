#pragma once

// Waiting for the toolkit instead of for a time: until it has done what a
// test asked of it, or until a condition holds; and, where GTK has a rule
// of time that no event announces (two clicks that must not make a double
// click, a location typed into its file chooser), until that time has
// passed. No X headers: the test programs of every library with windows
// include it.

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <vector>

namespace settle_detail
{
using Clock = std::chrono::steady_clock;

// Counts the events the toolkit delivers, leaving out those it sends
// whenever it has nothing else to do: idle and interface-update events, and
// the docking library's questions for the manager of a window.
class DeliveredEvents : public wxEventFilter
{
public:
    DeliveredEvents() { wxEvtHandler::AddFilter(this); }
    ~DeliveredEvents() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        static const wxClassInfo* const docking = wxClassInfo::FindClass("wxAuiManagerEvent");
        if (event.GetEventType() != wxEVT_IDLE && event.GetEventType() != wxEVT_UPDATE_UI &&
            event.GetClassInfo() != docking)
            ++count;
        return Event_Skip;
    }
    long count = 0;
};

// Ends a wait of the main loop at the deadline.
class Deadline : public wxTimer
{
public:
    explicit Deadline(Clock::time_point end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        StartOnce(static_cast<int>(std::max<long long>(left, 1)));
    }
    void Notify() override { passed = true; }
    bool passed = false;
};

// GTK, under the toolkit, lays out and paints each top-level window in the
// frames of the window's frame clock: what a change asks for is done at the
// next frame, up to a frame interval later, not while events are pending. A
// frame is one dispatch of the main loop, from its start (when the clock's
// frame counter goes up) to its paint; a frame asked for after a change
// does the change's layout and paint. A round trip to the X server (GDK's
// sync) brings in the events of every request made before it. The test
// programs do not link GTK themselves: its calls are found in the library
// the toolkit loaded.
struct GtkCalls
{
    // GDK_FRAME_CLOCK_PHASE_AFTER_PAINT: a frame that runs to its end.
    static constexpr int AfterPaint = 1 << 6;

    void* (*frameClock)(void* widget) = nullptr;
    long long (*frameCounter)(void* clock) = nullptr;
    void (*requestPhase)(void* clock, int phase) = nullptr;
    void* (*ref)(void* object) = nullptr;
    void (*unref)(void* object) = nullptr;
    int (*iterate)(void* context, int mayBlock) = nullptr;
    void* (*defaultDisplay)() = nullptr;
    void (*syncDisplay)(void* display) = nullptr;

    GtkCalls()
    {
        Find(frameClock, "gtk_widget_get_frame_clock");
        Find(frameCounter, "gdk_frame_clock_get_frame_counter");
        Find(requestPhase, "gdk_frame_clock_request_phase");
        Find(ref, "g_object_ref");
        Find(unref, "g_object_unref");
        Find(iterate, "g_main_context_iteration");
        Find(defaultDisplay, "gdk_display_get_default");
        Find(syncDisplay, "gdk_display_sync");
    }
    bool Found() const
    {
        return frameClock && frameCounter && requestPhase && ref && unref && iterate && defaultDisplay && syncDisplay;
    }
    static const GtkCalls& Get()
    {
        static const GtkCalls calls;
        return calls;
    }

private:
    template <class Call> static void Find(Call& call, const char* name)
    {
        call = reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, name));
    }
};

// Runs the main loop until every shown top-level window has drawn a frame
// asked for now; false when one has not by the deadline.
inline bool AwaitFrames(Clock::time_point end)
{
    const GtkCalls& gtk = GtkCalls::Get();
    if (!gtk.Found())
        return false;
    struct Waiting
    {
        void* clock;
        long long counter;
    };
    std::vector<Waiting> waiting;
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (!window->IsShown() || window->IsBeingDeleted() || window->GetHandle() == nullptr)
            continue;
        void* clock = gtk.frameClock(window->GetHandle());
        if (clock == nullptr ||
            std::any_of(waiting.begin(), waiting.end(), [clock](const Waiting& w) { return w.clock == clock; }))
            continue;
        // Held: the window may go while its frame is awaited.
        waiting.push_back({gtk.ref(clock), gtk.frameCounter(clock)});
        gtk.requestPhase(clock, GtkCalls::AfterPaint);
    }
    auto outstanding = [&]
    {
        return std::any_of(waiting.begin(), waiting.end(),
                           [&gtk](const Waiting& w) { return gtk.frameCounter(w.clock) == w.counter; });
    };
    Deadline deadline(end);
    while (outstanding() && !deadline.passed)
        gtk.iterate(nullptr, 1);
    const bool drawn = !outstanding();
    for (const Waiting& entry : waiting)
        gtk.unref(entry.clock);
    return drawn;
}
} // namespace settle_detail

// Lets the toolkit do what the test has asked of it so far: the X server's
// answers and events to every request, the toolkit's queued events and idle
// handlers, and a frame (layout and paint) of every shown window, round after
// round until a round delivers no event. False when the toolkit is still busy
// after a generous bound.
inline bool SettleToolkit()
{
    const auto end = settle_detail::Clock::now() + std::chrono::seconds(10);
    settle_detail::DeliveredEvents delivered;
    const settle_detail::GtkCalls& gtk = settle_detail::GtkCalls::Get();
    for (;;)
    {
        const long before = delivered.count;
        if (gtk.Found())
            gtk.syncDisplay(gtk.defaultDisplay());
        wxTheApp->Yield(true);
        settle_detail::AwaitFrames(end);
        wxTheApp->Yield(true);
        if (delivered.count == before)
            return true;
        if (settle_detail::Clock::now() >= end)
            return false;
    }
}

// Runs the toolkit's main loop until it dispatches something (an event, a
// frame, a timer) or the time has passed, whichever comes first.
inline void AwaitEvent(std::chrono::milliseconds most)
{
    const settle_detail::GtkCalls& gtk = settle_detail::GtkCalls::Get();
    settle_detail::Deadline deadline(settle_detail::Clock::now() + most);
    if (gtk.Found())
        gtk.iterate(nullptr, 1);
    else
        wxTheApp->Yield(true);
}

// Lets the toolkit deliver events until the condition holds, looking at it
// again after each thing the toolkit does and at least every 10 ms (for what
// happens outside it: files, other threads, other programs); false when it
// still does not by the bound.
inline bool SettleUntil(const std::function<bool()>& done, std::chrono::milliseconds bound)
{
    const auto end = settle_detail::Clock::now() + bound;
    for (;;)
    {
        wxTheApp->Yield(true);
        if (done())
            return true;
        if (settle_detail::Clock::now() >= end)
            return false;
        AwaitEvent(std::chrono::milliseconds(10));
    }
}

// The tests' short names: what the test has asked of the toolkit so far,
// and a condition within rounds of 10 ms.
inline void Settle()
{
    SettleToolkit();
}
inline bool Settle(const std::function<bool()>& done, int rounds = 20)
{
    return SettleUntil(done, std::chrono::milliseconds(10 * rounds));
}

namespace settle_detail
{
// The moment the last press of a mouse button reached a window of the
// program, whoever made it.
class LastPress : public wxEventFilter
{
public:
    LastPress() { wxEvtHandler::AddFilter(this); }
    ~LastPress() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN ||
            type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_DCLICK)
            at = Clock::now();
        return Event_Skip;
    }
    Clock::time_point at;
};
inline LastPress lastPress;

// Lets the toolkit run until the moment has passed. The tests' only waits of
// a fixed length come here: GTK's own rules of time below, which no event
// announces.
inline void Outwait(Clock::time_point moment)
{
    SettleUntil([moment] { return Clock::now() >= moment; }, std::chrono::seconds(5));
    SettleToolkit();
}
} // namespace settle_detail

// GTK makes a double click of a press that comes within its double-click
// time of the one before (by the X server's clock, which the press reached
// before the program saw it). A test that means two single clicks at one
// place waits here, between them, until that time has passed since the last
// press.
inline void OutwaitDoubleClick()
{
    const int setting = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    const auto doubleClickTime = std::chrono::milliseconds(setting > 0 ? setting : 400);
    // The X server counts whole milliseconds.
    settle_detail::Outwait(settle_detail::lastPress.at + doubleClickTime + std::chrono::milliseconds(2));
}

// GTK's file chooser takes a location typed into it only once 150 ms have
// passed without a change (its location timeout); Enter before that is
// lost. A test waits here once the chooser has the last key.
inline void OutwaitFileChooserLocation()
{
    settle_detail::Outwait(settle_detail::Clock::now() + std::chrono::milliseconds(150 + 20));
}
