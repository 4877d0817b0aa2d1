#pragma once

#include <memory>
#include <wx/string.h>

class tqDoc;

// The scope of one labelled edit step of a document. Steps nest; only the
// outermost counts, and it is recorded in the undo history when it closes
// only if its owner committed it (cleared unchanged) after changing the
// document. A scope without a document does nothing.
class tqDocUndo
{
public:
    // Opens a step with the translated label of the operation.
    tqDocUndo(tqDoc* document, const wxString& label);
    // Opens a step labelled with the translation of the untranslated name,
    // looked up only when the step is the outermost one: a nested step's
    // label is never recorded, and a reading opens such steps for every
    // point and segment it makes.
    enum TranslateLabel
    {
        Translate
    };
    tqDocUndo(tqDoc* document, const wxString& untranslated, TranslateLabel);
    ~tqDocUndo();
    tqDocUndo(const tqDocUndo&) = delete;
    tqDocUndo& operator=(const tqDocUndo&) = delete;

    // The step is to be rolled back when the outermost step closes.
    void Abandon();

    tqDoc* const document;
    // The owner of the outermost step clears it once the operation changed
    // the document.
    bool unchanged = true;
    // The owner of the outermost step sets it when the step is to be shown
    // before its snapshot of the whole document is written: the snapshot
    // is written once the toolkit is idle, or before anything else touches
    // the history or the document's steps.
    bool snapshotLater = false;
};

// A step whose life follows the objects that hold it.
using tqDocUndoPtr = std::shared_ptr<tqDocUndo>;
