#include "links/socket/SocketReply.h"

#include "links/socket/tqSocketServer.h"

#include <wx/intl.h>

std::string EncodeSocketReply(const wxString& reply)
{
    wxString text = tqSocketServer::NormaliseSpaces(reply);
    text.Replace("\\", "\\\\");
    std::string bytes;
    bytes.reserve(text.length() + 1);
    for (wxUniChar character : text)
    {
        const wxUint32 unit = character.GetValue();
        if (unit > 0xFF)
        {
            const wxString invalid = _("The requested value contains invalid characters.");
            return invalid.utf8_string();
        }
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(unit)));
    }
    return bytes;
}
