// The texts of the three applet writers over small models: the Java
// applet's fixed lines and names, the page's head, script and tail, and the
// notebook's module, which the tests' parser of the Mathematica grammar
// reads (no Mathematica kernel runs here).

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/tests/CaseName.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/writers/Html5AppletWriter.h"
#include "export/applet/writers/JavaAppletWriter.h"
#include "export/tests/applet/elements/ElementTestSupport.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "geometry/engine/EngineFacade.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
bool Holds(const std::wstring& text, const std::wstring& piece)
{
    return text.find(piece) != std::wstring::npos;
}

std::wstring JavaText(GeometryAppletModel& model, const std::wstring& name = L"Demo")
{
    CodeWriter out;
    JavaAppletWriter writer(model, name);
    writer.WriteJavaApplet(out);
    return out.text;
}

struct PageTexts
{
    std::wstring head;
    std::wstring script;
    std::wstring tail;
};

PageTexts PageText(GeometryAppletModel& model)
{
    CodeWriter script;
    CodeWriter head;
    CodeWriter tail;
    Html5AppletWriter writer(model, L"Demo");
    writer.WriteHtml5Applet(script, head, tail);
    return {head.text, script.text, tail.text};
}

std::wstring NotebookText(GeometryAppletModel& model)
{
    CodeWriter out;
    JavaAppletWriter writer(model, std::wstring());
    writer.WriteMathematicaNotebook(out);
    return out.text;
}

SymScalar WriterIntermediate(const wchar_t* name, const SymScalar& definition)
{
    return SymScalar(new RVIntermediateVariable(name, definition));
}

// A point moved by a, with a slider on a.
void AddSlidPoint(GeometryAppletModel& model)
{
    const SymScalar a = Variable(L"a", 1);
    auto* point = new SymScalarAppletGeometryPoint(a, a * a);
    model.objects.Add(point);
    model.drawList.push_back(point);
    model.AddSlider(a, 0, 2, 1, L"a", 0, 5);
}

// Java applet.

TEST(JavaAppletWriter, NamesTheClassesAfterTheApplet)
{
    GeometryAppletModel model;
    const std::wstring text = JavaText(model);
    EXPECT_TRUE(Holds(text, L"\npublic class Demo extends Applet implements Runnable\n"));
    EXPECT_TRUE(Holds(text, L"\nclass DemoCanvas extends RealCanvas\n"));
    EXPECT_TRUE(Holds(text, L"\npublic void paint(Graphics DemoGraphics)\n"));
    EXPECT_TRUE(Holds(text, L"\nDoubleBoundingBox DemoBB = new DoubleBoundingBox ();\n"));
    EXPECT_TRUE(Holds(text, L"\nresize( 400 , 400 );\n"));
    EXPECT_TRUE(Holds(text, L"\nadd(\"South\",UIPanel);\n"));
}

TEST(JavaAppletWriter, WritesBothClassesOfAnEmptyModel)
{
    GeometryAppletModel model;
    const std::wstring text = JavaText(model);
    EXPECT_TRUE(Holds(text, L"\npublic void UpdateInputs()\n{\n}\npublic void UpdateOutputs()\n{\n}\n}\n  \n"
                            L"class DemoCanvas"));
    EXPECT_TRUE(Holds(text, L"UIPanel.setLayout(new GridLayout( 0 , 2));"));
    // The canvas class ends the text without a blank line.
    EXPECT_EQ(text.substr(text.size() - 4), L"}\n}\n");
}

// Mended: current Java runtimes refuse Thread.stop.
TEST(JavaAppletWriter, StopsTheAnimationWithoutStoppingAThread)
{
    GeometryAppletModel model;
    AddSlidPoint(model);
    const std::wstring text = JavaText(model);
    EXPECT_FALSE(Holds(text, L".stop()"));
    EXPECT_TRUE(Holds(text, L"while (runner == Thread.currentThread())"));
    EXPECT_TRUE(Holds(text, L"stopping.interrupt();"));
}

// Mended: Go stepped every slider and relabelled the last one's button, an
// animation step left the readouts and the scroll bars behind, and a drag
// read the handle and then the sliders of the same variables over it.
TEST(JavaAppletWriter, StepsOnlyAStartedSliderAndLetsADraggedHandleWin)
{
    GeometryAppletModel model;
    model.AddDragHandle(SymVector(Variable(L"a", 1), Variable(L"b", 2)), 3, nullptr);
    AddSlidPoint(model);
    const std::wstring text = JavaText(model);
    EXPECT_TRUE(Holds(text, L"\nvoid DoIncrement()\n{\nif (UIa.IsAnimating())\n{\nUICanvas.a += direction *0.05;\n"))
        << text;
    EXPECT_TRUE(Holds(text, L"\nUIa.SetValue(UICanvas.a);\n}\nUIveca_b.SetValue(UICanvas.a, UICanvas.b);\n"
                            L"UICanvas.ComputeGeometry();\nUICanvas.repaint();\nUpdateOutputs();\n}\n"))
        << text;
    EXPECT_TRUE(Holds(text, L"\nboolean AnyAnimating()\n{\nreturn UIa.IsAnimating();\n}\n")) << text;
    EXPECT_TRUE(Holds(text, L"((Button) evt.target).setLabel(\"Stop\");")) << text;
    EXPECT_FALSE(Holds(text, L"animbutton.setLabel(")) << text;
    EXPECT_TRUE(Holds(text, L".OnMouseDrag(x,y)) \n{\nUpdateDraggedInputs();\n")) << text;
    EXPECT_TRUE(Holds(text, L"\npublic void UpdateDraggedInputs()\n{\nif (UIhandles.IsDragged(UIveca_b))\n{\n"
                            L"UICanvas.a = UIveca_b.GetXValue();\nUICanvas.b = UIveca_b.GetYValue();\n}\n"
                            L"UIveca_b.SetValue(UICanvas.a, UICanvas.b);\nUIa.SetValue(UICanvas.a);\n}\n"))
        << text;
    // Reading every control, the handle comes first, so that the slider's
    // value stands, and the handle then moves to it.
    EXPECT_TRUE(Holds(text, L"\npublic void UpdateInputs()\n{\nUICanvas.a = UIveca_b.GetXValue();\n"
                            L"UICanvas.b = UIveca_b.GetYValue();\nUICanvas.a = UIa.GetValue();\n"
                            L"UIveca_b.SetValue(UICanvas.a, UICanvas.b);\n}\n"))
        << text;
    GeometryAppletModel still;
    EXPECT_TRUE(Holds(JavaText(still), L"\nboolean AnyAnimating()\n{\nreturn false;\n}\n"));
}

TEST(JavaAppletWriter, GivesThePanelARowPerControlRow)
{
    GeometryAppletModel inputs;
    for (const wchar_t* name : {L"a", L"b", L"c"})
        inputs.AddTextInput(Variable(name, 1), name, 1);
    inputs.AddScalarOutput(Variable(L"a", 1), L"a");
    EXPECT_TRUE(Holds(JavaText(inputs), L"\nUIPanel.setLayout(new GridLayout( 4 , 2));\n"));
    GeometryAppletModel handles;
    handles.AddDragHandle(HandlePosition(1, 2), 3, nullptr);
    handles.AddDragHandle(SymVector(Variable(L"qx", 0), Variable(L"qy", 1)), 3, nullptr);
    handles.AddSlider(Variable(L"a", 1), 0, 2, 1, L"a", 0, 5);
    EXPECT_TRUE(Holds(JavaText(handles), L"\nUIPanel.setLayout(new GridLayout( 1 , 2));\n"));
}

TEST(JavaAppletWriter, DeclaresTheValuesOnTheCanvasWithTheirLiterals)
{
    GeometryAppletModel model;
    AddSlidPoint(model);
    model.AddScalarOutput(WriterIntermediate(L"u", Variable(L"a", 1) * SymScalar(ZRReal(1.0 / 3.0))), L"u");
    const std::wstring text = JavaText(model);
    EXPECT_TRUE(Holds(text, L"\npublic double a = 1;\n")) << text;
    EXPECT_TRUE(Holds(text, L"\npublic double u_OUT0 = 0.333333333333333;\n")) << text;
    EXPECT_TRUE(Holds(text, L"GeometryRecalc"));
}

// Mended: the name enters class names and the file's name, so only an
// identifier is written.
struct RefusedName
{
    const char* what;
    const wchar_t* name;
};

class JavaAppletNames : public ::testing::TestWithParam<RefusedName>
{
};

TEST_P(JavaAppletNames, WriteNothingButForAnIdentifier)
{
    EngineFacade facade;
    const std::unique_ptr<AppletModel> model = facade.CreateAppletModel();
    ASSERT_NE(model, nullptr);
    std::wstring text = L"left over";
    EXPECT_EQ(facade.WriteJavaApplet(text, *model, GetParam().name), L"");
    EXPECT_FALSE(facade.WriteJavaApplet(text, *model, L"Demo").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, JavaAppletNames,
                         ::testing::Values(RefusedName{"path", L"../x"}, RefusedName{"blank", L"A B"},
                                           RefusedName{"keyword", L"class"}, RefusedName{"empty", L""}),
                         DescribedCaseName());

// Page.

TEST(Html5AppletWriter, WritesExplicitBoundsWithSixDecimals)
{
    GeometryAppletModel model;
    model.SetBounds(s_region::from_bounds(-1, -3, 2, 4));
    const PageTexts page = PageText(model);
    EXPECT_TRUE(Holds(page.script, L"function setMinBounds(wrld)\n{\nwrld.extend(-1.000000, 4.000000);\n"
                                   L"wrld.extend(2.000000, -3.000000);\n}\n"));
}

TEST(Html5AppletWriter, SizesTheControlsAndTheCanvas)
{
    GeometryAppletModel model;
    model.width = 640;
    model.height = 480;
    const PageTexts page = PageText(model);
    EXPECT_TRUE(Holds(page.head, L"\n#qvInputOutput { width:640px; }\n"));
    EXPECT_TRUE(Holds(page.tail, L"<canvas id=\"display\" width=\"640\" height=\"480\" "));
}

TEST(Html5AppletWriter, WritesTheWholeScriptOfAnEmptyModel)
{
    GeometryAppletModel model;
    const PageTexts page = PageText(model);
    EXPECT_TRUE(Holds(page.script, L"var dragHandlesList = new Array(\n);\n"));
    for (const wchar_t* function : {L"function init()\n", L"function computeGeometry( )\n",
                                    L"function setMinBounds(wrld)\n",
                                    L"function drawShapes(TranMat, InvTranMat, wrld, ctx)\n",
                                    L"function updateInputs()\n{\n}\n", L"function updateOutputs()\n{\n}\n"})
        EXPECT_TRUE(Holds(page.script, function)) << function;
    EXPECT_TRUE(Holds(page.tail, L"<table>\n</table><br/>\n"));
    EXPECT_TRUE(Holds(page.head, L"<!-- #BeginEditable \"Script\" -->"));
    const std::wstring opening = L"\n<script type=\"text/javascript\">\n";
    EXPECT_EQ(page.head.substr(page.head.size() - opening.size()), opening);
    EXPECT_EQ(page.tail.substr(0, 10), L"</script>\n");
}

// A point that takes itself for static, as a kind may.
class StaticPoint : public SymScalarAppletGeometryPoint
{
public:
    using SymScalarAppletGeometryPoint::SymScalarAppletGeometryPoint;
    void UpdateStaticFlag(const SymScalarList&) override { isStatic = true; }
};

TEST(Html5AppletWriter, DeclaresAndDrawsAStaticObjectOnly)
{
    GeometryAppletModel model;
    auto* point = new StaticPoint(SymScalar(ZRReal(1)), SymScalar(ZRReal(2)));
    model.objects.Add(point);
    model.drawList.push_back(point);
    const PageTexts page = PageText(model);
    EXPECT_TRUE(Holds(page.script, L"// Declare JGOB0\n"));
    EXPECT_TRUE(Holds(page.script, L"// Draw JGOB0\n"));
    EXPECT_FALSE(Holds(page.script, L"// Compute JGOB0"));
    EXPECT_FALSE(Holds(page.script, L"// Bounds JGOB0"));
    GeometryAppletModel moving;
    AddSlidPoint(moving);
    EXPECT_TRUE(Holds(PageText(moving).script, L"// Bounds JGOB0\n"));
}

// Mended: the title is text, and no script is loaded from another host.
TEST(Html5AppletWriter, WritesTheTitleAsTextAndLoadsNoOutsideScript)
{
    GeometryAppletModel model;
    model.title = L"<b>&";
    const PageTexts page = PageText(model);
    EXPECT_TRUE(Holds(page.head, L"<title>&lt;b&gt;&amp;</title>"));
    EXPECT_TRUE(Holds(page.tail, L"<h1>&lt;b&gt;&amp;</h1>"));
    EXPECT_FALSE(Holds(page.head + page.tail, L"<b>&"));
    EXPECT_FALSE(Holds(page.head, L"src="));
    EXPECT_FALSE(Holds(page.head + page.tail, L"excanvas"));
    EXPECT_TRUE(Holds(page.tail, L"App generated by <a href=\"https://www.quorrin.com\">Quorrin</a>"));
}

TEST(Html5AppletWriter, MarksThePointsOfTheDragHandlesDraggable)
{
    GeometryAppletModel model;
    int engineStandIn = 0;
    const auto* key = reinterpret_cast<const gobject*>(&engineStandIn);
    auto* point = new SymScalarAppletGeometryPoint(Variable(L"px", 1), Variable(L"py", 2));
    point->key = key;
    model.objects.Add(point);
    model.AddDragHandle(HandlePosition(1, 2), 3, key);
    PageText(model);
    EXPECT_TRUE(point->draggable);
}
} // namespace
