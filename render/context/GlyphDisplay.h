#pragma once

#include <wx/gdicmn.h>

class bzDC;

// The signs that value labels put between a name and its value, drawn by
// the process-wide symbol display (tqSymbolDisplay): a sign always matches
// the size of the text the caller has just set up.
enum GlyphCode : int
{
    GLYPH_SIMILAR = 1,
    GLYPH_IMPLIES = 2,
    GLYPH_COLON = 3
};

// The glyph's size in the context's current font; (0, 0) without a context
// or for a code that names no glyph.
wxSize MeasureGlyph(bzDC* dc, int glyph);
// Draws the glyph with its top-left corner at (x, y) through the context's
// text drawing, which records its rectangle under the current target;
// answers its size as MeasureGlyph does.
wxSize DrawGlyph(bzDC* dc, int x, int y, int glyph);
