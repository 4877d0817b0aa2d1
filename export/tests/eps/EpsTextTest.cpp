// What the EPS device writes for the drawing calls that have rules of their
// own: clipping pairs, repeated pens, the colour flag, rounded corners, arc
// angles, transparent pixels, fonts and text with Symbol runs.

#include "export/tests/eps/EpsTestSupport.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using eps_test::Count;
using eps_test::DrawnBody;

struct WrittenCase
{
    const char* name;
    std::function<void(wxDC&)> draw;
    // Parts the body holds, in this order.
    std::vector<std::string> inOrder;
    // Parts it must not hold.
    std::vector<std::string> absent;
    // Parts it holds exactly so many times.
    std::vector<std::pair<std::string, int>> counts;
    bool colour = true;
};

const wxFont& Swiss12()
{
    static const wxFont font(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    return font;
}

std::vector<WrittenCase> WrittenCases()
{
    return {
        {"no clipping ends without grestore",
         [](wxDC& dc) { dc.DrawLine(0, 0, 10, 10); },
         {"stroke\n"},
         {"grestore"},
         {}},
        {"a clipping region never removed is closed by EndDoc",
         [](wxDC& dc)
         {
             dc.SetClippingRegion(10, 20, 30, 40);
             dc.DrawLine(0, 0, 10, 10);
         },
         {"gsave\n newpath\n10.000000 822.000000 moveto\n40.000000 822.000000 lineto\n"
          "40.000000 782.000000 lineto\n10.000000 782.000000 lineto\nclosepath clip newpath\n",
          "stroke\ngrestore\n"},
         {},
         {{"grestore", 1}}},
        {"a removed clipping region is closed once",
         [](wxDC& dc)
         {
             dc.SetClippingRegion(10, 20, 30, 40);
             dc.DestroyClippingRegion();
             dc.DestroyClippingRegion();
         },
         {"clip newpath\ngrestore\n"},
         {},
         {{"grestore", 1}}},
        {"two equal pens write the width twice, the colour and dash once",
         [](wxDC& dc)
         {
             dc.SetPen(wxPen(*wxRED, 2, wxPENSTYLE_SHORT_DASH));
             dc.SetPen(wxPen(*wxRED, 2, wxPENSTYLE_SHORT_DASH));
         },
         {"2.000000 setlinewidth\n[4 4] 2 setdash\n1.00000000 0.00000000 0.00000000 setrgbcolor\n"
          "2.000000 setlinewidth\n"},
         {},
         {{"setlinewidth", 2}, {"setdash", 1}, {"setrgbcolor", 1}}},
        {"a user dash is written every time",
         [](wxDC& dc)
         {
             static wxDash dashes[] = {3, 1};
             wxPen pen(*wxBLACK, 1, wxPENSTYLE_USER_DASH);
             pen.SetDashes(2, dashes);
             dc.SetPen(pen);
             dc.SetPen(pen);
         },
         {"[3 1 ] 0 setdash\n", "[3 1 ] 0 setdash\n"},
         {},
         {}},
        {"without the colour flag a white pen stays white and a red one turns black",
         [](wxDC& dc)
         {
             dc.SetPen(*wxWHITE_PEN);
             dc.SetPen(*wxRED_PEN);
         },
         {"1.00000000 1.00000000 1.00000000 setrgbcolor\n", "0.00000000 0.00000000 0.00000000 setrgbcolor\n"},
         {"1.00000000 0.00000000 0.00000000"},
         {},
         false},
        {"a negative radius is a share of the shorter side",
         [](wxDC& dc) { dc.DrawRoundedRectangle(10, 10, 40, 20, -0.25); },
         {"newpath\n15.000000 827.000000 5.000000 90 180 arc\n10.000000 817.000000 lineto\n"
          "15.000000 817.000000 5.000000 180 270 arc\n45.000000 812.000000 lineto\n"
          "45.000000 817.000000 5.000000 270 0 arc\n50.000000 827.000000 lineto\n"
          "45.000000 827.000000 5.000000 0 90 arc\n15.000000 832.000000 lineto\nclosepath\nfill\n",
          "closepath\nstroke\n"},
         {},
         {}},
        {"an elliptic arc from 370 to 10 degrees is the whole ellipse",
         [](wxDC& dc) { dc.DrawEllipticArc(0, 0, 40, 20, 370, 10); },
         {"newpath\n20.000000 832.000000 20.000000 10.000000 0 360 ellipse\nfill\n"},
         {"ellipticarc\n"},
         {}},
        {"an elliptic arc from -90 to 90 degrees runs from 270 to 90",
         [](wxDC& dc) { dc.DrawEllipticArc(0, 0, 40, 20, -90, 90); },
         {"newpath\n20.000000 832.000000 20.000000 10.000000 270.000000 90.000000 true ellipticarc\n",
          "newpath\n20.000000 832.000000 20.000000 10.000000 270.000000 90.000000 false ellipticarc\n"},
         {},
         {}},
        {"an arc with equal end points is the whole circle",
         [](wxDC& dc) { dc.DrawArc(30, 20, 30, 20, 20, 20); },
         {"newpath\n20.000000 822.000000 10.000000 10.000000 0.000000 360.000000 ellipse\n"
          "20.000000 822.000000 lineto\nclosepath\nfill\n"},
         {},
         {}},
        {"an arc's angles are counted upwards from the right",
         [](wxDC& dc) { dc.DrawArc(30, 20, 20, 10, 20, 20); },
         {"10.000000 10.000000 360.000000 90.000000 ellipse\n"},
         {},
         {}},
        {"an arc without a fill is stroked without its radii",
         [](wxDC& dc)
         {
             dc.SetBrush(*wxTRANSPARENT_BRUSH);
             dc.DrawArc(30, 20, 20, 10, 20, 20);
         },
         {"newpath\n20.000000 822.000000 10.000000 10.000000 360.000000 90.000000 ellipse\nstroke\n"},
         {"lineto", "fill"},
         {}},
        {"a pixel with alpha 0 is written white",
         [](wxDC& dc)
         {
             wxImage image(2, 1);
             image.SetRGB(0, 0, 10, 20, 30);
             image.SetRGB(1, 0, 10, 20, 30);
             image.InitAlpha();
             image.SetAlpha(0, 0, 0);
             image.SetAlpha(1, 0, 255);
             dc.DrawBitmap(wxBitmap(image), 5, 6);
         },
         {"/pix 2 string def\n", "5.000000 835.000000 translate\n2.000000 1.000000 scale\n2 1 8\n[2 0 0 -1 0 1]\n",
          "false 3 colorimage\nFFFFFF0A141E\nend\norigstate restore\n"},
         {},
         {}},
        {"a blit draws the source's pixels as a bitmap",
         [](wxDC& dc)
         {
             wxBitmap source(3, 2, 24);
             {
                 wxMemoryDC memory(source);
                 memory.SetBackground(*wxRED_BRUSH);
                 memory.Clear();
             }
             wxMemoryDC memory(source);
             EXPECT_TRUE(dc.Blit(10, 20, 3, 2, &memory, 0, 0));
         },
         {"/pix 3 string def\n", "10.000000 820.000000 translate\n3.000000 2.000000 scale\n",
          "colorimage\nFF0000FF0000FF0000\nFF0000FF0000FF0000\nend\n"},
         {},
         {}},
        {"pages are numbered, scaled and ended",
         [](wxDC& dc)
         {
             dc.StartPage();
             dc.EndPage();
             dc.StartPage();
         },
         {"%%Page: 1\n1.00000000 1.00000000 scale\n0 0 translate\nshowpage\n%%Page: 2\n"},
         {"rotate"},
         {}},
        {"rotated text is moved to whole points and turned back",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawRotatedText("ab", 10, 20, 45);
         },
         {"/Helvetica findfont\n12.000000 scalefont setfont\n", "10 822 moveto\n45.00000000 rotate\n(ab) show\n"
                                                                 "-45.00000000 rotate\n"},
         {},
         {}},
        {"a bold Swiss font is bold Helvetica re-encoded",
         [](wxDC& dc) { dc.SetFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).Bold()); },
         {"/Helvetica-Bold reencodeISO def\n/Helvetica-Bold findfont\n12.000000 scalefont setfont\n"},
         {},
         {}},
        {"x-1 is three runs, the hyphen-minus in the Symbol font",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText("x-1", 100, 200);
         },
         {"/Helvetica findfont\n12.000000 scalefont setfont\n100.000000 ", "(x) show\n",
          "/Symbol findfont\n12.000000 scalefont setfont\n", std::string("(") + char(45) + ") show\n",
          "/Helvetica reencodeISO def\n/Helvetica findfont\n12.000000 scalefont setfont\n", "(1) show\n"},
         {},
         {{" show\n", 3}}},
        {"Greek letters alone are one Symbol run of Latin letters",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText(wxString::FromUTF8("\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xA9"), 10, 10);
         },
         {"/Symbol findfont\n12.000000 scalefont setfont\n", "(abgW) show\n"},
         {},
         {{" show\n", 1}, {"/Symbol findfont", 1}}},
        {"parentheses and backslashes are escaped",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText("f(x)\\", 10, 10);
         },
         {"(f\\(x\\)\\\\) show\n"},
         {"/Symbol"},
         {}},
        {"the text colour is written before every text",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.SetTextForeground(*wxBLACK);
             dc.DrawText("a", 10, 10);
             dc.DrawText("b", 10, 30);
         },
         {"0.00000000 0.00000000 0.00000000 setrgbcolor\n", "(a) show\n",
          "0.00000000 0.00000000 0.00000000 setrgbcolor\n", "(b) show\n"},
         {},
         {}},
        {"a plain text after one ending in the Symbol font selects its font again",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText(wxString::FromUTF8("a\xCE\xB1"), 10, 10);
             dc.DrawText("Area", 10, 30);
             dc.DrawText("b", 10, 50);
         },
         {"/Symbol findfont\n", "/Helvetica reencodeISO def\n/Helvetica findfont\n12.000000 scalefont setfont\n",
          "(Area) show\n", "(b) show\n"},
         {},
         {{"/Helvetica findfont", 3}}},
        {"Thorn and Eth are Latin-1 letters of the current font",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText(wxString::FromUTF8("\xC3\x9E\xC3\x90"), 10, 10);
         },
         {"(\\336\\320) show\n"},
         {"/Symbol"},
         {}},
        {"the angle and the double arrow are the Symbol font's",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText(wxString::FromUTF8("\xE2\x88\xA0\xE2\x87\x92\xE2\x89\x88"), 10, 10);
         },
         {"/Symbol findfont\n", std::string("(") + char(208) + char(222) + char(187) + ") show\n"},
         {},
         {}},
        {"characters beyond Latin-1 are written as question marks",
         [](wxDC& dc)
         {
             dc.SetFont(Swiss12());
             dc.DrawText(wxString::FromUTF8("a\xE2\x82\xAC" "b"), 10, 10);
             dc.DrawText(wxString::FromUTF8("\xCE\xB1\xE2\x82\xAC"), 10, 30);
         },
         {"(a?b) show\n", "(a) show\n", "(?) show\n"},
         {},
         {}},
    };
}

class WrittenTable : public testing::TestWithParam<WrittenCase>
{
};

TEST_P(WrittenTable, WritesItsRule)
{
    const WrittenCase& c = GetParam();
    wxPrintData data;
    data.SetColour(c.colour);
    const std::string body = DrawnBody(c.draw, data);
    ASSERT_FALSE(body.empty());
    size_t at = 0;
    for (const std::string& part : c.inOrder)
    {
        const size_t found = body.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << part << "\nin:\n" << body;
        at = found + part.size();
    }
    for (const std::string& part : c.absent)
        EXPECT_EQ(body.find(part), std::string::npos) << part << "\nin:\n" << body;
    for (const auto& [part, count] : c.counts)
        EXPECT_EQ(Count(body, part), count) << part << "\nin:\n" << body;
}

INSTANTIATE_TEST_SUITE_P(EpsText, WrittenTable, testing::ValuesIn(WrittenCases()),
                         [](const testing::TestParamInfo<WrittenCase>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Each run of x-1 starts at the text's x plus the measured width of what
// precedes it, on the baseline of the whole text.
TEST(EpsText, RunsStartAfterTheMeasuredPrefix)
{
    int xWidth = 0;
    int xMinusWidth = 0;
    int descent = 0;
    const std::string body = DrawnBody(
        [&](wxDC& dc)
        {
            dc.SetFont(Swiss12());
            int height = 0;
            dc.GetTextExtent("x", &xWidth, &height);
            dc.GetTextExtent("x-", &xMinusWidth, &height, &descent);
            dc.DrawText("x-1", 100, 200);
        });
    ASSERT_GT(xWidth, 0);
    const double baseline = 842 - (200 + 12 - descent);
    char moves[3][64];
    snprintf(moves[0], sizeof moves[0], "%f %f moveto\n(x)", 100.0, baseline);
    snprintf(moves[1], sizeof moves[1], "%f %f moveto\n(-)", 100.0 + xWidth, baseline);
    snprintf(moves[2], sizeof moves[2], "%f %f moveto\n(1)", 100.0 + xMinusWidth, baseline);
    for (const char* move : moves)
        EXPECT_NE(body.find(move), std::string::npos) << move << "\nin:\n" << body;
}

// The header names the title's two lines, the paper and the definitions,
// and the prolog defines its procedures.
TEST(EpsText, HeaderAndDefinitions)
{
    consumers::Folder folder;
    const std::string path = folder.File("header.eps");
    wxPrintData data = eps_test::FileData(path);
    data.SetPaperId(wxPAPER_LETTER);
    {
        wxPostScriptDCEx dc(data);
        ASSERT_TRUE(dc.StartDoc("Quorrin EPS Exported File...\n%%BoundingBox: 1 2 30 40"));
        dc.EndDoc();
        EXPECT_TRUE(dc.IsOk());
    }
    const std::string text = eps_test::FileText(path);
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0 EPSF-3.0\n%%Title: Quorrin EPS Exported File...\n%%BoundingBox: 1 2 30 40\n"
                         "%%Creator: wxWidgets PostScript renderer\n%%CreationDate: ",
                         0),
              0u);
    EXPECT_NE(text.find("\n%%Orientation: Portrait\n%%DocumentPaperSizes: Letter\n%%EndComments\n\n%%BeginProlog\n"),
              std::string::npos);
    for (const char* name : {"/conicto", "/ellipse ", "/ellipticarc ", "/colorimage", "/reencodeISO",
                             "/ISOLatin1Encoding", "/DrawSplineSection"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("%%EndProlog\n1.000000 setlinewidth\n[] 0 setdash\n\n/bdef {bind def} bind def\n"
                        "/xdef {exch def} bdef\n/rndpos { transform round exch round exch itransform } bdef\n"
                        "/rndmvto { rndpos moveto } bdef\n/rndlnto { rndpos lineto } bdef\n"
                        "/sf {exch dup /fs xdef dup neg matrix scale makefont setfont} bdef\n"
                        "/f1 {findfont dup /cf xdef sf} bdef\n/sh {rndmvto show} bdef\n\n"),
              std::string::npos);
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(EpsText, PaperSizesAndOrigin)
{
    wxPrintData data;
    data.SetPaperId(wxPAPER_A4);
    data.SetOrientation(wxLANDSCAPE);
    wxPostScriptDCEx dc(data);
    EXPECT_EQ(dc.GetSize(), wxSize(842, 595));
    EXPECT_EQ(dc.GetSizeMM(), wxSize(297, 210));
    EXPECT_EQ(dc.GetPPI(), wxSize(72, 72));
    dc.SetDeviceOrigin(5, 7);
    EXPECT_EQ(dc.GetDeviceOrigin(), wxPoint(5, 7));

    wxPrintData unknown;
    unknown.SetPaperId(wxPAPER_NONE);
    wxPostScriptDCEx fallback(unknown);
    EXPECT_EQ(fallback.GetSize(), wxSize(595, 842));
}

// Under a user scale the coordinates follow it, and so does the text, which
// is measured in the coordinates' units; line widths stay in points.
TEST(EpsText, UserScaleScalesCoordinatesAndTextNotLineWidths)
{
    const std::string body = DrawnBody(
        [](wxDC& dc)
        {
            dc.SetUserScale(0.5, 0.5);
            dc.SetPen(wxPen(*wxBLACK, 4));
            dc.DrawLine(10, 20, 30, 40);
            dc.SetFont(Swiss12());
        });
    EXPECT_NE(body.find("4.000000 setlinewidth\nnewpath\n5.000000 832.000000 moveto\n15.000000 822.000000 lineto\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("6.000000 scalefont setfont"), std::string::npos) << body;
}

struct TextScaleCase
{
    const char* name;
    int resolution;
    double userScale;
};

class TextScale : public testing::TestWithParam<TextScaleCase>
{
};

// A text's glyphs take the room its parts were measured in: the font is set
// at its size in logical units (the point size at the device's resolution)
// times the user scale, and each run starts where the glyphs before it end.
// Without metrics files every glyph is half the font's size wide.
TEST_P(TextScale, EachRunStartsWhereTheGlyphsBeforeItEnd)
{
    const TextScaleCase& c = GetParam();
    consumers::Folder empty;
    eps_test::MetricsFolder metrics(empty.Path());
    int height = 0;
    int charHeight = 0;
    const std::string body = DrawnBody(
        [&](wxDC& dc)
        {
            dynamic_cast<wxPostScriptDCEx&>(dc).SetResolution(c.resolution);
            dc.SetUserScale(c.userScale, c.userScale);
            dc.SetFont(Swiss12());
            int width = 0;
            dc.GetTextExtent("x", &width, &height);
            charHeight = dc.GetCharHeight();
            dc.DrawText("x-1", 100, 200);
        });
    const double units = 12.0 * c.resolution / 72;
    EXPECT_EQ(height, static_cast<int>(units));
    EXPECT_EQ(charHeight, static_cast<int>(units));
    std::vector<double> sizes;
    std::vector<double> starts;
    std::istringstream lines(body);
    std::string line;
    while (std::getline(lines, line))
    {
        double a = 0, b = 0;
        const auto endsWith = [&line](const std::string& end)
        { return line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0; };
        if (endsWith(" scalefont setfont") && std::sscanf(line.c_str(), "%lf", &a) == 1)
            sizes.push_back(a);
        else if (endsWith(" moveto") && std::sscanf(line.c_str(), "%lf %lf", &a, &b) == 2)
            starts.push_back(a);
    }
    ASSERT_EQ(starts.size(), 3u) << body;
    ASSERT_FALSE(sizes.empty());
    for (const double size : sizes)
        EXPECT_NEAR(size, units * c.userScale, 0.001) << body;
    // One glyph of half the font's size per run: the runs' starts are that
    // far apart, to a logical unit's truncation.
    const double advance = 0.5 * units * c.userScale;
    EXPECT_NEAR(starts[1] - starts[0], advance, c.userScale + 1e-9) << body;
    EXPECT_NEAR(starts[2] - starts[1], advance, c.userScale + 1e-9) << body;
}

INSTANTIATE_TEST_SUITE_P(EpsText, TextScale,
                         testing::Values(TextScaleCase{"points", 72, 1}, TextScaleCase{"points_scaled", 72, 0.75},
                                         TextScaleCase{"screen_pixels_on_a4", 96, 0.75},
                                         TextScaleCase{"screen_pixels_enlarged", 96, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EpsText, PolygonFillRulesAndOutline)
{
    const wxPoint points[] = {{0, 0}, {10, 0}, {10, 10}};
    const std::string body = DrawnBody(
        [&](wxDC& dc)
        {
            dc.SetBrush(*wxBLUE_BRUSH);
            dc.DrawPolygon(3, points, 1, 2, wxODDEVEN_RULE);
            dc.DrawPolygon(3, points, 1, 2, wxWINDING_RULE);
        });
    EXPECT_NE(body.find("newpath\n1.000000 840.000000 moveto\n11.000000 840.000000 lineto\n"
                        "11.000000 830.000000 lineto\neofill\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("lineto\nfill\n"), std::string::npos);
    EXPECT_EQ(Count(body, "closepath\nstroke\n"), 2);
}
} // namespace
