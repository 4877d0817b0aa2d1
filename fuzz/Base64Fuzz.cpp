// Feeds arbitrary text to the Base64 decoder, the reader of pictures and data
// that arrive inside files and requests: with the flags chosen by the first
// byte every input must decode within the room it asked for, and the decoded
// bytes must encode and decode back to themselves. Built only by
// scripts/fuzz-base64.

#include "fuzz/Base64Exercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseBase64Decoder(data, size);
    return 0;
}
