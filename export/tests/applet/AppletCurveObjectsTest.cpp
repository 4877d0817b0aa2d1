// Circles, conics, function graphs, polygons, traces and arcs of an applet
// in each form, from the worked examples.

#include "algebra/nodes/RVIntermediateVariable.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "algebra/tests/OperandListBuilders.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryCircles.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "export/applet/objects/AppletGeometryTrace.h"
#include "export/tests/Consumers.h"
#include "export/tests/applet/AppletHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
template <typename Write> std::wstring CurveLines(Write write)
{
    CodeWriter out;
    write(out);
    return out.text;
}

std::vector<std::wstring> VariableNames(const SymScalarList& list)
{
    std::vector<std::wstring> names;
    SymScalarListIterator each(list);
    for (SymScalar* variable = each.FirstScalar(); variable; variable = each.NextScalar())
        names.push_back(variable->Node()->PrintC());
    return names;
}

// Points JGOB0 and JGOB1, then the circle JGOB2: filled, line width 2,
// blue, filled yellow at transparency 40.
struct CircleExample
{
    CircleExample()
    {
        list.Add(new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0)));
        list.Add(new SymScalarAppletGeometryPoint(SymScalar(1), SymScalar(0)));
        list.Add(circle);
        circle->lineWidth = 2;
        circle->blue = 255;
        circle->fillRed = circle->fillGreen = 255;
        circle->fillTransparency = 40;
        circle->fillStyle = 100;
    }
    AppletGeometryObjectList list;
    SymScalarAppletGeometryCircle* circle = new SymScalarAppletGeometryCircle(SymScalar(0), SymScalar(0), SymScalar(1));
};

TEST(AppletCircle, ThePageFillsThenOutlines)
{
    CircleExample example;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawCircle(TranMat, ctx, JGOB2X, JGOB2Y, JGOB2R, true, 255, 255, 0, 0.60, 2);\n"
              L"drawCircle(TranMat, ctx, JGOB2X, JGOB2Y, JGOB2R, false, 0, 0, 255, 1.00, 2);\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaScriptTraceDraw(out, L"aux"); }),
              L"drawCircle(TranMat, aux, JGOB2X, JGOB2Y, JGOB2R, false, 0, 0, 255, 1.00, 2);\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaScriptBounds(out); }),
              L"wrld.extend(JGOB2X - JGOB2R, JGOB2Y - JGOB2R);\nwrld.extend(JGOB2X + JGOB2R, JGOB2Y + JGOB2R);\n");
    example.circle->fillStyle = TransparentFillStyle;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawCircle(TranMat, ctx, JGOB2X, JGOB2Y, JGOB2R, false, 0, 0, 255, 1.00, 2);\n");
}

TEST(AppletCircle, JavaAndTheNotebook)
{
    CircleExample example;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaDraw(L"DemoGraphics", out); }),
              L"DemoGraphics.setColor(new Color(255,255,0,153));\n"
              L"DrawCircle(DemoGraphics , JGOB2X , JGOB2Y , JGOB2R , 1,2);\n"
              L"DemoGraphics.setColor(new Color(0,0,255));\n"
              L"DrawCircle(DemoGraphics , JGOB2X , JGOB2Y , JGOB2R , 0,2);\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaBounds(L"DemoBB", out); }),
              L"DemoBB.Extend(JGOB2X - JGOB2R , JGOB2Y - JGOB2R);\nDemoBB.Extend(JGOB2X + JGOB2R , JGOB2Y + JGOB2R);\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteMathematicaDraw(out, true); }),
              L"RGBColor[0/255,0/255,255/255],\nDisk[{JGOB2X,JGOB2Y},JGOB2R]\n");
    example.circle->fillStyle = TransparentFillStyle;
    EXPECT_NE(CurveLines([&](CodeWriter& out) { example.circle->WriteJavaDraw(L"G", out); }).find(L" , JGOB2R , 0,2);"),
              std::wstring::npos);
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.circle->WriteMathematicaDraw(out, false); }),
              L"RGBColor[0/255,0/255,255/255],\nCircle[{JGOB2X,JGOB2Y},JGOB2R],\n");
    SymScalarList variables;
    example.circle->AddIntermediateVariables(variables);
    EXPECT_EQ(VariableNames(variables), (std::vector<std::wstring>{L"JGOB2X", L"JGOB2Y", L"JGOB2R"}));
}

TEST(AppletConic, WritesOneLineOnThePageOnly)
{
    AppletGeometryObjectList list;
    for (int i = 0; i < 5; ++i)
        list.Add(new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0)));
    auto* conic = new SymScalarAppletGeometryConic(SymScalar(1), SymScalar(2), SymScalar(3), SymScalar(4),
                                                    SymScalar(5), SymScalar(6));
    list.Add(conic);
    conic->red = 255;
    conic->fillStyle = 100;
    const std::wstring line =
        L"drawConic(wrld, TranMat, ctx, JGOB5A, JGOB5B, JGOB5C, JGOB5D, JGOB5E, JGOB5F, \"#ff0000\", 1);\n";
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { conic->WriteJavaScriptDraw(out, L"ctx"); }), line);
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { conic->WriteJavaScriptTraceDraw(out, L"ctx"); }), line);
    EXPECT_EQ(CurveLines(
                  [&](CodeWriter& out)
                  {
                      conic->WriteJavaDraw(L"G", out);
                      conic->WriteJavaBounds(L"B", out);
                      conic->WriteJavaScriptBounds(out);
                      conic->WriteMathematicaDraw(out, true);
                  }),
              L"");
    SymScalarList variables;
    conic->AddIntermediateVariables(variables);
    EXPECT_EQ(VariableNames(variables),
              (std::vector<std::wstring>{L"JGOB5A", L"JGOB5B", L"JGOB5C", L"JGOB5D", L"JGOB5E", L"JGOB5F"}));
    EXPECT_EQ(variables.LastScalar()->Value().Value(), 6);
}

// The graph JGOB7 of the point JGOB6 over t from -5 to 5.
struct GraphExample
{
    explicit GraphExample(double start = -5, int32_t samples = 150)
    {
        for (int i = 0; i < 7; ++i)
            list.Add(new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0)));
        graph = new SymScalarAppletGeometryFunction(static_cast<AppletGeometryPoint*>(list.At(6)), t, start, 5,
                                                    samples);
        list.Add(graph);
    }
    SymScalar t = Variable(L"t", 0);
    AppletGeometryObjectList list;
    SymScalarAppletGeometryFunction* graph = nullptr;
};

TEST(AppletFunction, SweepsItsParameterAndRestoresIt)
{
    GraphExample example;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.graph->WriteJavaScriptCompute(out); }),
              L"var t_0 = -5;\nvar t_1 = 5;\nvar t_init = t;\nfor (var t_i = 0; t_i < 150; ++t_i)\n{\n"
              L"t = lerp(0, 150-1, t_0, t_1, t_i);\nrecalcGeometry();\nJGOB7_points[t_i] = new Point(JGOB6X, JGOB6Y);\n"
              L"}\nt = t_init;\nrecalcGeometry();\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.graph->WriteJavaScriptDeclaration(out); }),
              L"var JGOB7_points = new Array();\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.graph->WriteJavaScriptDraw(out, L"ctx"); }),
              L"drawPolyLine(TranMat, ctx, JGOB7_points, \"#000000\", 1);\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.graph->WriteJavaScriptBounds(out); }),
              L"for (var t_i = 0; t_i < 150; ++t_i)\n{\n"
              L"if ((Math.abs(JGOB7_points[t_i].y) < 5* Math.abs(JGOB7_points[t_i].x))\n"
              L"&& (Math.abs(JGOB7_points[t_i].x) < 5* Math.abs(JGOB7_points[t_i].y)))\n"
              L"    wrld.extend(JGOB7_points[t_i].x, JGOB7_points[t_i].y);\n}\n");
    std::wstring text;
    EXPECT_EQ(example.graph->ParameterText(text), L"t");
    EXPECT_EQ(example.graph->ParameterIdentifier(text), L"t");
}

TEST(AppletFunction, ARaisedCountAndATinyStartAreWrittenAlike)
{
    GraphExample example(1e-13, 152);
    const std::wstring compute = CurveLines([&](CodeWriter& out) { example.graph->WriteJavaScriptCompute(out); });
    EXPECT_NE(compute.find(L"var t_0 = 0.0;\n"), std::wstring::npos) << compute;
    EXPECT_NE(compute.find(L"t_i < 152; ++t_i"), std::wstring::npos);
    EXPECT_NE(compute.find(L"lerp(0, 152-1, "), std::wstring::npos);
}

// Mended: a graph whose parameter is no input keeps its samples.
TEST(AppletFunction, IsNeverStatic)
{
    GraphExample example;
    SymScalarList variables;
    variables.AppendCopy(Variable(L"a", 1));
    example.list.UpdateStaticFlags(variables);
    EXPECT_FALSE(example.graph->isStatic);
    const std::wstring compute = CurveLines([&](CodeWriter& out) { example.list.WriteJavaScriptCompute(out); });
    EXPECT_NE(compute.find(L"// Compute JGOB7\nvar t_0"), std::wstring::npos);
    const std::wstring bounds = CurveLines([&](CodeWriter& out) { example.list.WriteJavaScriptBounds(out); });
    EXPECT_NE(bounds.find(L"// Bounds JGOB7\nfor (var t_i"), std::wstring::npos);
}

// The triangle JGOB9 on JGOB0, JGOB1 and JGOB2.
struct TriangleExample
{
    TriangleExample()
    {
        for (int i = 0; i < 9; ++i)
            list.Add(new SymScalarAppletGeometryPoint(SymScalar(i), SymScalar(0)));
        for (int i = 0; i < 3; ++i)
            polygon->AddPoint(static_cast<AppletGeometryPoint*>(list.At(i)));
        list.Add(polygon);
    }
    AppletGeometryObjectList list;
    AppletGeometryPolygon* polygon = new AppletGeometryPolygon;
};

TEST(AppletPolygon, ThePagePathRunsRoundTheCorners)
{
    TriangleExample example;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.polygon->WriteJavaScriptDraw(out, L"ctx"); }),
              L"submitBeginPath(ctx);\n"
              L"submitMoveTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
              L"submitLineTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
              L"submitLineTo(TranMat, ctx, new Point(JGOB1X, JGOB1Y));\n"
              L"submitLineTo(TranMat, ctx, new Point(JGOB2X, JGOB2Y));\n"
              L"submitLineTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
              L"submitStroke(ctx, \"#000000\", 1);\n");
    example.polygon->fillStyle = 100;
    example.polygon->fillGreen = 128;
    EXPECT_NE(CurveLines([&](CodeWriter& out) { example.polygon->WriteJavaScriptDraw(out, L"ctx"); })
                  .find(L"submitFill(ctx, 0, 128, 0, 1.00);\nsubmitStroke("),
              std::wstring::npos);
}

TEST(AppletPolygon, JavaArraysAndTheNotebook)
{
    TriangleExample example;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.polygon->WriteJavaDraw(L"DemoGraphics", out); }),
              L"DemoGraphics.setColor(new Color(0,0,0));\n"
              L"double[] JGOB9X = new double[3];\ndouble[] JGOB9Y = new double[3];\n"
              L"JGOB9X[0] = JGOB0X;\nJGOB9Y[0] = JGOB0Y;\nJGOB9X[1] = JGOB1X;\nJGOB9Y[1] = JGOB1Y;\n"
              L"JGOB9X[2] = JGOB2X;\nJGOB9Y[2] = JGOB2Y;\n"
              L"DrawPolygon(DemoGraphics , JGOB9X , JGOB9Y , 3 , 0 );\n");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.polygon->WriteMathematicaDraw(out, true); }),
              L"RGBColor[0/255,0/255,0/255],\nPolygon[{{JGOB0X,JGOB0Y},{JGOB1X,JGOB1Y},{JGOB2X,JGOB2Y}}]\n");
}

// Mended: a filled polygon was filled in its opaque line colour, hiding
// what lies beneath. It is filled as the drawing fills it, in its fill
// colour with its transparency, then outlined in its line colour.
TEST(AppletPolygon, JavaFillsInTheFillColourWithItsTransparencyThenOutlines)
{
    TriangleExample example;
    example.polygon->fillStyle = 100;
    example.polygon->fillRed = 160;
    example.polygon->fillGreen = 170;
    example.polygon->fillBlue = 180;
    example.polygon->fillTransparency = 40;
    const std::wstring text =
        CurveLines([&](CodeWriter& out) { example.polygon->WriteJavaDraw(L"DemoGraphics", out); });
    EXPECT_NE(text.find(L"JGOB9Y[2] = JGOB2Y;\n"
                        L"DemoGraphics.setColor(new Color(160,170,180,153));\n"
                        L"DrawPolygon(DemoGraphics , JGOB9X , JGOB9Y , 3 , 1 );\n"
                        L"DemoGraphics.setColor(new Color(0,0,0));\n"
                        L"DrawPolygon(DemoGraphics , JGOB9X , JGOB9Y , 3 , 0 );\n"),
              std::wstring::npos)
        << applet_harness::Utf8(text);
    // Java's Color refuses an alpha outside 0 to 255, which a transparency
    // from a file beyond 0 to 100 would give.
    for (const int transparency : {-20, 130})
    {
        example.polygon->fillTransparency = transparency;
        const std::wstring clamped =
            CurveLines([&](CodeWriter& out) { example.polygon->WriteJavaDraw(L"G", out); });
        EXPECT_NE(clamped.find(transparency < 0 ? L"Color(160,170,180,255)" : L"Color(160,170,180,0)"),
                  std::wstring::npos)
            << applet_harness::Utf8(clamped);
    }
}

// Mended: an empty polygon writes no path.
TEST(AppletPolygon, WithoutElementsWritesNoPath)
{
    AppletGeometryPolygon polygon;
    polygon.name = L"JGOB0";
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { polygon.WriteJavaScriptDraw(out, L"ctx"); }), L"");
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { polygon.WriteMathematicaDraw(out, false); }),
              L"RGBColor[0/255,0/255,0/255],\nPolygon[{}],\n");
    EXPECT_NE(CurveLines([&](CodeWriter& out) { polygon.WriteJavaDraw(L"G", out); }).find(L", 0 , 0 );"),
              std::wstring::npos);
}

// The trace JGOB8 of the circle JGOB3 over a from 0 to 2 pi in 100 steps at
// transparency 50.
struct TraceExample
{
    TraceExample()
    {
        for (int i = 0; i < 3; ++i)
            list.Add(new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0)));
        list.Add(circle);
        for (int i = 0; i < 4; ++i)
            list.Add(new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0)));
        list.Add(trace);
        trace->fillTransparency = 50;
        trace->AddTracedObject(circle);
    }
    AppletGeometryObjectList list;
    SymScalarAppletGeometryCircle* circle = new SymScalarAppletGeometryCircle(SymScalar(0), SymScalar(0), SymScalar(1));
    AppletGeometryTrace* trace = new AppletGeometryTrace(Variable(L"a", 0), ZRReal(0.0), ZRReal(6.28318530717959),
                                                         ZRReal(100.0));
};

TEST(AppletTrace, DrawsItsObjectsOnALayerAtEachStep)
{
    TraceExample example;
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.trace->WriteJavaScriptDraw(out, L"ctx"); }),
              L"var JGOB8_auxCtx = submitCreateAux(ctx, 0.500000);\nvar a_init = a;\n"
              L"for (var a_i = 0; a_i < 100; ++a_i)\n{\na = lerp(0, 100-1, 0.0, 6.28318530717959, a_i);\n"
              L"computeGeometry();\n"
              L"drawCircle(TranMat, JGOB8_auxCtx, JGOB3X, JGOB3Y, JGOB3R, false, 0, 0, 0, 1.00, 1);\n"
              L"}\na = a_init;\ncomputeGeometry();\nsubmitDrawAux(ctx, JGOB8_auxCtx, 0.500000);\n");
}

TEST(AppletTrace, StepsAreTruncatedAndAnEmptyTraceKeepsItsFrame)
{
    TraceExample example;
    example.trace->stepCount = 12.9;
    example.trace->fillTransparency = 100;
    example.trace->traced.clear();
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { example.trace->WriteJavaScriptDraw(out, L"ctx"); }),
              L"var JGOB8_auxCtx = submitCreateAux(ctx, 0.000000);\nvar a_init = a;\n"
              L"for (var a_i = 0; a_i < 12; ++a_i)\n{\na = lerp(0, 12-1, 0.0, 6.28318530717959, a_i);\n"
              L"computeGeometry();\n}\na = a_init;\ncomputeGeometry();\nsubmitDrawAux(ctx, JGOB8_auxCtx, 0.000000);\n");
}

// Mended: the number 0 as parameter would write "var 0_init".
TEST(AppletTrace, OnANumberWritesNothing)
{
    AppletGeometryTrace trace(SymScalar(0), ZRReal(0.0), ZRReal(1.0), ZRReal(10.0));
    EXPECT_EQ(CurveLines([&](CodeWriter& out) { trace.WriteJavaScriptDraw(out, L"ctx"); }), L"");
}
} // namespace

namespace
{
// The graph's bounds code run by node on a stub world box: of the samples
// (1, 2), (0, 2) and (10, 1) only the first widens it.
TEST(AppletFunction, BoundsKeepOnlySamplesNeitherOfWhoseCoordinatesIsFiveTimesTheOther)
{
    REQUIRE_CONSUMERS((std::vector<std::string>{"node"}));
    GraphExample example(-5, 3);
    const std::wstring bounds = CurveLines([&](CodeWriter& out) { example.graph->WriteJavaScriptBounds(out); });
    const consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("bounds.js",
                 "function Point(x, y) { this.x = x; this.y = y; }\n"
                 "var extended = [];\nvar wrld = { extend: function(x, y) { extended.push(x + ',' + y); } };\n"
                 "var JGOB7_points = [new Point(1, 2), new Point(0, 2), new Point(10, 1)];\n" +
                     applet_harness::Utf8(bounds) + "console.log(extended.join(';'));\n");
    const consumers::Run run = consumers::Execute({"node", "bounds.js"}, folder.Path());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_EQ(run.output, "1,2\n");
}
} // namespace
