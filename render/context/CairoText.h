#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

class wxGraphicsContext;

// One-line texts drawn straight through Pango on the Cairo context under the
// toolkit's graphics context, with the steps the toolkit takes for a text
// (its font, its colour as the source, a move to the corner and the layout
// shown there), so the pixels are the toolkit's. The toolkit makes, shapes
// and drops a new layout for every text it draws; a repaint draws the same
// labels again, so here one layout is kept per font and text and only shown.
// Used from the toolkit's thread only.
class bzCairoText
{
public:
    // Draws the text with its top-left corner at (x, y) in the font and
    // colour; false, and nothing drawn, where the graphics context is not
    // Cairo's or this process scales fonts in a way the direct drawing does
    // not reproduce.
    static bool Draw(wxGraphicsContext& graphics, const wxFont& font, const wxColour& colour, const wxString& text,
                     double x, double y);
};
