#pragma once

#include "document/core/tqDocUpdateBatch.h"
#include "document/undo/tqDocUndo.h"
#include "render/images/base/tqEditRequest.h"
#include "view/core/tqDrawView.h"
#include "widgets/wxTextEditInPlace.h"

#include <memory>

// What the plain text control does when its edit ends. It holds the
// creation's undo step and update batch, so the step a command opened stays
// open, and the document resolves once, when the control lets it go: Enter
// puts the typed text into the item within that step, Escape rolls the
// whole step back.
class tqDrawView::EditRequestCallback : public wxTextEditInPlace::Callback
{
public:
    EditRequestCallback(std::shared_ptr<tqEditRequest> request, tqDocUndoPtr undo,
                        std::shared_ptr<tqDocUpdateBatch> batch, tqDoc* document)
        : request(std::move(request)), undo(std::move(undo)), batch(std::move(batch)), document(document)
    {
    }

    void OnEditEnd(wxTextEditInPlace* editor, int keyCode) override { OnEditFinished(editor, keyCode); }
    void OnEditFinished(wxTextEditInPlace* editor, int keyCode);

    std::shared_ptr<tqEditRequest> request;
    tqDocUndoPtr undo;
    std::shared_ptr<tqDocUpdateBatch> batch;
    tqDoc* document;
};
