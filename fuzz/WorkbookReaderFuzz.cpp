// Feeds arbitrary bytes, as a workbook archive, to the reader that lists its
// entries and reads each into a member document: every input must be
// refused or read soundly without crashing, hanging, exhausting memory or
// writing outside its private temporary folder. Built only by
// scripts/fuzz-workbook-reader, which gives it a display.

#include "fileformat/FileFormatLibrary.h"
#include "fileformat/tests/WorkbookInput.h"
#include "fuzz/FuzzToolkit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeFileFormatLibrary();
    StartToolkitForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ReadsWorkbookSoundly(data, size))
        std::abort();
    return 0;
}
