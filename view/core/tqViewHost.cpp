#include "view/core/tqViewHost.h"

namespace
{
tqViewHost* installedHost = nullptr;
}

void tqViewHost::Install(tqViewHost* host)
{
    installedHost = host;
}

tqViewHost* tqViewHost::Get()
{
    return installedHost;
}
