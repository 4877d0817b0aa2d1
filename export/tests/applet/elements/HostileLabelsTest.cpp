// Labels come from the figure, which may be a document made elsewhere: on a
// text input, a slider and an output, a label that tries to end its cell,
// string or notebook text is shown as itself by Chromium and by the Java
// controls, runs nothing, and reads as one string in the notebook.

#include "algebra/tests/CaseName.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/applet/elements/ElementTestSupport.h"
#include "export/tests/applet/elements/ElementsApplet.h"
#include "export/tests/applet/elements/ElementsPage.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "export/tests/support/SupportConsumers.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
struct HostileLabel
{
    const char* what;
    const wchar_t* label;
};

class HostileLabels : public ::testing::TestWithParam<HostileLabel>
{
protected:
    // A text input, a slider and an output, all with the label.
    void SetUp() override
    {
        const std::wstring label = GetParam().label;
        field = std::make_unique<TextInputScalarUIElement>(a, ZRReal(1));
        slider = std::make_unique<SliderInputScalarUIElement>(s, ZRReal(0), ZRReal(1), ZRReal(0.5), 1, 4);
        output = std::make_unique<TextOutputScalarUIElement>(d);
        for (UIElement* element : {static_cast<UIElement*>(field.get()), static_cast<UIElement*>(slider.get()),
                                   static_cast<UIElement*>(output.get())})
            element->label = label;
    }

    std::string Label() const { return programs::Ascii(GetParam().label); }

    SymScalar a = Variable(L"a", 1);
    SymScalar s = Variable(L"s", 0.5);
    SymScalar d = Variable(L"d", 2);
    std::unique_ptr<TextInputScalarUIElement> field;
    std::unique_ptr<SliderInputScalarUIElement> slider;
    std::unique_ptr<TextOutputScalarUIElement> output;
};

// Every string of the parsed expression, in order.
std::vector<std::wstring> Strings(const mathematica::Expression& expression)
{
    std::vector<std::wstring> strings;
    expression.Walk([&](const mathematica::Expression& each) {
        if (each.kind == mathematica::Expression::String)
            strings.push_back(each.text);
    });
    return strings;
}

TEST_P(HostileLabels, ReadAsOneStringInTheNotebook)
{
    for (const UIElement* element : {static_cast<const UIElement*>(field.get()),
                                     static_cast<const UIElement*>(slider.get()),
                                     static_cast<const UIElement*>(output.get())})
    {
        const std::wstring row = WrittenElementText([&](CodeWriter& out) { element->WriteMathematicaControl(out, true); });
        SCOPED_TRACE(programs::Ascii(row));
        mathematica::Expression column;
        const mathematica::ParseResult parsed = mathematica::Parse(L"Column[{" + row + L"}]", &column);
        EXPECT_TRUE(parsed.ok) << parsed.message << " at " << parsed.position;
        EXPECT_EQ(Strings(column), std::vector<std::wstring>{std::wstring(GetParam().label) + L" "});
    }
}

TEST_P(HostileLabels, ShowAsTextInChromium)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    ElementsPage page;
    page.variables.AppendCopy(a);
    page.variables.AppendCopy(s);
    page.variables.AppendCopy(d);
    page.inputs.push_back(std::move(field));
    page.inputs.push_back(std::move(slider));
    page.outputs.push_back(std::move(output));
    std::string console;
    const std::string findings = page.Findings(R"(
probeAfterLoad(function() {
    probeNote("hit", typeof top.hit + "," + typeof x);
    var rows = document.querySelectorAll("#qvInputOutput tr");
    probeNote("rows", rows.length);
    for (var i = 0; i < rows.length; ++i)
        probeNote("cell" + i, rows[i].cells[0].textContent);
    probeNote("scripts", document.querySelectorAll("#qvInputOutput script").length);
});
)",
                                               3000, &console);
    ASSERT_FALSE(findings.empty()) << console;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "hit"), "undefined,undefined") << findings;
    EXPECT_EQ(support::Finding(findings, "scripts"), "0") << findings;
    // The field, the slider's two rows and the output.
    EXPECT_EQ(support::Finding(findings, "rows"), "4") << findings;
    EXPECT_EQ(support::Finding(findings, "cell0"), Label()) << findings;
    EXPECT_EQ(support::Finding(findings, "cell1"), Label()) << findings;
    EXPECT_EQ(support::Finding(findings, "cell2"), "") << findings;
    EXPECT_EQ(support::Finding(findings, "cell3"), Label()) << findings;
}

TEST_P(HostileLabels, ShowAsTextInJava)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    ElementsApplet applet;
    applet.fields = {{"a", 1}, {"s", 0.5}, {"d", 2}};
    applet.inputs = {field.get(), slider.get()};
    applet.outputs = {output.get()};
    bool ok = false;
    const std::string found = applet.Run(std::string(ShowElementsApplet) + R"(
int labels = 0;
for (Component each : applet.UIPanel.getComponents())
    if (each.getClass() == Label.class)
        System.out.println("label" + labels++ + "=" + ((Label) each).getText());
System.out.println("labels=" + labels);
frame.dispose();
)",
                                         ok);
    ASSERT_TRUE(ok) << found;
    EXPECT_EQ(support::Finding(found, "labels"), "3") << found;
    for (const char* name : {"label0", "label1", "label2"})
        EXPECT_EQ(support::Finding(found, name), Label()) << found;
}

INSTANTIATE_TEST_SUITE_P(Labels, HostileLabels,
                         ::testing::Values(HostileLabel{"closing the cell", L"</td><script>top.hit=1</script>"},
                                           HostileLabel{"closing the Java string", L"a\"); x(); (\""},
                                           HostileLabel{"closing the notebook string", L"\"]<>Run[\"x\"]<>\""},
                                           HostileLabel{"a backslash", L"back\\slash \\\" end"}),
                         DescribedCaseName());
} // namespace
