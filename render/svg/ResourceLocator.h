#pragma once

#include <wx/string.h>

#include <memory>

// Where named resource files (the symbol pictures) are found: the shell knows
// whether resources come from the archive in the program folder or from the
// resource folder, and installs its lookup at start-up. Until then a name is
// its own location.
class ResourceLocator
{
public:
    virtual ~ResourceLocator() = default;

    // The location of the named resource for the toolkit's virtual file system.
    virtual wxString GetResourcePath(const wxString& fileName) const = 0;

    static void Install(std::shared_ptr<const ResourceLocator> locator);
    // The installed lookup's answer, or the name itself.
    static wxString Locate(const wxString& fileName);
};
