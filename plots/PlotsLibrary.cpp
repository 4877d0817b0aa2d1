#include "plots/PlotsLibrary.h"

#include "document/DocumentLibrary.h"
#include "plots/PlotsWindowFactory.h"

#include <mutex>

void InitializePlotsLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeDocumentLibrary();
                       tqVisualOutputWindowFactory::Install(std::make_shared<tqPlotsWindowFactory>());
                   });
}
