#pragma once

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

class bzDC;

// Keeps the context's pen, brush, font and text colour and puts them back
// when it ends, since the primitives leave whatever an image set selected.
// Does nothing without a context or a wrapped device context.
class tqDCStateScope
{
public:
    explicit tqDCStateScope(bzDC* dc);
    ~tqDCStateScope();
    tqDCStateScope(const tqDCStateScope&) = delete;
    tqDCStateScope& operator=(const tqDCStateScope&) = delete;

private:
    bzDC* dc;
    wxPen pen;
    wxBrush brush;
    wxFont font;
    wxColour textColour;
};
