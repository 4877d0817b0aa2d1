// Arcs of an applet from the engine's arcs: the arc and its moving point,
// the variable each sweeps, and the sampling, bounds and path lines.

#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalarList.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/tests/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The unit circle about the origin and its quarter arc from (1, 0) to
// (0, 1), the exact approximation the arc items are.
class QuarterArcFigure : public facade_figure
{
public:
    QuarterArcFigure()
    {
        circle = facade.CreateCircle(AddPoint(0, 0), AddPoint(1, 0), true);
        arc = ArcBetween(AddPoint(1, 0), AddPoint(0, 1));
    }

    RefCountPtr ArcBetween(const RefCountPtr& first, const RefCountPtr& second)
    {
        const RefCountPtr made = facade.CreateExactCurveApproximation(circle);
        facade.AddCurveApproximationPointEdge(first, made, 0);
        facade.AddCurveApproximationPointEdge(second, made, 1);
        facade.ResolveConstraints(false);
        return made;
    }

    static const SymGCurveApproximation& Approximation(const RefCountPtr& handle)
    {
        return *dynamic_cast<const SymGCurveApproximation*>(as_gobject(handle));
    }

    RefCountPtr circle;
    RefCountPtr arc;
};

std::vector<std::wstring> ArcLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::wistringstream stream(text);
    std::wstring line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

template <typename Write> std::wstring ArcText(Write write)
{
    CodeWriter out;
    write(out);
    return out.text;
}

// JGOB0 to JGOB4, then the arc.
SymScalarAppletGeometryArc* ArcAfterFivePoints(AppletGeometryObjectList& list, const SymGCurveApproximation& arc)
{
    for (int i = 0; i < 5; ++i)
        list.Add(new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0)));
    return SymScalarAppletGeometryArc::Create(arc, list, 150);
}

TEST(AppletArc, IsAddedRightBeforeItsMovingPoint)
{
    QuarterArcFigure figure;
    AppletGeometryObjectList list;
    SymScalarAppletGeometryArc* arc = ArcAfterFivePoints(list, QuarterArcFigure::Approximation(figure.arc));
    ASSERT_EQ(list.Count(), 7u);
    EXPECT_EQ(arc->name, L"JGOB5");
    EXPECT_EQ(list.At(6), arc->point);
    EXPECT_EQ(arc->point->name, L"JGOB6");
    SymScalarList variables;
    arc->AddIntermediateVariables(variables);
    ASSERT_EQ(variables.Count(), 2);
    EXPECT_EQ(variables.FirstScalar()->Node()->PrintC(), L"JGOB5T0");
    EXPECT_EQ(variables.LastScalar()->Node()->PrintC(), L"JGOB5T1");
    // The ends of the quarter arc, a quarter turn apart.
    EXPECT_NEAR(variables.LastScalar()->Value().Value() - variables.FirstScalar()->Value().Value(), std::acos(0.0),
                1e-9);
}

// Mended: the arc sweeps a variable of its own name.
TEST(AppletArc, SweepsItsOwnVariable)
{
    QuarterArcFigure figure;
    AppletGeometryObjectList list;
    SymScalarAppletGeometryArc* arc = ArcAfterFivePoints(list, QuarterArcFigure::Approximation(figure.arc));
    const std::vector<std::wstring> compute = ArcLines(ArcText([&](CodeWriter& out) { arc->WriteJavaScriptCompute(out); }));
    ASSERT_EQ(compute.size(), 11u);
    EXPECT_EQ(compute[0], L"var JGOB5T_0 = JGOB5T0;");
    EXPECT_EQ(compute[1], L"var JGOB5T_1 = JGOB5T1;");
    EXPECT_EQ(compute[2], L"var JGOB5T_init = JGOB5T;");
    EXPECT_EQ(compute[3], L"for (var JGOB5T_i = 0; JGOB5T_i < 150; ++JGOB5T_i)");
    EXPECT_EQ(compute[5], L"JGOB5T = lerp(0, 150-1, JGOB5T_0, JGOB5T_1, JGOB5T_i);");
    EXPECT_EQ(compute[7], L"JGOB5_points[JGOB5T_i] = new Point(JGOB6X, JGOB6Y);");
    EXPECT_EQ(compute[9], L"JGOB5T = JGOB5T_init;");
    EXPECT_EQ(compute[10], L"recalcGeometry();");
    // A second arc on the same circle sweeps another variable.
    const RefCountPtr other = figure.ArcBetween(figure.AddPoint(0, 1), figure.AddPoint(-1, 0));
    SymScalarAppletGeometryArc* second = SymScalarAppletGeometryArc::Create(QuarterArcFigure::Approximation(other), list, 150);
    EXPECT_EQ(second->parameterText, L"JGOB7T");
    EXPECT_NE(second->parameterText, arc->parameterText);
    // The moving point's coordinates are in the arc's variable.
    SymScalarList variables;
    arc->point->AddIntermediateVariables(variables);
    const SymScalar parameter(L"JGOB5T", ZRReal(0));
    EXPECT_TRUE(variables.FirstScalar()->Contains(parameter, true));
}

TEST(AppletArc, DrawsBoundsAndPathsItsSamples)
{
    QuarterArcFigure figure;
    AppletGeometryObjectList list;
    SymScalarAppletGeometryArc* arc = ArcAfterFivePoints(list, QuarterArcFigure::Approximation(figure.arc));
    EXPECT_EQ(ArcText([&](CodeWriter& out) { arc->WriteJavaScriptDeclaration(out); }),
              L"var JGOB5_points = new Array();\n");
    EXPECT_EQ(ArcText([&](CodeWriter& out) { arc->WriteJavaScriptDraw(out, L"ctx"); }),
              L"submitBeginPath(ctx);\nsubmitMoveTo(TranMat, ctx, JGOB5_points[0]);\n"
              L"submitPolyLine(TranMat, ctx, JGOB5_points);\nsubmitStroke(ctx, \"#000000\", 1);\n");
    EXPECT_EQ(ArcText([&](CodeWriter& out) { arc->WriteJavaScriptPath(out, false, L"ctx"); }),
              L"submitPolyLineReverse(TranMat, ctx, JGOB5_points);\n");
    EXPECT_EQ(ArcText([&](CodeWriter& out) { arc->WriteJavaScriptBounds(out); }),
              L"for (var JGOB5_i = 0; JGOB5_i < 150; ++JGOB5_i)\n{\n"
              L"wrld.extend(JGOB5_points[JGOB5_i].x, JGOB5_points[JGOB5_i].y);\n}\n");
    EXPECT_EQ(ArcText(
                  [&](CodeWriter& out)
                  {
                      arc->WriteJavaDraw(L"G", out);
                      arc->WriteMathematicaDraw(out, true);
                  }),
              L"");
    SymScalarList variables;
    list.UpdateStaticFlags(variables);
    EXPECT_FALSE(arc->isStatic);
}

TEST(AppletArc, OnAParametricCurveSweepsTheCurvesParameter)
{
    facade_figure figure;
    const SymScalar t(L"t", ZRReal(0.5));
    const RefCountPtr curve = figure.facade.CreateParametricCurve(t, t * t, t, ZRReal(-1.0), ZRReal(1.0));
    ASSERT_TRUE(as_gobject(curve));
    const RefCountPtr approximation = figure.facade.CreateExactCurveApproximation(curve);
    ASSERT_TRUE(as_gobject(approximation));
    AppletGeometryObjectList list;
    SymScalarAppletGeometryArc* arc =
        ArcAfterFivePoints(list, *dynamic_cast<const SymGCurveApproximation*>(as_gobject(approximation)));
    EXPECT_EQ(arc->parameterText, L"t");
    const std::vector<std::wstring> compute = ArcLines(ArcText([&](CodeWriter& out) { arc->WriteJavaScriptCompute(out); }));
    ASSERT_EQ(compute.size(), 11u);
    EXPECT_EQ(compute[2], L"var JGOB5T_init = t;");
    EXPECT_EQ(compute[5], L"t = lerp(0, 150-1, JGOB5T_0, JGOB5T_1, JGOB5T_i);");
    EXPECT_EQ(compute[9], L"t = JGOB5T_init;");
}
} // namespace

namespace
{
// An arc side adds only its samples to the page's path, backwards when the
// boundary runs against the arc; the Java and notebook forms keep the
// corners alone.
TEST(AppletPolygonArcSide, AddsOnlyItsSamplesToThePath)
{
    QuarterArcFigure figure;
    AppletGeometryObjectList list;
    auto* centre = new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(0));
    list.Add(centre);
    auto* polygon = new AppletGeometryPolygon;
    polygon->AddPoint(centre);
    polygon->AddArc(list, QuarterArcFigure::Approximation(figure.arc), false);
    list.Add(polygon);
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(polygon->name, L"JGOB3");
    EXPECT_EQ(ArcText([&](CodeWriter& out) { polygon->WriteJavaScriptDraw(out, L"ctx"); }),
              L"submitBeginPath(ctx);\nsubmitMoveTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
              L"submitLineTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
              L"submitPolyLineReverse(TranMat, ctx, JGOB1_points);\n"
              L"submitLineTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\nsubmitStroke(ctx, \"#000000\", 1);\n");
    EXPECT_EQ(ArcText([&](CodeWriter& out) { polygon->WriteMathematicaDraw(out, true); }),
              L"RGBColor[0/255,0/255,0/255],\nPolygon[{{JGOB0X,JGOB0Y}}]\n");
}
} // namespace
