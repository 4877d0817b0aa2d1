#pragma once

#include "document/core/tqDoc.h"

// Keeps the document busy while an operation builds several objects in a
// row, so that neither idle recalculation nor symbolic restarts run for the
// intermediate states; the flag's previous value comes back at the end,
// also when an enclosing operation had set it. Declare it after the step
// and batch, so that it ends before them.
class tqDocBusyScope
{
public:
    explicit tqDocBusyScope(tqDoc* document)
        : document(document), previous(document != nullptr && document->IsBusy())
    {
        if (document != nullptr)
            document->SetBusy(true);
    }
    ~tqDocBusyScope()
    {
        if (document != nullptr)
            document->SetBusy(previous);
    }
    tqDocBusyScope(const tqDocBusyScope&) = delete;
    tqDocBusyScope& operator=(const tqDocBusyScope&) = delete;

private:
    tqDoc* document;
    bool previous;
};
