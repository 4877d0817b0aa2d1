#include "document/results/tqResultSlot.h"

#include "document/results/tqBackgroundEvaluateHandler.h"

tqResultSlot::tqResultSlot(int32_t initialState) : result(initialState) {}

void tqResultSlot::Publish(const tqResult& published, tqBackgroundEvaluateHandler* handler)
{
    tqValueRecord copy;
    {
        std::lock_guard<std::mutex> guard(lock);
        pending = tqValueRecord::FromValue(published.value);
        result.state = published.state;
        result.index = published.index;
        if (handler)
        {
            copy = pending;
            copy.MakeUnique();
        }
    }
    if (handler)
        handler->OnResult(published.index, published.state, copy);
}

tqResult tqResultSlot::Read()
{
    std::lock_guard<std::mutex> guard(lock);
    if (pending.HasBlob())
    {
        result.value = tqValueObjectPtr::FromRecord(pending);
        if (!result.input.HasValue())
            result.input = result.value;
        pending.Clear();
    }
    return result;
}
