#include "document/variables/tqVariableBaseContainer.h"

#include "document/core/tqDoc.h"

void tqVariableBaseContainer::SyncAndPrune()
{
    // Without a document there is no engine to compare with: pruning would
    // drop every entry.
    if (!document)
        return;
    MarkAllStale();
    SyncFromEngine();
    EraseStale();
    document->Modify(true);
}
