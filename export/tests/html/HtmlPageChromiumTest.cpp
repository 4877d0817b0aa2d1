// The results page as a reader meets it: chosen in the HTML dialog, written
// by the page writer for a figure of two measurements and an expression,
// then loaded in headless Chromium inside a probe page that clicks its
// links and reports the panels, the highlights, the pictures and the table.

#include "cmake/TestFolders.h"
#include "export/dialogs/tqHtmlExportDialog.h"
#include "export/html/tqHtmlPageWriter.h"
#include "export/tests/support/SupportConsumers.h"

#include <gtest/gtest.h>

#include "export/tests/PillowReader.h"
#include "export/tests/dialogs/ExportDialogDriver.h"
#include "export/tests/html/HtmlExportStage.h"

#include <regex>
#include <wx/uri.h>

namespace
{
class HtmlPageInChromium : public HtmlExportStage
{
protected:
    // Writes the probe page beside fig.html and answers its findings.
    std::string Probe(const std::string& imageRows)
    {
        folder.Write("probe.html",
                     "<!DOCTYPE html>\n<html><head><script>var imageRows = [" + imageRows + "];\n" +
                         ReadWholeFile(std::string(TestFolders::ExportTestFiles) + "/../html/html-probe.js") +
                         "</script></head><body><iframe id=\"page\" src=\"fig.html\" width=\"900\" height=\"600\" "
                         "onload=\"probe()\"></iframe><pre id=\"qvProbe\"></pre></body></html>\n");
        return support::ProbePage(folder, "probe.html", 5000);
    }

    // Every picture the page refers to, by its file's path.
    std::vector<std::string> ReferredPictures()
    {
        const std::string page = ReadWholeFile(folder.File("fig.html"));
        std::set<std::string> paths;
        static const std::regex source("\\./(fig_images/[^\"]+\\.png)");
        for (auto it = std::sregex_iterator(page.begin(), page.end(), source); it != std::sregex_iterator(); ++it)
            paths.insert(folder.File(wxURI::Unescape(wxString::FromUTF8((*it)[1].str())).ToStdString()));
        return std::vector<std::string>(paths.begin(), paths.end());
    }

    void ExpectPicturesDecode()
    {
        const std::vector<std::string> pictures = ReferredPictures();
        EXPECT_GE(pictures.size(), 3u);
        for (const std::string& path : pictures)
        {
            EXPECT_TRUE(wxFileExists(path)) << path;
            EXPECT_TRUE(ReadWithPillow(path).read) << path;
        }
    }
};
} // namespace

TEST_F(HtmlPageInChromium, RevealsEachResultsFormsAndPictures)
{
    ASSERT_TRUE(support::HasTools({"chromium", "/usr/bin/python3"}));
    const std::vector<wxString> names = TwoMeasurementsAndAnExpression();
    ExportDialogScope scope(wxEmptyString);
    tqHtmlSettings settings = document->GetHtmlSettings();
    settings.path = wxFileName(folder.Path(), "fig.html");
    ModalDriver driver({});
    DriveWhenShown<tqHtmlExportDialog> drive(driver);
    {
        tqHtmlExportDialog dialog(nullptr, view, settings);
        ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    }
    ASSERT_TRUE(driver.Ended());
    ASSERT_EQ(settings.outputs.size(), 3u);
    EXPECT_EQ(settings.title, "figure");

    tqHtmlPageWriter writer(view, settings, wxRect(0, 0, 300, 200));
    ASSERT_TRUE(writer.WritePage());
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions);
    ASSERT_EQ(measurements.count(names[0]), 1u);
    const wxString maple = tqHtmlPageWriter::FormatExpression(measurements[names[0]], "Maple");
    const wxString text = tqHtmlPageWriter::FormatExpression(measurements[names[0]], "text");
    ASSERT_FALSE(maple.empty());

    std::string output;
    const std::string found = Probe("0, 2");
    ASSERT_FALSE(found.empty()) << output;
    EXPECT_EQ(support::Finding(found, "expand"), "function");
    EXPECT_EQ(support::Finding(found, "maple.text"), maple.ToStdString());
    EXPECT_EQ(support::Finding(found, "maple.panel"), "code");
    EXPECT_EQ(support::Finding(found, "maple.cell"), "selectedExpression");
    EXPECT_EQ(support::Finding(found, "again.text"), "");
    EXPECT_EQ(support::Finding(found, "again.panel"), "NoExpression");
    EXPECT_EQ(support::Finding(found, "again.cell"), "unSelected");
    EXPECT_EQ(support::Finding(found, "moved.maple"), "unSelected");
    EXPECT_EQ(support::Finding(found, "moved.text"), "selectedExpression");
    EXPECT_EQ(support::Finding(found, "moved.value"), text.ToStdString());
    EXPECT_EQ(support::Finding(found, "both"), "true");
    EXPECT_GT(std::stoi("0" + support::Finding(found, "picture0")), 0);
    EXPECT_GT(std::stoi("0" + support::Finding(found, "picture2")), 0);
    EXPECT_EQ(support::Finding(found, "tables"), "1");
    EXPECT_EQ(support::Finding(found, "header"), "10");
    EXPECT_EQ(support::Finding(found, "rows"), "7");
    EXPECT_EQ(support::Finding(found, "even"), "true");
    EXPECT_EQ(support::Finding(found, "broken"), "0");
    EXPECT_EQ(support::Finding(found, "errors"), "0");
    ExpectPicturesDecode();
}

TEST_F(HtmlPageInChromium, ShowsThePictureOfTheThirteenthRow)
{
    ASSERT_TRUE(support::HasTools({"chromium", "/usr/bin/python3"}));
    std::vector<wxString> names;
    for (char letter = 'a'; letter <= 'm'; ++letter)
    {
        names.push_back(wxString("e") + letter);
        Expression(names.back().ToStdWstring(), std::to_wstring(letter - 'a' + 2));
    }
    CompleteResults();
    tqHtmlPageWriter writer(view, PageSettings(names), wxRect(0, 0, 100, 100));
    ASSERT_TRUE(writer.WritePage());
    const std::string found = Probe("12");
    ASSERT_FALSE(found.empty());
    EXPECT_GT(std::stoi("0" + support::Finding(found, "picture12")), 0);
    EXPECT_EQ(support::Finding(found, "rows"), "27");
    EXPECT_EQ(support::Finding(found, "even"), "true");
    EXPECT_EQ(support::Finding(found, "broken"), "0");
    EXPECT_EQ(support::Finding(found, "errors"), "0");
    ExpectPicturesDecode();
}
