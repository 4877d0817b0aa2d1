// The notebook writer's module, read by the tests' parser of the
// Mathematica expression grammar: no Debian package runs a Mathematica
// kernel, so the text is parsed and its structure checked instead.

#include "algebra/nodes/RVIntermediateVariable.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/writers/JavaAppletWriter.h"
#include "export/tests/applet/elements/ElementTestSupport.h"
#include "export/tests/consumers/MathematicaGrammar.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
std::wstring ModuleText(GeometryAppletModel& model)
{
    CodeWriter out;
    JavaAppletWriter writer(model, std::wstring());
    EXPECT_EQ(writer.WriteMathematicaNotebook(out), 1);
    return out.text;
}

// The module variables: the symbols the list of DynamicModule names, alone
// or assigned.
std::set<std::wstring> ModuleVariables(const mathematica::Expression& panel)
{
    std::set<std::wstring> names;
    const mathematica::Expression* module = nullptr;
    panel.Walk(
        [&module](const mathematica::Expression& e)
        {
            if (!module && e.kind == mathematica::Expression::Application && e.head == L"DynamicModule")
                module = &e;
        });
    if (!module || module->arguments.empty())
        return names;
    for (const mathematica::Expression& entry : module->arguments[0].arguments)
    {
        const mathematica::Expression& name =
            entry.kind == mathematica::Expression::Application && !entry.arguments.empty() ? entry.arguments[0] : entry;
        if (name.kind == mathematica::Expression::Symbol)
            names.insert(name.text);
    }
    return names;
}

// Every symbol a Dynamic of the text names directly.
std::set<std::wstring> DynamicSymbols(const mathematica::Expression& panel)
{
    std::set<std::wstring> names;
    panel.Walk(
        [&names](const mathematica::Expression& e)
        {
            if (e.kind == mathematica::Expression::Application && e.head == L"Dynamic")
                for (const mathematica::Expression& argument : e.arguments)
                    if (argument.kind == mathematica::Expression::Symbol)
                        names.insert(argument.text);
        });
    return names;
}

::testing::AssertionResult ParsesWithItsControlsDeclared(const std::wstring& text)
{
    mathematica::Expression tree;
    const mathematica::ParseResult parsed = mathematica::Parse(text, &tree);
    if (!parsed.ok)
        return ::testing::AssertionFailure() << parsed.message << " at " << parsed.position;
    const std::set<std::wstring> declared = ModuleVariables(tree);
    for (const std::wstring& used : DynamicSymbols(tree))
        if (!declared.count(used))
            return ::testing::AssertionFailure() << "Dynamic of an undeclared " << std::string(used.begin(), used.end());
    return ::testing::AssertionSuccess();
}

size_t Occurrences(const std::wstring& text, const std::wstring& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST(NotebookWriter, GoesFromTheColumnStraightToTheGraphicsWithoutControls)
{
    GeometryAppletModel model;
    auto* point = new SymScalarAppletGeometryPoint(Variable(L"a", 1), Variable(L"b", 2));
    model.objects.Add(point);
    const std::wstring text = ModuleText(model);
    EXPECT_EQ(text.substr(0, 23), L"Panel@DynamicModule[ {\n");
    EXPECT_TRUE(text.find(L"JGOB0X") < text.find(L"Column@{")) << text;
    EXPECT_NE(text.find(L"\nColumn@{\nDynamic@Show[Graphics[{\n"), std::wstring::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 3), L"]}]");
    EXPECT_TRUE(ParsesWithItsControlsDeclared(text)) << text;
}

TEST(NotebookWriter, ClosesTheModulesListOfAnEmptyModel)
{
    GeometryAppletModel model;
    const std::wstring text = ModuleText(model);
    EXPECT_TRUE(ParsesWithItsControlsDeclared(text)) << text;
}

TEST(NotebookWriter, SeparatesTheControlsAndPutsTheHandleInTheGraphics)
{
    GeometryAppletModel model;
    const SymScalar a = Variable(L"a", 1);
    auto* point = new SymScalarAppletGeometryPoint(Variable(L"px", 1), a * Variable(L"py", 2));
    model.objects.Add(point);
    model.AddSlider(a, 0, 2, 1, L"a", 0, 5);
    model.AddDragHandle(HandlePosition(1, 2), 3, nullptr);
    model.AddScalarOutput(SymScalar(new RVIntermediateVariable(L"d", a * a)), L"d");
    const std::wstring text = ModuleText(model);
    const size_t column = text.find(L"Column@{");
    const size_t graphics = text.find(L"Dynamic@Show[Graphics[{");
    ASSERT_LT(column, graphics) << text;
    const std::wstring controls = text.substr(column, graphics - column);
    // The slider's row, the handle's (none), the output's row: one comma
    // after the inputs' rows and one after the outputs', none of the rows'
    // own before the line end.
    EXPECT_EQ(Occurrences(controls, L"\n,"), 2u) << controls;
    EXPECT_EQ(controls.substr(controls.size() - 2), L"\n,") << controls;
    const std::wstring drawing = text.substr(graphics);
    EXPECT_LT(drawing.find(L"Locator[Dynamic["), drawing.find(L"\n}]")) << drawing;
    EXPECT_TRUE(ParsesWithItsControlsDeclared(text)) << text;
}

// A handle has no row among the controls: with nothing else the column
// goes straight to the graphics.
TEST(NotebookWriter, TakesHandlesAloneWithoutAnEmptyRow)
{
    GeometryAppletModel model;
    auto* point = new SymScalarAppletGeometryPoint(Variable(L"px", 1), Variable(L"py", 2));
    model.objects.Add(point);
    model.AddDragHandle(HandlePosition(1, 2), 3, nullptr);
    const std::wstring text = ModuleText(model);
    EXPECT_NE(text.find(L"\nColumn@{\nDynamic@Show[Graphics[{\n"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"Locator[Dynamic["), std::wstring::npos) << text;
    EXPECT_TRUE(ParsesWithItsControlsDeclared(text)) << text;
}
} // namespace
