// The HTML page as written for a figure with two measurements and an
// expression: what the page holds for each choice of the settings, and the
// files beside it.

#include "export/html/tqHtmlPageWriter.h"

#include <gtest/gtest.h>

#include "export/tests/html/HtmlExportStage.h"
#include "export/tests/PillowReader.h"

#include <functional>
#include <regex>
#include <wx/dir.h>

namespace
{
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct PageCase
{
    const char* name;
    // Changes the record made for the three results.
    std::function<void(tqHtmlSettings&, const std::vector<wxString>&)> change;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
    int rows; // result rows written
    int headerCells;
};

class PageText : public HtmlExportStage, public testing::WithParamInterface<PageCase>
{
};

void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

TEST_P(PageText, HoldsWhatTheSettingsChoose)
{
    const PageCase& c = GetParam();
    const std::vector<wxString> names = TwoMeasurementsAndAnExpression();
    tqHtmlSettings settings = PageSettings(names);
    settings.header = "Head\nline";
    settings.footer = "<p>Foot</p>";
    c.change(settings, names);
    tqHtmlPageWriter writer(view, settings, wxRect(0, 0, 200, 100));
    ASSERT_TRUE(writer.WritePage());
    const std::string page = ReadWholeFile(folder.File("fig.html"));
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.rfind("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>", 0),
              0u);
    EXPECT_NE(page.find("<div>Head<br/>line</div><div style=\"width:810px;text-align:center;\"><img "
                        "src=\"./fig_images/screenshot.png\" /></div>\n<div><p>Foot</p></div>"),
              std::string::npos)
        << page.substr(page.find("<body>"), 400);
    for (const std::string& part : c.holds)
        EXPECT_NE(page.find(part), std::string::npos) << part;
    for (const std::string& part : c.lacks)
        EXPECT_EQ(page.find(part), std::string::npos) << part;
    EXPECT_EQ(Count(page, "<tr align=\"center\" id=\"prerow"), c.rows);
    EXPECT_EQ(Count(page, "<table"), c.rows ? 1 : 0);
    EXPECT_EQ(Count(page, "</table>"), c.rows ? 1 : 0);
    // Every anchor is closed.
    EXPECT_EQ(Count(page, "<a "), Count(page, "</a>"));
    if (c.rows)
    {
        std::smatch header;
        ASSERT_TRUE(std::regex_search(page, header, std::regex("<tr><th>Name</th>(.*)</tr>\n")));
        const std::string cells = header[0];
        int spanned = Count(cells, "<th>");
        std::smatch span;
        if (std::regex_search(cells, span, std::regex("<th colspan=\"([0-9]+)\">")))
            spanned += std::stoi(span[1]);
        EXPECT_EQ(spanned, c.headerCells);
        EXPECT_EQ(Count(page, "<td width=\"800\" colspan=\"" + std::to_string(c.headerCells) + "\">"), c.rows);
    }
    EXPECT_EQ(page.substr(page.size() - 15), "</body></html>\n");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PageText,
    testing::Values(
        PageCase{"NothingShownGivesNoTable",
                 [](tqHtmlSettings& s, const std::vector<wxString>&)
                 {
                     for (auto& [name, item] : s.outputs)
                         item.shown = false;
                 },
                 {"<div class=\"Heading\">Figure</div>"},
                 {"Expressions", "<tr"},
                 0,
                 0},
        PageCase{"RowsAreNumberedAcrossBothMaps",
                 [](tqHtmlSettings&, const std::vector<wxString>&) {},
                 {"id=\"prerow0\"", "id=\"prerow2\"", "<td width=\"100\" class=\"name\">e</td>", "id=\"Maple2\"",
                  "id=\"image2\"", "<th colspan=\"8\">Input</th>", "expand(\"Maple2\", \"row2\", \"7\", \"prerow2\", \"0\")"},
                 {"prerow3"},
                 3,
                 10},
        PageCase{"HiddenOutputsAreLeftOutAndLabelsShown",
                 [](tqHtmlSettings& s, const std::vector<wxString>& names)
                 {
                     s.outputs[names[0]].shown = false;
                     s.outputs["e"].label = "Seven <e>";
                 },
                 {"<td width=\"100\" class=\"name\">Seven &lt;e&gt;</td>", "id=\"prerow1\""},
                 {"prerow2"},
                 2,
                 10},
        PageCase{"TitleIsEscaped",
                 [](tqHtmlSettings& s, const std::vector<wxString>&) { s.title = "<b>T</b>"; },
                 {"<title>&lt;b&gt;T&lt;/b&gt;</title>", "<div class=\"Heading\">&lt;b&gt;T&lt;/b&gt;</div>"},
                 {"<b>T"},
                 3,
                 10},
        PageCase{"NoFormsLeaveNameAndImageColumns",
                 [](tqHtmlSettings& s, const std::vector<wxString>&)
                 {
                     for (auto& [form, on] : s.formats)
                         on = false;
                 },
                 {"<tr><th>Name</th><th></th></tr>"},
                 {"colspan=\"0\"", "Input"},
                 3,
                 2},
        PageCase{"OnlyTheChosenFormsInTheirOrder",
                 [](tqHtmlSettings& s, const std::vector<wxString>&)
                 {
                     for (auto& [form, on] : s.formats)
                         on = form == "text" || form == "MathML";
                 },
                 {"<th colspan=\"2\">Input</th>", "id=\"MathML0\"", "id=\"text0\"", ">Both</a></span>"},
                 {"id=\"Maple0\""},
                 3,
                 4}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST_F(HtmlExportStage, ImagesFolderHoldsScreenshotPicturesAndUsedIcons)
{
    const std::vector<wxString> names = TwoMeasurementsAndAnExpression();
    tqHtmlSettings settings = PageSettings(names);
    for (auto& [form, on] : settings.formats)
        on = form == "Maple";
    tqHtmlPageWriter writer(view, settings, wxRect());
    ASSERT_TRUE(writer.WritePage());
    EXPECT_EQ(writer.GetImagesFolderName(), "fig_images");
    wxArrayString files;
    wxDir::GetAllFiles(folder.File("fig_images"), &files, wxEmptyString, wxDIR_FILES);
    std::set<wxString> found;
    for (const wxString& file : files)
        found.insert(wxFileName(file).GetFullName());
    std::set<wxString> expected = {"screenshot.png", "maple.png", "image.png"};
    for (const wxString& name : names)
        expected.insert(name + ".png");
    EXPECT_EQ(found, expected);
    for (const wxString& file : files)
    {
        const PillowImage image = ReadWithPillow(file.ToStdString());
        EXPECT_TRUE(image.read) << file;
        EXPECT_GT(image.width, 0) << file;
    }
}

TEST_F(HtmlExportStage, AResultNamedLikeAPathStaysInTheImagesFolder)
{
    Triangle();
    Expression(L"e", L"2");
    CompleteResults();
    tqResult result(tqValueObjectPtr(SymExpression(SymScalar(2)), 0), ResultComplete);
    result.name = ZRName::FromText(L"../x");
    tqHtmlPageWriter writer(view, PageSettings({}), wxRect());
    const wxString file = writer.RenderResultImage(result);
    EXPECT_EQ(file, "_._x.png");
    EXPECT_TRUE(wxFileExists(folder.File("fig_images/_._x.png")));
    EXPECT_FALSE(wxFileExists(folder.File("x.png")));
}

TEST(HtmlPictureNames, AreSafeAndUniqueInTheFolder)
{
    std::set<wxString> taken;
    const struct
    {
        const wchar_t* name;
        const wchar_t* file;
    } cases[] = {
        {L"d1", L"d1.png"},       {L"../x", L"_._x.png"},     {L"a\\b/c", L"a_b_c.png"},
        {L"D1", L"D1_2.png"},     {L"d1", L"d1_3.png"},       {L".hidden", L"_hidden.png"},
        {L"screenshot", L"screenshot_2.png"}, {L"Image", L"Image_2.png"}, {L"", L"_.png"},
        {L"t\tab", L"t_ab.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tqHtmlPageWriter::SafeImageFileName(c.name, taken), wxString(c.file)) << c.name;
}

TEST_F(HtmlExportStage, APageThatCannotBeWrittenAnswersFalse)
{
    tqHtmlSettings settings = PageSettings({});
    folder.Write("blocker", "a file where the folder should be");
    settings.path = wxFileName(folder.File("blocker"), "fig.html");
    tqHtmlPageWriter writer(view, settings, wxRect());
    EXPECT_FALSE(writer.WritePage());
}
