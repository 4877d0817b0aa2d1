// Feeds arbitrary bytes to the reader of the update service's replies (they
// come from the network): every input must be read or refused without a
// fault, and what it yields must keep what the download relies on. Built
// only by scripts/fuzz-update-reply.

#include "fuzz/UpdateReplyExercise.h"
#include "xml/XmlLibrary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeXmlLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseUpdateReply(data, size);
    return 0;
}
