// Feeds arbitrary bytes to the reader of the support texts that exported
// applets get appended (a file of that name lies outside the program's
// control): every input must decode into lines without line ends, or be
// refused. Built only by scripts/fuzz-support-text.

#include "fuzz/SupportTextExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseSupportText(data, size);
    return 0;
}
