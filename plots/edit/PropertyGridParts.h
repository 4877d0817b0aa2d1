#pragma once

#include <wx/colour.h>
#include <wx/fontdata.h>
#include <wx/font.h>

class wxDialog;
class wxPropertyGrid;

// What the plot and table property dialogs share.

// The grid as the dialog's child, 400 by 200 pixels at least.
void CreatePropertyGrid(wxDialog& dialog, wxPropertyGrid& grid);
// The grid, tall enough for all its rows, over the OK and Cancel row, the
// dialog fitted to them.
void LayOutPropertyGrid(wxDialog& dialog, wxPropertyGrid& grid);

// The value of a font row: the font and colour. A record without a chosen
// font has an invalid one, which the font editor cannot show: it edits the
// toolkit's normal font in its place.
wxFontData FontRowData(const wxFont& font, const wxColour& colour);
// The row's font, unless it is the stand-in for no font left unchanged.
wxFont ChosenFont(const wxFontData& data, const wxFont& original);
