// Feeds arbitrary bytes, as a test description, to the C++ test program
// generator writing into memory: every input must be read without crashing,
// hanging or exhausting memory, and every line written must be sound C++
// text (string literals closed, nothing outside them but plain ASCII). Built
// only by scripts/fuzz-test-description.

#include "testtools/TestToolsLibrary.h"
#include "testtools/tests/TestToolsInputs.h"

#include <cstdlib>
#include <wx/init.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer toolkit;
    InitializeTestToolsLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!GeneratesSoundly(data, size))
        std::abort();
    return 0;
}
