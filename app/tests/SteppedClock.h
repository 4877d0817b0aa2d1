#pragma once

#include "app/panels/tqToolPanelVariables.h"

#include <memory>
#include <wx/spinbutt.h>

// The Variables pane's clock moved on by the test, so no test waits on real
// time.
struct SteppedClock : tqToolPanelVariables::Clock
{
    long Elapsed() override { return now - start; }
    void Restart() override { start = now; }
    long now = 0;
    long start = 0;
};

// Gives the pane a clock of the test's, which stays the pane's.
inline SteppedClock* InstallSteppedClock(tqToolPanelVariables& pane)
{
    auto fake = std::make_unique<SteppedClock>();
    SteppedClock* clock = fake.get();
    pane.SetClock(std::move(fake));
    return clock;
}

// The pane's clock moved on, and the pane given the idle time in which it
// takes the next step of a play.
inline void StepPaneClock(tqToolPanelVariables& pane, SteppedClock& clock, long milliseconds)
{
    clock.now += milliseconds;
    wxIdleEvent idle;
    pane.GetEventHandler()->ProcessEvent(idle);
}

// The play mode set on the pane's mode spinner as its arrows set it.
inline void ChoosePlayMode(wxSpinButton& mode, int value)
{
    mode.SetValue(value);
    wxSpinEvent spin(wxEVT_SPIN, mode.GetId());
    spin.SetEventObject(&mode);
    spin.SetPosition(value);
    mode.GetEventHandler()->ProcessEvent(spin);
}
