#include "widgets/ProgramFolder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace
{
class ProgramFolderTest : public testing::Test
{
protected:
    void TearDown() override
    {
        g_useCurrentDirectory = false;
        g_programFolder.clear();
    }
};

TEST_F(ProgramFolderTest, IsTheFolderOfTheRunningProgramWithASlash)
{
    const wxString folder = GetProgramFolder();
    ASSERT_TRUE(folder.EndsWith("/"));
    EXPECT_TRUE(wxFileName::FileExists(folder + wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetFullName()));
    EXPECT_TRUE(wxFileName(folder).IsAbsolute());
}

TEST_F(ProgramFolderTest, IsEmptyWhenTheCurrentDirectoryIsAsked)
{
    GetProgramFolder();
    g_useCurrentDirectory = true;
    EXPECT_EQ(GetProgramFolder(), "");
}
} // namespace
