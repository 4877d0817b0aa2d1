#pragma once

// What the user-dirs fuzz target does with one input, shared with the test
// that replays its seeds and the inputs that once failed: the input is the
// text of a user-dirs file. Aborts when the folder read from it is neither
// empty nor absolute, or holds a line break (one line's value never does).

#include "links/socket/UserDirsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

inline void ExerciseUserDirs(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string home : {"/home/u", ""})
    {
        const std::string folder = DocumentsFolderInUserDirs(text, home);
        if (!folder.empty() && folder[0] != '/')
            std::abort();
        if (folder.find('\n') != std::string::npos)
            std::abort();
    }
}
