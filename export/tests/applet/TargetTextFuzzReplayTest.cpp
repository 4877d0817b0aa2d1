// Replays the target-text fuzz target's seeds and every input that once
// made it fail: each literal reads back as the text and cannot be left.

#include "cmake/TestFolders.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/TargetTextExercise.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
void ReplayTargetText(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseTargetText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(TargetTextFuzzReplay, SeedsReadBackAsTheirTexts)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-target-text");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        ReplayTargetText(seed);
}

TEST(TargetTextFuzzReplay, InputsThatOnceFailedReadBack)
{
    // The folder is made when the first such input is kept.
    if (!std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/regressions/target-text"))
        return;
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/target-text"))
        ReplayTargetText(input);
}
} // namespace
