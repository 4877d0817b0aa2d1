// The figure rendered off screen into image files, read back by Pillow: the
// sizes the resolution and the view's zoom give, the encoders' options, what
// lies outside the window, the refused sizes, and the view as it was after.

#include "cmake/TestFolders.h"
#include "export/tests/PillowReader.h"
#include "render/transform/tqZoom.h"
#include "view/core/ModeFactory.h"
#include "view/modes/tqRegionModes.h"
#include "view/core/tqCanvas.h"
#include "view/tests/CommandSupport.h"
#include "view/tests/ImageFileFacts.h"
#include "view/tests/ImageInk.h"
#include "widgets/tests/FileChooserAnswer.h"

#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/memconf.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
class ImageExport : public CommandFixture
{
protected:
    void SetUp() override
    {
        OpenDocument();
        ASSERT_TRUE(folder.Made());
        view->SetPanAndZoom(ZRReal(1), view->GetPan(), false);
        Settle();
    }

    int ScreenDpi() const { return static_cast<int>(std::lround(view->GetZoom()->GetBasePixelsPerMillimetre() * 25.4)); }
    wxSize Canvas() const { return view->GetCanvas()->GetClientSize(); }
    wxPoint Pixel(const tqItemPtr& point) const { return view->GetZoom()->ModelToDevicePixel(point->Position()); }
    tqItemPtr NamelessPoint(const wxPoint& pixel)
    {
        const s_point model = view->GetZoom()->DevicePixelToModel(pixel);
        tqItemPtr point = Point(model.x.Value(), model.y.Value());
        HideName(Doc(), point);
        Doc().UpdateAllViews();
        Settle();
        return point;
    }
    PillowImage Export(const char* name, int dpi, int type, const wxRect& rect)
    {
        const std::string path = folder.File(name);
        EXPECT_TRUE(view->ExportImageToFile(path, dpi, type, nullptr, rect)) << name;
        return ReadWithPillow(path);
    }

    consumers::Folder folder;
};

bool DarkNear(const wxImage& image, const wxPoint& centre)
{
    return HasInkNear(image, centre, 4);
}
} // namespace

TEST_F(ImageExport, TheWholeCanvasAtTheScreensResolutionHasTheCanvassPixels)
{
    const PillowImage image = Export("whole.png", ScreenDpi(), 3, wxRect());
    ASSERT_TRUE(image.read) << image.problem;
    EXPECT_EQ(image.format, "PNG");
    EXPECT_EQ(wxSize(image.width, image.height), Canvas());
}

TEST_F(ImageExport, AViewZoomedToTwoGivesAboutHalfTheWidth)
{
    view->SetPanAndZoom(ZRReal(2), view->GetPan(), false);
    Settle();
    const PillowImage image = Export("zoomed.png", ScreenDpi(), 3, wxRect());
    ASSERT_TRUE(image.read) << image.problem;
    EXPECT_EQ(image.width, static_cast<int>(std::trunc((Canvas().x - 1) / 2.0 + 1)));
}

TEST_F(ImageExport, ARectangleOnePixelWideIsWidenedToThree)
{
    const PillowImage image = Export("line.png", ScreenDpi(), 3, wxRect(100, 100, 1, 50));
    ASSERT_TRUE(image.read) << image.problem;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 52);
}

namespace
{
struct EncoderCase
{
    const char* name;
    int type;
    const char* format;
    bool resolution;
};

class ImageExportEncoders : public ImageExport, public testing::WithParamInterface<EncoderCase>
{
protected:
    void SetUp() override
    {
        // Every writer, as the program registers them at start-up.
        wxInitAllImageHandlers();
        ImageExport::SetUp();
    }
};
} // namespace

TEST_P(ImageExportEncoders, EveryFileRecordsItsResolutionAndTheEncodersOptions)
{
    const EncoderCase& c = GetParam();
    const std::string name = std::string("figure.") + c.name;
    const int dpi = 2 * ScreenDpi();
    if (c.type == 4)
    {
        // Pillow reads XPM with one character a pixel only, which an
        // anti-aliased figure's colours exceed (and the toolkit's reader
        // trips the address sanitizer): the file's values line is read.
        ASSERT_TRUE(view->ExportImageToFile(folder.File(name), dpi, c.type, nullptr, wxRect(50, 40, 200, 100)));
        std::ifstream file(folder.File(name));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.rfind("/* XPM */", 0), 0u);
        const size_t quote = text.find('"');
        ASSERT_NE(quote, std::string::npos);
        std::istringstream values(text.substr(quote + 1));
        int width = 0, height = 0;
        values >> width >> height;
        EXPECT_EQ(width, 399);
        EXPECT_EQ(height, 199);
        return;
    }
    const PillowImage image = Export(name.c_str(), dpi, c.type, wxRect(50, 40, 200, 100));
    ASSERT_TRUE(image.read) << image.problem;
    EXPECT_EQ(image.format, c.format);
    EXPECT_EQ(image.width, 399);
    EXPECT_EQ(image.height, 199);
    if (c.resolution)
    {
        ASSERT_TRUE(image.hasDpi);
        // The toolkit's BMP writer keeps whole pixels per centimetre.
        const double tolerance = c.type == 0 ? dpi * 0.015 : 0.05;
        EXPECT_NEAR(image.dpiX, dpi, tolerance);
        EXPECT_NEAR(image.dpiY, dpi, tolerance);
    }
    const EncoderFacts facts = ReadEncoderFacts(folder.File(name));
    ASSERT_TRUE(facts.read) << facts.problem;
    if (c.type == 1)
    {
        ASSERT_FALSE(facts.quantisation.empty());
        for (const int entry : facts.quantisation)
            ASSERT_EQ(entry, 1) << "quality 100";
    }
    if (c.type == 2)
        EXPECT_EQ(facts.compression, "raw");
}

// XPM has no field for a resolution.
INSTANTIATE_TEST_SUITE_P(Types, ImageExportEncoders,
                         testing::Values(EncoderCase{"bmp", 0, "BMP", true}, EncoderCase{"jpg", 1, "JPEG", true},
                                         EncoderCase{"tif", 2, "TIFF", true}, EncoderCase{"png", 3, "PNG", true},
                                         EncoderCase{"xpm", 4, "XPM", false}),
                         [](const testing::TestParamInfo<EncoderCase>& info) { return std::string(info.param.name); });

TEST_F(ImageExport, TheViewKeepsItsScaleOriginSelectionAndTool)
{
    const tqItemPtr a = NamelessPoint(wxPoint(100, 100));
    const tqItemPtr b = NamelessPoint(wxPoint(200, 150));
    Select({a});
    TestMode* tool = SetTestMode(4);
    Settle();
    const double scale = view->GetScale().Value();
    const double zoom = view->GetZoomFactor().Value();
    const s_vector pan = view->GetPan();
    const s_point origin = view->GetOrigin();
    const wxImage before = CaptureWindow(view->GetCanvas());

    ASSERT_TRUE(view->ExportImageToFile(folder.File("kept.png"), 300, 3, nullptr, wxRect()));
    Settle();
    EXPECT_EQ(view->GetScale().Value(), scale);
    EXPECT_EQ(view->GetZoomFactor().Value(), zoom);
    EXPECT_EQ(view->GetPan().x.Value(), pan.x.Value());
    EXPECT_EQ(view->GetPan().y.Value(), pan.y.Value());
    EXPECT_EQ(view->GetOrigin().x.Value(), origin.x.Value());
    EXPECT_EQ(view->GetOrigin().y.Value(), origin.y.Value());
    EXPECT_EQ(view->GetCurrentMode().get(), tool);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(Pixel(a), wxPoint(100, 100));
    // GTK's overlay scroll bars show and fade along the right and bottom
    // edges after a repaint; the figure is compared without them.
    const wxImage after = CaptureWindow(view->GetCanvas());
    EXPECT_EQ(CountDiffering(before, after,
                             [&](int x, int y) { return x < after.GetWidth() - 10 && y < after.GetHeight() - 10; }),
              0);
}

TEST_F(ImageExport, AtThreeHundredDotsPerInchAnItemOutsideTheWindowIsDrawn)
{
    const wxPoint outside(Canvas().x + 150, 60);
    NamelessPoint(outside);
    const wxRect rect(0, 0, Canvas().x + 300, Canvas().y);
    const PillowImage image = Export("wide.png", 300, 3, rect);
    ASSERT_TRUE(image.read) << image.problem;
    const double factor = 300.0 / ScreenDpi();
    const wxPoint expected(static_cast<int>(outside.x * factor), static_cast<int>(outside.y * factor));
    EXPECT_TRUE(DarkNear(image.frames[0].pixels, expected)) << expected.x << "," << expected.y;
    EXPECT_FALSE(DarkNear(image.frames[0].pixels, expected + wxPoint(0, 60)));
}

TEST_F(ImageExport, TooFineOrTooLargeAnImageIsRefusedAndNoFileWritten)
{
    for (const auto& [name, dpi] : {std::pair{"fine.png", 3000}, std::pair{"large.png", 2400}})
    {
        const std::string path = folder.File(name);
        EXPECT_FALSE(view->ExportImageToFile(path, dpi, 3, nullptr, wxRect())) << name;
        EXPECT_FALSE(wxFileExists(path)) << name;
        wxImage image;
        EXPECT_FALSE(view->RenderImage(image, dpi, 3, wxRect())) << name;
        EXPECT_FALSE(image.IsOk());
    }
}

TEST_F(ImageExport, TheTriangleEdgesLieWhereTheTransformPutsThem)
{
    const tqItemPtr a = NamelessPoint(wxPoint(150, 250));
    const tqItemPtr b = NamelessPoint(wxPoint(350, 250));
    const tqItemPtr c = NamelessPoint(wxPoint(250, 100));
    Segment(a, b);
    Segment(b, c);
    Segment(c, a);
    Doc().UpdateAllViews();
    Settle();
    const wxRect rect(130, 80, 241, 191);
    const PillowImage image = Export("triangle.png", 2 * ScreenDpi(), 3, rect);
    ASSERT_TRUE(image.read) << image.problem;
    EXPECT_EQ(image.width, 2 * rect.width - 1);
    EXPECT_EQ(image.height, 2 * rect.height - 1);
    const auto inImage = [&](const wxPoint& device) { return (device - rect.GetTopLeft()) * 2; };
    // The middles of the three sides, and the middle of the triangle, empty.
    EXPECT_TRUE(DarkNear(image.frames[0].pixels, inImage(wxPoint(250, 250))));
    EXPECT_TRUE(DarkNear(image.frames[0].pixels, inImage(wxPoint(300, 175))));
    EXPECT_TRUE(DarkNear(image.frames[0].pixels, inImage(wxPoint(200, 175))));
    EXPECT_FALSE(DarkNear(image.frames[0].pixels, inImage(wxPoint(250, 200))));
}

TEST_F(ImageExport, TheClipboardTypeAddsABitmapToTheComposite)
{
    wxDataObjectComposite composite;
    ASSERT_TRUE(view->ExportImageToFile(wxString(), ScreenDpi(), 5, &composite, wxRect(10, 10, 50, 40)));
    wxBitmapDataObject* bitmap = dynamic_cast<wxBitmapDataObject*>(composite.GetObject(wxDF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetBitmap().GetSize(), wxSize(50, 40));
}

namespace
{
// The region tool a later part of the program makes, as a recording stand-in.
struct RecordedRegionRequest
{
    int made = 0;
    ModeFactory::RegionRequest request;
};

// Answers the image export dialog: the resolution is written into its field
// and the dialog confirmed without showing it (the save dialog before it is
// answered on the real keyboard).
class AnswerImageExport : public wxModalDialogHook
{
public:
    explicit AnswerImageExport(wxString resolution) : resolution(std::move(resolution)) { Register(); }
    ~AnswerImageExport() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* field = dynamic_cast<wxComboBox*>(dialog->FindWindow(XRCID("IMAGE_EXPORT_DPI")));
        if (field == nullptr)
            return wxID_NONE;
        ++shown;
        field->SetValue(resolution);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString resolution;
};
} // namespace

TEST_F(ImageExport, TheCommandPushesTheRegionToolWithTheDialogsAnswers)
{
    ASSERT_TRUE(LoadResourcesOnce(TestFolders::ExportResources, {"/tq_image_export_dialog.xrc"}));
    wxConfigBase* previous = wxConfigBase::Set(new wxMemoryConfig());
    auto recorded = std::make_shared<RecordedRegionRequest>();
    ModeFactory::InstallRegionMode(ModeFactory::ImageExportRegion,
                                   [recorded](tqDrawView* owner, const ModeFactory::RegionRequest& request)
                                   {
                                       ++recorded->made;
                                       recorded->request = request;
                                       return std::make_shared<TestMode>(owner, 35);
                                   });
    const wxString path = folder.File("answered.png");
    {
        FileChooserAnswer files(path, true);
        AnswerImageExport answer("144");
        EXPECT_TRUE(Send("FILE_EXPORT_BITMAP"));
        EXPECT_EQ(files.Shown(), 1);
        EXPECT_EQ(answer.shown, 1);
    }
    // The program's own region tools again.
    InstallRegionModes();
    delete wxConfigBase::Set(previous);
    EXPECT_EQ(recorded->made, 1);
    EXPECT_EQ(recorded->request.fileName, path);
    EXPECT_EQ(recorded->request.dpi, 144);
    EXPECT_EQ(recorded->request.imageType, 3);
    EXPECT_EQ(view->GetCurrentModeKind(), 35);

    // What the tool then does with a rectangle: the file, or a message.
    EXPECT_TRUE(view->ExportImageRegion(recorded->request, wxRect(0, 0, 100, 80)));
    EXPECT_TRUE(wxFileExists(path));
    ModeFactory::RegionRequest refused = recorded->request;
    refused.fileName = folder.File("refused.png");
    refused.dpi = 3000;
    wxTEST_DIALOG(EXPECT_FALSE(view->ExportImageRegion(refused, wxRect(0, 0, 100, 80))),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_FALSE(wxFileExists(refused.fileName));
}

TEST_F(ImageExport, WithoutARegionToolTheCommandEndsAfterItsDialog)
{
    ASSERT_TRUE(LoadResourcesOnce(TestFolders::ExportResources, {"/tq_image_export_dialog.xrc"}));
    wxConfigBase* previous = wxConfigBase::Set(new wxMemoryConfig());
    const int kind = view->GetCurrentModeKind();
    ModeFactory::InstallRegionMode(ModeFactory::ImageExportRegion, nullptr);
    {
        FileChooserAnswer files(folder.File("none.png"), true);
        AnswerImageExport answer("96");
        EXPECT_TRUE(Send("FILE_EXPORT_BITMAP"));
        EXPECT_EQ(answer.shown, 1);
    }
    InstallRegionModes();
    delete wxConfigBase::Set(previous);
    EXPECT_EQ(view->GetCurrentModeKind(), kind);
    EXPECT_FALSE(wxFileExists(folder.File("none.png")));
}
