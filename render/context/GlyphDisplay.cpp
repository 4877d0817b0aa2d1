#include "render/context/GlyphDisplay.h"

#include "render/context/bzDC.h"

#include <wx/string.h>

namespace
{
// The one-character text of the glyph; empty for an unknown code.
wxString GlyphText(int glyph)
{
    switch (glyph)
    {
    case GLYPH_SIMILAR:
        return wxString(wchar_t(0x223C));
    case GLYPH_IMPLIES:
        return wxString(wchar_t(0x21D2));
    case GLYPH_COLON:
        return wxString(':');
    default:
        return wxString();
    }
}
} // namespace

wxSize MeasureGlyph(bzDC* dc, int glyph)
{
    const wxString text = GlyphText(glyph);
    if (dc == nullptr || dc->GetDC() == nullptr || text.empty())
        return wxSize(0, 0);
    return dc->GetDC()->GetTextExtent(text);
}

wxSize DrawGlyph(bzDC* dc, int x, int y, int glyph)
{
    const wxSize size = MeasureGlyph(dc, glyph);
    if (size == wxSize(0, 0))
        return size;
    dc->DrawText(GlyphText(glyph), x, y);
    return size;
}
