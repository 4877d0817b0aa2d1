// The canvas: its back buffer, freezing, a view of another kind, and the
// cursors of the modes.

#include "cmake/TestFolders.h"
#include "render/svg/ResourceLocator.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqCursorSet.h"
#include "view/core/tqFramePage.h"
#include "view/tests/ViewTestSupport.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

using CanvasTest = ViewFixture;

TEST_F(CanvasTest, ShrunkToNothingKeepsAOnePixelBackBuffer)
{
    OpenDocument();
    tqCanvas* canvas = view->GetCanvas();
    canvas->SetSize(0, 0);
    wxSizeEvent size(wxSize(0, 0), canvas->GetId());
    size.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(size);
    ASSERT_NE(canvas->GetBackBuffer(), nullptr);
    EXPECT_EQ(canvas->GetBackBuffer()->GetSize(), wxSize(1, 1));
}

TEST_F(CanvasTest, NestedFreezesFreezeTheWindowOnce)
{
    OpenDocument();
    tqCanvas* canvas = view->GetCanvas();
    canvas->BeginFreeze();
    {
        tqCanvas::FreezeScope inner(canvas);
        EXPECT_TRUE(canvas->IsFrozen());
    }
    EXPECT_TRUE(canvas->IsFrozen()) << "the outer freeze still holds";
    canvas->EndFreeze();
    EXPECT_FALSE(canvas->IsFrozen());

    // Asked to freeze only once, one thaw of the toolkit's own undoes it.
    canvas->BeginFreeze();
    canvas->BeginFreeze();
    canvas->Thaw();
    EXPECT_FALSE(canvas->IsFrozen());
}

namespace
{
// A view of another kind than the draw view.
class CountingView : public wxView
{
public:
    void OnDraw(wxDC*) override { ++draws; }
    int draws = 0;
};
}

TEST_F(CanvasTest, AnotherKindOfViewPaintsThroughOnDrawAndSkipsInput)
{
    CountingView other;
    auto* canvas = new tqCanvas(&other, host.frame, wxPoint(0, 0), wxSize(200, 150), 0);
    canvas->Show();
    canvas->Refresh();
    canvas->Update();
    Settle();
    EXPECT_GT(other.draws, 0);

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(click.GetSkipped());
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = 'a';
    canvas->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(key.GetSkipped());
    canvas->Destroy();
    Settle();
}

namespace
{
class CursorFolder : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString(TestFolders::ViewCursors) + "/" + fileName;
    }
};

struct HotSpotCase
{
    const char* what;
    int x;
    int y;
    wxPoint expected;
};

std::ostream& operator<<(std::ostream& out, const HotSpotCase& c)
{
    return out << c.what;
}

class CursorHotSpot : public testing::TestWithParam<HotSpotCase>
{
};

// The program's resources packed in an archive, as the installed program
// keeps them: every cursor image at the top of the archive.
class CursorArchive : public ResourceLocator
{
public:
    explicit CursorArchive(const wxString& archive) : archive(archive) {}
    wxString GetResourcePath(const wxString& fileName) const override { return archive + "#zip:" + fileName; }

private:
    wxString archive;
};

class CursorSet : public testing::Test
{
protected:
    CursorSet()
    {
        RegisterImageFormats();
        ResourceLocator::Install(std::make_shared<CursorFolder>());
    }
    ~CursorSet() override
    {
        tqCursorSet::Free();
        ResourceLocator::Install(nullptr);
    }
};
}

TEST_P(CursorHotSpot, LandsInsideTheImage)
{
    const HotSpotCase& c = GetParam();
    EXPECT_EQ(tqCursorSet::PlaceHotSpot(wxSize(32, 24), c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorHotSpot,
                         testing::Values(HotSpotCase{"inside", 4, 13, wxPoint(4, 13)},
                                         HotSpotCase{"beyond the image", 40, 24, wxPoint(31, 23)},
                                         HotSpotCase{"on the last pixel", 31, 23, wxPoint(31, 23)},
                                         HotSpotCase{"negative", -1, -7, wxPoint(16, 12)},
                                         HotSpotCase{"negative across only", -3, 5, wxPoint(16, 5)}));

TEST_F(CursorSet, EveryModeHasItsOwnCursor)
{
    const int keys[] = {tqCursorSet::DragGeometry, tqCursorSet::DragGrid,   tqCursorSet::Edit,
                        tqCursorSet::EditSymbolic, tqCursorSet::Expression, tqCursorSet::Picture,
                        tqCursorSet::Plot,         tqCursorSet::ScaleSelect, tqCursorSet::Table,
                        tqCursorSet::Text,         tqCursorSet::ZoomSelect, tqCursorSet::CopyMarquee,
                        tqCursorSet::HideShow};
    for (int key : keys)
    {
        EXPECT_TRUE(tqCursorSet::Lookup(key).IsOk()) << "cursor " << key;
        EXPECT_FALSE(tqCursorSet::Lookup(key).IsSameAs(*wxSTANDARD_CURSOR)) << "cursor " << key;
    }
}

TEST_F(CursorSet, AMissingFileLeavesTheStandardCursor)
{
    tqCursorSet::Get()->Load(101, "CUR_no_such_file.png", 9, 9);
    EXPECT_TRUE(tqCursorSet::Lookup(101).IsSameAs(*wxSTANDARD_CURSOR));
}

TEST_F(CursorSet, LoadsFromTheProgramArchive)
{
    if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a.png"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    const wxString archive = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/cursors") + ".zip";
    {
        wxFileOutputStream file(archive);
        wxZipOutputStream zip(file);
        wxArrayString images;
        wxDir::GetAllFiles(TestFolders::ViewCursors, &images, "CUR_*.png", wxDIR_FILES);
        ASSERT_FALSE(images.empty());
        for (const wxString& image : images)
        {
            wxFileInputStream bytes(image);
            ASSERT_TRUE(zip.PutNextEntry(wxFileName(image).GetFullName()));
            zip.Write(bytes);
        }
        ASSERT_TRUE(zip.Close());
    }
    ResourceLocator::Install(std::make_shared<CursorArchive>(archive));
    tqCursorSet::Free();
    for (int key : {tqCursorSet::DragGeometry, tqCursorSet::Edit, tqCursorSet::HideShow, tqCursorSet::ZoomSelect})
        EXPECT_FALSE(tqCursorSet::Lookup(key).IsSameAs(*wxSTANDARD_CURSOR)) << "cursor " << key;
    tqCursorSet::Free();
    wxRemoveFile(archive);
    wxRemoveFile(archive.BeforeLast('.'));
}
