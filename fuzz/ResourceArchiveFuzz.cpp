// Feeds arbitrary bytes to the reader of the program's resource archive,
// which start-up reads once and serves from memory. Built only by
// scripts/fuzz-resource-archive.

#include "fuzz/ResourceArchiveExercise.h"

#include <cstddef>
#include <cstdint>
#include <wx/init.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer toolkit;
    ExerciseResourceArchive(data, size);
    return 0;
}
