#include "testtools/TestToolsLibrary.h"

#include "fileformat/FileFormatLibrary.h"

#include <mutex>

void InitializeTestToolsLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { InitializeFileFormatLibrary(); });
}
