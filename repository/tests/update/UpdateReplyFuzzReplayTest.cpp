// Replays the update reply reader's fuzz seeds and every input that once
// made it fail: each is read or refused without a fault, and what it yields
// keeps what the download relies on.

#include "cmake/TestFolders.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/UpdateReplyExercise.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
void ReplayUpdateReply(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseUpdateReply(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(UpdateReplyFuzzReplay, SeedsAreRead)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-update-reply");
    EXPECT_EQ(seeds.size(), 4u);
    for (const std::filesystem::path& seed : seeds)
        ReplayUpdateReply(seed);
}

TEST(UpdateReplyFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    // The folder is made when the first such input is kept.
    if (!std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/regressions/update-reply"))
        return;
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/update-reply"))
        ReplayUpdateReply(input);
}
} // namespace
