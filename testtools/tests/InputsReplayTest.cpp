// Replays the seeds of the test tools' fuzz targets and every input that
// once made them fail, as the targets do.

#include "cmake/TestFolders.h"
#include "fuzz/FuzzFiles.h"
#include "testtools/tests/TestToolsInputs.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::filesystem::path> Inputs(const std::string& name)
{
    std::vector<std::filesystem::path> inputs = FuzzFilesIn("corpus-" + name);
    EXPECT_FALSE(inputs.empty());
    if (std::filesystem::exists(std::string(TestFolders::Fuzz) + "/regressions/" + name))
        for (const std::filesystem::path& input : FuzzFilesIn("regressions/" + name))
            inputs.push_back(input);
    return inputs;
}

TEST(TestToolsFuzzReplay, EverySuiteIsReadSoundly)
{
    for (const std::filesystem::path& input : Inputs("test-suite"))
    {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = FuzzFileBytes(input);
        EXPECT_TRUE(ReadsSuiteSoundly(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
}

TEST(TestToolsFuzzReplay, EveryDescriptionGivesSoundLines)
{
    for (const std::filesystem::path& input : Inputs("test-description"))
    {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = FuzzFileBytes(input);
        EXPECT_TRUE(GeneratesSoundly(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
}

// The check itself refuses what the generator once wrote.
TEST(TestToolsFuzzReplay, AnOpenLiteralOrCodeOutsideOneIsUnsound)
{
    EXPECT_TRUE(LineIsSound(L"\tobj3->name(\"A\\\"); system(\\\"x\");"));
    EXPECT_FALSE(LineIsSound(L"\tobj3->name(\"A\"); system(\"x\");\")"));
    EXPECT_FALSE(LineIsSound(L"\tZRGObject obj3;x=engine.AddPoint(ZRReal(1), ZRReal(2));\n\""));
    EXPECT_FALSE(LineIsSound(L"\tobj3->name(\"A\nB\");"));
    EXPECT_TRUE(LineIsSound(L"}\n"));
}
} // namespace
