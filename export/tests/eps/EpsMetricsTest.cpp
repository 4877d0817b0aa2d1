// Text measured by the EPS device: from the fonts' metrics files beside the
// program, or with the approximate widths when there are none.

#include "export/eps/AfmReader.h"
#include "export/tests/eps/EpsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
using eps_test::MetricsFolder;

// The width the metrics file gives the code, read from its "C" line.
int FileWidth(const std::string& file, int code)
{
    std::ifstream in(file);
    std::string line;
    const std::string prefix = "C " + std::to_string(code) + " ;";
    while (std::getline(in, line))
    {
        if (line.rfind(prefix, 0) == 0)
        {
            std::istringstream fields(line.substr(prefix.size()));
            std::string wx;
            int width = 0;
            fields >> wx >> width;
            return width;
        }
    }
    ADD_FAILURE() << "no code " << code << " in " << file;
    return 0;
}

wxFont Swiss(int points, bool underlined = false)
{
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Underlined(underlined));
}

struct Extent
{
    int width = 0, height = 0, descent = 0, leading = -1;
};

Extent Measure(const wxString& text, const wxFont& font)
{
    wxPostScriptDCEx dc;
    dc.SetFont(font);
    Extent e;
    dc.GetTextExtent(text, &e.width, &e.height, &e.descent, &e.leading);
    return e;
}

TEST(EpsMetrics, WithoutMetricsFilesEveryCharacterIsHalfTheSize)
{
    consumers::Folder empty;
    MetricsFolder metrics(empty.Path());
    const Extent e = Measure("Area", Swiss(10));
    EXPECT_EQ(e.width, 20);
    EXPECT_EQ(e.height, 10);
    EXPECT_EQ(e.descent, 1);
    EXPECT_EQ(e.leading, 0);
    EXPECT_EQ(Measure(wxString::FromUTF8("\xCE\xB1\xCE\xB2"), Swiss(10)).width, 10);
    const Extent none = Measure("", Swiss(10));
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_EQ(none.descent, 0);
}

// The metrics files come from the build, beside the test program; without
// them the program would measure with the approximate widths.
TEST(EpsMetrics, TheBuildPutsTheMetricsBesideTheProgram)
{
    const std::string folder = eps_test::MetricsBesideProgram();
    for (const char* name : {"Helv.afm", "HelvBo.afm", "HelvO.afm", "HelvBoO.afm", "TimesRo.afm", "TimesBo.afm",
                             "TimesO.afm", "TimesBoO.afm", "Cour.afm", "CourBo.afm", "CourO.afm", "CourBoO.afm",
                             "Zapf.afm", "Symbol.afm"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + name)) << name;
}

TEST(EpsMetrics, WidthsComeFromTheFontsMetricsFile)
{
    const std::string folder = eps_test::MetricsBesideProgram();
    MetricsFolder metrics(std::filesystem::path(folder).parent_path().string());
    const std::string helvetica = folder + "/Helv.afm";
    const std::string symbol = folder + "/Symbol.afm";

    // The sharp s is at 251 in the standard encoding, 223 in Latin-1.
    EXPECT_EQ(Measure(wxString::FromUTF8("\xC3\x9F"), Swiss(100)).width, FileWidth(helvetica, 251) / 10);
    // The German vowels are measured as their plain letters.
    EXPECT_EQ(Measure(wxString::FromUTF8("\xC3\x84\xC3\xB6"), Swiss(100)).width,
              (FileWidth(helvetica, 'A') + FileWidth(helvetica, 'o')) / 10);
    // Greek letters and the hyphen-minus are the Symbol font's.
    EXPECT_EQ(Measure(wxString::FromUTF8("\xCE\xB1-"), Swiss(100)).width,
              (FileWidth(symbol, 'a') + FileWidth(symbol, 45)) / 10);
    // A code unit beyond Latin-1 is measured as a space, not as the
    // character at its low byte (U+0141 would be "A").
    EXPECT_EQ(Measure(wxString::FromUTF8("\xC5\x81"), Swiss(100)).width, FileWidth(helvetica, 32) / 10);
    // Bold and Times have files of their own.
    EXPECT_EQ(Measure("W", wxFont(wxFontInfo(100).Family(wxFONTFAMILY_SWISS).Bold())).width,
              FileWidth(folder + "/HelvBo.afm", 'W') / 10);
    EXPECT_EQ(Measure("W", wxFont(wxFontInfo(100).Family(wxFONTFAMILY_ROMAN))).width,
              FileWidth(folder + "/TimesRo.afm", 'W') / 10);
}

// The URW fonts' files give the descender as 0; the letter p's bottom
// stands for it, so that text sits on its baseline as on the screen.
TEST(EpsMetrics, AZeroDescenderIsTheLetterPsBottom)
{
    std::istringstream urw("Descender 0\nC 112 ; WX 556 ; N p ; B 54 -218 523 539 ;\n");
    EXPECT_EQ(EffectiveDescender(ReadAfmMetrics(urw)), -218);
    std::istringstream adobe("Descender -207\nC 112 ; WX 556 ; N p ; B 58 -218 517 538 ;\n");
    EXPECT_EQ(EffectiveDescender(ReadAfmMetrics(adobe)), -207);
    std::istringstream noBox("Descender 0\nC 112 ; WX 556 ; N p ;\n");
    EXPECT_EQ(EffectiveDescender(ReadAfmMetrics(noBox)), 0);
    std::istringstream none("C 112 ; WX 556 ; N p ; B 58 -218 517 538 ;\n");
    EXPECT_EQ(EffectiveDescender(ReadAfmMetrics(none)), std::nullopt);

    const std::string folder = eps_test::MetricsBesideProgram();
    MetricsFolder metrics(std::filesystem::path(folder).parent_path().string());
    std::ifstream helvetica(folder + "/Helv.afm");
    const std::optional<int> descender = EffectiveDescender(ReadAfmMetrics(helvetica));
    ASSERT_TRUE(descender);
    EXPECT_LT(*descender, 0);
    EXPECT_EQ(Measure("p", Swiss(100)).descent, -*descender / 10);
}

TEST(EpsMetrics, PartialExtentsAreThePrefixesWidths)
{
    consumers::Folder empty;
    MetricsFolder metrics(empty.Path());
    wxPostScriptDCEx dc;
    dc.SetFont(Swiss(10));
    wxArrayInt widths;
    ASSERT_TRUE(dc.GetPartialTextExtents(wxString::FromUTF8("ab\xCE\xB3"), widths));
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], 5);
    EXPECT_EQ(widths[1], 10);
    EXPECT_EQ(widths[2], 15);
}

TEST(EpsMetrics, CharacterSizesFollowThePointSize)
{
    wxPostScriptDCEx dc;
    EXPECT_EQ(dc.GetCharHeight(), 12);
    EXPECT_EQ(dc.GetCharWidth(), 7);
    dc.SetFont(Swiss(20));
    EXPECT_EQ(dc.GetCharHeight(), 20);
    EXPECT_EQ(dc.GetCharWidth(), 12);
}

// The underline lies at the file's position below the baseline and has its
// thickness, both in thousandths of the point size.
TEST(EpsMetrics, UnderlineFromTheMetricsFile)
{
    consumers::Folder folder;
    std::filesystem::create_directory(folder.File("afm"));
    folder.Write("afm/Helv.afm", "UnderlinePosition -150\nUnderlineThickness 50\nDescender -200\n"
                                 "C 32 ; WX 250 ; N space ;\nC 97 ; WX 500 ; N a ;\n");
    MetricsFolder metrics(folder.Path());
    const std::string body = eps_test::DrawnBody(
        [](wxDC& dc)
        {
            dc.SetFont(Swiss(10, true));
            dc.DrawText("aa", 20, 30);
        });
    // Baseline 30 + 10 - 2; underline at trunc(30 + 10 + 1.5) = 41.
    EXPECT_NE(body.find("20.000000 804.000000 moveto\n(aa) show\n"
                        "gsave\n20.000000 801.000000 moveto\n0.500000 setlinewidth\n30.000000 801.000000 lineto\n"
                        "stroke\ngrestore\n"),
              std::string::npos)
        << body;
}

struct AfmCase
{
    const char* name;
    std::string text;
    // Codes and the widths read for them; undefined for none.
    std::vector<std::pair<int, int>> widths;
    std::optional<int> descender;
    double position = 0;
    double thickness = 0;
};

std::vector<AfmCase> AfmCases()
{
    const std::string longComment = "Comment " + std::string(10000, 'x') + "\n";
    return {
        {"keys and widths",
         "StartFontMetrics 2.0\nEncodingScheme FontSpecific\nUnderlinePosition -100.5\nUnderlineThickness 50\n"
         "Descender -207\nC 32 ; WX 278 ; N space ;\nC 65 ; WX 667 ; N A ;\n",
         {{32, 278}, {65, 667}, {66, AfmMetrics::undefined}},
         -207,
         -100.5,
         50},
        {"a line longer than any buffer",
         longComment + "C 66 ; WX 600 ; N B " + std::string(1000, ' ') + "; B 0 0 1 1 ;\nDescender -10\n",
         {{66, 600}},
         -10},
        {"codes outside the narrow character set are passed over",
         "C -1 ; WX 500 ; N Alpha ;\nC 256 ; WX 400 ;\nC 99999999999 ; WX 300 ;\nC 255 ; WX 200 ;\n",
         {{255, 200}, {0, AfmMetrics::undefined}}},
        {"malformed C lines are passed over",
         "C 65 WX 600 ;\nC 66 ; WY 600 ;\nC 67 ;\nC x ; WX 600 ;\nC 68 ; WX ;\nC 69 ; WX 610 ;\nCX 70 ; WX 5 ;\n",
         {{65, AfmMetrics::undefined},
          {66, AfmMetrics::undefined},
          {67, AfmMetrics::undefined},
          {68, AfmMetrics::undefined},
          {69, 610},
          {70, AfmMetrics::undefined}}},
        {"carriage returns and missing values",
         "UnderlinePosition\r\nDescender x\r\nC 65 ; WX 700 ; N A ;\r\n",
         {{65, 700}}},
    };
}

class AfmTable : public testing::TestWithParam<AfmCase>
{
};

TEST_P(AfmTable, Reads)
{
    const AfmCase& c = GetParam();
    std::istringstream lines(c.text);
    const AfmMetrics metrics = ReadAfmMetrics(lines);
    for (const auto& [code, width] : c.widths)
        EXPECT_EQ(metrics.widths[code], width) << code;
    EXPECT_EQ(metrics.descender, c.descender);
    EXPECT_EQ(metrics.underlinePosition, c.position);
    EXPECT_EQ(metrics.underlineThickness, c.thickness);
}

INSTANTIATE_TEST_SUITE_P(EpsMetrics, AfmTable, testing::ValuesIn(AfmCases()),
                         [](const testing::TestParamInfo<AfmCase>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
} // namespace
