// Replays the repository reply reader's fuzz seeds and every input that once
// made it fail: each is read or refused without a fault, and the records keep
// what their readers rely on.

#include "cmake/TestFolders.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/RepositoryReplyExercise.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
void Replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseRepositoryReply(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(RepositoryReplyFuzzReplay, SeedsAreRead)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-repository-reply");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        Replay(seed);
}

TEST(RepositoryReplyFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    // The folder is made when the first such input is kept.
    if (!std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/regressions/repository-reply"))
        return;
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/repository-reply"))
        Replay(input);
}
} // namespace
