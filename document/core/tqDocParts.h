#pragma once

#include "document/core/tqDoc.h"
#include "document/core/tqSelectionType.h"
#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqSymbolicResult.h"

#include <mutex>

// The parts a document makes with itself; each holds a plain pointer to
// its document, which owns it through a shared pointer.

// The selected items in priority order with their classification,
// rebuilt on the first read after the selection changed. Items keep their
// selected flags themselves; the list only caches them.
class tqDoc::SelectionList
{
public:
    explicit SelectionList(tqDoc* document) : document(document) {}

    // The list no longer matches the selection.
    void MarkStale() { stale = true; }
    bool IsStale() const { return stale; }
    tqDoc* GetDocument() const { return document; }

    // Rebuilds a stale list and answers whether the single options are
    // valid; false when it was not stale.
    bool Update();
    // The refreshed list, in priority order.
    const std::vector<tqItemWeakPtr>& GetItems();
    // True with the only listed item.
    bool GetSingle(tqItemWeakPtr& item);
    // Two listed items, or the ends of the one listed segment or vector (an
    // end without an item is an empty reference).
    bool GetTwo(tqItemWeakPtr& first, tqItemWeakPtr& second);
    // Three listed items, or two of which exactly one is a segment or
    // vector, its ends taking its place.
    bool GetThree(tqItemWeakPtr& a, tqItemWeakPtr& b, tqItemWeakPtr& c);
    tqSelectionType GetSelectionType();
    // Lets every listed item that still exists accept the visitor.
    void VisitSelected(tqItemVisitor& visitor);
    // The result options of the only selected item, when it has a result.
    bool GetSingleOptions(tqResultDisplayOptions& options);
    // The only selected item takes the options; when it does they become
    // the single options.
    bool SetSingleOptions(const tqResultDisplayOptions& options);

private:
    // The ends of the item when it is a segment or vector.
    bool GetSegmentEnds(const tqItemWeakPtr& item, tqItemWeakPtr& first, tqItemWeakPtr& second) const;

    bool singleOptionsValid = false;
    tqResultDisplayOptions singleOptions;
    tqDoc* document;
    std::vector<tqItemWeakPtr> items;
    tqSelectionType selectionType;
    bool stale = false;
};

// Generates, claims and releases the names of the document's results in
// its engine's name spaces, and gives their size limit. The results share
// the manager and may outlive the document (an item kept by a window, a
// list or a test): the document detaches itself before it goes, and a
// detached manager answers as one without a document.
class tqDoc::ResultManager : public tqSymbolicResult::Manager
{
public:
    explicit ResultManager(tqDoc* document) : document(document) {}
    tqDoc* GetDocument() const { return document; }
    // From now on the manager has no document.
    void DetachDocument() { document = nullptr; }

    // A fresh result name for an empty request; the requested name itself,
    // shared, when it may be kept and the generator counts it; else the
    // requested name when free or the generator's next free name. Empty
    // without a document.
    ZRName GenerateName(const ZRName& requested, bool mayKeep) override;
    // False without a document or when the engine knows the name already.
    bool ClaimName(const ZRName& name) override;
    void ReleaseName(const ZRName& name) override;
    // The limit of the current result weight; none without a document.
    int32_t GetSizeLimit() override;

private:
    tqDoc* document;
};

// Receives the results of background evaluations on worker threads and
// queues them to the document as events with its identifier. The document
// detaches itself before it goes, under the lock that every publication
// holds, so a worker that ends later queues nothing.
class tqDoc::BackgroundEvaluateHandler : public tqBackgroundEvaluate::Handler
{
public:
    BackgroundEvaluateHandler(int eventId, tqDoc* document) : eventId(eventId), document(document) {}
    int GetEventId() const { return eventId; }
    tqDoc* GetDocument() const;

    // Queues a result-changed event on the document, when there still is one.
    void OnResult(int32_t index, int32_t state, tqValueRecord record) override;
    // The document is going: publish nowhere from now on.
    void DetachDocument();

private:
    const int eventId;
    mutable std::mutex lock;
    tqDoc* document;
};
