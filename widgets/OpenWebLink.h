#pragma once

#include <wx/string.h>

// The link-click handlers of the HTML windows open web addresses in the
// user's browser through this: only "http://" and "https://" addresses that
// a link would open (no spaces, quotes or control characters) are handed
// over, through the links' launcher, so a page cannot make the program
// launch files or other schemes. Answers whether the browser was asked.
bool IsWebLink(const wxString& address);
bool OpenWebLink(const wxString& address);
