// Feeds arbitrary bytes as a text of the figure (a label, a caption), which
// documents carry from files and the online repository, to the escapes of
// the generated applets' literals: whatever the input, each literal reads
// back as the text and nothing of it escapes the literal. Built only by
// scripts/fuzz-target-text.

#include "fuzz/TargetTextExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseTargetText(data, size);
    return 0;
}
