// Feeds arbitrary bytes to the decoder of the figure stores' pictures (they
// come from a database file anyone may hand over, or from the network):
// every input must be decoded within its bounds or refused, without a
// fault, a hang or an allocation the header alone would make huge. Built
// only by scripts/fuzz-stored-picture; the pictures are the toolkit's
// bitmaps, so it runs on a display.

#include "fuzz/FuzzToolkit.h"
#include "fuzz/StoredPictureExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkitForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseStoredPicture(data, size);
    return 0;
}
