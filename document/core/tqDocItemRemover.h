#pragma once

#include "document/core/tqDocUpdateBatch.h"
#include "document/undo/tqDocUndo.h"

#include "algebra/base/RefCountObject.h"

class tqDoc;

// The scope in which the items of removed engine objects leave their
// document: one "Remove Items" step and one update batch for a removal that
// cascades through the engine, however many objects it takes.
class tqDocItemRemover
{
public:
    explicit tqDocItemRemover(tqDoc* document);

    // The engine removed the object: its item leaves the document, and the
    // step is committed.
    void OnObjectRemoved(const RefCountPtr& engineObject);
    const tqDocUndoPtr& GetUndo() const { return undo; }

private:
    tqDoc* document;
    // Declared in this order so that the batch closes (the refresh) before
    // the step records the refreshed document.
    tqDocUndoPtr undo;
    tqDocUpdateBatch batch;
};
