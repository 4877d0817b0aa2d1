#pragma once

#include "document/results/tqResult.h"
#include "document/results/tqValueRecord.h"

#include <cstdint>
#include <wx/event.h>

// A background evaluation's outcome on its way to the GUI thread: a menu
// command event with the identifier of "DOC_RESULT_CHANGED", queued on the
// document by its handler on the worker thread.
class tqResultChangedEvent : public wxCommandEvent
{
public:
    // The record is copied with buffers of its own.
    tqResultChangedEvent(int eventId, int32_t index, int32_t state, const tqValueRecord& record);
    // The copy has buffers of its own too: the toolkit clones the event on
    // the worker thread and hands the clone to the GUI thread.
    tqResultChangedEvent(const tqResultChangedEvent& other);
    wxEvent* Clone() const override;

    // A result with the event's state and index, its value (and input) read
    // back from the record on the calling thread; no value without blobs.
    tqResult GetResult() const;
    tqValueRecord GetValueRecord() const { return record; }
    int32_t GetIndex() const { return index; }
    int32_t GetState() const { return state; }

private:
    int32_t index;
    int32_t state;
    tqValueRecord record;
};
