#include "repository/RepositoryLibrary.h"

#include "export/ExportLibrary.h"

#include <mutex>

void InitializeRepositoryLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { InitializeExportLibrary(); });
}
