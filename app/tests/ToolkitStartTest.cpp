#include "app/ToolkitStart.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{
// What the environment's GDK_GL holds; nothing when it is unset.
std::optional<std::string> Setting()
{
    const char* value = std::getenv("GDK_GL");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

struct SettingCase
{
    const char* what;
    // The user's GDK_GL before the start; none for unset.
    std::optional<std::string> user;
    // What the toolkit's start reads.
    std::string duringStart;
    bool started;
};

class ToolkitStart : public ::testing::TestWithParam<SettingCase>
{
protected:
    void SetUp() override { saved = Setting(); }
    void TearDown() override
    {
        if (saved)
            setenv("GDK_GL", saved->c_str(), 1);
        else
            unsetenv("GDK_GL");
    }

private:
    std::optional<std::string> saved;
};

// The toolkit's start reads "disable" unless the user chose a setting, and
// after it the environment is the user's again, for the programs launched
// later; the start's answer comes back.
TEST_P(ToolkitStart, LeavesOutTheOpenGLProbeOnlyForTheStart)
{
    const SettingCase& settingCase = GetParam();
    if (settingCase.user)
        setenv("GDK_GL", settingCase.user->c_str(), 1);
    else
        unsetenv("GDK_GL");
    std::optional<std::string> seen;
    const bool started = StartToolkitWithoutOpenGL(
        [&]
        {
            seen = Setting();
            return settingCase.started;
        });
    EXPECT_EQ(started, settingCase.started);
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, settingCase.duringStart);
    EXPECT_EQ(Setting(), settingCase.user);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolkitStart,
                         ::testing::Values(SettingCase{"unset", std::nullopt, "disable", true},
                                           SettingCase{"unset_failed_start", std::nullopt, "disable", false},
                                           SettingCase{"user_always", std::string("always"), "always", true},
                                           SettingCase{"user_empty", std::string(), "", true}),
                         [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.what); });
} // namespace
