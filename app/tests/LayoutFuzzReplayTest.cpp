// Replays the layout fuzz target's seeds and every input that once made it
// fail, on a real main frame, as the target does.

#include "algebra/tests/FuzzInputFiles.h"
#include "app/frame/tqLayoutStore.h"
#include "app/tests/FrameFixture.h"
#include "app/tests/LayoutInput.h"
#include "cmake/TestFolders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::filesystem::path> FilesIn(const std::string& folder)
{
    const std::string path = std::string(TestFolders::Fuzz) + "/" + folder;
    return std::filesystem::exists(path) ? FuzzInputFiles(path) : std::vector<std::filesystem::path>{};
}

using LayoutFuzzReplay = Frame;

TEST_F(LayoutFuzzReplay, EveryInputLeavesEveryPane)
{
    std::vector<std::filesystem::path> inputs = FilesIn("corpus-layout");
    EXPECT_GE(inputs.size(), 2u);
    for (const std::filesystem::path& input : FilesIn("regressions/layout"))
        inputs.push_back(input);
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        const std::vector<uint8_t> bytes = FuzzInputBytes(input);
        EXPECT_TRUE(LoadsLayoutSafely(*frame, bytes.data(), bytes.size()));
    }
}

// The seeds are the built-in layouts as the program writes them.
TEST(LayoutFuzzSeeds, AreTheBuiltInLayouts)
{
    const std::vector<uint8_t> dynamic =
        FuzzInputBytes(std::string(TestFolders::Fuzz) + "/corpus-layout/dynamic-geometry.txt");
    const std::vector<uint8_t> publishing =
        FuzzInputBytes(std::string(TestFolders::Fuzz) + "/corpus-layout/geometry-publishing.txt");
    EXPECT_EQ(std::string(dynamic.begin(), dynamic.end()), tqLayoutStore::DynamicGeometryLayout().ToStdString());
    EXPECT_EQ(std::string(publishing.begin(), publishing.end()),
              tqLayoutStore::GeometryPublishingLayout().ToStdString());
}
} // namespace
