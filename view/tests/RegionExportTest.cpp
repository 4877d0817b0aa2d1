// The export tools as the user meets them after the export dialogs: a region
// dragged around the triangle with the real pointer is written as an image
// (read by libpng, libjpeg, libtiff and small readers of BMP and XPM), as
// EPS (rendered by Ghostscript), as a metafile (converted by emf2svg), as
// an animated GIF (read by Pillow) and as an HTML page (loaded in headless
// Chromium).

#include "document/core/tqDoc.h"
#include "document/items/tqCircle.h"
#include "document/tests/ResultTestSupport.h"
#include "document/variables/tqVariableContainer.h"
#include "export/tests/PillowReader.h"
#include "geometry/engine/EngineFacade.h"
#include "view/tests/RegionToolFixture.h"

#include <wx/filename.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace
{
// The region around the whole triangle, and the one of the example.
const wxRect aroundTriangle(130, 80, 241, 191);

std::string RegionFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RegionExport : public RegionTool
{
protected:
    void SetUp() override
    {
        RegionTool::SetUp();
        // Every image type, as the program registers them at its start.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
            wxInitAllImageHandlers();
        // A drawing's page, which the EPS file's scale follows.
        Doc().GetPageSetup().SetPaperId(wxPAPER_A4);
        Doc().GetPageSetup().SetPaperSize(wxSize(210, 297));
        Triangle();
    }

    int ScreenDpi() const { return view->ScreenResolution(); }

    // The tool of the kind pushed with the request, and the region dragged.
    void ExportByDrag(int kind, const ModeFactory::RegionRequest& request, const wxRect& region)
    {
        ASSERT_TRUE(PushExportTool(kind, request));
        ASSERT_EQ(host.GetStatusField(1), "Create Export Region");
        // A second export of the same region presses where the first did.
        OutwaitDoubleClick();
        Drag(region.GetTopLeft(), region.GetBottomRight());
        EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::DrawPoint) << "the point tool is back";
        EXPECT_EQ(host.GetStatusField(1), "Drawing Points");
    }

    RegionDecoded ExportImage(const std::string& name, int type, int dpi, const wxRect& region)
    {
        ModeFactory::RegionRequest request;
        request.fileName = folder.File(name);
        request.dpi = dpi;
        request.imageType = type;
        ExportByDrag(ModeFactory::ImageExportRegion, request, region);
        return DecodeAs(type, folder.File(name));
    }

    static RegionDecoded DecodeAs(int type, const std::string& path)
    {
        switch (type)
        {
        case 0:
            return RegionDecodeBmp(path);
        case 1:
            return RegionDecodeJpeg(path);
        case 2:
            return RegionDecodeTiff(path);
        case 4:
            return RegionDecodeXpm(path);
        default:
            return RegionDecodePng(path);
        }
    }

    // Every dark pixel of the rendering, mapped back onto the canvas by the
    // scale, lies within the distance of a side; the corners' point marks
    // are left out. Answers how many dark pixels there were.
    int ExpectDarkAlongTheSides(const wxImage& rendering, const wxRect& region, double tolerance)
    {
        const double kx = double(rendering.GetWidth()) / region.width;
        const double ky = double(rendering.GetHeight()) / region.height;
        int dark = 0, astray = 0;
        for (int y = 0; y < rendering.GetHeight(); ++y)
            for (int x = 0; x < rendering.GetWidth(); ++x)
            {
                if (rendering.GetRed(x, y) + rendering.GetGreen(x, y) + rendering.GetBlue(x, y) >= 3 * 128)
                    continue;
                const double cx = region.x + (x + 0.5) / kx - 0.5;
                const double cy = region.y + (y + 0.5) / ky - 0.5;
                bool nearCorner = false;
                for (const wxPoint& corner : TriangleCorners())
                    nearCorner = nearCorner || std::hypot(cx - corner.x, cy - corner.y) < 8;
                if (nearCorner)
                    continue;
                ++dark;
                if (DistanceToTriangle(cx, cy) > tolerance)
                    ++astray;
            }
        EXPECT_EQ(astray, 0) << "of " << dark << " dark pixels";
        return dark;
    }
};

struct ImageTypeCase
{
    const char* what;
    int type;
    const char* extension;
    // The lossy JPEG may differ from the PNG a little at the edges.
    int tolerance;
};

class RegionImageTypes : public RegionExport, public testing::WithParamInterface<ImageTypeCase>
{
};
} // namespace

TEST_F(RegionExport, APngAtTheScreensResolutionHasTheRegionsSizeAndPixelsWithoutCrosshairs)
{
    MoveTo({600, 400});
    const wxImage canvas = CaptureWindow(view->GetCanvas());
    const wxRect region(200, 150, 101, 51);
    const RegionDecoded png = ExportImage("region.png", 3, ScreenDpi(), wxRect(wxPoint(10, 10), wxPoint(110, 60)));
    ASSERT_TRUE(png.Read()) << png.problem;
    EXPECT_EQ(png.Size(), wxSize(101, 51));

    const RegionDecoded sides = ExportImage("sides.png", 3, ScreenDpi(), region);
    ASSERT_TRUE(sides.Read()) << sides.problem;
    ExpectCanvasPixelsWithoutCrosshairs(sides.image, canvas, region);
    EXPECT_GT(ExpectDarkAlongTheSides(sides.image, region, 2.5), 50);
}

TEST_F(RegionExport, TwiceTheScreensResolutionGivesTwiceTheRegionsSize)
{
    const RegionDecoded png = ExportImage("twice.png", 3, 2 * ScreenDpi(), aroundTriangle);
    ASSERT_TRUE(png.Read()) << png.problem;
    EXPECT_NEAR(png.Size().x, 2 * aroundTriangle.width, 1);
    EXPECT_NEAR(png.Size().y, 2 * aroundTriangle.height, 1);
    EXPECT_GT(ExpectDarkAlongTheSides(png.image, aroundTriangle, 2.5), 200);
}

TEST_P(RegionImageTypes, TheSameRegionOpensInItsOwnDecoderAsThePngDoes)
{
    const RegionDecoded png = ExportImage("reference.png", 3, ScreenDpi(), aroundTriangle);
    ASSERT_TRUE(png.Read()) << png.problem;
    const RegionDecoded other =
        ExportImage(std::string("region.") + GetParam().extension, GetParam().type, ScreenDpi(), aroundTriangle);
    ASSERT_TRUE(other.Read()) << other.problem;
    ASSERT_EQ(other.Size(), png.Size());
    EXPECT_LT(RegionDifferingPixels(other.image, png.image, GetParam().tolerance),
              aroundTriangle.width * aroundTriangle.height / 100);
}

INSTANTIATE_TEST_SUITE_P(Types, RegionImageTypes,
                         testing::Values(ImageTypeCase{"Bmp", 0, "bmp", 8}, ImageTypeCase{"Jpeg", 1, "jpg", 48},
                                         ImageTypeCase{"Tiff", 2, "tif", 8}, ImageTypeCase{"Xpm", 4, "xpm", 8}),
                         RegionCaseName<ImageTypeCase>);

TEST_F(RegionExport, GhostscriptRendersTheEpsOfTheRegionWithTheSidesWhereTheyLie)
{
    ASSERT_FALSE(consumers::Find("gs").empty()) << "no gs on this machine (scripts/setup.sh installs ghostscript)";
    ModeFactory::RegionRequest request;
    request.fileName = folder.File("triangle.eps");
    ExportByDrag(ModeFactory::EpsExportRegion, request, aroundTriangle);
    // First at 72 dots per inch for the scale of the page, then at the
    // resolution that gives a canvas pixel one pixel of the rendering.
    const auto render = [&](double dpi)
    {
        const std::string png = folder.File("triangle-" + std::to_string(int(dpi)) + ".png");
        const consumers::Run gs = consumers::Execute({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                                      "-sDEVICE=png16m", "-r" + std::to_string(dpi),
                                                      "-sOutputFile=" + png, request.fileName.ToStdString()},
                                                     folder.Path());
        EXPECT_TRUE(gs.Succeeded()) << gs.output;
        EXPECT_EQ(gs.output.find("Error"), std::string::npos) << gs.output;
        return RegionDecodePng(png);
    };
    const RegionDecoded first = render(72);
    ASSERT_TRUE(first.Read()) << first.problem;
    const RegionDecoded page = render(72.0 * aroundTriangle.width / first.Size().x);
    ASSERT_TRUE(page.Read()) << page.problem;
    EXPECT_NEAR(page.Size().x, aroundTriangle.width, 3);
    EXPECT_NEAR(page.Size().y, aroundTriangle.height, 3);
    // The bounding box is whole points of the paper, so the rendering may
    // stand a pixel off the canvas's.
    EXPECT_GT(ExpectDarkAlongTheSides(page.image, aroundTriangle, 3.5), 200);
}

TEST_F(RegionExport, TheMetafileOfTheRegionConvertsWithTheSidesAlongTheTriangle)
{
    ModeFactory::RegionRequest request;
    request.fileName = folder.File("triangle.emf");
    ExportByDrag(ModeFactory::EmfExportRegion, request, aroundTriangle);
    const std::string svg = folder.File("triangle.svg");
    const consumers::Run run =
        consumers::Execute({"emf2svg-conv", "-i", request.fileName.ToStdString(), "-o", svg}, folder.Path());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const std::string text = RegionFileText(svg);
    // Every straight stroke, moved back by the region's corner, lies along a
    // side; and each side has its stroke.
    const std::regex stroke("M ([0-9.]+),([0-9.]+) L ([0-9.]+),([0-9.]+) ");
    int strokes = 0;
    bool sideFound[3] = {false, false, false};
    const std::vector<wxPoint> corners = TriangleCorners();
    for (std::sregex_iterator it(text.begin(), text.end(), stroke), end; it != end; ++it)
    {
        const double x1 = std::stod((*it)[1]) + aroundTriangle.x, y1 = std::stod((*it)[2]) + aroundTriangle.y;
        const double x2 = std::stod((*it)[3]) + aroundTriangle.x, y2 = std::stod((*it)[4]) + aroundTriangle.y;
        ++strokes;
        EXPECT_LE(DistanceToTriangle(x1, y1), 2) << (*it)[0];
        EXPECT_LE(DistanceToTriangle(x2, y2), 2) << (*it)[0];
        for (int i = 0; i < 3; ++i)
        {
            const wxPoint a = corners[i], b = corners[(i + 1) % 3];
            const auto near = [](double x, double y, const wxPoint& p) { return std::hypot(x - p.x, y - p.y) <= 2; };
            sideFound[i] = sideFound[i] || (near(x1, y1, a) && near(x2, y2, b)) || (near(x1, y1, b) && near(x2, y2, a));
        }
    }
    EXPECT_GE(strokes, 3) << text;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sideFound[i]) << "side " << i;
}

TEST_F(RegionExport, TheHtmlPageOfTheRegionLoadsInChromiumWithItsScreenshotOfTheRegionsSize)
{
    tqHtmlSettings& settings = Doc().GetHtmlSettings();
    settings.path = wxFileName(folder.Path(), "figure.html");
    settings.title = "Triangle";
    ExportByDrag(ModeFactory::HtmlExportRegion, ModeFactory::RegionRequest(), aroundTriangle);
    ASSERT_TRUE(wxFileExists(folder.File("figure.html")));
    const RegionDecoded screenshot = RegionDecodePng(folder.File("figure_images/screenshot.png"));
    ASSERT_TRUE(screenshot.Read()) << screenshot.problem;
    EXPECT_EQ(screenshot.Size(), aroundTriangle.GetSize());
    EXPECT_GT(ExpectDarkAlongTheSides(screenshot.image, aroundTriangle, 2.5), 200);

    // The page in a frame of a probe page, whose script reads the
    // screenshot's pixels back through a canvas.
    folder.Write("probe.html",
                 "<!DOCTYPE html>\n<html><head><script>\n"
                 "function probe() {\n"
                 "  var frame = document.getElementById('page');\n"
                 "  var d = frame.contentDocument; var found = [];\n"
                 "  var shot = null; var images = d.getElementsByTagName('img');\n"
                 "  for (var i = 0; i < images.length; i++)\n"
                 "    if (images[i].src.indexOf('screenshot.png') >= 0) shot = images[i];\n"
                 "  found.push('title=' + d.title);\n"
                 "  if (shot) {\n"
                 "    found.push('size=' + shot.naturalWidth + 'x' + shot.naturalHeight);\n"
                 "    var c = document.createElement('canvas'); c.width = shot.naturalWidth; c.height = "
                 "shot.naturalHeight;\n"
                 "    var g = c.getContext('2d'); g.drawImage(shot, 0, 0);\n"
                 "    var p = g.getImageData(0, 0, c.width, c.height).data; var dark = 0;\n"
                 "    for (var j = 0; j < p.length; j += 4) if (p[j] + p[j + 1] + p[j + 2] < 384) dark++;\n"
                 "    found.push('dark=' + dark);\n"
                 "  }\n"
                 "  found.push('errors=' + window.pageErrors);\n"
                 "  document.getElementById('qvProbe').textContent = found.join('\\n');\n"
                 "}\n"
                 "window.pageErrors = 0;\n"
                 "</script></head><body><iframe id=\"page\" src=\"figure.html\" width=\"900\" height=\"700\" "
                 "onload=\"this.contentWindow.addEventListener('error', function () { window.pageErrors++; }); "
                 "probe()\"></iframe><pre id=\"qvProbe\"></pre></body></html>\n");
    const consumers::Run chromium = consumers::Execute(
        {"chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run", "--force-device-scale-factor=1",
         "--allow-file-access-from-files", "--enable-logging=stderr", "--user-data-dir=" + folder.File("chromium-profile"),
         "--virtual-time-budget=5000", "--dump-dom", "file://" + folder.File("probe.html")},
        folder.Path());
    const std::string& dom = chromium.output;
    EXPECT_NE(dom.find("title=Triangle"), std::string::npos) << dom;
    EXPECT_NE(dom.find("size=" + std::to_string(aroundTriangle.width) + "x" + std::to_string(aroundTriangle.height)),
              std::string::npos)
        << dom;
    // The page's own script reports uncaught errors on the console log.
    EXPECT_EQ(dom.find("Uncaught"), std::string::npos) << dom;
    EXPECT_NE(dom.find("errors=0"), std::string::npos) << dom;
    std::smatch dark;
    ASSERT_TRUE(std::regex_search(dom, dark, std::regex("dark=([0-9]+)"))) << dom;
    EXPECT_GT(std::stoi(dark[1]), 200) << "the figure is drawn";
}

TEST_F(RegionExport, AnAnimationOfTheRegionHasTheFramesTheRateAndTheDurationGive)
{
    // A circle of radius r, r running from 1 to 2 once in two seconds.
    Doc().GetEngine()->SetVariables({SymScalar(std::wstring(L"r"), ZRReal(1))});
    Doc().GetVariables().SyncFromEngine();
    tqVariable* r = Doc().GetVariables().GetVariableRef(L"r");
    ASSERT_NE(r, nullptr);
    r->SetMinimum(1);
    r->SetMaximum(2);
    r->SetAnimationMode(0);
    r->SetAnimationDuration(2);
    Doc().GetVariables().UpdateVariable(L"r");
    const std::shared_ptr<tqCircle> circle =
        Doc().AddCircle(NamelessPointAt({550, 350}), NamelessPointAt({580, 350})).lock();
    ASSERT_TRUE(circle);
    ASSERT_TRUE(Doc().AddCircleRadiusConstraint(circle, tqValueObjectPtr(Parsed(L"r"), 0)).lock());
    Doc().UpdateAllViews();
    Settle();

    const wxRect region(430, 230, 241, 241);
    ModeFactory::RegionRequest request;
    request.fileName = folder.File("circle.gif");
    request.dpi = ScreenDpi();
    request.iterations = 0;
    request.framesPerSecond = 5;
    request.variableName = "r";
    ExportByDrag(ModeFactory::AnimationExportRegion, request, region);
    const PillowImage gif = ReadWithPillow(request.fileName.ToStdString());
    ASSERT_TRUE(gif.read) << gif.problem;
    EXPECT_EQ(gif.format, "GIF");
    // Once through at five frames a second for two seconds: both ends and
    // nine values between them.
    ASSERT_EQ(gif.frames.size(), 11u);
    for (const PillowFrame& frame : gif.frames)
    {
        EXPECT_EQ(frame.duration, 200);
        EXPECT_EQ(frame.pixels.GetSize(), region.GetSize());
    }
    // The circle grows: the first frame's rim is inside the last one's.
    const auto inkedColumns = [](const wxImage& frame)
    {
        int columns = 0;
        for (int x = 0; x < frame.GetWidth(); ++x)
            columns += RegionDarkPixels(frame, wxRect(x, 0, 1, frame.GetHeight())) > 0 ? 1 : 0;
        return columns;
    };
    EXPECT_LT(inkedColumns(gif.frames.front().pixels), inkedColumns(gif.frames.back().pixels));
}
