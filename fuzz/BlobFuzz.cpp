// Feeds arbitrary bytes to the reader of expression blobs: every input must
// give either a value that prints and writes a blob that reads back, or an
// empty holder and a failed read, without crashing, hanging or exhausting
// memory. Built only by scripts/fuzz-blob.

#include "algebra/base/ZRFile.h"
#include "algebra/expr/SymExpression.h"
#include "geometry/GeometryLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeGeometryLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(std::numeric_limits<int32_t>::max()))
        return 0;
    auto* buffer = new ZRBufObject(static_cast<int32_t>(size));
    if (size > 0)
        std::memcpy(buffer->Data(), data, size);
    const RefCountPtr blob(buffer);

    SymExpression value;
    const bool read = value.ReadBlob(blob);
    if (!read && !value.IsEmpty())
        std::abort();
    value.Print(15);
    // A value read whole is a value like any other: its own blob reads back.
    SymExpression again;
    if (read && !again.ReadBlob(value.WriteBlob()))
        std::abort();
    return 0;
}
