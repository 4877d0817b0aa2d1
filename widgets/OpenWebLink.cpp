#include "widgets/OpenWebLink.h"

#include <wx/uri.h>
#include <wx/utils.h>

bool IsWebLink(const wxString& address)
{
    wxURI uri;
    if (!uri.Create(address) || !uri.HasServer())
        return false;
    return uri.GetScheme().IsSameAs("http", false) || uri.GetScheme().IsSameAs("https", false);
}

bool OpenWebLink(const wxString& address)
{
    return IsWebLink(address) && wxLaunchDefaultBrowser(address);
}
