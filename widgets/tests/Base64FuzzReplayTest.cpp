// Replays the Base64 decoder's fuzz seeds and every input that once made it
// fail: each decodes within its room and survives the round trip.

#include <gtest/gtest.h>

#include "fuzz/Base64Exercise.h"
#include "fuzz/FuzzFiles.h"

namespace
{
void Replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.filename().string());
    const std::string bytes = FuzzFileBytes(input);
    ExerciseBase64Decoder(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(Base64FuzzReplay, SeedsDecode)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-base64");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
        Replay(seed);
}

TEST(Base64FuzzReplay, InputsThatOnceFailedAreHarmless)
{
    for (const std::filesystem::path& input : FuzzFilesIn("regressions/base64"))
        Replay(input);
}
} // namespace
