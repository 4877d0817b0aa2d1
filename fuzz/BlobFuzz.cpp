// Feeds arbitrary bytes to the reader of expression blobs: every input must
// give either a value or an empty holder and a failed read, without crashing,
// hanging or exhausting memory. A value read whole is then used as the
// program uses its values (fuzz/BlobExercise.h). Built only by
// scripts/fuzz-blob.

#include "algebra/base/ZRFile.h"
#include "algebra/expr/SymExpression.h"
#include "fuzz/BlobExercise.h"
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
    if (!read || value.IsEmpty())
        return 0;
    // A value read whole is a value like any other: its own blob reads back.
    SymExpression again;
    if (!again.ReadBlob(value.WriteBlob()))
        std::abort();
    ExerciseBlobValue(value);
    return 0;
}
