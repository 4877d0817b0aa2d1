// Segments, vectors, infinite lines and axes of an applet in the three
// forms, from the worked examples.

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
template <typename Write> std::wstring Lines(Write write)
{
    CodeWriter out;
    write(out);
    return out.text;
}

// JGOB0 and JGOB1, then what the test adds.
struct TwoPoints
{
    TwoPoints()
    {
        list.Add(start);
        list.Add(end);
    }
    AppletGeometryLineSegment* AddSegment(int arrowPlacement)
    {
        auto* segment = new AppletGeometryLineSegment;
        segment->start = start;
        segment->end = end;
        segment->arrowPlacement = arrowPlacement;
        list.Add(segment);
        return segment;
    }
    AppletGeometryObjectList list;
    SymScalarAppletGeometryPoint* start = new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0));
    SymScalarAppletGeometryPoint* end = new SymScalarAppletGeometryPoint(SymScalar(1), SymScalar(1));
};

struct AxisCase
{
    const char* name;
    int axisType;
    const wchar_t* line;
};

class AxisLine : public testing::TestWithParam<AxisCase>
{
};

// Line colour black, width 1, units 0, labels shown, text blue.
TEST_P(AxisLine, IsWrittenForTheTwoAxesOnly)
{
    AppletGeometryAxis axis;
    axis.axisType = GetParam().axisType;
    axis.showLabels = true;
    axis.textBlue = 255;
    EXPECT_EQ(Lines([&](CodeWriter& out) { axis.WriteJavaScriptDraw(out, L"ctx"); }), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Types, AxisLine,
    testing::Values(
        AxisCase{"Horizontal", 0,
                 L"drawAxis(wrld, TranMat, InvTranMat, ctx, 0, 1, 0, \"#000000\", 1, 0, 0, 1, \"#0000ff\");\n"},
        AxisCase{"Vertical", 1,
                 L"drawAxis(wrld, TranMat, InvTranMat, ctx, 1, 0, 0, \"#000000\", 1, 1, 0, 1, \"#0000ff\");\n"},
        AxisCase{"Other", 2, L""}, AxisCase{"Negative", -1, L""}),
    [](const testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(AppletAxis, StartsHorizontalWithoutLabelsInBlack)
{
    const AppletGeometryAxis axis;
    EXPECT_EQ(axis.axisType, 0);
    EXPECT_EQ(axis.units, 0);
    EXPECT_FALSE(axis.showLabels);
    EXPECT_EQ(axis.TextRed() + axis.TextGreen() + axis.TextBlue(), 0);
    EXPECT_EQ(Lines([&](CodeWriter& out) { axis.WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawAxis(wrld, TranMat, InvTranMat, ctx, 0, 1, 0, \"#000000\", 1, 0, 0, 0, \"#000000\");\n");
}

TEST(AppletAxis, WritesOnlyOnThePage)
{
    AppletGeometryAxis axis;
    axis.name = L"JGOB0";
    EXPECT_EQ(Lines(
                  [&](CodeWriter& out)
                  {
                      axis.WriteJavaDraw(L"G", out);
                      axis.WriteJavaBounds(L"B", out);
                      axis.WriteJavaScriptBounds(out);
                      axis.WriteJavaScriptInfiniteLineBounds(out);
                      axis.WriteMathematicaDraw(out, false);
                  }),
              L"");
    EXPECT_EQ(Lines([&](CodeWriter& out) { axis.WriteJavaScriptTraceDraw(out, L"ctx"); }),
              Lines([&](CodeWriter& out) { axis.WriteJavaScriptDraw(out, L"ctx"); }));
}

TEST(AppletSegment, WritesTheLinesOfEachForm)
{
    TwoPoints figure;
    const AppletGeometryLineSegment* segment = figure.AddSegment(0);
    EXPECT_EQ(Lines([&](CodeWriter& out) { segment->WriteJavaDraw(L"DemoGraphics", out); }),
              L"DemoGraphics.setColor(new Color(0,0,0));\n"
              L"DrawLine(DemoGraphics , JGOB0X , JGOB0Y , JGOB1X , JGOB1Y,1 );\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { segment->WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawLine(TranMat, ctx, JGOB0X, JGOB0Y, JGOB1X, JGOB1Y, \"#000000\", 1, 0);\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { segment->WriteMathematicaDraw(out, false); }),
              L"RGBColor[0/255,0/255,0/255],\nLine[{{JGOB0X , JGOB0Y},{JGOB1X , JGOB1Y }}],\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { segment->WriteMathematicaDraw(out, true); }),
              L"RGBColor[0/255,0/255,0/255],\nLine[{{JGOB0X , JGOB0Y},{JGOB1X , JGOB1Y }}]\n");
    // Its end points carry its variables and its bounds.
    SymScalarList variables;
    segment->AddIntermediateVariables(variables);
    EXPECT_EQ(variables.Count(), 0);
    EXPECT_EQ(Lines([&](CodeWriter& out) { segment->WriteJavaScriptBounds(out); }), L"");
}

TEST(AppletSegment, AVectorDiffersOnlyInTheArrowPlacement)
{
    TwoPoints figure;
    AppletGeometryLineSegment* segment = figure.AddSegment(0);
    AppletGeometryLineSegment* vector = figure.AddSegment(2);
    segment->lineWidth = vector->lineWidth = 3;
    segment->red = vector->red = 200;
    const auto allForms = [](const AppletGeometryLineSegment& s, bool page)
    {
        return Lines(
            [&](CodeWriter& out)
            {
                if (page)
                    s.WriteJavaScriptDraw(out, L"ctx");
                else
                {
                    s.WriteJavaDraw(L"G", out);
                    s.WriteMathematicaDraw(out, true);
                }
            });
    };
    EXPECT_EQ(allForms(*vector, false), allForms(*segment, false));
    EXPECT_EQ(allForms(*segment, true), L"drawLine(TranMat, ctx, JGOB0X, JGOB0Y, JGOB1X, JGOB1Y, \"#c80000\", 3, 0);\n");
    EXPECT_EQ(allForms(*vector, true), L"drawLine(TranMat, ctx, JGOB0X, JGOB0Y, JGOB1X, JGOB1Y, \"#c80000\", 3, 2);\n");
}

TEST(AppletSegment, WithoutBothEndsWritesNothing)
{
    AppletGeometryLineSegment segment;
    SymScalarAppletGeometryPoint point(SymScalar(0), SymScalar(0));
    segment.start = &point;
    EXPECT_EQ(Lines(
                  [&](CodeWriter& out)
                  {
                      segment.WriteJavaDraw(L"G", out);
                      segment.WriteJavaScriptDraw(out, L"ctx");
                      segment.WriteMathematicaDraw(out, true);
                  }),
              L"");
}

TEST(AppletInfiniteLine, AddsThreeVariablesAndWritesItsLines)
{
    TwoPoints figure;
    const SymScalar a(2);
    const SymScalar b(-1);
    const SymScalar c(5);
    auto* line = new SymScalarAppletGeometryInfiniteLine(a, b, c);
    figure.list.Add(line);
    line->blue = 255;
    line->lineWidth = 2;
    SymScalarList variables;
    line->AddIntermediateVariables(variables);
    ASSERT_EQ(variables.Count(), 3);
    SymScalarListIterator each(variables);
    const wchar_t* const names[] = {L"JGOB2A", L"JGOB2B", L"JGOB2C"};
    const SymScalar* const definitions[] = {&a, &b, &c};
    int i = 0;
    for (SymScalar* variable = each.FirstScalar(); variable; variable = each.NextScalar(), ++i)
    {
        const auto* intermediate = dynamic_cast<const RVIntermediateVariable*>(variable->Node());
        ASSERT_NE(intermediate, nullptr);
        EXPECT_EQ(intermediate->PrintC(), names[i]);
        EXPECT_EQ(intermediate->Operand2().Node(), definitions[i]->Node());
        EXPECT_EQ(intermediate->Flag(), 0);
    }
    EXPECT_EQ(Lines([&](CodeWriter& out) { line->WriteJavaDraw(L"DemoGraphics", out); }),
              L"DemoGraphics.setColor(new Color(0,0,255));\nDrawInfiniteLine(DemoGraphics , JGOB2A , JGOB2B , JGOB2C);\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { line->WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawInfiniteLine(wrld, TranMat, ctx, JGOB2A, JGOB2B, JGOB2C, \"#0000ff\", 2);\n");
    // In the second bounds pass only.
    EXPECT_EQ(Lines([&](CodeWriter& out) { line->WriteJavaScriptBounds(out); }), L"");
    EXPECT_EQ(Lines([&](CodeWriter& out) { line->WriteJavaScriptInfiniteLineBounds(out); }),
              L"iLineExtend(wrld, JGOB2A, JGOB2B, JGOB2C);\n");
    EXPECT_EQ(Lines([&](CodeWriter& out) { line->WriteJavaBounds(L"B", out); }), L"");
}

TEST(AppletInfiniteLine, TheNotebookHasOnlyItsColourAndRed)
{
    TwoPoints figure;
    figure.list.Add(new SymScalarAppletGeometryInfiniteLine(SymScalar(1), SymScalar(1), SymScalar(0)));
    EXPECT_EQ(Lines([&](CodeWriter& out) { figure.list.WriteMathematicaDraw(out); }),
              L"RGBColor[0/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}],\n"
              L"RGBColor[0/255,0/255,0/255],\nPoint[{JGOB1X , JGOB1Y}],\n"
              L"RGBColor[0/255,0/255,0/255],\nRed\n");
}
} // namespace
