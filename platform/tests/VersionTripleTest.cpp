#include "platform/ProgramVersion.h"

#include <gtest/gtest.h>

namespace
{
struct VersionCase
{
    ProgramVersion version;
    const wchar_t* separator;
    const wchar_t* text;
};

class VersionTriple : public testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionTriple, JoinsTheThreeNumbersWithTheSeparator)
{
    EXPECT_EQ(FormatVersionTriple(GetParam().version, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionTriple,
                         testing::Values(VersionCase{ApplicationVersion, L".", L"3.0.8"},
                                         VersionCase{{12, 34, 567}, L", ", L"12, 34, 567"},
                                         VersionCase{{2, 3, 25}, L"", L"2325"}));
} // namespace
