#pragma once

#include <wx/object.h>

// The hint of the views' update after a drag step whose solve changed the
// engine's variables. The step notifies its views once, and this update
// carries what the queued tqEVT_DOC_VARIABLES_CHANGED says otherwise: the
// engine's reason.
class tqVariablesChangedHint : public wxObject
{
public:
    explicit tqVariablesChangedHint(int reason) : reason(reason) {}
    const int reason;
};
