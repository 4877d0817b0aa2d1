#pragma once

#include <wx/string.h>

// The folder whose files the request server may open and write: the
// configuration's "/Socket/Folder"; by default the user's documents folder
// (UserDocumentsFolder), and for a user who has none a folder of the
// program's own under the user's data folder, made when missing
// (ProgramDataFolder() + "/Socket"). Never the home folder by default: a
// request could then replace the user's own files there. Empty when that
// folder cannot be made, which confines every path to nothing.
wxString SocketFileFolder();

// The user's documents folder: the one the user-dirs file of the
// configuration folder ($XDG_CONFIG_HOME, else ~/.config) names, else the
// one the environment's XDG_DOCUMENTS_DIR names, else ~/Documents; only an
// existing folder that is not the home folder itself (which the user-dirs
// file names to say there is none). Empty when the user has none.
wxString UserDocumentsFolder();

// The program's own folder under the user's data folder: "Quorrin" in
// $XDG_DATA_HOME when that is an absolute path, else in ~/.local/share.
wxString ProgramDataFolder();

// The path as the server uses it: a relative path is taken inside the
// folder; the absolute, normalised path, with the symbolic links of its
// existing part resolved, must lie inside the folder (itself resolved).
// False, with resolved left empty, for a path outside it or an empty one.
bool ConfineToFolder(const wxString& folder, const wxString& path, wxString& resolved);
