#include "document/undo/tqDocUndo.h"

#include "document/core/tqDoc.h"

tqDocUndo::tqDocUndo(tqDoc* document, const wxString& label) : document(document)
{
    if (document != nullptr)
        document->BeginEditStep(label);
}

tqDocUndo::~tqDocUndo()
{
    if (document != nullptr)
        document->EndEditStep(unchanged);
}

void tqDocUndo::Abandon()
{
    if (document != nullptr)
        document->FailEditStep();
}
