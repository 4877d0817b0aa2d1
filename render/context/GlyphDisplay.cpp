#include "render/context/GlyphDisplay.h"

#include "render/context/tqSymbolDisplay.h"

wxSize MeasureGlyph(bzDC* dc, int glyph)
{
    return tqSymbolDisplay::Get()->GetExtent(dc, glyph);
}

wxSize DrawGlyph(bzDC* dc, int x, int y, int glyph)
{
    const wxSize size = MeasureGlyph(dc, glyph);
    if (size != wxSize(0, 0))
        tqSymbolDisplay::Get()->Draw(dc, x, y, glyph);
    return size;
}
