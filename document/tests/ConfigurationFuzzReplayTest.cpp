// Replays the configuration fuzz target's seeds and every input that once
// made it fail, as the target does.

#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "document/tests/ConfigurationInput.h"
#include "document/tests/DocumentTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    return FuzzInputFiles(std::string(TestFolders::Fuzz) + "/" + folder);
}

TEST(ConfigurationFuzzReplay, EveryInputLoadsUsableDefaults)
{
    DefaultTableScope table;
    std::vector<std::filesystem::path> inputs = FilesIn("corpus-config");
    EXPECT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : FilesIn("regressions/config"))
        inputs.push_back(input);
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        const std::vector<uint8_t> bytes = FuzzInputBytes(input);
        EXPECT_TRUE(LoadsUsableDefaults(bytes.data(), bytes.size()));
    }
}
} // namespace
