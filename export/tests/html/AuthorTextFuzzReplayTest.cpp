// Replays the author-text fuzz target's seeds and every input that once
// made it fail: each becomes markup of harmless, balanced tags.

#include "cmake/TestFolders.h"
#include "fuzz/AuthorTextExercise.h"
#include "fuzz/FuzzFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
void Replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseAuthorText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(AuthorTextFuzzReplay, SeedsBecomeHarmlessMarkup)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-author-text");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        Replay(seed);
}

TEST(AuthorTextFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    // The folder is made when the first such input is kept.
    if (!std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/regressions/author-text"))
        return;
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/author-text"))
        Replay(input);
}
} // namespace
