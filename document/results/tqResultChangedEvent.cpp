#include "document/results/tqResultChangedEvent.h"

tqResultChangedEvent::tqResultChangedEvent(int eventId, int32_t index, int32_t state, const tqValueRecord& record)
    : wxCommandEvent(wxEVT_MENU, eventId), index(index), state(state), record(record)
{
    this->record.MakeUnique();
}

tqResultChangedEvent::tqResultChangedEvent(const tqResultChangedEvent& other)
    : wxCommandEvent(other), index(other.index), state(other.state), record(other.record)
{
    record.MakeUnique();
}

wxEvent* tqResultChangedEvent::Clone() const
{
    return new tqResultChangedEvent(*this);
}

tqResult tqResultChangedEvent::GetResult() const
{
    tqResult result(state);
    result.index = index;
    if (record.HasBlob())
    {
        result.value = tqValueObjectPtr::FromRecord(record);
        if (!result.input.Get())
            result.input = result.value;
    }
    return result;
}
