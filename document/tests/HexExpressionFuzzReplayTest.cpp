// Replays the hexadecimal-expression fuzz target's seeds and every input that
// once made a reader of stored expressions fail, as the target does.

#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "document/tests/HexExpressionInput.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    return FuzzInputFiles(std::string(TestFolders::Fuzz) + "/" + folder);
}

TEST(HexExpressionFuzzReplay, EveryInputIsReadSoundly)
{
    std::vector<std::filesystem::path> inputs = FilesIn("corpus-hex-expression");
    EXPECT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : FilesIn("regressions/hex-expression"))
        inputs.push_back(input);
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        const std::vector<uint8_t> bytes = FuzzInputBytes(input);
        EXPECT_TRUE(ReadsHexExpressionSoundly(bytes.data(), bytes.size()));
    }
}
} // namespace
