#pragma once

#include <wx/string.h>

// The folder whose files the request server may open and write: the
// configuration's "/Socket/Folder", by default the user's documents folder.
wxString SocketFileFolder();

// The path as the server uses it: a relative path is taken inside the
// folder; the absolute, normalised path, with the symbolic links of its
// existing part resolved, must lie inside the folder (itself resolved).
// False, with resolved left empty, for a path outside it or an empty one.
bool ConfineToFolder(const wxString& folder, const wxString& path, wxString& resolved);
