#pragma once

// What the MathLink reply fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed: the bytes
// become a front end's token stream on the scripted stand-in library (a
// byte chooses each token's kind; a function's argument count, a text's
// length and bytes follow) and one expression is read from it. Aborts when
// the reader accepts a text longer than its limit or lends a string it
// does not give back.

#include "links/mathlink/tqMathLink.h"
#include "links/tests/mathlink/ScriptedMathLink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

inline void ExerciseMathLinkReply(const uint8_t* data, size_t size)
{
    ScriptedMathLink api;
    static const int kinds[] = {tqMathLinkApi::TokenFunction, tqMathLinkApi::TokenString,
                                tqMathLinkApi::TokenSymbol,   tqMathLinkApi::TokenReal,
                                tqMathLinkApi::TokenInteger,  tqMathLinkApi::TokenError};
    size_t at = 0;
    while (at < size)
    {
        const int kind = kinds[data[at++] % 6];
        if (kind == tqMathLinkApi::TokenFunction)
        {
            const int count = at < size ? data[at++] % 16 : 0;
            api.replies.push_back(ScriptedMathLink::Function(count));
            continue;
        }
        const size_t length = at < size ? data[at++] : 0;
        std::string text;
        // A length of 255 stands for a long text, to reach the size limit.
        if (length == 255)
            text.assign(300000, 'x');
        else
        {
            const size_t taken = std::min(length, size - at);
            text.assign(reinterpret_cast<const char*>(data + at), taken);
            at += taken;
        }
        api.replies.push_back({kind, text});
    }
    std::string text;
    const bool read = tqMathLink::ReadMathLinkExpression(api, nullptr, text);
    if (read && text.size() > tqMathLink::MaxReplyBytes)
        std::abort();
    if (api.taken != api.disowned)
        std::abort();
}
