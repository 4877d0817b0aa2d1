// The lines each control writes into the Java applet, the notebook and the
// page, from the worked examples: a text input on a, a function input on
// f, outputs of d and (px, py), a drag handle on (px, py) and a slider on a.

#include "algebra/nodes/ElementaryFunctions.h"
#include "algebra/nodes/RValue.h"
#include "algebra/tests/CaseName.h"
#include "algebra/tests/PrintTestSupport.h"
#include "export/codegen/JavaCodeGenerators.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/applet/elements/ElementTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <regex>

namespace
{
using Lines = std::vector<std::wstring>;

const std::wstring FullUpdate = L"doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
                                L"commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);";
const std::wstring MoveUpdate = L"doMoveUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
                                L"commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);";

// Every operation of the table, each into a writer of its own, with the
// Java writer's canvas and panel; "|" separates the pieces.
std::wstring EverythingWritten(const UIElement& element)
{
    CodeWriter out;
    element.WriteJavaDeclaration(out);
    element.WriteJavaConstruction(L"UICanvas", L"UIPanel", out);
    element.WriteJavaReadInput(L"UICanvas", out);
    element.WriteJavaUpdateOutput(L"UICanvas", out);
    element.WriteJavaAnimationStep(L"UICanvas", out);
    element.WriteMathematicaVariable(out, false);
    element.WriteMathematicaControl(out, false);
    element.WriteMathematicaBinding(out);
    element.WriteMathematicaGraphics(out);
    element.WriteJavaScriptDeclaration(out);
    element.WriteJavaScriptReadInput(out);
    element.WriteJavaScriptUpdateOutput(out);
    element.WriteJavaScriptBinding(out);
    element.WriteJavaScriptHandlers(out, true);
    element.WriteHtmlRow(out);
    return out.text;
}

// The base and the names.

TEST(UIElementBase, WritesNothingAndTakesOneRow)
{
    const InputScalarUIElement element(Variable(L"a", 1));
    EXPECT_EQ(EverythingWritten(element), L"");
    CodeWriter out;
    EXPECT_FALSE(element.WriteMathematicaVariable(out, true));
    EXPECT_EQ(out.text, L"");
    EXPECT_EQ(element.GetPanelRowCount(), 1);
    EXPECT_EQ(element.kind, UIElementKind::Scalar);
    EXPECT_EQ(element.label, L"a");
    EXPECT_EQ(element.identifier, L"UIa");
    EXPECT_EQ(element.GetHtmlId(), L"UIa");
}

TEST(UIElementBase, NamesComeFromTheBoundValue)
{
    // A number's label has 15 digits; its code name is the applet's text.
    const InputScalarUIElement number(SymScalar(ZRReal(1.0 / 3)));
    EXPECT_EQ(number.label, L"0.333333333333333");
    EXPECT_EQ(number.identifier, L"UI" + number.GetCodeName());

    const OutputScalarUIElement output(ProductOf({SymScalar(2), Variable(L"a", 1)}));
    EXPECT_EQ(output.identifier, L"UIOUT" + output.GetCodeName());
    EXPECT_EQ(output.GetMathematicaName(), output.value.Node()->PrintMathematica(0));

    const OutputVectorUIElement vector(HandlePosition(1.5, -2));
    EXPECT_EQ(vector.kind, UIElementKind::Vector);
    EXPECT_EQ(vector.label, L"px, py");
    EXPECT_EQ(vector.identifier, L"UIvecpx_py");
    EXPECT_EQ(vector.GetXCodeName(), L"px");
    EXPECT_EQ(vector.GetYCodeName(), L"py");
}

TEST(UIElementBase, AnEmptyCodeNameLeavesThePrefix)
{
    const ScalarUIElement input{SymScalar(static_cast<RValue*>(nullptr))};
    EXPECT_EQ(input.identifier, L"UI");
    const OutputScalarUIElement output{SymScalar(static_cast<RValue*>(nullptr))};
    EXPECT_EQ(output.identifier, L"UIOUT");
}

TEST(UIElementBase, ANewLabelKeepsTheIdentifier)
{
    TextInputScalarUIElement input(Variable(L"a", 1), ZRReal(0));
    input.label = L"the length";
    EXPECT_EQ(input.identifier, L"UIa");
    EXPECT_EQ(input.GetHtmlId(), L"UIa");
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteHtmlRow(out); })[1], L" <td>the length</td>");
}

TEST(UIElementBase, TwoElementsOnOneVariableShareTheIdentifier)
{
    const SymScalar a = Variable(L"a", 1);
    EXPECT_EQ(TextInputScalarUIElement(a, ZRReal(0)).identifier,
              SliderInputScalarUIElement(a, ZRReal(0), ZRReal(1), ZRReal(0), 1, 4).identifier);
}

TEST(UIElementBase, DeletingThroughTheBaseReleasesTheValue)
{
    SymScalar a = Variable(L"a", 1);
    const int32_t before = a.Node()->ReferenceCount();
    std::unique_ptr<UIElement> element = std::make_unique<TextOutputScalarUIElement>(a);
    EXPECT_EQ(a.Node()->ReferenceCount(), before + 1);
    element.reset();
    EXPECT_EQ(a.Node()->ReferenceCount(), before);
}

// Text inputs.

class TextInputLines : public ::testing::Test
{
protected:
    TextInputScalarUIElement input{Variable(L"a", 2.5), ZRReal(2.5)};
};

TEST_F(TextInputLines, Java)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaDeclaration(out); }),
              Lines{L"RealTextField UIa;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaConstruction(L"UICanvas", L"UIPanel", out); }),
              (Lines{L"UIa = new RealTextField( UICanvas.a );", L"UIPanel.add(new Label( \"a\"));",
                     L"UIPanel.add(UIa);"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaReadInput(L"UICanvas", out); }),
              Lines{L"UICanvas.a = UIa.GetValue();"});
}

TEST_F(TextInputLines, Notebook)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteMathematicaControl(out, false); }),
              Lines{L"Row[{Text[\"a \"],InputField[Dynamic[a]]}],"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteMathematicaControl(out, true); }),
              Lines{L"Row[{Text[\"a \"],InputField[Dynamic[a]]}]"});
}

TEST_F(TextInputLines, PageScript)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptDeclaration(out); }),
              Lines{L"var textUIa;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptReadInput(out); }),
              Lines{L"a = eval(textUIa.value);"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptBinding(out); }),
              (Lines{L"textUIa = document.getElementById(\"UIa\");", L" "}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptHandlers(out, true); }),
              (Lines{L"textUIa.onchange = function() {", FullUpdate, L"};", L" ", L"textUIa.onchange();", L" "}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptHandlers(out, false); })[1], MoveUpdate);
}

TEST_F(TextInputLines, PageRow)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteHtmlRow(out); }),
              (Lines{L"<tr>", L" <td>a</td>",
                     L" <td> <input id=\"UIa\" style=\"width:99%\" value=\"2.500000\" /> </td>", L"</tr>"}));
}

TEST_F(TextInputLines, LinesKeepTheWritersIndentation)
{
    CodeWriter out;
    out.indentLevel = 1;
    input.WriteJavaScriptBinding(out);
    EXPECT_EQ(out.text, L"    textUIa = document.getElementById(\"UIa\");\n     \n");
}

struct PageNumberCase
{
    const char* what;
    ZRReal value;
    const wchar_t* page;
    const wchar_t* notebook;
};

class NonFiniteNumbers : public ::testing::TestWithParam<PageNumberCase>
{
};

// The page's field and the notebook's handle list show the target's own
// words, not the number the real stores beside its kind.
TEST_P(NonFiniteNumbers, AreTheTargetsWords)
{
    const PageNumberCase& c = GetParam();
    const TextInputScalarUIElement input(Variable(L"a", 0), c.value);
    const Lines row = WrittenElementLines([&](CodeWriter& out) { input.WriteHtmlRow(out); });
    EXPECT_EQ(row[2], L" <td> <input id=\"UIa\" style=\"width:99%\" value=\"" + std::wstring(c.page) + L"\" /> </td>");

    SymScalar x = Variable(L"px", 0);
    x.SetCachedValue(c.value);
    const DragHandleInputUIElement handle(SymVector(x, Variable(L"py", 1)), ZRReal(2), nullptr);
    EXPECT_EQ(WrittenElementText([&](CodeWriter& out) { handle.WriteMathematicaVariable(out, false); }),
              L"UIvecpx$py={" + std::wstring(c.notebook) + L",1}\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NonFiniteNumbers,
    ::testing::Values(PageNumberCase{"finite", ZRReal(-0.25), L"-0.250000", L"-0.25"},
                      PageNumberCase{"plus infinity", ZRReal(ZRReal::PlusInfinity), L"Infinity", L"Infinity"},
                      PageNumberCase{"minus infinity", ZRReal(ZRReal::MinusInfinity), L"-Infinity", L"-Infinity"},
                      PageNumberCase{"indeterminate", ZRReal(ZRReal::Indeterminate), L"NaN", L"Indeterminate"}),
    DescribedCaseName());

// Function inputs.

// f(x) for the named function f of t with the body.
SymScalar FunctionF(const SymScalar& t, const SymScalar& body)
{
    return ApplyUserFunction(L"f", t, body, Variable(L"x", 0));
}

TEST(FunctionInputLines, OneLine)
{
    const SymScalar t = Variable(L"t", 0);
    const FunctionTextInputScalarUIElement input(FunctionF(t, t), false);
    EXPECT_EQ(input.identifier, L"UIFf");
    EXPECT_EQ(input.GetCodeName(), L"f");
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaDeclaration(out); }),
              Lines{L"FunctionTextField UIFf;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaConstruction(L"UICanvas", L"UIPanel", out); })[0],
              L"UIFf = new FunctionTextField( UICanvas.f );");
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptDeclaration(out); }),
              (Lines{L"var textUIFf;", L"var f;"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptReadInput(out); }),
              Lines{L"f = new Function(\"x\",\"with(Math){ return \"+textUIFf.value+\";}\");"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteHtmlRow(out); }),
              (Lines{L"<tr>", L" <td>f(x)</td>",
                     L" <td colspan=\"4\"> <input id=\"UIFf\" style=\"width:99%\" value=\"x\" /> </td>", L"</tr>"}));
}

TEST(FunctionInputLines, MultiLine)
{
    const SymScalar t = Variable(L"t", 0);
    const FunctionTextInputScalarUIElement input(FunctionF(t, t), true);
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteJavaScriptReadInput(out); }),
              Lines{L"f = new Function(\"x\",\"with(Math){ \"+textUIFf.value+\";}\");"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteHtmlRow(out); })[2],
              L" <td colspan=\"4\"> <textarea id=\"UIFf\" style=\"width:99%\" rows=\"8\" wrap=\"off\"> return "
              L"x</textarea></td>");
}

TEST(FunctionInputLines, RegistersItsFunctionOnce)
{
    const SymScalar t = Variable(L"t", 0);
    const FunctionTextInputScalarUIElement input(FunctionF(t, t), false);
    JavaScriptAppletCodeGenerator generator;
    input.DeclareFunctions(generator);
    input.DeclareFunctions(generator);
    EXPECT_EQ(generator.userFunctions.Count(), 1);
    EXPECT_TRUE(generator.HasUserFunction(ZRName::FromText(L"f")));
}

TEST(FunctionInputLines, AnythingButAnApplicationIsAPlainField)
{
    const FunctionTextInputScalarUIElement input(Variable(L"g", 1), false);
    EXPECT_EQ(input.GetCodeName(), L"g");
    EXPECT_EQ(input.identifier, L"UIFg");
    EXPECT_EQ(input.GetBodyText(), L"");
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { input.WriteHtmlRow(out); })[2],
              L" <td colspan=\"4\"> <input id=\"UIFg\" style=\"width:99%\" value=\"\" /> </td>");
    JavaScriptAppletCodeGenerator generator;
    input.DeclareFunctions(generator);
    EXPECT_EQ(generator.userFunctions.Count(), 0);
}

// The body text is the definition in x with every other variable at its
// value, as a JavaScript generator of its own prints it.
TEST(FunctionInputLines, BodyTextIsTheDefinitionInX)
{
    const SymScalar t = Variable(L"t", 0);
    const SymScalar a = Variable(L"a", 2);
    const FunctionTextInputScalarUIElement input(FunctionF(t, ProductOf({a, PowerOf(t, SymScalar(2))})), false);
    const SymScalar x = Variable(L"x", 0);
    JavaScriptCodeGenerator generator;
    const std::wstring expected =
        ProductOf({SymScalar(ZRReal(2.0)), PowerOf(x, SymScalar(2))}).Node()->PrintCGenerated(generator);
    EXPECT_EQ(input.GetBodyText(), expected);
}

struct DefinitionCase
{
    const char* what;
    std::function<SymScalar(const SymScalar& a, const SymScalar& b, const SymScalar& t)> body;
};

class FunctionBodyText : public ::testing::TestWithParam<DefinitionCase>
{
};

// Applying the definition shares every part without the parameter with the
// figure's own definition; freezing must not reach it.
TEST_P(FunctionBodyText, LeavesTheFiguresDefinitionAlone)
{
    const SymScalar t = Variable(L"t", 0);
    const SymScalar a = Variable(L"a", 2);
    const SymScalar b = Variable(L"b", 3);
    const SymScalar body = GetParam().body(a, b, t);
    const std::wstring before = body.Node()->PrintText(15);
    const FunctionTextInputScalarUIElement input(FunctionF(t, body), false);
    const std::wstring text = input.GetBodyText();
    EXPECT_FALSE(std::regex_search(text, std::wregex(L"\\b[ab]\\b"))) << programs::Ascii(text);
    EXPECT_EQ(body.Node()->PrintText(15), before);
    EXPECT_EQ(input.GetBodyText(), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionBodyText,
    ::testing::Values(
        DefinitionCase{"a t squared",
                       [](const SymScalar& a, const SymScalar&, const SymScalar& t) {
                           return ProductOf({a, PowerOf(t, SymScalar(2))});
                       }},
        DefinitionCase{"a plus one times t",
                       [](const SymScalar& a, const SymScalar&, const SymScalar& t) {
                           return ProductOf({SumOf({a, SymScalar(1)}), t});
                       }},
        DefinitionCase{"a times b without t",
                       [](const SymScalar& a, const SymScalar& b, const SymScalar&) { return ProductOf({a, b}); }},
        DefinitionCase{"sine of a b plus t",
                       [](const SymScalar& a, const SymScalar& b, const SymScalar& t) {
                           return SumOf({SymScalar(new SinRValue(ProductOf({a, b}))), t});
                       }}),
    DescribedCaseName());

// Outputs.

TEST(OutputLines, Scalar)
{
    const TextOutputScalarUIElement output(Variable(L"d", 1));
    EXPECT_EQ(output.identifier, L"UIOUTd");
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaDeclaration(out); }),
              Lines{L"RealLabel UIOUTd;"});
    EXPECT_EQ(
        WrittenElementLines([&](CodeWriter& out) { output.WriteJavaConstruction(L"UICanvas", L"UIPanel", out); }),
        (Lines{L"UIOUTd = new RealLabel( UICanvas.d );", L"UIPanel.add(new Label( \"d\"));", L"UIPanel.add(UIOUTd);"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaUpdateOutput(L"UICanvas", out); }),
              Lines{L"UIOUTd.SetValue(UICanvas.d);"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteMathematicaControl(out, false); }),
              Lines{L"Row[{Text[\"d \"],Dynamic[d]}],"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteMathematicaControl(out, true); }),
              Lines{L"Row[{Text[\"d \"],Dynamic[d]}]"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaScriptDeclaration(out); }),
              Lines{L"var textUIOUTd;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaScriptUpdateOutput(out); }),
              Lines{L"textUIOUTd.innerHTML = d.toPrecision(5);"});
    // No blank line after the lookup, unlike an input.
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaScriptBinding(out); }),
              Lines{L"textUIOUTd = document.getElementById(\"UIOUTd\");"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteHtmlRow(out); }),
              (Lines{L"<tr>", L" <td>d</td>", L" <td> <span id=\"UIOUTd\"></span> </td>", L"</tr>"}));
}

TEST(OutputLines, VectorOnThePageOnly)
{
    const TextOutputVectorUIElement output(HandlePosition(1.5, -2));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaScriptUpdateOutput(out); }),
              Lines{L"textUIvecpx_py.innerHTML = \"(\" + px.toPrecision(5) + \", \" + py.toPrecision(5) + \")\";"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaScriptDeclaration(out); }),
              Lines{L"var textUIvecpx_py;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteJavaScriptBinding(out); }),
              Lines{L"textUIvecpx_py = document.getElementById(\"UIvecpx_py\");"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { output.WriteHtmlRow(out); })[2],
              L" <td> <span id=\"UIvecpx_py\"></span> </td>");
    // Nothing for Java and the notebook, yet one row of the Java panel.
    const std::wstring javaAndNotebook = WrittenElementText([&](CodeWriter& out) {
        output.WriteJavaDeclaration(out);
        output.WriteJavaConstruction(L"UICanvas", L"UIPanel", out);
        output.WriteJavaReadInput(L"UICanvas", out);
        output.WriteJavaUpdateOutput(L"UICanvas", out);
        output.WriteMathematicaControl(out, true);
        output.WriteMathematicaBinding(out);
        output.WriteMathematicaGraphics(out);
    });
    EXPECT_EQ(javaAndNotebook, L"");
    EXPECT_EQ(output.GetPanelRowCount(), 1);
}

// Drag handles.

class DragHandleLines : public ::testing::Test
{
protected:
    DragHandleInputUIElement handle{HandlePosition(1.5, -2), ZRReal(4), nullptr};
};

TEST_F(DragHandleLines, Java)
{
    EXPECT_EQ(handle.kind, UIElementKind::DragHandle);
    EXPECT_EQ(handle.GetPanelRowCount(), 0);
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { handle.WriteJavaDeclaration(out); }),
              Lines{L"DraggableHandle UIvecpx_py;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { handle.WriteJavaConstruction(L"UICanvas", L"UIPanel", out); }),
              (Lines{L"UIvecpx_py = new DraggableHandle( UICanvas,UICanvas.px,UICanvas.py );",
                     L"UIhandles.AddHandle(UIvecpx_py);"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { handle.WriteJavaReadInput(L"UICanvas", out); }),
              (Lines{L"UICanvas.px = UIvecpx_py.GetXValue();", L"UICanvas.py = UIvecpx_py.GetYValue();"}));
}

TEST_F(DragHandleLines, Notebook)
{
    EXPECT_EQ(WrittenElementText([&](CodeWriter& out) { EXPECT_TRUE(handle.WriteMathematicaVariable(out, false)); }),
              L"UIvecpx$py={1.5,-2}\n");
    // The separator stands straight behind what was written, in front of
    // the line's indentation.
    CodeWriter out;
    out.AppendLine(L"UIvecqx$qy={0,0}");
    out.indentLevel = 1;
    EXPECT_TRUE(handle.WriteMathematicaVariable(out, true));
    EXPECT_EQ(out.text, L"UIvecqx$qy={0,0}\n,    UIvecpx$py={1.5,-2}\n");
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { handle.WriteMathematicaBinding(out); }),
              (Lines{L"px=Dynamic@First[UIvecpx$py];", L"py=Dynamic@First[Rest[UIvecpx$py]];"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { handle.WriteMathematicaGraphics(out); }),
              Lines{L",Locator[Dynamic[UIvecpx$py]]"});
    EXPECT_EQ(WrittenElementText([&](CodeWriter& out) { handle.WriteMathematicaControl(out, false); }), L"");
}

TEST_F(DragHandleLines, PageScript)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { handle.WriteJavaScriptDeclaration(out); }),
              Lines{L"new Circle(px, py, 8.000000)"});
    int index = 0;
    const DragHandleInputUIElement second(SymVector(Variable(L"qx", 0), Variable(L"qy", 0)), ZRReal(3), nullptr);
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) {
                  handle.WriteJavaScriptReadHandle(out, index);
                  second.WriteJavaScriptReadHandle(out, index);
              }),
              (Lines{L"px = dragHandlesList[0].x; py = dragHandlesList[0].y; ",
                     L"qx = dragHandlesList[1].x; qy = dragHandlesList[1].y; "}));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(WrittenElementText([&](CodeWriter& out) {
                  handle.WriteJavaScriptReadInput(out);
                  handle.WriteHtmlRow(out);
              }),
              L"");
}

// Sliders.

class SliderLines : public ::testing::Test
{
protected:
    SliderInputScalarUIElement slider{Variable(L"a", 0.5), ZRReal(0), ZRReal(1), ZRReal(0.5), 1, 4};
};

TEST_F(SliderLines, Names)
{
    EXPECT_EQ(slider.identifier, L"UIa");
    EXPECT_EQ(slider.GetHtmlId(), L"UIINUIa");
    EXPECT_EQ(slider.GetRangeName(), L"rangeUIa");
    EXPECT_EQ(slider.GetButtonVariable(), L"buttonUIa");
    EXPECT_EQ(slider.GetButtonId(), L"UIaButton");
    EXPECT_EQ(slider.GetIntervalName(), L"UIaInterval");
    EXPECT_EQ(slider.GetIntervalDeltaName(), L"UIaIntervalDelta");
    EXPECT_EQ(slider.GetIntervalDirectionName(), L"UIaIntervalDirection");
    EXPECT_EQ(slider.GetIncrementName(), L"UIaIncrement");
    EXPECT_EQ(slider.GetMinimumText(), L"0.0");
    EXPECT_EQ(slider.GetMaximumText(), L"1");
    EXPECT_EQ(slider.GetPanelRowCount(), 1);
}

TEST_F(SliderLines, Java)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaDeclaration(out); }),
              Lines{L"AnimateScrollbar UIa;"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaConstruction(L"UICanvas", L"UIPanel", out); }),
              (Lines{L"UIa = new AnimateScrollbar( Scrollbar.HORIZONTAL,0.0,1,UICanvas.a );",
                     L"UIPanel.add(new Label( \"a\"));", L"UIPanel.add(UIa);", L"animbutton = UIa.GetButton();"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaReadInput(L"UICanvas", out); }),
              Lines{L"UICanvas.a = UIa.GetValue();"});
}

TEST_F(SliderLines, Notebook)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteMathematicaControl(out, false); }),
              Lines{L"Row[{Text[\"a \"],Slider[Dynamic[a],{0.0,1}]}],"});
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteMathematicaControl(out, true); }),
              Lines{L"Row[{Text[\"a \"],Slider[Dynamic[a],{0.0,1}]}]"});
}

TEST_F(SliderLines, PageScript)
{
    const Lines declaration = WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptDeclaration(out); });
    ASSERT_GE(declaration.size(), 7u);
    EXPECT_EQ(Lines(declaration.begin(), declaration.begin() + 7),
              (Lines{L"var sliderUIa;", L"var rangeUIa = new Point(0.0, 1);", L"var textUIINUIa;",
                     L"var UIaIntervalDelta;", L"var UIaIntervalDirection;", L"var buttonUIa;",
                     L"function UIaIncrement()"}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptReadInput(out); }),
              (Lines{L"a = rangeVal(sliderUIa, rangeUIa);", L"textUIINUIa.innerHTML = eval(a).toPrecision(5);"}));
    const Lines binding = WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptBinding(out); });
    ASSERT_GE(binding.size(), 10u);
    EXPECT_EQ(Lines(binding.begin(), binding.begin() + 10),
              (Lines{L"sliderUIa = document.getElementById(\"UIa\");", L" ", L"correctSlider(sliderUIa, rangeUIa);",
                     L" ", L"textUIINUIa = document.getElementById(\"UIINUIa\");", L" ",
                     L"UIaIntervalDirection = 1;", L" ", L"buttonUIa = document.getElementById(\"UIaButton\");",
                     L" "}));
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptHandlers(out, false); }),
              (Lines{L"sliderUIa.onchange = function() {", MoveUpdate, L"};", L" ", L"sliderUIa.onchange();", L" "}));
}

TEST_F(SliderLines, PageRows)
{
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteHtmlRow(out); }),
              (Lines{L"<tr>", L" <td >a</td>",
                     L" <td colspan=\"3\"> <input id=\"UIa\" type=\"range\" style=\"width:100%\" min=\"0.00000\" "
                     L"max=\"1.00000\" step=\"0.0100000000\" value=\"0.500000\" /> </td>",
                     L" <td class=\"qvInputButton\"> <button id=\"UIaButton\" type=\"button\">Go</button> </td>",
                     L"</tr>", L"<tr>", L"<td></td>", L" <td class=\"qvInputLowerLimit\">0.00000</td>",
                     L" <td class=\"qvInputCurrentValue\"> <span id=\"UIINUIa\">0</span> </td>",
                     L" <td class=\"qvInputUpperLimit\">1.00000</td>", L"</tr>"}));
    const SliderInputScalarUIElement wide(Variable(L"a", 0), ZRReal(0), ZRReal(10), ZRReal(0), 1, 4);
    EXPECT_NE(WrittenElementLines([&](CodeWriter& out) { wide.WriteHtmlRow(out); })[2].find(L"step=\"0.1000000000\""),
              std::wstring::npos);
}

// Animation.

struct JavaStepCase
{
    const char* what;
    int32_t mode;
    Lines lines;
};

class SliderJavaStep : public ::testing::TestWithParam<JavaStepCase>
{
};

TEST_P(SliderJavaStep, MovesAFortiethOfTheRange)
{
    const SliderInputScalarUIElement slider(Variable(L"a", 0), ZRReal(0), ZRReal(1), ZRReal(0), GetParam().mode, 4);
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaAnimationStep(L"UICanvas", out); }),
              GetParam().lines);
}

const Lines OnceAroundSteps = {L"UICanvas.a += direction *0.025;", L"if (UICanvas.a > 0.975 ) UICanvas.a = 0.0;"};

INSTANTIATE_TEST_SUITE_P(Modes, SliderJavaStep,
                         ::testing::Values(JavaStepCase{"continuous ping pong", 0,
                                                        {L"UICanvas.a += direction *0.025;",
                                                         L"if (UICanvas.a > 0.975 ) direction = -1;",
                                                         L"if (UICanvas.a < 0.025 ) direction = 1;"}},
                                           JavaStepCase{"continuous", 1, OnceAroundSteps},
                                           JavaStepCase{"once ping pong", 2, OnceAroundSteps},
                                           JavaStepCase{"once", 3, OnceAroundSteps}),
                         DescribedCaseName());

struct IncrementCase
{
    const char* what;
    int32_t mode;
    Lines body; // between "{" and "onAnimate()"
    bool startsAtTheLowerEnd;
};

class SliderPageAnimation : public ::testing::TestWithParam<IncrementCase>
{
};

const Lines TurnAtTheTop = {L"if (a > rangeUIa.y )", L"{", L"UIaIntervalDirection = -1;", L"}"};

Lines Joined(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_P(SliderPageAnimation, IncrementFunction)
{
    const IncrementCase& c = GetParam();
    const SliderInputScalarUIElement slider(Variable(L"a", 0), ZRReal(0), ZRReal(1), ZRReal(0), c.mode, 4);
    const Lines declaration = WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptDeclaration(out); });
    const Lines expected = Joined(Joined({L"function UIaIncrement()", L"{"}, c.body), {L"onAnimate()", L"}"});
    ASSERT_EQ(declaration.size(), 6 + expected.size());
    EXPECT_EQ(Lines(declaration.begin() + 6, declaration.end()), expected);
}

TEST_P(SliderPageAnimation, ClickHandler)
{
    const IncrementCase& c = GetParam();
    const SliderInputScalarUIElement slider(Variable(L"a", 0), ZRReal(0), ZRReal(1), ZRReal(0), c.mode, 4);
    const Lines binding = WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptBinding(out); });
    Lines expected = {L"buttonUIa.onclick = function() {", L"if (buttonUIa.innerHTML == \"Go\")", L"{",
                      L"buttonUIa.innerHTML = \"Stop\";", L"UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 40;"};
    if (c.startsAtTheLowerEnd)
        expected.push_back(L"a = rangeUIa.x;");
    expected = Joined(expected, {L"UIaInterval = window.setInterval(\"UIaIncrement()\",100);", L"} else {",
                                 L"buttonUIa.innerHTML = \"Go\";", L"window.clearInterval(UIaInterval);",
                                 L"UIaIntervalDirection = 1;", L"}", L"};"});
    ASSERT_EQ(binding.size(), 10 + expected.size());
    EXPECT_EQ(Lines(binding.begin() + 10, binding.end()), expected);
}

const Lines StopByItself = {L"buttonUIa.innerHTML = \"Go\";", L"window.clearInterval(UIaInterval);", MoveUpdate};

INSTANTIATE_TEST_SUITE_P(
    Modes, SliderPageAnimation,
    ::testing::Values(
        IncrementCase{"continuous ping pong", 0,
                      Joined(TurnAtTheTop, {L"if (a < rangeUIa.x )", L"{", L"UIaIntervalDirection = 1;", L"}",
                                            L"a = a + UIaIntervalDelta*UIaIntervalDirection;"}),
                      false},
        IncrementCase{"continuous", 1,
                      {L"a = a + UIaIntervalDelta;", L"if(a > rangeUIa.y -UIaIntervalDelta)", L"{", L"a = rangeUIa.x;",
                       L"}"},
                      false},
        IncrementCase{"once ping pong", 2,
                      Joined(Joined(Joined(TurnAtTheTop, {L"if (a < rangeUIa.x ) ", L"{"}), StopByItself),
                             {L"UIaIntervalDirection = 1;", L"return;", L"}",
                              L"a = a + UIaIntervalDelta*UIaIntervalDirection;"}),
                      true},
        IncrementCase{"once", 3,
                      Joined(Joined({L"a = a + UIaIntervalDelta;", L"if(a > rangeUIa.y -UIaIntervalDelta)", L"{"},
                                    StopByItself),
                             {L"return;", L"}"}),
                      true}),
    DescribedCaseName());

struct DivisorCase
{
    const char* what;
    int32_t duration;
    const wchar_t* line;
};

class SliderStepDivisor : public ::testing::TestWithParam<DivisorCase>
{
};

// One sweep takes about the duration in seconds; a duration below one
// second counts as one, so that the step stays finite.
TEST_P(SliderStepDivisor, IsTenTimesTheDuration)
{
    const SliderInputScalarUIElement slider(Variable(L"a", 0), ZRReal(0), ZRReal(1), ZRReal(0), 3,
                                            GetParam().duration);
    EXPECT_EQ(WrittenElementLines([&](CodeWriter& out) { slider.WriteJavaScriptBinding(out); })[14], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, SliderStepDivisor,
    ::testing::Values(DivisorCase{"four seconds", 4, L"UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 40;"},
                      DivisorCase{"one second", 1, L"UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 10;"},
                      DivisorCase{"zero", 0, L"UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 10;"},
                      DivisorCase{"negative", -3, L"UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 10;"},
                      DivisorCase{"largest", std::numeric_limits<int32_t>::max(),
                                  L"UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 21474836470;"}),
    DescribedCaseName());
} // namespace
