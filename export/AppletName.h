#pragma once

#include <wx/string.h>

// Whether the name may be an exported applet's name. It becomes class names
// in Java, a function's name in the page script and the output file's name,
// so it must be an identifier in both languages: an ASCII letter or "_"
// first, then ASCII letters, digits or "_", at most 64 characters, and not a
// reserved word of Java or JavaScript.
bool IsAppletIdentifier(const wxString& name);
