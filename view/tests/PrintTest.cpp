// Printing the figure: the printout drawn onto a memory page of A4 at 300
// dots per inch puts the figure at the page millimetres the view's page
// frame shows, in portrait and landscape; the bitmap mode blends the page in
// memory and writes no file; the view is as before afterwards; the preview
// frame and GTK's print dialog, answered as a user does, into a PDF file
// that pdfinfo and pdftoppm read back.

#include "document/items/tqLineSegment.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/commands/tqDrawViewPrintout.h"
#include "view/core/tqCanvas.h"
#include "view/modes/tqHideShowMode.h"
#include "view/tests/CommandSupport.h"

#include <gtest/gtest.h>

#include "plots/tests/TableTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/print.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace
{
constexpr int Dpi = 300;

// The figure: a triangle whose first corner lies at the page point (50 mm,
// 50 mm), its names hidden.
class PrintFixture : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        view->GetCanvas()->SetSize(wxSize(560, 400));
        Settle();
        wxPageSetupDialogData& setup = Doc().GetPageSetup();
        setup.SetPaperSize(wxPAPER_A4);
        setup.SetMarginTopLeft(wxPoint(0, 0));
        setup.SetMarginBottomRight(wxPoint(0, 0));
        corner = AtPage(50, 50);
        tqItemPtr second = AtPage(90, 50);
        tqItemPtr third = AtPage(70, 80);
        for (const tqItemPtr& point : {corner, second, third})
            HideName(Doc(), point);
        Segment(corner, second);
        Segment(second, third);
        Segment(third, corner);
        Settle();
    }
    void TearDown() override { FreeDefaultTable(); }

    tqItemPtr AtPage(double x, double y)
    {
        const s_point model = view->GetZoom()->PageToModel(s_point(ZRReal(x), ZRReal(y)));
        return Doc().AddPoint(model, 0.001).lock();
    }

    // The page of the printout: paperless margins mx and my on each side.
    wxImage PrintPage(int mode, int pageWidthMM, int pageHeightMM)
    {
        std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout(mode));
        const int width = static_cast<int>(std::lround(pageWidthMM * Dpi / 25.4));
        const int height = static_cast<int>(std::lround(pageHeightMM * Dpi / 25.4));
        wxBitmap page(width, height, 24);
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout->SetPPIScreen(Dpi, Dpi);
        printout->SetPPIPrinter(Dpi, Dpi);
        printout->SetPageSizePixels(width, height);
        printout->SetPageSizeMM(pageWidthMM, pageHeightMM);
        printout->SetDC(&dc);
        drew = printout->OnPrintPage(1);
        dc.SelectObject(wxNullBitmap);
        return page.ConvertToImage();
    }

    // The middle of the dark pixels in the square of the given half size.
    static wxRealPoint DarkCentre(const wxImage& image, const wxPoint& around, int half)
    {
        double sx = 0, sy = 0;
        int count = 0;
        for (int y = around.y - half; y <= around.y + half; ++y)
            for (int x = around.x - half; x <= around.x + half; ++x)
                if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                    image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200)
                {
                    sx += x;
                    sy += y;
                    ++count;
                }
        return count ? wxRealPoint(sx / count, sy / count) : wxRealPoint(-1, -1);
    }

    static bool IsDark(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200;
    }

    static int DarkPixels(const wxImage& image)
    {
        int count = 0;
        const unsigned char* data = image.GetData();
        for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, data += 3)
            if (data[0] + data[1] + data[2] < 200)
                ++count;
        return count;
    }

    tqItemPtr corner;
    bool drew = false;
};

struct PlacementCase
{
    const char* what;
    bool landscape;
    int pageWidthMM;
    int pageHeightMM;
    int mx;
    int my;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.what;
}

class PrintPlacement : public PrintFixture, public testing::WithParamInterface<PlacementCase>
{
};

TEST_P(PrintPlacement, TheTriangleLandsAtItsPageMillimetres)
{
    const PlacementCase& c = GetParam();
    if (c.landscape)
        Doc().GetPageSetup().GetPrintData().SetOrientation(wxLANDSCAPE);
    for (const int mode : {0, 2})
    {
        const wxImage page = PrintPage(mode, c.pageWidthMM, c.pageHeightMM);
        ASSERT_TRUE(drew);
        // The triangle's side from (50, 50) to (90, 50) runs along its row,
        // and the dark run along that row is centred on the side's middle
        // (the two corners' marks are alike).
        const wxPoint middle(static_cast<int>(std::lround((70 - c.mx) * Dpi / 25.4)),
                             static_cast<int>(std::lround((50 - c.my) * Dpi / 25.4)));
        const double row = DarkCentre(page, middle, 4).y;
        EXPECT_NEAR(row, middle.y, 1.0) << "mode " << mode;
        const int y = static_cast<int>(std::lround(row));
        int left = middle.x, right = middle.x;
        while (left > 0 && IsDark(page, left - 1, y))
            --left;
        while (right + 1 < page.GetWidth() && IsDark(page, right + 1, y))
            ++right;
        EXPECT_NEAR((left + right) / 2.0, middle.x, 1.0) << "mode " << mode;
        EXPECT_NEAR(right - left, 40 * Dpi / 25.4, 30) << "mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    A4, PrintPlacement,
    testing::Values(PlacementCase{"portrait", false, 200, 280, 5, 8},
                    PlacementCase{"landscape, the paper's sides swapped first", true, 280, 200, 8, 5}));

TEST_F(PrintFixture, OnlyPageOneExistsAndTheModeIsKept)
{
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout(-1));
    auto* page = dynamic_cast<tqDrawView::Printout*>(printout.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetMode(), 2);
    EXPECT_TRUE(page->HasPage(1));
    EXPECT_FALSE(page->HasPage(2));
    EXPECT_EQ(page->GetTitle(), Doc().GetUserReadableName());
}

TEST_F(PrintFixture, APrintoutWithoutAContextReportsFailure)
{
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout(2));
    printout->SetPPIScreen(Dpi, Dpi);
    printout->SetPPIPrinter(Dpi, Dpi);
    printout->SetPageSizePixels(100, 100);
    EXPECT_FALSE(printout->OnPrintPage(1));
}

std::set<wxString> FilesOf(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    if (dir.IsOpened())
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            names.insert(name);
    return names;
}

TEST_F(PrintFixture, TheBitmapModeBlendsInMemoryAsTheDirectModeDrawsOnWhite)
{
    // A semi-transparent picture over the triangle.
    wxImage image(40, 40);
    image.SetRGB(wxRect(0, 0, 40, 40), 200, 0, 0);
    const s_point topLeft = view->GetZoom()->PageToModel(s_point(ZRReal(55), ZRReal(45)));
    const auto picture = Doc().AddPictureFromImage(
        wxRect2DDouble(topLeft.x.Value(), topLeft.y.Value(), 20, 20), image);
    ASSERT_TRUE(picture);
    tqDisplayProperties properties = picture->GetDisplayProperties();
    properties.SetTransparency(50);
    picture->SetDisplayProperties(properties);
    ASSERT_TRUE(HasTransparency(*view));
    Settle();

    const wxString here = wxGetCwd();
    const std::set<wxString> before = FilesOf(here);
    const wxImage direct = PrintPage(2, 200, 280);
    const wxImage blended = PrintPage(1, 200, 280);
    ASSERT_TRUE(drew);
    EXPECT_GT(DarkPixels(blended), 100);
    int differing = 0;
    for (int y = 0; y < direct.GetHeight(); ++y)
        for (int x = 0; x < direct.GetWidth(); ++x)
            if (std::abs(direct.GetRed(x, y) - blended.GetRed(x, y)) > 8 ||
                std::abs(direct.GetGreen(x, y) - blended.GetGreen(x, y)) > 8 ||
                std::abs(direct.GetBlue(x, y) - blended.GetBlue(x, y)) > 8)
                ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(FilesOf(here), before);
    EXPECT_FALSE(wxFileExists("BIG_PRINT.bmp"));
}

TEST_F(PrintFixture, TheViewIsAsBeforeAfterwards)
{
    Select({corner});
    tqZoom* zoom = view->GetZoom();
    const s_point probe(ZRReal(3), ZRReal(-2));
    const s_point deviceBefore = zoom->ModelToDeviceUnrounded(probe);
    s_point cornerModel(ZRReal(0), ZRReal(0));
    ASSERT_TRUE(std::static_pointer_cast<tqPoint>(corner)->GetPosition(cornerModel));
    const wxPoint cornerPixel = zoom->ModelToDevicePixel(cornerModel);
    const auto pickedBefore = view->GetTargetAt(cornerPixel, 3, 0);
    ASSERT_TRUE(pickedBefore);
    PrintPage(2, 200, 280);
    PrintPage(0, 200, 280);
    EXPECT_EQ(view->GetZoom(), zoom);
    const s_point deviceAfter = zoom->ModelToDeviceUnrounded(probe);
    EXPECT_DOUBLE_EQ(deviceAfter.x.Value(), deviceBefore.x.Value());
    EXPECT_DOUBLE_EQ(deviceAfter.y.Value(), deviceBefore.y.Value());
    EXPECT_TRUE(corner->IsSelected());
    const auto pickedAfter = view->GetTargetAt(cornerPixel, 3, 0);
    ASSERT_TRUE(pickedAfter);
    EXPECT_EQ(pickedAfter->GetItem().lock(), pickedBefore->GetItem().lock());
}

// The preview's frame, shown by the command and closed by the test.
wxPreviewFrame* ShownPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame && frame->IsShown())
            return frame;
    return nullptr;
}

// The preview the frame shows, as its control bar holds it.
wxPrintPreviewBase* PreviewOf(wxPreviewFrame& frame)
{
    for (wxWindow* child : frame.GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
            return bar->GetPrintPreview();
    return nullptr;
}

TEST_F(PrintFixture, ThePreviewDrawsInModeZeroAndPrintsByTransparency)
{
    wxCommandEvent command(wxEVT_MENU, wxID_PREVIEW);
    host.frame->ProcessWindowEvent(command);
    Settle();
    wxPreviewFrame* frame = ShownPreview();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), "Print Preview");
    wxPrintPreviewBase* preview = PreviewOf(*frame);
    ASSERT_NE(preview, nullptr);
    auto* shown = dynamic_cast<tqDrawView::Printout*>(preview->GetPrintout());
    auto* printing = dynamic_cast<tqDrawView::Printout*>(preview->GetPrintoutForPrinting());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(printing, nullptr);
    EXPECT_EQ(shown->GetMode(), 0);
    EXPECT_EQ(printing->GetMode(), 2);
    // The frame is as wide as its tool bar at least, and shows the triangle.
    EXPECT_GE(frame->GetSize().x, 600);
    const wxImage capture = CaptureWindow(preview->GetCanvas());
    EXPECT_GT(DarkPixels(capture), 20);
    if (const char* keep = std::getenv("QUORRIN_KEEP_CAPTURES"))
        capture.SaveFile(wxString(keep) + "/print-preview.png", wxBITMAP_TYPE_PNG);
    frame->Close(true);
    Settle();
}

TEST_F(PrintFixture, PrintingThroughGtksDialogWritesOnePdfPageWithTheTriangle)
{
    wxString folder = wxFileName::CreateTempFileName("print");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxMkdir(folder));
    const wxString pdf = folder + "/figure.pdf";
    Doc().GetPageSetup().SetPrintData(PdfPrintData(pdf));
    Doc().GetPageSetup().SetPaperSize(wxPAPER_A4);
    {
        PrintDialogAnswer answer(GtkResponseOk);
        wxCommandEvent command(wxEVT_MENU, wxID_PRINT);
        host.frame->ProcessWindowEvent(command);
        EXPECT_TRUE(answer.answered);
    }
    Settle();
    ASSERT_TRUE(wxFileExists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string png = (folder + "/page").ToStdString();
    ASSERT_EQ(std::system(("pdftoppm -r 72 -png -singlefile '" + pdf.ToStdString() + "' '" + png + "'").c_str()), 0);
    wxImage page;
    ASSERT_TRUE(page.LoadFile(png + ".png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(DarkPixels(page), 30);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
} // namespace
