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
