// Feeds arbitrary bytes, as a document text, to the document reader that
// files, undo snapshots, pastes and socket requests go through, and as a
// compressed file, a plain file and a pasted fragment: every input
// must be read soundly without crashing, hanging or exhausting memory.
// Built only by scripts/fuzz-doc-reader, which gives it a display.

#include "fileformat/FileFormatLibrary.h"
#include "fileformat/tests/DocFileInput.h"
#include "fileformat/tests/DocReaderInput.h"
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
    if (!ReadsDocumentSoundly(data, size) || !ReadsDocumentFileSoundly(data, size))
        std::abort();
    return 0;
}
