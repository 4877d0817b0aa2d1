// Feeds arbitrary bytes to the XML command language: every script is read
// or refused without a crash. Built only by scripts/fuzz-command-parser.

#include "fuzz/CommandScriptExercise.h"
#include "links/LinksLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = []
    {
        InitializeLinksLibrary();
        return true;
    }();
    (void)started;
    ExerciseCommandScript(data, size);
    return 0;
}
