#pragma once

#include "algebra/base/RefCountObject.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class ZRName;

// Formulas and texts drawn straight into small bitmaps, and formulas
// measured without a window. Each makes its own formula device current while
// it works and puts the earlier one back before it returns.

// Draws the name's formula with its top-left corner at (0, 0) of the bitmap,
// cleared on the background first when drawing is enabled; nothing when the
// name gives no formula.
void DrawNameFormulaToBitmap(wxBitmap& bitmap, const ZRName& name, const wxFont* font, const wxColour& colour,
                             const wxBrush* background);
// The layout's size plus 1 in each direction; (0, 0) without a layout.
wxSize MeasureFormulaLayout(const RefCountPtr& layout, const wxFont* font);
wxSize MeasureNameFormula(const ZRName& name, const wxFont* font);
// Draws the text at (0, 0) of the bitmap, cleared on the background first.
void DrawTextToBitmap(wxBitmap& bitmap, const wxString& text, const wxFont* font, const wxColour& colour,
                      const wxBrush* background);
