#include <gtest/gtest.h>

#include "cmake/TestFolders.h"
#include "render/svg/ResourceLocator.h"
#include "widgets/tqArtProvider.h"
#include "widgets/tests/WindowTestSupport.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/html/helpwnd.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

namespace
{
const wxString Resources = TestFolders::WidgetsResources;

// The identifiers' bitmaps, reachable from outside the provider.
class ArtProvider : public tqArtProvider
{
public:
    using tqArtProvider::CreateBitmap;
};

// Finds resources inside one archive, as the program does with res.zip.
class ArchiveLocator : public ResourceLocator
{
public:
    explicit ArchiveLocator(const wxString& archive) : archive(archive) {}
    wxString GetResourcePath(const wxString& name) const override { return archive + "#zip:" + name; }

private:
    wxString archive;
};

// A resource archive with some of the art images: the print and back
// images, but not the up image.
class ArtFromTheArchive : public testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a.png"))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        archive = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/art") + ".zip";
        {
            wxFileOutputStream file(archive);
            wxZipOutputStream zip(file);
            for (const char* name : {"art_print.png", "art_go_back.png"})
            {
                wxFileInputStream png(Resources + "/" + name);
                ASSERT_TRUE(png.IsOk()) << name;
                zip.PutNextEntry(name);
                zip.Write(png);
            }
            ASSERT_TRUE(zip.Close());
        }
        ResourceLocator::Install(std::make_shared<ArchiveLocator>(archive));
        ASSERT_TRUE(printImage.LoadFile(Resources + "/art_print.png", wxBITMAP_TYPE_PNG));
    }
    void TearDown() override
    {
        ResourceLocator::Install(nullptr);
        wxRemoveFile(archive);
    }

    wxString archive;
    wxImage printImage;
};

bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    const size_t count = size_t(a.GetWidth()) * a.GetHeight();
    return memcmp(a.GetData(), b.GetData(), count * 3) == 0 &&
           (!a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), count) == 0);
}

TEST_F(ArtFromTheArchive, PrintGivesTheImageOfItsFile)
{
    ArtProvider provider;
    const wxBitmap bitmap = provider.CreateBitmap(wxART_PRINT, wxART_TOOLBAR, wxDefaultSize);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_TRUE(SamePixels(bitmap.ConvertToImage(), printImage));
    EXPECT_TRUE(provider.CreateBitmap(wxART_GO_BACK, wxART_OTHER, wxSize(32, 32)).IsOk());
}

TEST_F(ArtFromTheArchive, AnIdentifierOutsideTheTableGivesTheNullBitmap)
{
    ArtProvider provider;
    EXPECT_FALSE(provider.CreateBitmap(wxART_GO_HOME, wxART_TOOLBAR, wxDefaultSize).IsOk());
}

TEST_F(ArtFromTheArchive, AnImageMissingFromTheArchiveGivesTheNullBitmap)
{
    ArtProvider provider;
    EXPECT_FALSE(provider.CreateBitmap(wxART_GO_UP, wxART_TOOLBAR, wxDefaultSize).IsOk());
}

// Where the opaque pixels of the image appear in the capture, exactly.
bool ShowsImage(const wxImage& capture, const wxImage& image)
{
    for (int top = 0; top + image.GetHeight() <= capture.GetHeight(); ++top)
        for (int left = 0; left + image.GetWidth() <= capture.GetWidth(); ++left)
        {
            bool same = true;
            for (int y = 0; same && y < image.GetHeight(); ++y)
                for (int x = 0; same && x < image.GetWidth(); ++x)
                    same = (image.HasAlpha() && image.GetAlpha(x, y) != 255) ||
                           (capture.GetRed(left + x, top + y) == image.GetRed(x, y) &&
                            capture.GetGreen(left + x, top + y) == image.GetGreen(x, y) &&
                            capture.GetBlue(left + x, top + y) == image.GetBlue(x, y));
            if (same)
                return true;
        }
    return false;
}

TEST_F(ArtFromTheArchive, TheHelpWindowShowsTheProgramsPrintImage)
{
    wxArtProvider::Push(new tqArtProvider);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "help", wxPoint(300, 200), wxSize(500, 300));
    auto* help = new wxHtmlHelpWindow(frame, wxID_ANY);
    frame->Show();
    frame->Raise();
    Settle([help] { return help->IsShownOnScreen(); }, 200);
    ASSERT_NE(help->GetToolBar(), nullptr);
    EXPECT_TRUE(ShowsImage(CaptureWindow(help->GetToolBar()), printImage));
    frame->Destroy();
    Settle();
    wxArtProvider::Pop();
}
} // namespace
