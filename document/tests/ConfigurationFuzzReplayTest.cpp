// Replays the configuration fuzz target's seeds and every input that once
// made it fail, as the target does.

#include "document/tests/ConfigurationInput.h"
#include "document/tests/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUORRIN_FUZZ_DIR) + "/" + folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

std::vector<uint8_t> ContentsOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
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
        const std::vector<uint8_t> bytes = ContentsOf(input);
        EXPECT_TRUE(LoadsUsableDefaults(bytes.data(), bytes.size()));
    }
}
}
