#include "links/LinksLibrary.h"

#include "export/ExportLibrary.h"

#include <mutex>

void InitializeLinksLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { InitializeExportLibrary(); });
}
