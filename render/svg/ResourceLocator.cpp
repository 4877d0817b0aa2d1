#include "render/svg/ResourceLocator.h"

namespace
{
std::shared_ptr<const ResourceLocator>& Installed()
{
    static std::shared_ptr<const ResourceLocator> locator;
    return locator;
}
} // namespace

void ResourceLocator::Install(std::shared_ptr<const ResourceLocator> locator)
{
    Installed() = std::move(locator);
}

wxString ResourceLocator::Locate(const wxString& fileName)
{
    const auto& locator = Installed();
    return locator ? locator->GetResourcePath(fileName) : fileName;
}
