#pragma once

#include <wx/gdicmn.h>

class wxPropertyGrid;

// The size a property grid needs to show every row it has, categories
// included, without scrolling at its font: at least the width given, and
// no taller than most of the display, beyond which it scrolls.
wxSize PropertyGridFitSize(const wxPropertyGrid& grid, int width);

// Gives the grid that size as its own and its least, so that the sizer of
// its dialog makes room for every row.
void FitPropertyGridToRows(wxPropertyGrid& grid, int width);
