#pragma once

#include <cstdint>
#include <wx/string.h>

// Where the program's online services live. Each address is a constant of
// the program in the reserved ".invalid" domain until the project has real
// hosts, and can be pointed elsewhere (a mirror, a test server) by a key of
// the configuration holding "scheme://host[:port]".

// A service's scheme, host and port; the port defaults to that of the
// scheme (80 for "http", 443 for "https").
struct OnlineAddress
{
    wxString scheme;
    wxString host;
    uint16_t port = 80;

    // "scheme://host:port", without a closing "/".
    wxString Base() const;
};

// Reads "scheme://host[:port]" (a closing "/" allowed, nothing after it)
// with the scheme "http" or "https"; false for anything else.
bool ParseOnlineAddress(const wxString& text, OnlineAddress& address);

// Whether a service is there to be asked: a host in the reserved ".invalid"
// domain, as the program's own addresses are until the project has real
// hosts, names none, so the program asks nothing and says the service is
// not set up in this build instead of waiting for a connection that cannot
// come.
bool IsServiceSetUp(const OnlineAddress& address);
bool IsProductServiceSetUp();
// What the user is told instead.
wxString GalleryNotSetUpText();
wxString UpdateServiceNotSetUpText();

// The online figure repository ("/Online/RepositoryAddress").
OnlineAddress RepositoryServiceAddress();
// The figure gallery ("/Online/GalleryAddress").
OnlineAddress GalleryServiceAddress();
// The product's update service, as the text the request is built on
// ("/Online/ProductAddress"): the update check refuses anything that is not
// "https".
wxString ProductServiceAddress();

// The public pages of the two figure services, linked from the connection
// question.
wxString RepositorySitePage();
wxString GallerySitePage();

// The address users write to when a download keeps failing.
inline constexpr const wchar_t* SupportAddress = L"support@quorrin.invalid";
