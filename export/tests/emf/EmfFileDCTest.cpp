// The metafile device read back by independent readers: Debian's emf2svg
// turns each file into SVG, which librsvg renders; the pixels show each
// primitive where it was drawn. The records the SVG cannot show (the fill
// rule) are read from the file itself.

#include "export/emf/tqEmfFileDC.h"
#include "export/tests/Consumers.h"
#include "export/tests/PillowReader.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <vector>

namespace
{
const std::vector<std::string> readers = {"emf2svg-conv", "rsvg-convert"};

std::string EmfFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The metafile of the drawing, read back into SVG and rendered on white.
struct ReadBack
{
    bool closed = false;
    std::string svg;
    wxImage pixels;
};

ReadBack DrawAndRead(const consumers::Folder& folder, int width, int height, const std::function<void(wxDC&)>& draw)
{
    ReadBack result;
    const std::string emf = folder.File("drawing.emf");
    {
        tqEmfFileDC dc(emf, width, height);
        draw(dc);
        result.closed = dc.Close();
    }
    const consumers::Run converted =
        consumers::Execute({"emf2svg-conv", "-i", emf, "-o", folder.File("drawing.svg")}, folder.Path());
    EXPECT_TRUE(converted.Succeeded()) << converted.output;
    result.svg = EmfFileText(folder.File("drawing.svg"));
    const consumers::Run rendered = consumers::Execute(
        {"rsvg-convert", "-b", "white", "-o", folder.File("drawing.png"), folder.File("drawing.svg")}, folder.Path());
    EXPECT_TRUE(rendered.Succeeded()) << rendered.output;
    const PillowImage rendering = ReadWithPillow(folder.File("drawing.png"));
    EXPECT_TRUE(rendering.read) << rendering.problem;
    if (!rendering.frames.empty())
        result.pixels = rendering.frames.front().pixels;
    return result;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return wxNullColour;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool Near(const wxColour& one, const wxColour& other, int tolerance = 40)
{
    return one.IsOk() && other.IsOk() && std::abs(one.Red() - other.Red()) <= tolerance &&
           std::abs(one.Green() - other.Green()) <= tolerance && std::abs(one.Blue() - other.Blue()) <= tolerance;
}

wxBitmap Square(int size, const wxColour& colour, int alpha)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), colour.Red(), colour.Green(), colour.Blue());
    if (alpha < 255)
    {
        image.InitAlpha();
        std::memset(image.GetAlpha(), alpha, static_cast<size_t>(size) * size);
    }
    return wxBitmap(image);
}

struct PrimitiveCase
{
    const char* what;
    std::function<void(wxDC&)> draw;
    wxPoint inside;
    wxColour expected;
    wxPoint outside; // stays white
};

void PrintTo(const PrimitiveCase& c, std::ostream* out)
{
    *out << c.what;
}

class EmfPrimitive : public ::testing::TestWithParam<PrimitiveCase>
{
};

TEST_P(EmfPrimitive, IsRenderedWhereItWasDrawn)
{
    REQUIRE_CONSUMERS(readers);
    const consumers::Folder folder;
    const PrimitiveCase& c = GetParam();
    const ReadBack read = DrawAndRead(folder, 200, 120, c.draw);
    ASSERT_TRUE(read.closed);
    ASSERT_TRUE(read.pixels.IsOk()) << read.svg;
    const wxColour inside = PixelAt(read.pixels, c.inside.x, c.inside.y);
    EXPECT_TRUE(Near(inside, c.expected)) << inside.GetAsString(wxC2S_HTML_SYNTAX) << "\n" << read.svg;
    const wxColour outside = PixelAt(read.pixels, c.outside.x, c.outside.y);
    EXPECT_TRUE(Near(outside, *wxWHITE)) << outside.GetAsString(wxC2S_HTML_SYNTAX) << "\n" << read.svg;
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, EmfPrimitive,
    ::testing::Values(
        PrimitiveCase{"a line three pixels wide",
                      [](wxDC& dc) {
                          dc.SetPen(wxPen(*wxRED, 3));
                          dc.DrawLine(20, 20, 180, 20);
                      },
                      {100, 20}, *wxRED, {100, 30}},
        PrimitiveCase{"a polyline",
                      [](wxDC& dc) {
                          dc.SetPen(wxPen(*wxBLUE, 4));
                          const wxPoint points[] = {{10, 100}, {60, 100}, {60, 20}};
                          dc.DrawLines(3, points);
                      },
                      {60, 50}, *wxBLUE, {30, 50}},
        PrimitiveCase{"a filled triangle",
                      [](wxDC& dc) {
                          dc.SetPen(*wxBLACK_PEN);
                          dc.SetBrush(wxBrush(wxColour(0, 0, 255)));
                          const wxPoint points[] = {{30, 20}, {150, 20}, {90, 110}};
                          dc.DrawPolygon(3, points);
                      },
                      {90, 50}, wxColour(0, 0, 255), {30, 100}},
        PrimitiveCase{"a rectangle without fill",
                      [](wxDC& dc) {
                          dc.SetPen(wxPen(*wxGREEN, 2));
                          dc.SetBrush(*wxTRANSPARENT_BRUSH);
                          dc.DrawRectangle(40, 30, 100, 60);
                      },
                      {40, 60}, *wxGREEN, {90, 60}},
        PrimitiveCase{"a filled ellipse",
                      [](wxDC& dc) {
                          dc.SetPen(*wxTRANSPARENT_PEN);
                          dc.SetBrush(wxBrush(wxColour(200, 0, 200)));
                          dc.DrawEllipse(40, 20, 120, 80);
                      },
                      {100, 60}, wxColour(200, 0, 200), {45, 25}},
        PrimitiveCase{"a quarter of an ellipse filled as a pie",
                      [](wxDC& dc) {
                          dc.SetPen(*wxTRANSPARENT_PEN);
                          dc.SetBrush(wxBrush(wxColour(255, 128, 0)));
                          dc.DrawEllipticArc(40, 20, 120, 80, 0, 90);
                      },
                      {110, 50}, wxColour(255, 128, 0), {80, 70}},
        PrimitiveCase{"an opaque bitmap",
                      [](wxDC& dc) { dc.DrawBitmap(Square(30, wxColour(0, 160, 0), 255), 100, 50); },
                      {115, 65}, wxColour(0, 160, 0), {95, 65}},
        PrimitiveCase{"a bitmap at half opacity blends with the white beneath",
                      [](wxDC& dc) { dc.DrawBitmap(Square(30, wxColour(0, 0, 0), 128), 100, 50, true); },
                      {115, 65}, wxColour(127, 127, 127), {135, 65}},
        PrimitiveCase{"a rectangle cut by the clipping rectangle",
                      [](wxDC& dc) {
                          dc.SetClippingRegion(0, 0, 100, 120);
                          dc.SetPen(*wxTRANSPARENT_PEN);
                          dc.SetBrush(*wxRED_BRUSH);
                          dc.DrawRectangle(50, 20, 100, 80);
                          dc.DestroyClippingRegion();
                      },
                      {75, 60}, *wxRED, {125, 60}},
        PrimitiveCase{"the device origin moves the drawing",
                      [](wxDC& dc) {
                          dc.SetDeviceOrigin(-50, -20);
                          dc.SetPen(*wxTRANSPARENT_PEN);
                          dc.SetBrush(*wxBLUE_BRUSH);
                          dc.DrawRectangle(100, 50, 40, 40);
                      },
                      {70, 50}, *wxBLUE, {120, 80}},
        PrimitiveCase{"the user scale enlarges the drawing",
                      [](wxDC& dc) {
                          dc.SetUserScale(2, 2);
                          dc.SetPen(*wxTRANSPARENT_PEN);
                          dc.SetBrush(*wxBLUE_BRUSH);
                          dc.DrawRectangle(10, 10, 20, 20);
                      },
                      {55, 55}, *wxBLUE, {65, 65}}));

TEST(EmfFile, TextKeepsItsCharactersFontAndColour)
{
    REQUIRE_CONSUMERS(readers);
    const consumers::Folder folder;
    const ReadBack read = DrawAndRead(folder, 200, 80, [](wxDC& dc) {
        dc.SetFont(wxFontInfo(12).FaceName("DejaVu Sans").Bold());
        dc.SetTextForeground(wxColour(0, 0, 200));
        dc.DrawText(wxString::FromUTF8("AB \xCE\xB1"), 20, 20);
    });
    ASSERT_TRUE(read.closed);
    EXPECT_NE(read.svg.find("AB \xCE\xB1"), std::string::npos) << read.svg;
    EXPECT_NE(read.svg.find("DejaVu Sans"), std::string::npos) << read.svg;
    EXPECT_NE(read.svg.find("#0000C8"), std::string::npos) << read.svg;
    EXPECT_NE(read.svg.find("font-weight=\"700\""), std::string::npos) << read.svg;
    // Twelve points at 96 pixels to the inch.
    EXPECT_NE(read.svg.find("font-size=\"16.0000\""), std::string::npos) << read.svg;
    // The characters are painted at the place the drawing gave, below its top.
    bool blue = false;
    for (int x = 20; x < 60 && !blue; ++x)
        for (int y = 20; y < 40 && !blue; ++y)
            blue = Near(PixelAt(read.pixels, x, y), wxColour(0, 0, 200), 80);
    EXPECT_TRUE(blue);
}

// The records of a metafile by type, each with its first parameter.
std::vector<std::pair<uint32_t, uint32_t>> Records(const std::string& bytes)
{
    std::vector<std::pair<uint32_t, uint32_t>> records;
    size_t at = 0;
    while (at + 12 <= bytes.size())
    {
        uint32_t type = 0, size = 0, first = 0;
        std::memcpy(&type, bytes.data() + at, 4);
        std::memcpy(&size, bytes.data() + at + 4, 4);
        std::memcpy(&first, bytes.data() + at + 8, 4);
        if (size < 8)
            break;
        records.emplace_back(type, first);
        at += size;
    }
    return records;
}

TEST(EmfFile, PolygonsCarryTheirFillRule)
{
    const consumers::Folder folder;
    const std::string path = folder.File("rule.emf");
    {
        tqEmfFileDC dc(path, 100, 100);
        const wxPoint star[] = {{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}};
        dc.DrawPolygon(5, star, 0, 0, wxWINDING_RULE);
        dc.DrawPolygon(5, star, 0, 0, wxODDEVEN_RULE);
        ASSERT_TRUE(dc.Close());
    }
    const auto records = Records(EmfFileText(path));
    // EMR_SETPOLYFILLMODE (19): WINDING (2) before the first polygon (3),
    // ALTERNATE (1) before the second.
    std::vector<uint32_t> sequence;
    for (const auto& [type, first] : records)
        if (type == 19)
            sequence.push_back(first);
        else if (type == 3)
            sequence.push_back(100);
    EXPECT_EQ(sequence, (std::vector<uint32_t>{2, 100, 1, 100}));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().first, 1u);  // the header
    EXPECT_EQ(records.back().first, 14u);  // the end of the file
}

std::vector<wxString> FilesIn(const std::string& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

TEST(EmfFile, ReplacesAnOlderFileOnlyOnceComplete)
{
    REQUIRE_CONSUMERS(readers);
    const consumers::Folder folder;
    folder.Write("drawing.emf", "an older picture");
    const ReadBack read = DrawAndRead(folder, 100, 50, [&](wxDC& dc) {
        // Nothing has reached the file while the drawing goes on.
        EXPECT_EQ(EmfFileText(folder.File("drawing.emf")), "an older picture");
        dc.SetPen(wxPen(*wxRED, 3));
        dc.DrawLine(10, 25, 90, 25);
    });
    ASSERT_TRUE(read.closed);
    const std::string bytes = EmfFileText(folder.File("drawing.emf"));
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(40, 4), " EMF");
    EXPECT_TRUE(Near(PixelAt(read.pixels, 50, 25), *wxRED));
    EXPECT_EQ(FilesIn(folder.Path()).size(), 3u); // the metafile, its SVG and PNG, nothing else
}

TEST(EmfFile, AFailedWriteKeepsTheOlderFileAndLeavesNoTemporary)
{
    const consumers::Folder folder;
    folder.Write("kept.emf", "an older picture");
    // Writes beyond 200 bytes fail instead of stopping the program.
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit old = {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool closed = true;
    {
        tqEmfFileDC dc(folder.File("kept.emf"), 400, 400);
        dc.SetPen(*wxBLACK_PEN);
        for (int i = 0; i < 50; ++i)
            dc.DrawLine(i, 0, i, 400);
        closed = dc.Close();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_FALSE(closed);
    EXPECT_EQ(EmfFileText(folder.File("kept.emf")), "an older picture");
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<wxString>{"kept.emf"});
}

TEST(EmfFile, AMissingFolderWritesNothing)
{
    const consumers::Folder folder;
    tqEmfFileDC dc(folder.File("missing/drawing.emf"), 100, 100);
    EXPECT_FALSE(dc.IsOk());
    dc.DrawLine(0, 0, 10, 10);
    EXPECT_FALSE(dc.Close());
    EXPECT_FALSE(wxFileExists(folder.File("missing/drawing.emf")));
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
}
} // namespace
