#pragma once

#include <wx/string.h>

class wxDC;

// The text as it fits the width in the context's current font: whole when
// it fits, else its longest prefix that fits followed by "...", else "..."
// alone, else nothing (and nothing without a context).
wxString EllipsizeText(const wxString& text, wxDC* dc, int maxWidth);
