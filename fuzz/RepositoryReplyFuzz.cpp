// Feeds arbitrary bytes to the reader of the online repository's replies
// (they come from the network): every input must be read or refused without
// a fault, and the records must keep what their readers rely on. Built only
// by scripts/fuzz-repository-reply; the pictures are the toolkit's bitmaps,
// so it runs on a display.

#include "fuzz/FuzzToolkit.h"
#include "fuzz/RepositoryReplyExercise.h"
#include "xml/XmlLibrary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitForFuzzing();
    InitializeXmlLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseRepositoryReply(data, size);
    return 0;
}
