// Replays the support-text reader's fuzz seeds and every input that once made
// it fail: each decodes into lines without line ends, or is refused.

#include "cmake/TestFolders.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/SupportTextExercise.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
void Replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseSupportText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(SupportTextFuzzReplay, SeedsDecode)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-support-text");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        Replay(seed);
}

TEST(SupportTextFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    // The folder is made when the first such input is kept.
    if (!std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/regressions/support-text"))
        return;
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/support-text"))
        Replay(input);
}
} // namespace
