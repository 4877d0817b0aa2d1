#include "xml/XmlLibrary.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <mutex>

void InitializeXmlLibrary()
{
    static std::once_flag once;
    // The parser library stays started until the process ends: readers may
    // run up to the very end, and its shutdown at exit would race with them.
    std::call_once(once, [] { xercesc::XMLPlatformUtils::Initialize(); });
}
