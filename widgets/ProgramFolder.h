#pragma once

#include <wx/string.h>

// The folder of the running program, from which every resource, catalogue
// and help path is built, so nothing is taken from the working directory by
// accident. The command line's "cwd" switch sets g_useCurrentDirectory: the
// folder is then empty and such paths are relative to the current directory.
extern wxString g_programFolder;
extern bool g_useCurrentDirectory;

// 1 unless the command line's "zoom" switch set 0: the view's scale-or-zoom
// commands then zoom when neither Alt nor Ctrl is held.
extern int g_scaleByDefault;

// The program's folder followed by "/", read once from the toolkit and kept
// in g_programFolder; empty with g_useCurrentDirectory.
wxString GetProgramFolder();
