#include "render/images/boxes/EllipsizeText.h"

#include <wx/dc.h>

namespace
{
bool Fits(const wxString& text, wxDC& dc, int width)
{
    return dc.GetTextExtent(text).GetWidth() <= width;
}
} // namespace

wxString EllipsizeText(const wxString& text, wxDC* dc, int maxWidth)
{
    if (!dc)
        return wxString();
    if (Fits(text, *dc, maxWidth))
        return text;
    const wxString ellipsis = "...";
    if (!Fits(ellipsis, *dc, maxWidth))
        return wxString();
    // A longer prefix never measures narrower, so the longest prefix that
    // fits is found by halving: prefixes of up to `fits` characters fit,
    // those of `tooLong` or more do not.
    size_t fits = 0;
    size_t tooLong = text.length();
    while (tooLong - fits > 1)
    {
        const size_t middle = fits + (tooLong - fits) / 2;
        if (Fits(text.Left(middle) + ellipsis, *dc, maxWidth))
            fits = middle;
        else
            tooLong = middle;
    }
    return text.Left(fits) + ellipsis;
}
