// Replays the document reader's fuzz seeds and every input that once made
// it fail, as the target does.

#include "algebra/tests/FuzzInputFiles.h"
#include "cmake/TestFolders.h"
#include "fileformat/tests/DocFileInput.h"
#include "fileformat/tests/DocReaderInput.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    return FuzzInputFiles(std::string(TestFolders::Fuzz) + "/" + folder);
}

TEST(DocReaderFuzzReplay, EveryInputIsReadSoundly)
{
    std::vector<std::filesystem::path> inputs = FilesIn("corpus-doc-reader");
    EXPECT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : FilesIn("regressions/doc-reader"))
        inputs.push_back(input);
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        const std::vector<uint8_t> bytes = FuzzInputBytes(input);
        EXPECT_TRUE(ReadsDocumentSoundly(bytes.data(), bytes.size()));
        EXPECT_TRUE(ReadsDocumentFileSoundly(bytes.data(), bytes.size()));
    }
}
} // namespace
