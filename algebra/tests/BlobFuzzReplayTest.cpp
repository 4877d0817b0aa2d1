// Replays the blob fuzz target's seed corpus and every input that once made it
// fail, as the target does: read, print, write back what was read, and use a
// value read whole as the program would (fuzz/BlobExercise.h).

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/tests/BlobBytes.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "fuzz/BlobExercise.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    return FuzzInputFiles(std::string(TestFolders::Fuzz) + "/" + folder);
}

// The kind of value the blob says it holds: the int32 after the header.
int32_t KindIn(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 12)
        return -1;
    return int32_t(uint32_t(bytes[8]) | uint32_t(bytes[9]) << 8 | uint32_t(bytes[10]) << 16 |
                   uint32_t(bytes[11]) << 24);
}
} // namespace

// The engine's own blobs read back whole and write the same bytes again;
// vectors and points belong to a library above this one, so here their blobs
// read as kinds nobody registered.
TEST(BlobFuzzReplay, SeedsReadBackAndWriteTheSameBytes)
{
    const std::vector<std::filesystem::path> seeds = FilesIn("corpus-blob");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        const std::vector<uint8_t> bytes = FuzzInputBytes(seed);
        const int32_t kind = KindIn(bytes);
        SymExpression read;
        const bool whole = read.ReadBlob(BlobOfBytes(bytes));
        if (kind != EmptyExpressionKind && kind != ScalarExpressionKind)
        {
            EXPECT_FALSE(whole);
            continue;
        }
        ASSERT_TRUE(whole);
        read.Print(15);
        EXPECT_EQ(BytesOf(read.WriteBlob()), bytes);
        if (!read.IsEmpty())
            ExerciseBlobValue(read);
    }
}

// Inputs named refused-... are broken or hostile and must fail to read; the
// others must read, print and write without harm.
TEST(BlobFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    for (const std::filesystem::path& input : FilesIn("regressions/blob"))
    {
        SCOPED_TRACE(input.filename().string());
        SymExpression read{SymScalar(1)};
        const bool whole = read.ReadBlob(BlobOfBytes(FuzzInputBytes(input)));
        if (input.filename().string().rfind("refused-", 0) == 0)
        {
            EXPECT_FALSE(whole);
            EXPECT_TRUE(read.IsEmpty());
        }
        read.Print(15);
        SymExpression again;
        if (whole && !read.IsEmpty())
        {
            EXPECT_TRUE(again.ReadBlob(read.WriteBlob()));
            ExerciseBlobValue(read);
        }
    }
}
