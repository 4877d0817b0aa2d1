#include "platform/FileMode.h"

#include <sys/stat.h>

mode_t UsualFileMode()
{
    // The mask can only be read by setting it: it is put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

mode_t ReplacingFileMode(const char* path)
{
    struct stat existing;
    if (path != nullptr && stat(path, &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return UsualFileMode();
}
