#pragma once

#include "app/panels/tqToolPanelVariables.h"

// The Variables pane's clock moved on by the test, so no test waits on real
// time.
struct SteppedClock : tqToolPanelVariables::Clock
{
    long Elapsed() override { return now - start; }
    void Restart() override { start = now; }
    long now = 0;
    long start = 0;
};
