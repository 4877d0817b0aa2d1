#include "links/LinksLibrary.h"

#include "export/ExportLibrary.h"
#include "links/socket/ModalDialogWatch.h"

#include <mutex>

void InitializeLinksLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeExportLibrary();
                       WatchModalDialogs();
                   });
}
