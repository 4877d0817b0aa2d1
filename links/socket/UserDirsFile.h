#pragma once

#include <string>

// The documents folder that a user-dirs file names (the XDG user directories'
// "user-dirs.dirs" in the configuration folder, written by
// xdg-user-dirs-update), read from the file's text: the value of the last
// XDG_DOCUMENTS_DIR assignment, in double quotes with backslash escapes,
// "$HOME" at its start standing for the home folder. Empty when the text
// assigns none, or the value is neither under "$HOME" nor absolute, which
// the format does not allow.
std::string DocumentsFolderInUserDirs(const std::string& text, const std::string& home);
