// Feeds arbitrary bytes, as a suite file, to the regression runner's suite
// reader with a stand-in for running each test: every input must be read
// without crashing, hanging or exhausting memory, no test may reach the
// stand-in uncounted, and the current directory must be restored. Built
// only by scripts/fuzz-test-suite, which gives it a display.

#include "fuzz/FuzzToolkit.h"
#include "testtools/TestToolsLibrary.h"
#include "testtools/tests/TestToolsInputs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeTestToolsLibrary();
    StartToolkitForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ReadsSuiteSoundly(data, size))
        std::abort();
    return 0;
}
