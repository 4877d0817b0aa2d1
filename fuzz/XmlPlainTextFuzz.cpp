// Feeds arbitrary bytes to the element-handler XML reader twice, once with
// its own reading of plain texts and once through the parser library alone:
// the handlers must see the same calls, and the reader give the same answer
// and refusal, for every input. Built only by scripts/fuzz-xml-plain-text.

#include "fuzz/PlainTextExercise.h"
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
    ExercisePlainTextReading(data, size);
    return 0;
}
