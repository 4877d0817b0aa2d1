// From a document built through its edit operations to applet files that
// run: a triangle with its labelled corners, a point placed by the
// variables p and q, a circle, a function graph and the trace of a circle
// that moves with p, exported through the document's three operations and
// written as the export commands write them. The page (head, script,
// common.js, tail) loads in headless Chromium; the applet (its text, then
// the Java support sources) compiles with javac and its canvas paints
// headless; the notebook parses with the Mathematica grammar.

#include "export/applet/document/tqAppletGeneratorVisitor.h"
#include "export/tests/applet/document/AppletDocumentFigure.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "fileformat/tqDocIO.h"

#include <gtest/gtest.h>

namespace
{
TEST_F(AppletDocumentEndToEnd, ThePageDrawsTheFigureAtTheEnginePositions)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    ASSERT_TRUE(envelope);
    std::string probe = ProbeFunctions() + "probeAfterLoad(function() {\n";
    probe += Probe("AB", Midpoint(a, b), "128, 128, 128") + Probe("BC", Midpoint(b, c), "128, 128, 128") +
             Probe("CA", Midpoint(c, a), "128, 128, 128");
    probe += Probe("A", At(a), "0, 0, 0") + Probe("C", At(c), "0, 0, 0");
    probe += Probe("rim", {-2.2, 2}, "255, 0, 0");
    probe += Probe("graph", {1, 0.75}, "0, 0, 255");
    probe += "probeNote(\"title\", document.title);\n"
             "probeNote(\"header\", document.body.innerHTML.indexOf(\"A triangle<br>and circles\") >= 0);\n"
             "});\n";
    std::string run;
    const std::string findings = LoadPage(probe, &run);
    ASSERT_FALSE(findings.empty()) << run;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    for (const char* side : {"AB", "BC", "CA"})
        EXPECT_TRUE(applet_harness::PixelNear(findings, side, 128, 128, 128, 40)) << side << "\n" << findings;
    for (const char* corner : {"A", "C"})
        EXPECT_TRUE(applet_harness::PixelNear(findings, corner, 0, 0, 0, 60)) << corner << "\n" << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "rim", 255, 0, 0, 90)) << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "graph", 0, 0, 255, 90)) << findings;
    EXPECT_EQ(support::Finding(findings, "title"), "Triangle and circles");
    EXPECT_EQ(support::Finding(findings, "header"), "true") << findings;
}

TEST_F(AppletDocumentEndToEnd, TheAppletCompilesAndPaintsTheSides)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    wxString text;
    ASSERT_TRUE(document->GetJavaAppletText(text));
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(folder.Made());
    ASSERT_TRUE(WriteAppletFile(folder, "Figure.java",
                                [&](wxTextOutputStream& out)
                                {
                                    out.WriteString(text);
                                    return CopyJavaSupportFiles(out);
                                }));
    folder.Write("Probe.java", AppletDocumentJavaProbe());
    const consumers::Run compiled =
        consumers::Execute({"javac", "-Xlint:none", "Figure.java", "Probe.java"}, folder.Path(), 180);
    ASSERT_TRUE(compiled.Succeeded()) << compiled.output;
    std::vector<std::string> paint = {"java", "-Djava.awt.headless=true", "-cp", ".", "Probe"};
    for (const AppletFigurePoint& at : {Midpoint(a, b), Midpoint(b, c), Midpoint(c, a)})
        paint.push_back(AppletDocumentNumber(at.x) + "," + AppletDocumentNumber(at.y));
    const consumers::Run painted = consumers::Execute(paint, folder.Path(), 120);
    ASSERT_TRUE(painted.Succeeded()) << painted.output;
    for (const char* side : {"paint0", "paint1", "paint2"})
        EXPECT_EQ(support::Finding(painted.output, side), "808080") << side << "\n" << painted.output;
}

TEST_F(AppletDocumentEndToEnd, TheNotebookParsesWithTheHandleAsALocator)
{
    wxString text;
    ASSERT_TRUE(document->GetMathematicaAppletText(text));
    const std::wstring notebook = text.ToStdWstring();
    const mathematica::ParseResult parsed = mathematica::Parse(notebook);
    EXPECT_TRUE(parsed.ok) << parsed.message << " at " << parsed.position << "\n" << applet_harness::Utf8(notebook);
    EXPECT_NE(notebook.find(L"Locator"), std::wstring::npos) << applet_harness::Utf8(notebook);
}

// A document file whose texts attack each form: a title that closes the
// title element, a header with an event attribute, a point named to break
// out of a notebook string, an applet name that is a path.
TEST_F(AppletDocumentEndToEnd, AHostileDocumentFileRunsNoInjectedCode)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    ASSERT_TRUE(folder.Made());
    tqAppletSettings& settings = document->GetAppletSettings();
    settings.title = L"</title><script>top.hit=1</script>";
    settings.header = L"<p onload=\"top.hit=2\">x</p><img src=\"none\" onerror=\"top.hit=3\"></img>";
    settings.footer = L"<script>top.hit=4</script>";
    settings.name = L"../../x";
    const wxString hostileName = L"\"]<>Run[\"x\"]<>\"";
    ASSERT_TRUE(document->RenameObject(a->GetEngineObject(), hostileName, true));
    const std::wstring path = wxString(folder.File("hostile.qvd")).ToStdWstring();
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*document, path));

    TestDocument read;
    ASSERT_TRUE(tqDocIO::ReadDocument(*read, path, true));
    EXPECT_EQ(read->GetAppletSettings().title, settings.title);
    EXPECT_EQ(read->GetAppletSettings().name, settings.name);

    wxString java = L"left over";
    EXPECT_FALSE(read->GetJavaAppletText(java));
    EXPECT_TRUE(java.empty());

    wxString notebook;
    ASSERT_TRUE(read->GetMathematicaAppletText(notebook));
    const mathematica::ParseResult parsed = mathematica::Parse(notebook.ToStdWstring());
    EXPECT_TRUE(parsed.ok) << parsed.message << " at " << parsed.position << "\n"
                           << applet_harness::Utf8(notebook.ToStdWstring());
    // The name stays inside its string: every quote in it escaped.
    EXPECT_NE(notebook.find(L"\\\"]<>Run[\\\"x\\\"]<>\\\""), wxString::npos)
        << applet_harness::Utf8(notebook.ToStdWstring());

    const std::string probe = "probeAfterLoad(function() {\n"
                              "probeNote(\"hit\", String(top.hit));\n"
                              "probeNote(\"title\", document.title);\n"
                              "probeNote(\"scripts\", document.getElementsByTagName(\"script\").length);\n"
                              "});\n";
    std::string run;
    const std::string findings = LoadPageOf(*read, probe, &run);
    ASSERT_FALSE(findings.empty()) << run;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "hit"), "undefined") << findings;
    EXPECT_EQ(support::Finding(findings, "title"), "</title><script>top.hit=1</script>") << findings;
    // The page's own script and the probe's.
    EXPECT_EQ(support::Finding(findings, "scripts"), "2") << findings;
}

} // namespace
