// Replays the font metrics reader's fuzz seeds and every input that once
// made it fail: each is read, and text is measured and drawn with it as the
// metrics file of the current font and of the Symbol font.

#include "export/eps/AfmReader.h"
#include "export/tests/eps/EpsTestSupport.h"

#include <gtest/gtest.h>

#include "fuzz/FuzzFiles.h"

#include <sstream>

namespace
{
// Reads the bytes, then measures and draws with them as the files beside
// the program; returns how many widths were read.
int ReadMeasureAndDraw(const std::string& bytes)
{
    std::istringstream lines(bytes);
    const AfmMetrics metrics = ReadAfmMetrics(lines);
    int defined = 0;
    for (int width : metrics.widths)
        defined += width != AfmMetrics::undefined;

    consumers::Folder folder;
    std::filesystem::create_directory(folder.File("afm"));
    folder.Write("afm/Helv.afm", bytes);
    folder.Write("afm/Symbol.afm", bytes);
    eps_test::MetricsFolder use(folder.Path());
    const wxString text = wxString::FromUTF8("A\xC3\xBF\xC3\x9F\xCE\xB1-(x)\xE2\x82\xAC") + wxString(wxUniChar(0xFF), 500);
    const std::string body = eps_test::DrawnBody(
        [&](wxDC& dc)
        {
            dc.SetFont(wxFont(wxFontInfo(72).Family(wxFONTFAMILY_SWISS).Underlined()));
            int width = 0, height = 0, descent = 0;
            dc.GetTextExtent(text, &width, &height, &descent);
            wxArrayInt widths;
            dc.GetPartialTextExtents(text, widths);
            EXPECT_EQ(widths.size(), text.length());
            dc.DrawText(text, 10, 10);
            dc.DrawRotatedText(text, 10, 10, 30);
        });
    EXPECT_NE(body.find(") show\n"), std::string::npos);
    return defined;
}

TEST(AfmFuzzReplay, SeedsRead)
{
    const std::vector<std::filesystem::path> seeds = FuzzFilesIn("corpus-afm");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds)
    {
        SCOPED_TRACE(seed.filename().string());
        EXPECT_GT(ReadMeasureAndDraw(FuzzFileBytes(seed)), 0);
    }
}

TEST(AfmFuzzReplay, InputsThatOnceFailedAreHarmless)
{
    const std::vector<std::filesystem::path> inputs = FuzzFilesIn("regressions/afm");
    EXPECT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : inputs)
    {
        SCOPED_TRACE(input.filename().string());
        ReadMeasureAndDraw(FuzzFileBytes(input));
    }
}
} // namespace
