#pragma once

#include "document/results/tqValueRecord.h"

#include <cstdint>

// Where background evaluations publish their outcome. Called on the worker
// thread: an implementation only queues work for the GUI thread.
class tqBackgroundEvaluateHandler
{
public:
    virtual ~tqBackgroundEvaluateHandler() = default;

    // The result with this index reached this state (0 to 3); the record is
    // a copy of the value with buffers of its own. Its counts are not atomic
    // and the worker drops its hold after the call, so what the handler hands
    // to another thread is a further copy made unique (MakeUnique).
    virtual void OnResult(int32_t index, int32_t state, tqValueRecord record) = 0;
};
