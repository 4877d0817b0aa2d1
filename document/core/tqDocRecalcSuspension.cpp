#include "document/core/tqDocRecalcSuspension.h"

#include "document/core/tqDoc.h"

tqDocRecalcSuspension::tqDocRecalcSuspension(tqDoc* document) : document(document)
{
    if (document != nullptr)
        document->SuspendRecalculation();
}

tqDocRecalcSuspension::~tqDocRecalcSuspension()
{
    if (document != nullptr)
        document->ResumeRecalculation();
}
