// Feeds arbitrary text, as the hexadecimal form of a stored expression, to
// the reader that documents, pastes and socket requests go through: every
// input must be read soundly (a whole value or an empty one) without
// crashing, hanging or exhausting memory. Built only by
// scripts/fuzz-hex-expression.

#include "document/DocumentLibrary.h"
#include "document/tests/HexExpressionInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeDocumentLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ReadsHexExpressionSoundly(data, size))
        std::abort();
    return 0;
}
