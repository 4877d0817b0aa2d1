#pragma once

#include <wx/string.h>

// The text as an HTML page shows it literally: the characters HTML gives a
// meaning ("&", "<", ">" and the double quote) written as their entities.
wxString EscapeHtmlText(const wxString& text);
