#pragma once

#include <wx/string.h>

// The folder in which the save, export and print-to-file dialogs of a
// document start: the folder of the document's file when it has one that
// exists, else the user's documents folder (the XDG one), else the home
// folder. The program's own folder, its working folder, is never offered:
// files the user writes belong with the user's.
wxString DialogStartFolder(const wxString& documentPath);
