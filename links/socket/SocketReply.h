#pragma once

#include <string>
#include <wx/string.h>

// The reply's wire form: a no-break space as a blank, every backslash
// doubled, then one byte per UTF-16 unit. A unit above 255 replaces the
// whole reply by the translated "The requested value contains invalid
// characters." as UTF-8.
std::string EncodeSocketReply(const wxString& reply);
