// A point of an applet in the three forms: the disc, its label in its
// colour, its bounds, its trace form and its variables.

#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/tests/OperandListBuilders.h"
#include "export/applet/objects/AppletGeometryPoint.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// JGOB0 of size 3 in red with the label "A" in the line colour.
struct LabelledPointExample
{
    LabelledPointExample()
    {
        point.name = L"JGOB0";
        point.size = 3.0;
        point.red = 255;
        point.labelText = L"A";
        point.labelShown = true;
    }
    SymScalarAppletGeometryPoint point{SymScalar(1), SymScalar(2)};
};

template <typename Write> std::wstring Lines(Write write)
{
    CodeWriter out;
    write(out);
    return out.text;
}

TEST(AppletPoint, JavaDrawsTheLabelThenTheDisc)
{
    const LabelledPointExample example;
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaDraw(L"DemoGraphics", out); }),
              L"DemoGraphics.setColor(new Color(255,0,0));\n"
              L"DrawString(DemoGraphics , JGOB0X , JGOB0Y , \"A\");\n"
              L"DemoGraphics.setColor(new Color(255,0,0));\n"
              L"DrawPoint(DemoGraphics , JGOB0X , JGOB0Y , 3.000000);\n");
}

TEST(AppletPoint, ThePageDrawsTheDiscThenTheLabel)
{
    const LabelledPointExample example;
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 6.000000, \"#ff0000\", false);\n"
              L"drawString(wrld, TranMat, ctx, JGOB0X , JGOB0Y , \"A\", 6.000000, \"#ff0000\");\n");
}

TEST(AppletPoint, BoundsHoldThePoint)
{
    const LabelledPointExample example;
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaScriptBounds(out); }),
              L"wrld.extend(JGOB0X, JGOB0Y);\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaBounds(L"DemoBB", out); }),
              L"DemoBB.Extend(JGOB0X , JGOB0Y);\n");
}

TEST(AppletPoint, WithoutALabelOnlyTheDiscIsDrawn)
{
    LabelledPointExample example;
    example.point.labelShown = false;
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaDraw(L"DemoGraphics", out); }),
              L"DemoGraphics.setColor(new Color(255,0,0));\n"
              L"DrawPoint(DemoGraphics , JGOB0X , JGOB0Y , 3.000000);\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 6.000000, \"#ff0000\", false);\n");
}

TEST(AppletPoint, LabelColourTakesTheLineColourWhereItHasMinusOne)
{
    LabelledPointExample example;
    example.point.red = 10;
    example.point.green = 20;
    example.point.blue = 30;
    example.point.labelRed = -1;
    example.point.labelGreen = 0;
    example.point.labelBlue = -1;
    EXPECT_EQ(example.point.LabelRed(), 10);
    EXPECT_EQ(example.point.LabelGreen(), 0);
    EXPECT_EQ(example.point.LabelBlue(), 30);
    const std::wstring java = Lines([&](CodeWriter& out) { example.point.WriteJavaDraw(L"G", out); });
    EXPECT_EQ(java.find(L"G.setColor(new Color(10,0,30));\n"), 0u);
    const std::wstring page = Lines([&](CodeWriter& out) { example.point.WriteJavaScriptDraw(out, L"ctx"); });
    EXPECT_NE(page.find(L"\"#0a001e\");\n"), std::wstring::npos);
    EXPECT_NE(page.find(L"\"#0a141e\", false);"), std::wstring::npos);
}

TEST(AppletPoint, SizeHasSixDecimalsAndThePageDoublesIt)
{
    LabelledPointExample example;
    example.point.size = 2.5;
    example.point.labelShown = false;
    EXPECT_NE(Lines([&](CodeWriter& out) { example.point.WriteJavaDraw(L"G", out); }).find(L" , 2.500000);"),
              std::wstring::npos);
    EXPECT_NE(Lines([&](CodeWriter& out) { example.point.WriteJavaScriptDraw(out, L"ctx"); }).find(L", 5.000000, "),
              std::wstring::npos);
}

TEST(AppletPoint, ADraggablePointIsDraggableOnTheCanvasButNotInATrace)
{
    LabelledPointExample example;
    example.point.draggable = true;
    const std::wstring page = Lines([&](CodeWriter& out) { example.point.WriteJavaScriptDraw(out, L"ctx"); });
    EXPECT_NE(page.find(L"\"#ff0000\", true);\n"), std::wstring::npos);
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteJavaScriptTraceDraw(out, L"traceCtx"); }),
              L"drawPoint(TranMat, traceCtx, JGOB0X, JGOB0Y, 6.000000, \"#ff0000\", false);\n");
}

TEST(AppletPoint, TheNotebookShowsTheLabelInsteadOfThePoint)
{
    LabelledPointExample example;
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteMathematicaDraw(out, false); }),
              L"RGBColor[255/255,0/255,0/255],\nText[\"A\" , {JGOB0X,JGOB0Y},{1,1}],\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteMathematicaDraw(out, true); }),
              L"RGBColor[255/255,0/255,0/255],\nText[\"A\" , {JGOB0X,JGOB0Y},{1,1}]\n");
    example.point.labelShown = false;
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteMathematicaDraw(out, false); }),
              L"RGBColor[255/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}],\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { example.point.WriteMathematicaDraw(out, true); }),
              L"RGBColor[255/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}]\n");
}

TEST(AppletPoint, LabelsAreEscapedForEachLiteral)
{
    LabelledPointExample example;
    example.point.labelText = L"a\"<b";
    EXPECT_NE(Lines([&](CodeWriter& out) { example.point.WriteJavaDraw(L"G", out); }).find(L", \"a\\\"<b\");"),
              std::wstring::npos);
    EXPECT_NE(Lines([&](CodeWriter& out) { example.point.WriteJavaScriptDraw(out, L"ctx"); })
                  .find(L", \"a\\\"\\u003cb\", "),
              std::wstring::npos);
    EXPECT_NE(Lines([&](CodeWriter& out) { example.point.WriteMathematicaDraw(out, true); })
                  .find(L"Text[\"a\\\"<b\" , "),
              std::wstring::npos);
}

TEST(AppletPoint, AddsXThenYBoundToTheCoordinates)
{
    LabelledPointExample example;
    const SymScalar a = Variable(L"a", 3);
    example.point.x = a * SymScalar(2);
    example.point.y = a + SymScalar(1);
    SymScalarList variables;
    example.point.AddIntermediateVariables(variables);
    ASSERT_EQ(variables.Count(), 2);
    const auto* x = dynamic_cast<const RVIntermediateVariable*>(variables.FirstScalar()->Node());
    const auto* y = dynamic_cast<const RVIntermediateVariable*>(variables.Second()->Node());
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->PrintC(), L"JGOB0X");
    EXPECT_EQ(y->PrintC(), L"JGOB0Y");
    EXPECT_EQ(x->Operand2().Node(), example.point.x.Node());
    EXPECT_EQ(x->Flag(), 0);
    EXPECT_EQ(y->Operand2().Node(), example.point.y.Node());
    EXPECT_EQ(variables.FirstScalar()->Value().Value(), 6);
}
} // namespace
