// Feeds arbitrary bytes as a page's header or footer, which documents carry
// from files and the online repository, to the markup the HTML export makes
// of them: whatever the input, the markup keeps only harmless, balanced
// tags. Built only by scripts/fuzz-author-text.

#include "fuzz/AuthorTextExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseAuthorText(data, size);
    return 0;
}
