// The vector exports of the figure read back by independent programs: the
// EPS file by Ghostscript and its bounding-box line, the metafile by
// emf2svg, the SVG file by librsvg; the transparency warning and the save
// dialogs as the user meets them.

#include "document/items/tqLineSegment.h"
#include "document/items/tqPicture.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "export/eps/PostScriptDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/modes/tqHideShowMode.h"
#include "view/tests/CommandSupport.h"

#include <gtest/gtest.h>

#include "widgets/tests/FileChooserAnswer.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
// The triangle's corners in canvas pixels, and the rectangle around it.
const wxPoint corners[3] = {{40, 40}, {140, 40}, {90, 120}};
const wxRect around(20, 20, 160, 120);

std::string ExportedText(const wxString& path)
{
    std::ifstream in(path.ToStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsDark(const wxImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
           image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300;
}

// Whether a dark pixel lies within the distance of the point.
bool DarkNear(const wxImage& image, const wxPoint& point, int distance = 2)
{
    for (int y = point.y - distance; y <= point.y + distance; ++y)
        for (int x = point.x - distance; x <= point.x + distance; ++x)
            if (IsDark(image, x, y))
                return true;
    return false;
}

// Answers every message box with the answer and keeps its text and caption.
class MessageBoxAnswer : public wxModalDialogHook
{
public:
    explicit MessageBoxAnswer(int answer) : answer(answer) { Register(); }
    ~MessageBoxAnswer() override { Unregister(); }

    std::vector<std::pair<wxString, wxString>> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box)
            return wxID_NONE;
        shown.emplace_back(box->GetMessage(), box->GetCaption());
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    int answer;
};

class VectorExport : public CommandFixture
{
protected:
    void SetUp() override
    {
        InitCategoryDefaults(32);
        OpenDocument();
        view->GetCanvas()->SetSize(wxSize(306, 300));
        Settle();
        Doc().GetPageSetup().SetPaperSize(wxPAPER_LETTER);
        for (const wxPoint& corner : corners)
            points.push_back(Doc().AddPoint(view->GetZoom()->DevicePixelToModel(corner), ZRReal(0)).lock());
        for (size_t i = 1; i < points.size(); ++i)
            HideName(Doc(), points[i]);
        for (size_t i = 0; i < 3; ++i)
            Segment(points[i], points[(i + 1) % 3]);
        view->PaintNow();
        Settle();
        folder = wxFileName::CreateTempFileName("vector");
        wxRemoveFile(folder);
        wxMkdir(folder);
    }

    void TearDown() override
    {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        FreeDefaultTable();
    }

    wxString File(const char* name) const { return folder + "/" + name; }

    void AddSemiTransparentPicture()
    {
        wxImage image(10, 10);
        image.SetRGB(wxRect(0, 0, 10, 10), 0, 120, 0);
        const auto picture = Doc().AddPictureFromImage(wxRect2DDouble(0, 0, 5, 5), image);
        ASSERT_TRUE(picture);
        tqDisplayProperties properties = picture->GetDisplayProperties();
        properties.SetTransparency(50);
        picture->SetDisplayProperties(properties);
        ASSERT_TRUE(HasTransparency(*view));
    }

    // Ghostscript's rendering of the EPS file at 72 dots per inch, cropped
    // to its bounding box.
    wxImage RenderEps(const wxString& eps, bool crop)
    {
        const wxString png = eps + ".png";
        const std::string command = std::string("gs -q -dSAFER -dBATCH -dNOPAUSE ") + (crop ? "-dEPSCrop " : "") +
                                    "-sDEVICE=png16m -r72 -sOutputFile='" + png.ToStdString() + "' '" +
                                    eps.ToStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        wxImage image;
        image.LoadFile(png, wxBITMAP_TYPE_PNG);
        return image;
    }

    // The device height in points of the EPS device for the document's paper.
    int DeviceHeight()
    {
        wxPrintData data = Doc().GetPageSetup().GetPrintData();
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetFilename(File("probe.eps"));
        wxPostScriptDCEx probe(data);
        int width = 0, height = 0;
        probe.GetSize(&width, &height);
        return height;
    }

    std::vector<tqItemPtr> points;
    wxString folder;
};

TEST_F(VectorExport, ASemiTransparentFigureAsksBeforeEpsAndEmfAndCancelWritesNothing)
{
    AddSemiTransparentPicture();
    struct Export
    {
        const char* command;
        const char* warning;
    };
    for (const Export& e :
         {Export{"FILE_EXPORT_EPS", "Semi-transparent objects or images with transparent backgrounds may not appear "
                                    "correctly when exported to EPS. Hatched fills become solid."},
          Export{"FILE_EXPORT_EMF", "Semi-transparent objects or images with transparent backgrounds may not appear "
                                    "correctly when exported to EMF."}})
    {
        FileChooserAnswer files(File("never"), true);
        MessageBoxAnswer boxes(wxID_CANCEL);
        EXPECT_TRUE(Send(e.command));
        ASSERT_EQ(boxes.shown.size(), 1u) << e.command;
        EXPECT_EQ(boxes.shown[0].first, e.warning);
        EXPECT_EQ(boxes.shown[0].second, "Export Warning");
        EXPECT_EQ(files.Shown(), 0) << e.command;
        EXPECT_EQ(view->GetCurrentModeKind(), 0) << e.command;
    }
    EXPECT_FALSE(wxFileExists(File("never")));
}

TEST_F(VectorExport, SvgNeverAsksAndShowsTheFigureAtTheCanvasPixels)
{
    AddSemiTransparentPicture();
    view->PaintNow();
    Settle();
    const wxString svg = File("figure.svg");
    MessageBoxAnswer boxes(wxID_OK);
    {
        FileChooserAnswer files(svg, true);
        EXPECT_TRUE(Send("FILE_EXPORT_SVG"));
        ASSERT_EQ(files.Shown(), 1);
        EXPECT_EQ(files.shown[0].message, "Export SVG file");
        EXPECT_EQ(files.shown[0].wildcard, "SVG files (*.svg)|*.svg");
    }
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(wxFileExists(svg));
    const wxString png = File("figure.png");
    const std::string command = "rsvg-convert -b white -d 72 -p 72 -o '" + png.ToStdString() + "' '" +
                                svg.ToStdString() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    wxImage rendered;
    ASSERT_TRUE(rendered.LoadFile(png, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(rendered.GetSize(), view->GetCanvas()->GetClientSize());
    // The sides' middles where the canvas has them.
    for (int i = 0; i < 3; ++i)
    {
        const wxPoint middle((corners[i].x + corners[(i + 1) % 3].x) / 2, (corners[i].y + corners[(i + 1) % 3].y) / 2);
        EXPECT_TRUE(DarkNear(rendered, middle)) << "side " << i;
    }
    EXPECT_FALSE(DarkNear(rendered, wxPoint(90, 70), 5)) << "the triangle is not filled";
}

TEST_F(VectorExport, TheEpsBoundingBoxFollowsTheScaleOfTheCanvasOnThePaper)
{
    const int Hd = DeviceHeight();
    const wxSize client = view->GetCanvas()->GetClientSize();
    ASSERT_EQ(client, wxSize(306, 300));
    const wxString eps = File("corner.eps");
    ASSERT_TRUE(view->WriteEpsFile(eps, wxRect(0, 0, 100, 50)));
    const std::string text = ExportedText(eps);
    std::smatch box;
    ASSERT_TRUE(std::regex_search(text, box, std::regex("\n%%BoundingBox: (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)\n")))
        << text.substr(0, 400);
    EXPECT_EQ(std::stoi(box[1]), 0);
    EXPECT_EQ(std::stoi(box[2]), Hd - 98);
    EXPECT_EQ(std::stoi(box[3]), 199);
    EXPECT_EQ(std::stoi(box[4]), Hd - 98 + 99);
    EXPECT_EQ(text.find("%%Title: Quorrin EPS Exported File..."), text.find("%%Title"));
}

TEST_F(VectorExport, GhostscriptDrawsTheTrianglesEdgesWhereTheScalePutsThem)
{
    const wxString eps = File("triangle.eps");
    ASSERT_TRUE(view->WriteEpsFile(eps, around));
    const wxImage page = RenderEps(eps, true);
    ASSERT_TRUE(page.IsOk());
    // Twice the canvas's size, from the rectangle's corner.
    EXPECT_NEAR(page.GetWidth(), 2 * around.width, 2);
    EXPECT_NEAR(page.GetHeight(), 2 * around.height, 2);
    for (int i = 0; i < 3; ++i)
    {
        const wxPoint a = corners[i], b = corners[(i + 1) % 3];
        const wxPoint middle(2 * ((a.x + b.x) / 2 - around.x), 2 * ((a.y + b.y) / 2 - around.y));
        EXPECT_TRUE(DarkNear(page, middle, 3)) << "side " << i;
    }
    EXPECT_FALSE(DarkNear(page, wxPoint(2 * (90 - around.x), 2 * (70 - around.y)), 6));
}

TEST_F(VectorExport, APageSetupWithoutPaperWritesNoBoundingBoxAtScaleOne)
{
    Doc().GetPageSetup().SetPaperSize(wxSize(-1, -1));
    const wxString eps = File("unscaled.eps");
    ASSERT_TRUE(view->WriteEpsFile(eps, around));
    const std::string text = ExportedText(eps);
    EXPECT_EQ(text.find("%%BoundingBox"), std::string::npos);
    // Unscaled: a canvas pixel is a point of the paper, so the triangle's
    // top side, 100 pixels long on the canvas with its corners' marks, is
    // about as long in points, not twice as long.
    const wxImage page = RenderEps(eps, false);
    ASSERT_TRUE(page.IsOk());
    int longest = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
    {
        int run = 0;
        for (int x = 0; x < page.GetWidth(); ++x)
        {
            run = IsDark(page, x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, corners[1].x - corners[0].x);
    EXPECT_LE(longest, corners[1].x - corners[0].x + 15);
}

TEST_F(VectorExport, TheMetafileReplacesAnOlderFileWithTheEdgesAndTheLabel)
{
    const wxString emf = File("triangle.emf");
    {
        std::ofstream older(emf.ToStdString());
        older << "older";
    }
    ASSERT_TRUE(view->WriteEmfFile(emf, around));
    const std::string bytes = ExportedText(emf);
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(40, 4), " EMF");
    const wxString svg = File("triangle.svg");
    const std::string command = "emf2svg-conv -i '" + emf.ToStdString() + "' -o '" + svg.ToStdString() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = ExportedText(svg);
    // Each side is a path between its corners, moved by the rectangle's corner.
    const std::regex line("M ([0-9.]+),([0-9.]+) L ([0-9.]+),([0-9.]+) ");
    for (int i = 0; i < 3; ++i)
    {
        const wxPoint a = corners[i] - around.GetTopLeft(), b = corners[(i + 1) % 3] - around.GetTopLeft();
        bool found = false;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end && !found; ++it)
        {
            const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
            const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
            const auto near = [](double x, double y, const wxPoint& p)
            { return std::abs(x - p.x) <= 1.5 && std::abs(y - p.y) <= 1.5; };
            found = (near(x1, y1, a) && near(x2, y2, b)) || (near(x1, y1, b) && near(x2, y2, a));
        }
        EXPECT_TRUE(found) << "side " << i << "\n" << text;
    }
    // The first corner's name.
    const tqItemPtr name = Doc().FindLabelForPoint(points[0]).lock();
    ASSERT_TRUE(name);
    EXPECT_NE(text.find("<text"), std::string::npos) << text;
}

TEST_F(VectorExport, TheVisibleFilesAreWrittenOfTheExportRectangle)
{
    const wxRect rect = view->GetExportRect();
    ASSERT_TRUE(view->WriteVisibleEpsFile(File("visible.eps")));
    ASSERT_TRUE(view->WriteVisibleEmfFile(File("visible.emf")));
    const std::string text = ExportedText(File("visible.eps"));
    std::smatch box;
    ASSERT_TRUE(std::regex_search(text, box, std::regex("%%BoundingBox: (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)")));
    EXPECT_EQ(std::stoi(box[3]) - std::stoi(box[1]) + 1, 2 * rect.width);
    const std::string bytes = ExportedText(File("visible.emf"));
    ASSERT_GT(bytes.size(), 24u);
    int32_t bounds[4] = {};
    std::memcpy(bounds, bytes.data() + 8, sizeof bounds);
    EXPECT_EQ(bounds[2] - bounds[0] + 1, rect.width);
    EXPECT_EQ(bounds[3] - bounds[1] + 1, rect.height);
}
} // namespace
