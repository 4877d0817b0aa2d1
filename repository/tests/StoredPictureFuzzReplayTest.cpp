// Replays the stored picture decoder's fuzz seeds and every input that once
// made it fail: each is decoded within its bounds or refused without a
// fault.

#include "fuzz/FuzzFiles.h"
#include "cmake/TestFolders.h"
#include "fuzz/StoredPictureExercise.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
void Replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseStoredPicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(StoredPictureFuzzReplay, SeedsAreDecodedOrRefused)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-stored-picture");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        Replay(seed);
    // The small seeds are pictures; those declaring too much are not.
    const std::string small =
        FuzzFileBytes(std::string(TestFolders::Fuzz) + "/corpus-stored-picture/small-rgb.png");
    EXPECT_TRUE(BitmapFromPng(small.data(), small.size()).IsOk());
    const std::string huge =
        FuzzFileBytes(std::string(TestFolders::Fuzz) + "/corpus-stored-picture/declares-20000-square.png");
    EXPECT_EQ(PngDeclaredSize(huge.data(), huge.size()), std::optional<wxSize>(wxSize(20000, 20000)));
    EXPECT_FALSE(BitmapFromPng(huge.data(), huge.size()).IsOk());
}

TEST(StoredPictureFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    // The folder is made when the first such input is kept.
    if (!std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/regressions/stored-picture"))
        return;
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/stored-picture"))
        Replay(input);
}
} // namespace
