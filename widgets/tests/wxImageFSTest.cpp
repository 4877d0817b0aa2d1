#include "widgets/wxImageFS.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace
{
// A 3 × 2 PNG written once as a loose file and once inside a zip archive.
class ImageThroughFileSystem : public testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a.png"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/widgets");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        wxImage image(3, 2);
        image.SetRGB(2, 1, 10, 20, 30);
        ASSERT_TRUE(image.SaveFile(folder + "/loose.png", wxBITMAP_TYPE_PNG));

        wxMemoryOutputStream png;
        ASSERT_TRUE(image.SaveFile(png, wxBITMAP_TYPE_PNG));
        wxFileOutputStream file(folder + "/pack.zip");
        wxZipOutputStream zip(file);
        zip.PutNextEntry("inner/packed.png");
        wxMemoryInputStream bytes(png);
        zip.Write(bytes);
        ASSERT_TRUE(zip.Close());
    }

    void TearDown() override { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }

    wxString folder;
};

TEST_F(ImageThroughFileSystem, LoadsALooseFile)
{
    wxImageFS image;
    ASSERT_TRUE(image.LoadFile(folder + "/loose.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(3, 2));
}

TEST_F(ImageThroughFileSystem, LoadsAnImageInsideAnArchive)
{
    wxImageFS image;
    ASSERT_TRUE(image.LoadFile(folder + "/pack.zip#zip:inner/packed.png", wxBITMAP_TYPE_ANY));
    EXPECT_EQ(image.GetSize(), wxSize(3, 2));
    EXPECT_EQ(image.GetBlue(2, 1), 30);
}

TEST_F(ImageThroughFileSystem, LoadsByMimeType)
{
    wxImageFS image;
    EXPECT_TRUE(image.LoadFile(folder + "/pack.zip#zip:inner/packed.png", wxString("image/png")));
}

TEST_F(ImageThroughFileSystem, AnswersFalseForAMissingLocation)
{
    wxImageFS image;
    wxLogNull quiet;
    EXPECT_FALSE(image.LoadFile(folder + "/none.png", wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(image.LoadFile(folder + "/pack.zip#zip:none.png", wxString("image/png")));
    EXPECT_FALSE(image.IsOk());
}
} // namespace
