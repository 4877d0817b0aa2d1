#include "geometry/engine/AppletServices.h"

namespace
{
std::unique_ptr<AppletServices>& InstalledServices()
{
    static std::unique_ptr<AppletServices> services;
    return services;
}
} // namespace

void AppletServices::Install(std::unique_ptr<AppletServices> services)
{
    InstalledServices() = std::move(services);
}

AppletServices* AppletServices::Installed()
{
    return InstalledServices().get();
}
