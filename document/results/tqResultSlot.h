#pragma once

#include "document/results/tqResult.h"
#include "document/results/tqValueRecord.h"

#include <mutex>

class tqBackgroundEvaluateHandler;

// The hand-over point of results between two threads. The value crosses only
// as a serialised record, written by Publish on one thread and read back into
// a new value by Read on the other; state and index cross as they are.
class tqResultSlot
{
public:
    // An empty result with the given state (0 stopped, 1 calculating).
    explicit tqResultSlot(int32_t initialState);
    tqResultSlot(const tqResultSlot&) = delete;
    tqResultSlot& operator=(const tqResultSlot&) = delete;

    // Serialises the result's value as the pending value (replacing an
    // earlier one) and keeps its state and index; then, outside the lock, hands
    // the handler (when given) a copy of the record with buffers of its own.
    // Name, display options, input and text do not cross.
    void Publish(const tqResult& result, tqBackgroundEvaluateHandler* handler);

    // The last publication: a pending value is read back into a new value
    // object here, on the reading thread, and stays in the slot, so a second
    // Read without a new Publish answers the same value object.
    tqResult Read();

    // Sets the index of the slot's result before any other thread uses it.
    void SetIndex(int32_t index) { result.index = index; }

private:
    std::mutex lock;
    tqValueRecord pending;
    tqResult result;
};
