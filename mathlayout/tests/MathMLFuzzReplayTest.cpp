// Replays the MathML fuzz target's seed corpus and every input that once made
// it fail, through both readers.

#include "algebra/expr/SymExpressionObject.h"
#include "algebra/print/LayoutOptions.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/LayoutExercise.h"
#include "mathlayout/MathMLTextEntry.h"
#include "mathlayout/layout/MUIObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The file's ASCII text, one wide character per byte.
std::wstring TextOf(const std::filesystem::path& path)
{
    const std::string bytes = FuzzFileBytes(path);
    return std::wstring(bytes.begin(), bytes.end());
}

struct Reading
{
    bool value = false;
    bool layout = false;
};

// What the target does: both readers, the value read as written and in
// canonical form, each printed and written and read again, the layout read
// written and read again, and laid out, drawn and walked.
Reading ReadBoth(const std::wstring& text)
{
    Reading reading;
    for (const MathMLReading mode : {MathMLReading::AsWritten, MathMLReading::Canonical})
    {
        SymExpression value;
        const bool read = MathMLToSymExpression(value, text, mode);
        if (mode == MathMLReading::AsWritten)
            reading.value = read;
        else
            EXPECT_EQ(read, reading.value);
        if (!read)
            continue;
        value.Print(15);
        SymExpression again;
        MathMLToSymExpression(again, value.Object()->ToMathML(false, true, LayoutOptions{}), mode);
    }
    RefCountPtr layout;
    reading.layout = MathMLToMUIObject(layout, text);
    if (reading.layout)
    {
        RefCountPtr again;
        EXPECT_TRUE(MathMLToMUIObject(again, L"<math>" + MathMLOf(layout) + L"</math>"));
        EXPECT_EQ(LinearTextOf(again), LinearTextOf(layout));
        ExerciseLayout(layout);
    }
    return reading;
}

TEST(MathMLFuzzReplay, SeedsReadAsTheirKind)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-mathml");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        const Reading reading = ReadBoth(TextOf(seed));
        if (seed.filename().string().rfind("presentation-", 0) == 0)
            EXPECT_TRUE(reading.layout);
        else
            EXPECT_TRUE(reading.value);
    }
}

// Inputs named refused-... must be refused by both readers; the others must
// read without harm.
TEST(MathMLFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/mathml"))
    {
        SCOPED_TRACE(input.filename().string());
        const Reading reading = ReadBoth(TextOf(input));
        if (input.filename().string().rfind("refused-", 0) == 0)
        {
            EXPECT_FALSE(reading.value);
            EXPECT_FALSE(reading.layout);
        }
    }
}
} // namespace
