#pragma once

#include <wx/string.h>

class wxWindow;

// The edit windows keep their place and size in the configuration under
// "/Settings" as <prefix>.PosX, <prefix>.PosY, <prefix>.Width and
// <prefix>.Height. Without a configuration object nothing is read or
// written.

// Moves and sizes the window as stored, only when all four keys exist.
void RestoreWindowGeometry(wxWindow& window, const wxString& prefix);
// Stores the window's position and size.
void SaveWindowGeometry(const wxWindow& window, const wxString& prefix);
