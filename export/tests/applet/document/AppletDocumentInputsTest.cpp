// The applet inputs and outputs the document's settings ask for, from the
// document through its export operations to the page in Chromium, the
// applet compiled by javac and the notebook's grammar: a slider on p, a
// text input on q, a drag handle on (p, q), a distance and an angle as
// outputs.

#include "document/items/bzAngleQuadrant.h"
#include "export/applet/document/tqAppletGeneratorVisitor.h"
#include "export/applet/elements/UIElement.h"
#include "export/tests/applet/document/AppletDocumentFigure.h"
#include "export/tests/consumers/MathematicaGrammar.h"

#include <gtest/gtest.h>

namespace
{
// The inputs and outputs the settings ask for, on the page, in the applet
// and in the notebook.
class AppletDocumentInputs : public AppletDocumentEndToEnd
{
protected:
    AppletDocumentInputs()
    {
        distance = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        angle = document->AddAngleMeasure(bzAngleQuadrant(true, false), sides[0], sides[2], 0, nullptr, nullptr,
                                          false)
                    .lock();
        const std::vector<SymScalar> table = document->GetEngine()->GetVariables();
        for (size_t i = 0; i < table.size(); ++i)
        {
            if (table[i].AsString(15) == L"p")
                p = static_cast<int32_t>(i);
            if (table[i].AsString(15) == L"q")
                q = static_cast<int32_t>(i);
        }
        tqAppletSettings& settings = document->GetAppletSettings();
        tqExportItem slider(L"p", L"Slide p", 1, true);
        slider.index = p;
        settings.SetInput(slider);
        tqExportItem text(L"q", L"Type q", 2, true);
        text.index = q;
        settings.SetInput(text);
        tqExportItem handleEntry(L"(p, q)", L"", 3, true);
        handleEntry.index = p;
        handleEntry.index2 = q;
        handleEntry.pointKey = handle->GetEngineObject();
        settings.SetInput(handleEntry);
        tqDoc::ResultMap measurements;
        tqDoc::ResultMap expressions;
        document->GetMeasurementsAndExpressions(measurements, expressions, 0);
        for (const auto& [name, result] : measurements)
            settings.SetOutput(tqExportItem(name, name, 0, true));
        outputs = measurements.size();
    }

    tqItemPtr distance;
    tqItemPtr angle;
    int32_t p = -1;
    int32_t q = -1;
    size_t outputs = 0;
};

TEST_F(AppletDocumentInputs, NeedsInputsThePageShowsOutputsAndFollowsSliderAndHandle)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    ASSERT_TRUE(distance);
    ASSERT_TRUE(angle);
    ASSERT_GE(p, 0);
    ASSERT_GE(q, 0);
    ASSERT_EQ(outputs, 2u);
    tqJavaScriptGeneratorVisitor visitor(document.Get(), document->GetAppletSettings());
    visitor.Generate();
    ASSERT_NE(visitor.Model(), nullptr);
    ASSERT_EQ(visitor.Model()->outputs.Count(), 2u);
    ASSERT_EQ(visitor.Model()->inputs.Count(), 3u);
    std::string slider;
    for (size_t i = 0; i < visitor.Model()->inputs.Count(); ++i)
        if (visitor.Model()->inputs.At(i)->label == L"Slide p")
            slider = applet_harness::Utf8(visitor.Model()->inputs.At(i)->identifier);
    ASSERT_FALSE(slider.empty());
    const AppletFigurePoint at = At(handle);
    std::string probe = ProbeFunctions() + "probeAfterLoad(function() {\n";
    for (size_t i = 0; i < 2; ++i)
        probe += "probeNote(\"output" + std::to_string(i) + "\", document.getElementById(\"" +
                 applet_harness::Utf8(visitor.Model()->outputs.At(i)->GetHtmlId()) + "\").textContent);\n";
    probe += "var slider = document.getElementById(\"" + slider + "\");\n"
             "slider.value = String(" + AppletDocumentNumber(at.x + 1) + ");\n"
             "slider.dispatchEvent(new Event(\"change\"));\n" +
             Probe("slid", {at.x + 1, at.y}, "0, 0, 0") +
             "var from = probeScreen(" + AppletDocumentNumber(at.x + 1) + ", " + AppletDocumentNumber(at.y) + ");\n"
             "var to = probeScreen(" + AppletDocumentNumber(at.x) + ", " + AppletDocumentNumber(at.y + 1) + ");\n"
             "var canvas = commonGlobal.canvas, box = canvas.getBoundingClientRect();\n"
             "function mouse(type, s) { canvas.dispatchEvent(new MouseEvent(type, {bubbles: true, "
             "clientX: box.left + s[0], clientY: box.top + s[1]})); }\n"
             "mouse(\"mousedown\", from); mouse(\"mousemove\", to); mouse(\"mouseup\", to);\n" +
             Probe("dragged", {at.x, at.y + 1}, "0, 0, 0") + "});\n";
    std::string run;
    const std::string findings = LoadPage(probe, &run);
    ASSERT_FALSE(findings.empty()) << run;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    for (const char* output : {"output0", "output1"})
        EXPECT_FALSE(support::Finding(findings, output).empty()) << output << "\n" << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "slid", 0, 0, 0, 60)) << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "dragged", 0, 0, 0, 60)) << findings;
}

TEST_F(AppletDocumentInputs, NeedsInputsTheAppletAndTheNotebookTakeThem)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    tqAppletGeneratorVisitor java(document.Get(), document->GetAppletSettings(), tqAppletGeneratorVisitor::JavaApplet);
    java.Generate();
    ASSERT_NE(java.Model(), nullptr);
    // The slider and the text input, and the constraint's handle.
    EXPECT_EQ(java.Model()->inputs.Count(), 3u);
    EXPECT_EQ(java.Model()->outputs.Count(), 2u);
    wxString text;
    ASSERT_TRUE(document->GetJavaAppletText(text));
    ASSERT_TRUE(folder.Made());
    ASSERT_TRUE(WriteAppletFile(folder, "Figure.java",
                                [&](wxTextOutputStream& out)
                                {
                                    out.WriteString(text);
                                    return CopyJavaSupportFiles(out);
                                }));
    const consumers::Run compiled = consumers::Execute({"javac", "-Xlint:none", "Figure.java"}, folder.Path(), 180);
    EXPECT_TRUE(compiled.Succeeded()) << compiled.output;
    wxString notebook;
    ASSERT_TRUE(document->GetMathematicaAppletText(notebook));
    const mathematica::ParseResult parsed = mathematica::Parse(notebook.ToStdWstring());
    EXPECT_TRUE(parsed.ok) << parsed.message << " at " << parsed.position;
}
} // namespace
