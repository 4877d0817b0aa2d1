// Labels that would break out of the generated literals: each reaches the
// Java canvas, the page's drawString and the notebook's Text as its own
// text, and no part of it runs as code.

#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/tests/applet/AppletHarness.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "export/tests/support/SupportConsumers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
const std::vector<std::wstring>& HostileLabels()
{
    static const std::vector<std::wstring> labels = {L"A\"); x=1; (\"", L"</script><script>top.hit=1</script>",
                                                      L"\"]<>Run[\"x\"]<>\"", L"back\\slash", L"\\u0022\u03b1\n"};
    return labels;
}

// One labelled point per label, at (i, i).
struct LabelledPoints
{
    LabelledPoints()
    {
        int i = 0;
        for (const std::wstring& label : HostileLabels())
        {
            auto* point = new SymScalarAppletGeometryPoint(SymScalar(i), SymScalar(i));
            point->size = 0.05;
            point->labelText = label;
            point->labelShown = true;
            list.Add(point);
            ++i;
        }
        figure.objects = &list;
    }
    AppletGeometryObjectList list;
    applet_harness::HarnessFigure figure;
};

std::string ExpectedUnits()
{
    std::string units;
    for (const std::wstring& label : HostileLabels())
        units += (units.empty() ? "" : ";") + applet_harness::Utf16Units(label);
    return units;
}

TEST(AppletHostileLabels, TheJavaCanvasCompilesAndDrawsEachLabel)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    LabelledPoints points;
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const consumers::Run run =
        applet_harness::RunJavaHarness(folder, points.figure,
                                       "StringBuilder texts = new StringBuilder();\n"
                                       "for (String text : canvas.drawnTexts)\n"
                                       "{\nif (texts.length() > 0) texts.append(';');\ntexts.append(units(text));\n}\n"
                                       "note(\"texts\", texts);\n");
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_EQ(support::Finding(run.output, "texts"), ExpectedUnits()) << run.output;
}

TEST(AppletHostileLabels, ThePageRunsNoLabelAndDrawsEachAsItIs)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    LabelledPoints points;
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::string output;
    const std::string findings = applet_harness::RunPageHarness(folder, points.figure,
                                                                R"(
var texts = [];
var drawnString = drawString;
drawString = function(wrld, TranMat, ctx, x, y, text, size, colour) {
    texts.push(probeUnits(text));
    drawnString(wrld, TranMat, ctx, x, y, text, size, colour);
};
probeFullUpdate();
probeNote("texts", texts.join(";"));
probeNote("hit", typeof top.hit);
probeNote("x", typeof x);
probeNote("scripts", document.getElementsByTagName("script").length);
)",
                                                                &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "texts"), ExpectedUnits()) << findings;
    EXPECT_EQ(support::Finding(findings, "hit"), "undefined");
    EXPECT_EQ(support::Finding(findings, "x"), "undefined");
    // The page's script and the probe's, nothing more.
    EXPECT_EQ(support::Finding(findings, "scripts"), "2");
}

TEST(AppletHostileLabels, EachNotebookLineIsOneTextOfTheLabel)
{
    LabelledPoints points;
    size_t i = 0;
    for (const AppletGeometryObject& object : points.list)
    {
        SCOPED_TRACE(i);
        CodeWriter out;
        object.WriteMathematicaDraw(out, true);
        const std::wstring entry = out.text.substr(out.text.find(L'\n') + 1);
        mathematica::Expression read;
        const mathematica::ParseResult parsed = mathematica::Parse(entry, &read);
        ASSERT_TRUE(parsed.ok) << parsed.message;
        EXPECT_EQ(read.head, L"Text");
        ASSERT_EQ(read.arguments.size(), 3u);
        EXPECT_EQ(read.arguments[0].kind, mathematica::Expression::String);
        EXPECT_EQ(read.arguments[0].text, HostileLabels()[i]);
        size_t strings = 0;
        read.Walk([&strings](const mathematica::Expression& e) { strings += e.kind == mathematica::Expression::String; });
        EXPECT_EQ(strings, 1u);
        ++i;
    }
    EXPECT_EQ(i, HostileLabels().size());
}
} // namespace
