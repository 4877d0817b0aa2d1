#include "render/images/boxes/FitTextToWidth.h"

#include <wx/dc.h>

namespace
{
bool Fits(const wxString& text, wxDC& dc, int width)
{
    return dc.GetTextExtent(text).GetWidth() <= width;
}
} // namespace

wxString FitTextToWidth(const wxString& text, wxDC& dc, int width)
{
    if (Fits(text, dc, width))
        return text;
    const wxString ellipsis = "...";
    // The whole text did not fit: its prefixes from one character shorter
    // down to one character.
    for (size_t length = text.length(); length > 1;)
    {
        --length;
        const wxString shortened = text.Left(length) + ellipsis;
        if (Fits(shortened, dc, width))
            return shortened;
    }
    return Fits(ellipsis, dc, width) ? ellipsis : wxString();
}
