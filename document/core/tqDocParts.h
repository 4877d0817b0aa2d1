#pragma once

#include "document/core/tqDoc.h"

// The parts a document makes with itself; each holds a plain pointer to
// its document, which owns it through a shared pointer.

// The selected items in priority order, recomputed when declared stale.
class tqDoc::SelectionList
{
public:
    explicit SelectionList(tqDoc* document) : document(document) {}

    // The list no longer matches the selection.
    void MarkStale() { stale = true; }
    bool IsStale() const { return stale; }
    tqDoc* GetDocument() const { return document; }

private:
    tqDoc* document;
    bool stale = false;
};

// Generates, claims and releases the names of the document's results.
class tqDoc::ResultManager
{
public:
    explicit ResultManager(tqDoc* document) : document(document) {}
    tqDoc* GetDocument() const { return document; }

private:
    tqDoc* document;
};

// Receives the results of background evaluations on worker threads and
// queues them to the document as events with its identifier.
class tqDoc::BackgroundEvaluateHandler
{
public:
    BackgroundEvaluateHandler(int eventId, tqDoc* document) : eventId(eventId), document(document) {}
    int GetEventId() const { return eventId; }
    tqDoc* GetDocument() const { return document; }

private:
    int eventId;
    tqDoc* document;
};
