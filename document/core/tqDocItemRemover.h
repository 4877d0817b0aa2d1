#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqItem.h"
#include "document/undo/tqDocUndo.h"

class tqDoc;

// The scope in which items leave their document: one "Remove Items" step
// and one update batch for a user action, however many objects the
// engine's cascade takes. The document keeps at most one alive; it ends
// when its last holder lets it go.
class tqDocItemRemover
{
public:
    explicit tqDocItemRemover(tqDoc* document);
    // When something changed: the document is modified, the selection has
    // changed and the step is committed; then the batch closes (the refresh)
    // and the step records the refreshed document.
    virtual ~tqDocItemRemover();
    tqDocItemRemover(const tqDocItemRemover&) = delete;
    tqDocItemRemover& operator=(const tqDocItemRemover&) = delete;

    // Removes the item through the engine, which reports every object it
    // removes with it; an item without an engine object leaves the item set
    // at once. keepInSet leaves the item's own set removal to the engine's
    // report. With orphans false, the objects the item's object leaves
    // without a use stay, as when a step that added only the item is taken
    // back.
    void RemoveItem(const tqItemWeakPtr& item, bool keepInSet, bool orphans = true);
    // The engine removed the object: its item and the item's label leave
    // the document, and every manager hears of it.
    void OnObjectRemoved(const RefCountPtr& engineObject);
    // Removes the selected items; selected labels are hidden instead.
    void RemoveSelection();
    void RemoveFromItemSet(const tqItemWeakPtr& item);

    const tqDocUndoPtr& GetUndo() const { return undo; }
    bool IsChanged() const { return changed; }

private:
    // Removes the objects the engine already flagged as deleted, reporting
    // each to the document.
    void PurgeDeletedObjects();
    // A mechanics object lives in the mechanics solver's lists, not in the
    // constraint graph: the solver lets it go and reports it like the
    // engine reports its objects.
    void RemoveMechanicsObject(const RefCountPtr& engineObject);

    bool changed = false;
    // Declared in this order so that the batch closes (the refresh) before
    // the step records the refreshed document.
    tqDocUndoPtr undo;
    tqDocUpdateBatch batch;
    tqDoc* document;
};
