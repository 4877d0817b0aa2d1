// Feeds arbitrary token streams to the reader of a Mathematica front end's
// replies: every reply is read or refused within its depth and size
// limits. Built only by scripts/fuzz-mathlink-reply.

#include "fuzz/MathLinkReplyExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseMathLinkReply(data, size);
    return 0;
}
