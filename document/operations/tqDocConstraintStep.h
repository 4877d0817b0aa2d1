#pragma once

#include "document/core/tqDoc.h"
#include "document/core/tqDocUpdateBatch.h"

#include <memory>

// The step of an operation that adds a constraint, an annotation or a
// mechanics input, in place of a plain edit step and batch. Its edit step
// outlives it: at its end the step goes to the document as the pending
// constraint step; when the closing batch's solve reports a conflict the
// document keeps it in the conflict slot for the view, which either lets
// it close or abandons it; otherwise it closes at once.
class tqDoc::ConstraintStep
{
public:
    ConstraintStep(tqDoc* document, const wxString& label);
    ~ConstraintStep();
    ConstraintStep(const ConstraintStep&) = delete;
    ConstraintStep& operator=(const ConstraintStep&) = delete;

    // The item the step made: commits the step and asks for a refresh of
    // the symbolic results.
    void SetItem(const tqItemWeakPtr& made);
    const std::shared_ptr<tqDocUndo>& GetEditStep() const { return editStep; }

private:
    tqDoc* document;
    tqItemWeakPtr item;
    std::shared_ptr<tqDocUndo> editStep;
    tqDocUpdateBatch batch;
};
