// Feeds one connection's byte stream, cut into fuzzer-chosen pieces, to the
// socket request server's framing, request parsing and command handlers
// over a small document: every complete request gets a reply, whatever the
// bytes. Built only by scripts/fuzz-socket-request.

#include "fuzz/FuzzToolkit.h"
#include "fuzz/SocketRequestExercise.h"
#include "links/LinksLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SocketRequestStage* stage = []
    {
        StartToolkitForFuzzing();
        InitializeLinksLibrary();
        return new SocketRequestStage();
    }();
    ExerciseSocketRequests(*stage, data, size);
    return 0;
}
