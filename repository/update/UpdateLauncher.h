#pragma once

#include <wx/string.h>

// Starting a downloaded update and clearing it away.

// Starts the file as a program of its own, with the file as its only
// argument and no shell, detached from this process (a new session, no
// child left to reap), so that it outlives the program it replaces. False
// when it could not be started.
bool StartDetached(const wxString& path);

// Deletes the downloaded file and the private folder made for it.
void RemoveDownload(const wxString& path);
