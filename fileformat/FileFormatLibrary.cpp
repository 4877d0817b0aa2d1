#include "fileformat/FileFormatLibrary.h"

#include "document/DocumentLibrary.h"
#include "fileformat/tqDocIO.h"
#include "xml/XmlLibrary.h"
#include "mathlayout/MathLayoutLibrary.h"

#include <mutex>

void InitializeFileFormatLibrary()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       InitializeXmlLibrary();
                       InitializeMathLayoutLibrary();
                       InitializeDocumentLibrary();
                       InstallDocumentStorage();
                   });
}
