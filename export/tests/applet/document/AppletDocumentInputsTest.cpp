// The user's export choices on a real document, run in real consumers: a
// slider on the variable that places a green point, a text entry on the
// variable that places a blue one, a drag handle on the point held at
// (p, q), and the side AB's length and the angle at A as outputs. The page
// loads in Chromium, shows the outputs, follows the slider, the text entry
// and a drag of the handle; the applet compiles with its controls and
// paints; the notebook parses with its controls, its outputs and the
// handle as a locator.

#include "document/items/bzAngleQuadrant.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/variables/SymVariableArray.h"
#include "export/dialogs/ExportGridProperties.h"
#include "export/tests/applet/document/AppletDocumentFigure.h"
#include "export/tests/consumers/MathematicaGrammar.h"

#include <wx/app.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace
{
class AppletDocumentInputs : public AppletDocumentEndToEnd
{
protected:
    AppletDocumentInputs()
    {
        slid = Placed(1, 3, L"(r, 3)");
        Colour(slid, wxColour(0, 160, 0));
        typed = Placed(-1, -3, L"(-1, s)");
        Colour(typed, wxColour(0, 0, 255));
        Colour(handle, wxColour(0, 0, 0));
        length = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false).lock();
        bzAngleQuadrant quadrant;
        // Inside the triangle near A.
        if (document->ChooseAngleQuadrant(sides[0], sides[2], quadrant, s_point(ZRReal(-1.5), ZRReal(-0.9))))
            angle = document->AddAngleMeasure(quadrant, sides[0], sides[2], 0, nullptr, nullptr, false).lock();
        document->UpdateSymbolicResults(false);
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();

        tqAppletSettings& settings = document->GetAppletSettings();
        settings.SetInput(Entry(L"r", L"Across", UISlider));
        settings.SetInput(Entry(L"s", L"Height", UITextBox));
        tqExportItem drag = Entry(L"p", L"", UIDragHandle);
        drag.name = L"p, q";
        drag.index2 = Variables().IndexOf(L"q");
        drag.size = ZRReal(5);
        drag.pointKey = handle->GetEngineObject();
        settings.SetInput(drag);
        for (const tqItemPtr& result : {length, angle})
            if (result)
                settings.SetOutput(tqExportItem(Name(result), Name(result), 0, true));
    }

    tqItemPtr Placed(double x, double y, const wchar_t* coordinates)
    {
        const tqItemPtr point = Point(x, y);
        Tool("Add Coordinate Constraint", [&]
             { return document->AddCoordinateConstraint(point, tqValueObjectPtr(Parsed(coordinates), 0)); });
        return point;
    }

    SymVariableArray Variables()
    {
        SymVariableArray table;
        document->GetEngineVariables(table);
        return table;
    }

    // An entry as the export dialogs store it, with the variable's place in
    // the engine's table.
    tqExportItem Entry(const std::wstring& name, const std::wstring& label, int32_t uiType)
    {
        tqExportItem entry(name, label, uiType, true);
        entry.index = Variables().IndexOf(name);
        return entry;
    }

    static wxString Name(const tqItemPtr& item)
    {
        ZRName name;
        item->GetResultName(name);
        return name.Text();
    }

    tqItemPtr slid;
    tqItemPtr typed;
    tqItemPtr length;
    tqItemPtr angle;
};

// The value as the page shows a number: five significant digits.
std::string Shown(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%#.5g", value);
    return text;
}

TEST_F(AppletDocumentInputs, ThePageShowsTheOutputsAndFollowsEveryControl)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    ASSERT_TRUE(length);
    ASSERT_TRUE(angle);
    // The first handle is pressed two pixels off its centre and dragged 60
    // pixels right and 30 down.
    std::string probe = ProbeFunctions() +
                        "function mouse(type, x, y) {\n"
                        "var rect = commonGlobal.canvas.getBoundingClientRect();\n"
                        "commonGlobal.canvas.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true,\n"
                        "clientX: rect.left + x, clientY: rect.top + y, button: 0})); }\n"
                        "probeAfterLoad(function() {\n"
                        "var shown = [];\n"
                        "var spans = document.getElementsByTagName(\"span\");\n"
                        "for (var i = 0; i < spans.length; ++i) if (spans[i].id.indexOf(\"UIOUT\") == 0) "
                        "shown.push(spans[i].textContent);\n"
                        "probeNote(\"outputs\", shown.sort().join(\";\"));\n" +
                        Probe("slidBefore", At(slid), "0, 160, 0") +
                        "var slider = document.querySelector(\"input[type=range]\");\n"
                        "probeNote(\"range\", slider.min + \",\" + slider.max);\n"
                        "slider.value = slider.max;\n"
                        "slider.dispatchEvent(new Event(\"change\"));\n"
                        "probeNote(\"slidAfter\", probeAt(parseFloat(slider.max), 3, 0, 160, 0));\n" +
                        Probe("slidLeft", At(slid), "0, 160, 0") +
                        "var field = document.querySelector(\"input:not([type=range])\");\n"
                        "probeNote(\"field\", field.value);\n"
                        "field.value = \"-2.5\";\n"
                        "field.dispatchEvent(new Event(\"change\"));\n" +
                        Probe("typedAfter", {-1, -2.5}, "0, 0, 255") + Probe("typedLeft", At(typed), "0, 0, 255") +
                        "probeNote(\"handles\", dragHandlesList.length);\n"
                        "var handle = dragHandlesList[0];\n"
                        "var start = probeScreen(handle.x, handle.y);\n"
                        "var x = Math.round(start[0]) + 2, y = Math.round(start[1]) + 1;\n"
                        "mouse(\"mousedown\", x, y);\n"
                        "mouse(\"mousemove\", x + 30, y + 15);\n"
                        "mouse(\"mousemove\", x + 60, y + 30);\n"
                        "mouse(\"mouseup\", x + 60, y + 30);\n"
                        "var scale = commonGlobal.world2Screen.scale();\n"
                        "probeNote(\"moved\", (handle.x - " + AppletDocumentNumber(At(handle).x) + ") * scale + \",\" + "
                        "(handle.y - " + AppletDocumentNumber(At(handle).y) + ") * scale);\n"
                        "var now = probeScreen(handle.x, handle.y);\n"
                        "probeNote(\"handleAfter\", probePixel(now[0], now[1]).join(\",\"));\n"
                        "probeNote(\"handleLeft\", probePixel(start[0], start[1]).join(\",\"));\n"
                        "});\n";
    std::string run;
    const std::string findings = LoadPage(probe, &run);
    ASSERT_FALSE(findings.empty()) << run;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;

    const double sideX = At(b).x - At(a).x;
    const double sideY = At(b).y - At(a).y;
    const double otherX = At(c).x - At(a).x;
    const double otherY = At(c).y - At(a).y;
    const double at = std::acos((sideX * otherX + sideY * otherY) /
                                (std::hypot(sideX, sideY) * std::hypot(otherX, otherY)));
    std::vector<std::string> outputs = {Shown(std::hypot(sideX, sideY)), Shown(at)};
    std::sort(outputs.begin(), outputs.end());
    EXPECT_EQ(support::Finding(findings, "outputs"), outputs[0] + ";" + outputs[1]) << findings;

    // The slider's range holds r = 1; at its upper end the point has gone
    // there.
    double low = 0;
    double high = 0;
    ASSERT_EQ(std::sscanf(support::Finding(findings, "range").c_str(), "%lf,%lf", &low, &high), 2) << findings;
    EXPECT_LE(low, 1) << findings;
    EXPECT_GT(high, 1) << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "slidBefore", 0, 160, 0, 90)) << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "slidAfter", 0, 160, 0, 90)) << findings;
    EXPECT_FALSE(applet_harness::PixelNear(findings, "slidLeft", 0, 160, 0, 90)) << findings;

    EXPECT_EQ(std::atof(support::Finding(findings, "field").c_str()), -3.0) << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "typedAfter", 0, 0, 255, 90)) << findings;
    EXPECT_FALSE(applet_harness::PixelNear(findings, "typedLeft", 0, 0, 255, 90)) << findings;

    // The handle follows the pointer (y grows upwards in the figure) and the
    // point it holds is drawn where it went.
    EXPECT_EQ(support::Finding(findings, "handles"), "1") << findings;
    const std::string moved = support::Finding(findings, "moved");
    double right = 0;
    double up = 0;
    ASSERT_EQ(std::sscanf(moved.c_str(), "%lf,%lf", &right, &up), 2) << findings;
    EXPECT_NEAR(right, 60, 1.5) << findings;
    EXPECT_NEAR(up, -30, 1.5) << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "handleAfter", 0, 0, 0, 120)) << findings;
    EXPECT_FALSE(applet_harness::PixelNear(findings, "handleLeft", 0, 0, 0, 120)) << findings;
}

TEST_F(AppletDocumentInputs, TheAppletCompilesWithItsControlsAndPaints)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    wxString text;
    ASSERT_TRUE(document->GetJavaAppletText(text));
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
    const AppletFigurePoint at = At(slid);
    const consumers::Run painted =
        consumers::Execute({"java", "-Djava.awt.headless=true", "-cp", ".", "Probe",
                            AppletDocumentNumber(at.x) + "," + AppletDocumentNumber(at.y)},
                           folder.Path(), 120);
    ASSERT_TRUE(painted.Succeeded()) << painted.output;
    EXPECT_EQ(support::Finding(painted.output, "paint0"), "00a000") << painted.output;
}

TEST_F(AppletDocumentInputs, TheNotebookParsesWithItsControlsAndOutputs)
{
    ASSERT_TRUE(length);
    ASSERT_TRUE(angle);
    wxString text;
    ASSERT_TRUE(document->GetMathematicaAppletText(text));
    const std::wstring notebook = text.ToStdWstring();
    const mathematica::ParseResult parsed = mathematica::Parse(notebook);
    EXPECT_TRUE(parsed.ok) << parsed.message << " at " << parsed.position << "\n" << applet_harness::Utf8(notebook);
    for (const wchar_t* part : {L"Locator", L"Slider", L"InputField", L"Dynamic"})
        EXPECT_NE(notebook.find(part), std::wstring::npos) << applet_harness::Utf8(part) << "\n"
                                                            << applet_harness::Utf8(notebook);
}

} // namespace
