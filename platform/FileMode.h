#pragma once

#include <sys/types.h>

// The permissions of a file the user writes: read and write for everyone, as
// far as the process's umask lets them (0644 under the usual 022). Files
// made first under a private name and renamed into place get these, as
// files created in place do.
mode_t UsualFileMode();

// The permissions the file at the path should take when a new one replaces
// it: its own when it exists, else the usual ones.
mode_t ReplacingFileMode(const char* path);
