#pragma once

#include <cstdint>
#include <memory>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

// The text attributes with which value texts and formulas are drawn.
struct DrawAttributes
{
    // 1 draws the numeric value text; any other value the typeset formula.
    int mode = 0;
    wxColour colour = *wxBLACK;
    // Keeps a font alive that the record made itself; font points to it then.
    std::shared_ptr<wxFont> sharedFont;
    // The text font; may be null (fonts are then left as the context has them).
    const wxFont* font = wxNORMAL_FONT;
    // Passed to the layout builder: the definitions of intermediate variables
    // are shown.
    uint8_t layoutFlag = 0;
    // The size factor: the formula device's pen width.
    int penWidth = 1;
    // Significant digits of numeric values.
    int precision = 7;
};
