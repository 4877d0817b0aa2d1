#pragma once

#include <wx/string.h>

class wxDC;

// The text as it fits the width in the context's current font: whole when
// it fits, else its longest prefix that fits followed by "...", else "..."
// alone, else nothing.
wxString FitTextToWidth(const wxString& text, wxDC& dc, int width);
