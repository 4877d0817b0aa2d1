#pragma once

#include <wx/artprov.h>

// Gives the toolkit's windows (the help window's tools) the program's own
// images for a few standard art identifiers, read from the resources through
// the installed resource locator. Any other identifier, or an image that
// cannot be read, gives the null bitmap, so the toolkit asks its next
// provider.
class tqArtProvider : public wxArtProvider
{
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;

private:
    wxDECLARE_DYNAMIC_CLASS(tqArtProvider);
};
