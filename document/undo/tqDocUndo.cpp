#include "document/undo/tqDocUndo.h"

#include "document/core/tqDoc.h"

tqDocUndo::tqDocUndo(tqDoc* document, const wxString& label) : document(document)
{
    if (document != nullptr)
        document->BeginEditStep(label);
}

tqDocUndo::tqDocUndo(tqDoc* document, const wxString& untranslated, TranslateLabel) : document(document)
{
    if (document != nullptr)
        document->BeginEditStep(untranslated, true);
}

tqDocUndo::~tqDocUndo()
{
    if (document != nullptr)
        document->EndEditStep(unchanged, snapshotLater);
}

void tqDocUndo::Abandon()
{
    if (document != nullptr)
        document->FailEditStep();
}
