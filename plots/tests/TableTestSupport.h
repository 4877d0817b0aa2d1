#pragma once

#include <string>
#include <wx/string.h>

// What an independent program reads from the clipboard, through
// "xclip -o -selection clipboard" with the target when one is given. The
// toolkit serves the clipboard from this process, so events are handled
// while the reader runs; empty when xclip fails.
wxString ReadClipboardWithXclip(const std::string& target = std::string());

// The text of the clipboard as this process's toolkit reads it.
wxString ClipboardText();

// The standard output of a command.
std::string CommandOutput(const std::string& command);
