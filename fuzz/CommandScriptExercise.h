#pragma once

// What the command-language fuzz target does with one input, shared with
// the test that replays its seeds and the inputs that once failed: the
// bytes are parsed as a script by a command parser whose prints go
// nowhere. Its parse answers, never throws; a script leaves no document
// open.

#include "links/commands/tqCommandParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void ExerciseCommandScript(const uint8_t* data, size_t size)
{
    static FILE* nowhere = std::fopen("/dev/null", "w");
    tqCommandParser parser;
    parser.SetPrintStream(nowhere);
    parser.ParseMemory(data, size);
    // An unbalanced parse may stop inside a document; clearing releases it.
    parser.Clear();
    if (parser.CurrentDocument() != nullptr)
        std::abort();
}
