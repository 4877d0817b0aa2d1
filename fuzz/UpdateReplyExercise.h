#pragma once

// What the update reply fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes are
// read as a reply of the update service (UTF-8, or Latin-1 when they are no
// UTF-8). Aborts when the checker's values break what the download relies
// on: a negative size, a digest that is not 64 lower-case hexadecimal
// digits, or values changed by a reply that counted as no answer.

#include "repository/update/tqUpdateChecker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <wx/strconv.h>

inline void ExerciseUpdateReply(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString reply = wxString::FromUTF8(bytes, size);
    if (reply.empty() && size != 0)
        reply = wxString(bytes, wxConvISO8859_1, size);

    tqUpdateChecker checker;
    if (!checker.ParseReply(reply))
    {
        if (checker.result != -1 || checker.size != 0 || !checker.url.empty() || !checker.hash.empty() ||
            !checker.sha256.empty())
            std::abort();
        return;
    }
    if (checker.size < 0)
        std::abort();
    if (!checker.sha256.empty())
    {
        if (checker.sha256.length() != 64)
            std::abort();
        for (wxUniChar character : checker.sha256)
            if (!((character >= '0' && character <= '9') || (character >= 'a' && character <= 'f')))
                std::abort();
    }
}
