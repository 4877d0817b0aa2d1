#include "document/core/tqDocUpdateBatch.h"

#include "document/core/tqDoc.h"

tqDocUpdateBatch::tqDocUpdateBatch(tqDoc* document) : document(document)
{
    if (document != nullptr)
        document->BeginUpdate();
}

tqDocUpdateBatch::~tqDocUpdateBatch()
{
    if (document != nullptr)
        document->EndUpdate();
}
