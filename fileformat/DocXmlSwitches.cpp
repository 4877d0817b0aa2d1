#include "fileformat/DocXmlSwitches.h"

#include <atomic>

namespace
{
std::atomic<bool> forceDisplayProperties{false};
}

void SetForceDisplayProperties(bool force)
{
    forceDisplayProperties = force;
}

bool IsForceDisplayProperties()
{
    return forceDisplayProperties;
}

namespace
{
std::atomic<bool> xmlSaving{false};
std::atomic<bool> convertOnLoad{false};
} // namespace

void SetXmlSaving(bool enabled)
{
    xmlSaving = enabled;
}

bool IsXmlSaving()
{
    return xmlSaving;
}

void SetConvertOnLoad(bool enabled)
{
    convertOnLoad = enabled;
}

bool IsConvertOnLoad()
{
    return convertOnLoad;
}
