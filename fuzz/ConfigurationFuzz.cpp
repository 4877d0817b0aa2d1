// Feeds arbitrary bytes, as a configuration file, to the loader of the
// display categories' defaults: every input must leave defaults that draw
// with usable pens, brushes and fonts, without crashing, hanging or
// exhausting memory. Built only by scripts/fuzz-config, which gives it a
// display.

#include "document/DocumentLibrary.h"
#include "document/tests/ConfigurationInput.h"
#include "fuzz/FuzzToolkit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeDocumentLibrary();
    StartToolkitForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!LoadsUsableDefaults(data, size))
        std::abort();
    return 0;
}
