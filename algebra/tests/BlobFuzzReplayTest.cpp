// Replays the blob fuzz target's seed corpus and every input that once made it
// fail, as the target does: read, print, write back what was read, and use a
// value read whole as the program would (fuzz/BlobExercise.h).

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/simplify/SymScalarFunctional.h"
#include "algebra/tests/BlobBytes.h"
#include "algebra/tests/ExpressionTestSupport.h"
#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "fuzz/BlobExercise.h"

#include <algorithm>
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

namespace
{
// Every handle of a value read whole holds a node: a walk over the value,
// definitions and bindings included, counting the handles without one.
class NullOperandCount : public SymScalarFunctional
{
public:
    bool EntersDefinitions() const override { return true; }

    void Walk(SymScalar& handle) override
    {
        if (!handle.Node())
        {
            ++nulls;
            return;
        }
        if (++visits > VisitLimit || handle.Node()->IsTooHigh())
            return;
        handle.Node()->VisitChildren(*this);
    }

    void Visit(SymScalar&) override {}

    int nulls = 0;

private:
    static constexpr int VisitLimit = 100000;
    int visits = 0;
};
} // namespace

// Each seed with each run of four bytes cleared in turn, as a crafted
// document would clear an object reference: the blob is refused whole, or
// every node it yields has its operands, and it prints.
TEST(BlobFuzzReplay, AClearedReferenceNeverLeavesANodeWithoutItsOperands)
{
    int accepted = 0;
    for (const std::filesystem::path& seed : FilesIn("corpus-blob"))
    {
        const std::vector<uint8_t> bytes = FuzzInputBytes(seed);
        for (size_t at = 12; at + 4 <= bytes.size(); ++at)
        {
            std::vector<uint8_t> cleared = bytes;
            std::fill(cleared.begin() + at, cleared.begin() + at + 4, 0);
            SymExpression read;
            if (!read.ReadBlob(BlobOfBytes(cleared)) || read.IsEmpty() ||
                read.Object()->TypeCode() != ScalarExpressionKind)
                continue;
            ++accepted;
            SymScalar value = read.Object()->ToScalar();
            NullOperandCount count;
            count.Walk(value);
            EXPECT_EQ(count.nulls, 0) << seed.filename().string() << " cleared at " << at;
            read.Print(15);
        }
    }
    EXPECT_GT(accepted, 0) << "some cleared words are values, not references";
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
