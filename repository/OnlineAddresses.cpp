#include "repository/OnlineAddresses.h"

#include <wx/config.h>
#include <wx/intl.h>

namespace
{
constexpr const wchar_t* RepositoryDefault = L"http://lonnimar.quorrin.invalid";
constexpr const wchar_t* GalleryDefault = L"http://gallery.quorrin.invalid";
constexpr const wchar_t* ProductDefault = L"https://www.quorrin.invalid";

// The configured text of the key, else the default.
wxString ConfiguredText(const wxString& key, const wxString& fallback)
{
    wxConfigBase* config = wxConfigBase::Get(false);
    wxString text;
    if (config != nullptr && config->Read(key, &text) && !text.empty())
        return text;
    return fallback;
}

// A configured address that does not parse falls back to the default, so a
// typing error never sends requests somewhere unexpected.
OnlineAddress ConfiguredAddress(const wxString& key, const wxString& fallback)
{
    OnlineAddress address;
    if (ParseOnlineAddress(ConfiguredText(key, fallback), address))
        return address;
    ParseOnlineAddress(fallback, address);
    return address;
}
} // namespace

wxString OnlineAddress::Base() const
{
    return wxString::Format("%s://%s:%u", scheme, host, static_cast<unsigned>(port));
}

bool ParseOnlineAddress(const wxString& text, OnlineAddress& address)
{
    wxString rest;
    OnlineAddress parsed;
    if (text.StartsWith("http://", &rest))
    {
        parsed.scheme = "http";
        parsed.port = 80;
    }
    else if (text.StartsWith("https://", &rest))
    {
        parsed.scheme = "https";
        parsed.port = 443;
    }
    else
        return false;
    if (rest.EndsWith("/"))
        rest.RemoveLast();
    wxString host = rest.BeforeFirst(':');
    if (host.empty())
        return false;
    for (wxUniChar character : host)
        if (!(wxIsalnum(character) && character.IsAscii()) && character != '.' && character != '-')
            return false;
    parsed.host = host;
    if (rest.Contains(":"))
    {
        unsigned long port = 0;
        wxString digits = rest.AfterFirst(':');
        if (digits.empty() || digits.length() > 5)
            return false;
        for (wxUniChar character : digits)
            if (character < '0' || character > '9')
                return false;
        if (!digits.ToULong(&port) || port == 0 || port > 65535)
            return false;
        parsed.port = static_cast<uint16_t>(port);
    }
    address = parsed;
    return true;
}

bool IsServiceSetUp(const OnlineAddress& address)
{
    wxString host = address.host.Lower();
    if (host.EndsWith("."))
        host.RemoveLast();
    return !host.empty() && host != "invalid" && !host.EndsWith(".invalid");
}

bool IsProductServiceSetUp()
{
    OnlineAddress address;
    return ParseOnlineAddress(ProductServiceAddress(), address) && IsServiceSetUp(address);
}

wxString GalleryNotSetUpText()
{
    return _("The online gallery is not set up in this build.");
}

wxString UpdateServiceNotSetUpText()
{
    return _("The update service is not set up in this build.");
}

OnlineAddress RepositoryServiceAddress()
{
    return ConfiguredAddress("/Online/RepositoryAddress", RepositoryDefault);
}

OnlineAddress GalleryServiceAddress()
{
    return ConfiguredAddress("/Online/GalleryAddress", GalleryDefault);
}

wxString ProductServiceAddress()
{
    wxString text = ConfiguredText("/Online/ProductAddress", ProductDefault);
    if (text.EndsWith("/"))
        text.RemoveLast();
    return text;
}

wxString RepositorySitePage()
{
    OnlineAddress address;
    ParseOnlineAddress(RepositoryDefault, address);
    return "https://" + address.host + "/";
}

wxString GallerySitePage()
{
    OnlineAddress address;
    ParseOnlineAddress(ProductDefault, address);
    return "https://" + address.host + "/figureGallery/";
}
