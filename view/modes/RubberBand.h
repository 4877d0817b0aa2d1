#pragma once

#include <wx/gdicmn.h>

class bzDC;

// The rectangle a tool's drag spans on the canvas, and its dashed outline.
namespace RubberBand
{
// The rectangle with the two pixels as opposite corners, both inside it.
wxRect Spanned(const wxPoint& first, const wxPoint& second);
// The black short-dashed outline; the context's pen and brush are kept.
void Draw(bzDC& dc, const wxRect& rect);
} // namespace RubberBand
