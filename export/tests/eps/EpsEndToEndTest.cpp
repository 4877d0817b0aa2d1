// One scene drawn through the drawing context onto a bitmap and onto the EPS
// device, the EPS file rendered by Ghostscript: what the screen paints and
// what the file paints lie within a pixel of each other, and each text lies
// in the boxes of its runs as each device measured them.

#include "export/tests/eps/EpsTestSupport.h"

#include "render/context/bzDC.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace
{
// The canvas is a page of A4 in points, so that the export's scale is 1 and
// a point of the file is a pixel of Ghostscript's rendering at 72 DPI.
const wxSize canvas(595, 842);
const wxRect region(20, 30, 400, 300);
// The dashed line: its dashes are the toolkit's on the screen and the EPS
// device's own in the file, so it is compared by its place and its gaps.
const wxRect dashed(40, 230, 341, 1);

struct SceneText
{
    wxString text;
    wxPoint at;
};

std::vector<SceneText> SceneTexts()
{
    return {{"x-1", {40, 250}},
            {wxString::FromUTF8("\xCE\xB1\xCE\xB2\xCE\xB3"), {120, 250}},
            {"Area = 12", {200, 250}}};
}

wxFont SceneFont()
{
    return wxFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS));
}

wxBitmap HalfTransparentSquare()
{
    wxImage image(20, 20);
    image.InitAlpha();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
        {
            image.SetRGB(x, y, 0, 0, 200);
            image.SetAlpha(x, y, x < 10 ? 255 : 0);
        }
    return wxBitmap(image);
}

// Every kind of primitive the figures use.
void DrawScene(bzDC& dc)
{
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(40, 50, 200, 60);
    dc.DrawLine(40, 70, 40, 150);

    // A square with a square hole, filled by the odd-even rule.
    const wxPoint ring[] = {{220, 50}, {300, 50}, {300, 130}, {220, 130}, {220, 50},
                            {240, 70}, {280, 70}, {280, 110}, {240, 110}, {240, 70}};
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0, 128, 0)));
    dc.DrawPolygon(10, ring, 0, 0, true, wxODDEVEN_RULE);

    dc.SetPen(wxPen(*wxRED, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawCircle(100, 110, 30);
    dc.SetBrush(wxBrush(wxColour(255, 200, 0)));
    dc.DrawCircle(360, 90, 20);

    dc.SetPen(wxPen(*wxBLUE, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(wxRect(60, 160, 100, 50), 10);
    dc.DrawArc(250, 200, 200, 150, 200, 200);
    dc.DrawEllipticArc(wxPoint(300, 150), wxSize(80, 40), 0, 180, false);
    // A pie slice, filled only: the outline of a filled elliptic arc is the
    // toolkit's pie on the screen and the arc alone in the file.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0, 160, 160)));
    dc.DrawEllipticArc(wxPoint(40, 285), wxSize(80, 40), 30, 150, false);

    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
    dc.DrawLine(dashed.x, dashed.y, dashed.GetRight(), dashed.y);

    // A disc clipped to a rectangle that cuts it.
    dc.PushClippingRect(330, 280, 40, 40);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(128, 0, 128)));
    dc.DrawCircle(360, 300, 30);
    dc.PopClippingRect();

    dc.DrawBitmap(HalfTransparentSquare(), wxPoint(280, 295), false);

    dc.SetFont(SceneFont());
    dc.SetTextForeground(*wxBLACK);
    for (const SceneText& t : SceneTexts())
        dc.DrawText(t.text, t.at.x, t.at.y);
}

// The bounding box comment of the EPS export of the region at the device's
// scale, and the scale set on the device.
wxString ExportTitle(wxDC& dc)
{
    int wmm = 0, hmm = 0, w = 0, h = 0;
    dc.GetSizeMM(&wmm, &hmm);
    dc.GetSize(&w, &h);
    const double s = std::min(double(w) / wmm * 210 / canvas.x, double(h) / hmm * 297 / canvas.y);
    dc.SetUserScale(s, s);
    const int left = int(s * region.x);
    const int bottom = int(h - (region.y + region.height - 1) * s);
    return wxString::Format("Quorrin EPS Exported File...\n%%%%BoundingBox: %d %d %d %d", left, bottom,
                            left + int(s * region.width) - 1, bottom + int(s * region.height) - 1);
}

bool Painted(const wxImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return image.GetRed(x, y) < 224 || image.GetGreen(x, y) < 224 || image.GetBlue(x, y) < 224;
}

bool PaintedNear(const wxImage& image, int x, int y, int distance)
{
    for (int dy = -distance; dy <= distance; ++dy)
        for (int dx = -distance; dx <= distance; ++dx)
            if (Painted(image, x + dx, y + dy))
                return true;
    return false;
}

// The boxes, in region pixels, of the runs of a text as the device measures
// them: the runs of characters set in the Symbol font and the others.
std::vector<wxRect> RunBoxes(wxDC& dc, const SceneText& t)
{
    std::vector<wxRect> boxes;
    const wxString& text = t.text;
    size_t start = 0;
    while (start < text.length())
    {
        const bool symbols = wxPostScriptDCImplEx::ContainsSymbolCharacters(wxString(text[start]));
        size_t end = start + 1;
        while (end < text.length() && wxPostScriptDCImplEx::ContainsSymbolCharacters(wxString(text[end])) == symbols)
            ++end;
        const int before = start == 0 ? 0 : dc.GetTextExtent(text.Left(start)).x;
        const wxSize through = dc.GetTextExtent(text.Left(end));
        boxes.emplace_back(t.at.x - region.x + before, t.at.y - region.y, through.x - before, through.y);
        start = end;
    }
    return boxes;
}

bool InAnyBox(const std::vector<wxRect>& boxes, int x, int y, int margin)
{
    for (const wxRect& box : boxes)
        if (wxRect(box).Inflate(margin).Contains(x, y))
            return true;
    return false;
}

// Checks each text of the image: its ink lies in its run boxes grown by two
// pixels, and every run has ink.
void ExpectTextsInRunBoxes(const wxImage& image, const std::vector<std::vector<wxRect>>& runs, const char* which)
{
    for (const std::vector<wxRect>& boxes : runs)
    {
        wxRect zone = boxes.front();
        for (const wxRect& box : boxes)
            zone.Union(box);
        zone.Inflate(6);
        int stray = 0;
        for (int y = zone.GetTop(); y <= zone.GetBottom(); ++y)
            for (int x = zone.GetLeft(); x <= zone.GetRight(); ++x)
                if (Painted(image, x, y) && !InAnyBox(boxes, x, y, 2))
                    ++stray;
        EXPECT_EQ(stray, 0) << which << ": ink outside the run boxes near " << zone.x << "," << zone.y;
        for (const wxRect& box : boxes)
        {
            bool inked = false;
            for (int y = box.GetTop(); y <= box.GetBottom() && !inked; ++y)
                for (int x = box.GetLeft(); x <= box.GetRight() && !inked; ++x)
                    inked = Painted(image, x, y);
            EXPECT_TRUE(inked) << which << ": a run without ink at " << box.x << "," << box.y;
        }
    }
}

// The dashed line's ink lies within a pixel of its row, reaches both its
// ends within a dash and has gaps.
void ExpectDashedLine(const wxImage& image, const wxRect& zone, const char* which)
{
    const int row = zone.y + 3;
    const int first = zone.x + 3;
    const int last = zone.GetRight() - 3;
    int left = INT_MAX, right = INT_MIN, inkedColumns = 0, stray = 0;
    for (int x = zone.GetLeft(); x <= zone.GetRight(); ++x)
    {
        bool inked = false;
        for (int y = zone.GetTop(); y <= zone.GetBottom(); ++y)
        {
            if (!Painted(image, x, y))
                continue;
            inked = true;
            if (std::abs(y - row) > 1 || x < first - 1 || x > last + 1)
                ++stray;
        }
        if (inked)
        {
            ++inkedColumns;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_EQ(stray, 0) << which;
    EXPECT_LE(left, first + 1) << which;
    EXPECT_GE(right, last - 20) << which;
    EXPECT_GT(inkedColumns, (last - first) / 4) << which;
    EXPECT_LT(inkedColumns, (last - first) * 9 / 10) << which;
}

// Keeps the two pictures in the folder the variable names, to look at them.
void KeepImages(const wxImage& screen, const std::string& renderPath)
{
    const char* keep = std::getenv("QUORRIN_KEEP_TEST_IMAGES");
    if (!keep)
        return;
    screen.SaveFile(wxString::FromUTF8(keep) + "/eps-screen.png", wxBITMAP_TYPE_PNG);
    std::filesystem::copy_file(renderPath, std::string(keep) + "/eps-render.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST(EpsEndToEnd, GhostscriptPaintsWhatTheScreenPaints)
{
    ASSERT_FALSE(consumers::Find("gs").empty()) << "no gs on this machine (scripts/setup.sh installs ghostscript)";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());

    // The screen: the region of a bitmap at one pixel per unit.
    wxBitmap bitmap(region.GetRight() + 1, region.GetBottom() + 1, 24);
    std::vector<std::vector<wxRect>> screenRuns;
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        bzDC dc(&memory);
        dc.visibleRect = region;
        DrawScene(dc);
        memory.SetFont(SceneFont());
        for (const SceneText& t : SceneTexts())
            screenRuns.push_back(RunBoxes(memory, t));
    }
    const wxImage screen = bitmap.ConvertToImage().GetSubImage(region);

    // The file, as the view's EPS export writes it.
    const std::string eps = folder.File("scene.eps");
    std::vector<std::vector<wxRect>> fileRuns;
    {
        wxPostScriptDCEx device(eps_test::FileData(eps));
        const wxString title = ExportTitle(device);
        ASSERT_TRUE(device.StartDoc(title));
        bzDC dc(&device);
        dc.visibleRect = region;
        DrawScene(dc);
        for (const SceneText& t : SceneTexts())
            fileRuns.push_back(RunBoxes(device, t));
        device.EndDoc();
        ASSERT_TRUE(device.IsOk());
    }

    const consumers::Run gs = consumers::Execute({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                                  "-sDEVICE=png16m", "-r72", "-dTextAlphaBits=1",
                                                  "-dGraphicsAlphaBits=1", "-sOutputFile=render.png", "scene.eps"},
                                                 folder.Path(), 60);
    ASSERT_TRUE(gs.Succeeded()) << gs.output;
    wxImage render;
    ASSERT_TRUE(render.LoadFile(wxString::FromUTF8(folder.File("render.png")), wxBITMAP_TYPE_PNG));
    KeepImages(screen, folder.File("render.png"));
    // The bounding box's upper right corner is the region's last pixel's
    // lower left one, so the rendering lacks the region's last column and row.
    ASSERT_EQ(render.GetSize(), region.GetSize() - wxSize(1, 1));
    const wxRect compared(wxPoint(0, 0), render.GetSize());

    // Shapes: pixels outside the texts' zones.
    auto inTextZone = [&](int x, int y)
    {
        for (const auto* runs : {&screenRuns, &fileRuns})
            for (const std::vector<wxRect>& boxes : *runs)
                if (InAnyBox(boxes, x, y, 4))
                    return true;
        return false;
    };
    const wxRect dashZone = wxRect(dashed.GetPosition() - region.GetPosition(), dashed.GetSize()).Inflate(3);
    int screenOnly = 0, renderOnly = 0, screenPainted = 0;
    wxPoint firstScreenOnly, firstRenderOnly;
    for (int y = 0; y < compared.height; ++y)
        for (int x = 0; x < compared.width; ++x)
        {
            if (inTextZone(x, y) || dashZone.Contains(x, y))
                continue;
            if (Painted(screen, x, y))
            {
                ++screenPainted;
                if (!PaintedNear(render, x, y, 1) && screenOnly++ == 0)
                    firstScreenOnly = wxPoint(x, y);
            }
            if (Painted(render, x, y) && !PaintedNear(screen, x, y, 1) && renderOnly++ == 0)
                firstRenderOnly = wxPoint(x, y);
        }
    EXPECT_GT(screenPainted, 1000);
    EXPECT_EQ(screenOnly, 0) << "first at " << firstScreenOnly.x << "," << firstScreenOnly.y;
    EXPECT_EQ(renderOnly, 0) << "first at " << firstRenderOnly.x << "," << firstRenderOnly.y;

    ExpectDashedLine(screen, dashZone, "screen");
    ExpectDashedLine(render, dashZone, "EPS");

    ExpectTextsInRunBoxes(screen, screenRuns, "screen");
    ExpectTextsInRunBoxes(render, fileRuns, "EPS");
}
} // namespace
