// Feeds arbitrary text to the reader of the user-dirs file, from which the
// socket server takes the user's documents folder. Built only by
// scripts/fuzz-user-dirs.

#include "fuzz/UserDirsExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseUserDirs(data, size);
    return 0;
}
