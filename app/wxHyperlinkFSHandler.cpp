#include "app/wxHyperlinkFSHandler.h"

#include "widgets/HtmlText.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/uri.h>

namespace
{
bool IsWebProtocol(const wxString& protocol)
{
    return protocol.IsSameAs("http", false) || protocol.IsSameAs("https", false);
}

bool ParseAddress(const wxString& address, wxURI& uri)
{
    return uri.Create(address) && uri.HasServer() && IsWebProtocol(uri.GetScheme());
}
} // namespace

bool wxHyperlinkFSHandler::CanOpen(const wxString& location)
{
    if (!IsWebProtocol(GetProtocol(location)))
        return false;
    wxURI uri;
    return ParseAddress(GetProtocol(location) + ":" + GetRightLocation(location), uri);
}

wxFSFile* wxHyperlinkFSHandler::OpenFile(wxFileSystem& /*files*/, const wxString& location)
{
    const wxString address = GetProtocol(location) + ":" + GetRightLocation(location);
    wxURI uri;
    if (!ParseAddress(address, uri))
        return nullptr;
    const wxString page =
        // A location may hold markup.
        "<p>" + EscapeHtmlText(uri.BuildURI()) + " " + _("was opened in your default browser") + "</p>";
    return new wxFSFile(new wxStringInputStream(page), wxString(), "text/html", wxString(), wxDateTime::Now());
}
