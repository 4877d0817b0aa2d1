#include "repository/store/tqRepositoryHTTPConnection.h"

#include "document/core/tqCatalogueFormat.h"
#include "platform/ProgramVersion.h"
#include "repository/OnlineAddresses.h"
#include "widgets/HtmlText.h"
#include "widgets/tqCustomDialog.h"

#include <wx/intl.h>

bool tqRepositoryHTTPConnection::AskRetry()
{
    tqCustomDialog question(nullptr, _("Connection Error"), GetRetryMessage(), _("Yes"), "No", false, true);
    return question.ShowModal() == tqCustomDialog::FirstButtonId;
}

wxString tqRepositoryHTTPConnection::GetRetryMessage()
{
    const wxString service = useRepositoryService ? _("Lonnimar") : _("Figure Gallery");
    const wxString page = EscapeHtmlText(useRepositoryService ? RepositorySitePage() : GallerySitePage());
    const wxString link = wxString::Format("<a href=\"%s\">%s</a>", page, page);
    return wxString::Format(CatalogueFormat("<p>%s is unable to connect to the %s. <br/>%s</p><p>Would you like to "
                                            "try to connect again?</p><p>If you continue to experience connectivity "
                                            "problems you can browse the entire %s online at:<br>%s</p>"),
                            wxGetTranslation(ApplicationName), service, ConnectionHelpText(), service, link);
}

bool tqRepositoryHTTPConnection::Connect(bool)
{
    const OnlineAddress address = useRepositoryService ? RepositoryServiceAddress() : GalleryServiceAddress();
    SetScheme(address.scheme);
    return ConnectWithRetry(address.host, address.port);
}
