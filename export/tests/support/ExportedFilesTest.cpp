// Whole exported files written as the export commands write them, through a
// text stream on a file: a page of head, figure script, support script and
// tail, which Chromium loads without script errors and draws; a Java file of
// the applet followed by the support sources, which compiles.

#include "cmake/TestFolders.h"
#include "export/applet/support/SupportFiles.h"
#include "export/tests/support/SupportConsumers.h"
#include "render/svg/ResourceLocator.h"

#include <gtest/gtest.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>

namespace
{
class ResourceFolder : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString(TestFolders::ExportResources) + "/" + fileName;
    }
};

class ExportedFiles : public testing::Test
{
protected:
    ExportedFiles() { ResourceLocator::Install(std::make_shared<ResourceFolder>()); }
    ~ExportedFiles() override { ResourceLocator::Install(nullptr); }
};

TEST_F(ExportedFiles, APageLoadsAndDrawsInChromium)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    // The page's own text: head, script, tail, as the page writer makes it
    // (the tail with the controls and the test's probe).
    const std::string page = support::Page("@SCRIPT@", "@BODY@");
    const size_t script = page.find("@SCRIPT@");
    const size_t body = page.find("@BODY@");
    const std::string head = page.substr(0, script);
    const std::string tail =
        "</script>\n</head>\n" + page.substr(page.find("<body"), body - page.find("<body")) +
        "<input id=\"UIa\" type=\"range\" min=\"-1.00000\" max=\"1.00000\" step=\"0.0200000000\" value=\"0.000000\" />\n"
        "<span id=\"UIINUIa\">0</span>\n<pre id=\"qvProbe\"></pre>\n<script type=\"text/javascript\">\n" +
        support::Fixture("probe-common.js") + support::Fixture("drawing-probe.js") + "</script>\n</body>\n</html>\n";
    {
        wxFileOutputStream file(folder.File("page.html"));
        ASSERT_TRUE(file.IsOk());
        wxTextOutputStream out(file, wxEOL_UNIX, wxConvUTF8);
        out.WriteString(wxString::FromUTF8(head));
        out.WriteString(wxString::FromUTF8(support::Fixture("drawing-page.js")));
        ASSERT_TRUE(CopyJavaScriptSupportFile(out));
        out.WriteString(wxString::FromUTF8(tail));
    }
    std::string output;
    const std::string findings = support::ProbePage(folder, "page.html", 3000, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "loaded"), "yes") << findings;
    EXPECT_EQ(support::Finding(findings, "point"), "255,0,0") << findings;
    EXPECT_EQ(support::Finding(findings, "pathInside"), "0,128,0") << findings;
    EXPECT_EQ(support::Finding(findings, "conicFound"), support::Finding(findings, "conicSamples")) << findings;
    EXPECT_EQ(support::Finding(findings, "conicFar"), "0") << findings;
}

TEST_F(ExportedFiles, AJavaFileCompiles)
{
    ASSERT_TRUE(support::HasTools({"javac"}));
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    {
        wxFileOutputStream file(folder.File("Demo.java"));
        ASSERT_TRUE(file.IsOk());
        wxTextOutputStream out(file, wxEOL_UNIX, wxConvUTF8);
        out.WriteString(wxString::FromUTF8(support::Fixture("Demo.applet")));
        ASSERT_TRUE(CopyJavaSupportFiles(out));
    }
    const consumers::Run compiled = consumers::Execute({"javac", "-Xlint:none", "Demo.java"}, folder.Path(), 180);
    EXPECT_TRUE(compiled.Succeeded()) << compiled.output;
}
} // namespace
