// The applet commands with the installed applet writers, their files read
// back by real consumers: the Java source with its support texts compiled
// by javac, and the JavaScript pages, written at once or for a dragged
// region, loaded in headless Chromium with their canvas and script checked.

#include "view/core/ModeKinds.h"
#include "view/tests/AppletCommandStage.h"

#include "export/tests/support/SupportConsumers.h"

#include <string>

namespace
{
class AppletExportWriter : public AppletCommandStage
{
protected:
    void TearDown() override
    {
        for (const ShownBox& box : boxes.shown)
            ADD_FAILURE() << "message shown: " << box.message;
        AppletCommandStage::TearDown();
    }

    // A failed export tells the user in a message box, which would wait
    // for an answer: it is answered and counts against the test.
    MessageBoxRecorder boxes;

    // Loads the page in a frame of a probe page whose script reports the
    // page's first canvas: its size, its dark pixels and the errors thrown.
    std::string ProbeCanvas(const std::string& page, std::string& output)
    {
        folder.Write("probe.html",
                     "<!DOCTYPE html>\n<html><head><script>\n"
                     "window.pageErrors = 0;\n"
                     "function probe() {\n"
                     "  var d = document.getElementById('page').contentDocument; var found = [];\n"
                     "  var canvases = d.getElementsByTagName('canvas');\n"
                     "  found.push('canvases=' + canvases.length);\n"
                     "  if (canvases.length > 0) {\n"
                     "    var c = canvases[0];\n"
                     "    found.push('size=' + c.width + 'x' + c.height);\n"
                     "    var p = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; var dark = 0;\n"
                     "    for (var j = 0; j < p.length; j += 4) if (p[j + 3] > 0 && p[j] + p[j + 1] + p[j + 2] < 384) dark++;\n"
                     "    found.push('dark=' + dark);\n"
                     "  }\n"
                     "  found.push('errors=' + window.pageErrors);\n"
                     "  document.getElementById('qvProbe').textContent = found.join('\\n');\n"
                     "}\n"
                     "</script></head><body><iframe id=\"page\" src=\"" +
                         page +
                         "\" width=\"1200\" height=\"900\" "
                         "onload=\"this.contentWindow.addEventListener('error', function () { window.pageErrors++; }); "
                         "setTimeout(probe, 500)\"></iframe><pre id=\"qvProbe\"></pre></body></html>\n");
        return support::ProbePage(folder, "probe.html", 5000, &output);
    }
    static int DarkPixels(const std::string& findings)
    {
        const std::string dark = support::Finding(findings, "dark");
        return dark.empty() ? -1 : std::stoi(dark);
    }
};
} // namespace

TEST_F(AppletExportWriter, TheJavaSourceWithItsSupportTextsCompiles)
{
    REQUIRE_CONSUMERS((std::vector<std::string>{"javac"}));
    Triangle();
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVA_APPLET", {TypeRow("Applet Name", "Tri")}));
    ASSERT_TRUE(wxFileExists(folder.File("Tri.java")));
    const consumers::Run javac = consumers::Execute({"javac", "-nowarn", "-d", "classes", "Tri.java"}, folder.Path());
    EXPECT_TRUE(javac.Succeeded()) << javac.output;
    EXPECT_TRUE(wxFileExists(folder.File("classes/Tri.class")));
}

TEST_F(AppletExportWriter, TheScaledPageDrawsTheTriangleOnACanvasOfItsSize)
{
    REQUIRE_CONSUMERS((std::vector<std::string>{"chromium"}));
    Triangle();
    Doc().GetAppletSettings().autoScale = true;
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {TypeRow("Width", "400"), TypeRow("Height", "300")}));
    ASSERT_TRUE(wxFileExists(folder.File("tri.html")));
    std::string output;
    const std::string findings = ProbeCanvas("tri.html", output);
    EXPECT_EQ(support::Finding(findings, "size"), "400x300") << output;
    EXPECT_GT(DarkPixels(findings), 100) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "0") << output;
    EXPECT_EQ(output.find("Uncaught"), std::string::npos) << output;
}

TEST_F(AppletExportWriter, ThePageOfADraggedRegionLoadsWithoutErrorsAndDrawsTheFigure)
{
    REQUIRE_CONSUMERS((std::vector<std::string>{"chromium"}));
    Triangle();
    Doc().GetAppletSettings().autoScale = false;
    ASSERT_TRUE(RunCommand("FILE_EXPORT_JAVASCRIPT", {}));
    EXPECT_EQ(view->GetCurrentModeKind(), ModeKind::CopyMarquee);
    DragOnCanvas({100, 80}, {400, 280});
    ASSERT_TRUE(wxFileExists(folder.File("tri.html")));
    std::string output;
    const std::string findings = ProbeCanvas("tri.html", output);
    EXPECT_NE(support::Finding(findings, "canvases"), "0") << output;
    EXPECT_GT(DarkPixels(findings), 100) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "0") << output;
    EXPECT_EQ(output.find("Uncaught"), std::string::npos) << output;
}
