#include "document/items/tqDrawServices.h"

namespace
{
std::unique_ptr<tqLineCacheDrawTargetFactory>& InstalledFactory()
{
    static std::unique_ptr<tqLineCacheDrawTargetFactory> factory;
    return factory;
}

// The shared view values are written and read on the GUI thread only.
struct SharedViewValues
{
    s_point centre{0, 0};
    ZRReal domainLo{0};
    ZRReal domainHi{0};
    ZRReal pageLo{0};
    ZRReal pageHi{0};
};

SharedViewValues& Shared()
{
    static SharedViewValues values;
    return values;
}
} // namespace

void tqLineCacheDrawTargetFactory::Install(std::unique_ptr<tqLineCacheDrawTargetFactory> factory)
{
    InstalledFactory() = std::move(factory);
}

tqLineCacheDrawTargetFactory* tqLineCacheDrawTargetFactory::Installed()
{
    return InstalledFactory().get();
}

s_point tqSharedViewValues::GetViewCentre()
{
    return Shared().centre;
}

void tqSharedViewValues::SetViewCentre(const s_point& centre)
{
    Shared().centre = centre;
}

void tqSharedViewValues::GetDefaultDomain(ZRReal& lo, ZRReal& hi)
{
    lo = Shared().domainLo;
    hi = Shared().domainHi;
}

void tqSharedViewValues::SetDefaultDomain(ZRReal lo, ZRReal hi)
{
    Shared().domainLo = lo;
    Shared().domainHi = hi;
}

void tqSharedViewValues::GetPageInterval(ZRReal& lo, ZRReal& hi)
{
    lo = Shared().pageLo;
    hi = Shared().pageHi;
}

void tqSharedViewValues::SetPageInterval(ZRReal lo, ZRReal hi)
{
    Shared().pageLo = lo;
    Shared().pageHi = hi;
}
