// Replays the fuzz seeds of the socket requests, the command language, the
// Mathematica replies and the user-dirs file, and every input that once made
// one of them fail: each is answered, read or refused without a crash.

#include "cmake/TestFolders.h"
#include "fuzz/CommandScriptExercise.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/MathLinkReplyExercise.h"
#include "fuzz/SocketRequestExercise.h"
#include "fuzz/UserDirsExercise.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace
{
using Exercise = std::function<void(const uint8_t*, size_t)>;

void ReplayFolder(const std::string& folder, const Exercise& exercise, bool mustExist)
{
    // A regression folder is made when the first such input is kept.
    if (!mustExist && !std::filesystem::is_directory(std::string(TestFolders::Fuzz) + "/" + folder))
        return;
    const std::vector<std::filesystem::path> files = FuzzFilesIn(folder);
    if (mustExist)
        EXPECT_FALSE(files.empty()) << folder;
    for (const std::filesystem::path& input : files)
    {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = FuzzFileBytes(input);
        exercise(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

void Replay(const std::string& name, const Exercise& exercise)
{
    ReplayFolder("corpus-" + name, exercise, true);
    ReplayFolder("regressions/" + name, exercise, false);
}

TEST(LinksFuzzReplay, SocketRequests)
{
    SocketRequestStage stage;
    Replay("socket-request", [&stage](const uint8_t* data, size_t size) { ExerciseSocketRequests(stage, data, size); });
}

TEST(LinksFuzzReplay, CommandScripts)
{
    Replay("command-parser", ExerciseCommandScript);
}

TEST(LinksFuzzReplay, MathLinkReplies)
{
    Replay("mathlink-reply", ExerciseMathLinkReply);
}

TEST(LinksFuzzReplay, UserDirsFiles)
{
    Replay("user-dirs", ExerciseUserDirs);
}
} // namespace
