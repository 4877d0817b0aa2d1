#include "widgets/OpenWebLink.h"

#include "widgets/wxHyperLink.h"

#include <wx/uri.h>

bool IsWebLink(const wxString& address)
{
    wxURI uri;
    if (!uri.Create(address) || !uri.HasServer())
        return false;
    const wxString scheme = uri.GetScheme().Lower();
    if (scheme != "http" && scheme != "https")
        return false;
    // The links' own check refuses the characters no address may carry.
    return wxHyperLink::IsOpenableAddress(scheme + address.Mid(scheme.length()));
}

bool OpenWebLink(const wxString& address)
{
    return IsWebLink(address) && wxHyperLink::Launch(address);
}
