// Curved objects drawn for real in the harnesses: from an engine figure, a
// filled circle, the graph of y = x^2, a quarter arc of the circle and the
// sector bounded by it, beside the ellipse x^2/4 + y^2 = 1 and the trace of
// a point moved by a variable; the page in headless Chromium, the circle
// and the polygon on the Java canvas, the notebook lines in the grammar
// parser.

#include "algebra/print/CodeGenerator.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryCircles.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "export/applet/objects/AppletGeometryTrace.h"
#include "export/tests/applet/AppletHarness.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "export/tests/support/SupportConsumers.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/values/SymCircle.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The unit circle about the origin, its quarter arc from (1, 0) to (0, 1)
// and the graph of y = x^2 for x from -2 to 2.
class CurvesFigure : public facade_figure
{
public:
    CurvesFigure()
    {
        centre = AddPoint(0, 0);
        circle = facade.CreateCircle(centre, AddPoint(1, 0), true);
        arc = facade.CreateExactCurveApproximation(circle);
        facade.AddCurveApproximationPointEdge(AddPoint(1, 0), arc, 0);
        facade.AddCurveApproximationPointEdge(AddPoint(0, 1), arc, 1);
        graph = facade.CreateFunctionOnInterval(x * x, x, ZRReal(-2.0), ZRReal(2.0));
        facade.ResolveConstraints(false);
    }

    const SymScalar x = Variable(L"x", 0);
    RefCountPtr centre;
    RefCountPtr circle;
    RefCountPtr arc;
    RefCountPtr graph;
};

// The applet's objects of the figure, as the object factory and creator
// make them.
struct CurvesApplet
{
    explicit CurvesApplet(CurvesFigure& figure)
    {
        auto* origin = NewPoint(figure.centre);
        // The circle, filled yellow at transparency 40, its rim blue.
        const SymCircle exact = SymBasicGeomObj::FromGobject(as_gobject(figure.circle))->GetCircle();
        circle = new SymScalarAppletGeometryCircle(exact.Center().X(), exact.Center().Y(), exact.Radius());
        list.Add(circle);
        circle->blue = 255;
        circle->lineWidth = 3;
        circle->fillStyle = 100;
        circle->fillRed = circle->fillGreen = 255;
        circle->fillTransparency = 40;
        // The sector as the factory makes it of its sides: the centre, the
        // arc side in place of its first corner, the arc's end.
        const auto& approximation = *dynamic_cast<const SymGCurveApproximation*>(as_gobject(figure.arc));
        auto* end = new SymScalarAppletGeometryPoint(SymScalar(0), SymScalar(1));
        list.Add(end);
        sector = new AppletGeometryPolygon;
        sector->AddPoint(origin);
        sector->AddArc(list, approximation, true);
        sector->AddPoint(end);
        list.Add(sector);
        sector->fillStyle = 100;
        sector->fillGreen = 128;
        // The arc alone, red, over everything.
        arc = SymScalarAppletGeometryArc::Create(approximation, list, 150);
        arc->red = 255;
        arc->lineWidth = 3;
        // The graph through its moving point.
        const auto* curve = dynamic_cast<const SymGAbstractParametricCurve*>(as_gobject(figure.graph));
        auto* moving = new SymScalarAppletGeometryPoint(curve->XExpression(), curve->YExpression());
        list.Add(moving);
        graph = new SymScalarAppletGeometryFunction(moving, curve->ParameterVariable(), -2, 2, 150);
        list.Add(graph);
        graph->green = 160;
        graph->lineWidth = 3;
        // The ellipse in the engine's form a1 x^2 + a2 y^2 + 2 a3 x y + 2 a4 x + 2 a5 y + a6.
        auto* ellipse = new SymScalarAppletGeometryConic(SymScalar(ZRReal(0.25)), SymScalar(1), SymScalar(0),
                                                         SymScalar(0), SymScalar(0), SymScalar(-1));
        list.Add(ellipse);
        ellipse->red = ellipse->blue = 255;
        // The point (a, -3) traced for a from -1 to 1 in three steps.
        auto* traced = new SymScalarAppletGeometryPoint(a, SymScalar(-3));
        traced->size = 3;
        list.Add(traced);
        auto* trace = new AppletGeometryTrace(a, ZRReal(-1.0), ZRReal(1.0), ZRReal(3.0));
        trace->fillTransparency = 50;
        trace->AddTracedObject(traced);
        list.Add(trace);
        // Drawn in this order; the moving points are not drawn.
        for (AppletGeometryObject* object : std::vector<AppletGeometryObject*>{circle, sector, arc, graph, ellipse, trace})
            harness.drawing.push_back(object);
        harness.objects = &list;
    }

    SymScalarAppletGeometryPoint* NewPoint(const RefCountPtr& engine)
    {
        const SymPoint exact = SymBasicGeomObj::FromGobject(as_gobject(engine))->GetPoint();
        auto* point = new SymScalarAppletGeometryPoint(exact.X(), exact.Y());
        point->key = as_gobject(engine);
        list.Add(point);
        return point;
    }

    const SymScalar a = Variable(L"a", 0.25);
    AppletGeometryObjectList list;
    SymScalarAppletGeometryCircle* circle = nullptr;
    AppletGeometryPolygon* sector = nullptr;
    SymScalarAppletGeometryArc* arc = nullptr;
    SymScalarAppletGeometryFunction* graph = nullptr;
    applet_harness::HarnessFigure harness;
};

const char* const CurvesProbe = R"(
function at(x, y) { var s = probeScreen(x, y); return probePixel(s[0], s[1]).join(","); }
probeNote("rim", at(-1, 0));
probeNote("fill", at(-0.5, -0.3));
probeNote("sector", at(0.3, 0.3));
probeNote("sectorNearArc", at(0.62, 0.62));
probeNote("arcMiddle", at(Math.cos(Math.PI / 4), Math.sin(Math.PI / 4)));
probeNote("arcBeyondEnd", at(Math.cos(0.75 * Math.PI), Math.sin(0.75 * Math.PI)));
probeNote("parabolaAt1", at(1, 1));
probeNote("parabolaAtMinus1_5", at(-1.5, 2.25));
probeNote("ellipse", at(2, 0));
probeNote("ellipseTop", at(-1.2, 0.8));
probeNote("insideEllipse", at(-0.3, 0.5));
probeNote("traceLeft", at(-1, -3));
probeNote("traceMiddle", at(0, -3));
probeNote("traceRight", at(1, -3));
probeNote("traceBetween", at(0.5, -3));
probeNote("a", a);
)";

TEST(AppletCurvesDrawing, ThePageDrawsEachCurveWhereTheEngineHasIt)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    CurvesFigure figure;
    CurvesApplet applet(figure);
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::string output;
    const std::string findings = applet_harness::RunPageHarness(folder, applet.harness, CurvesProbe, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "rim", 0, 0, 255, 100));
    // 60 % yellow over white.
    EXPECT_TRUE(applet_harness::PixelNear(findings, "fill", 255, 255, 102, 3));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "sector", 0, 128, 0, 3));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "sectorNearArc", 0, 128, 0, 3));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "arcMiddle", 255, 0, 0, 100));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "arcBeyondEnd", 0, 0, 255, 100));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "parabolaAt1", 0, 160, 0, 100));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "parabolaAtMinus1_5", 0, 160, 0, 100));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "ellipse", 255, 0, 255, 100));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "ellipseTop", 255, 0, 255, 100));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "insideEllipse", 255, 255, 102, 3));
    // Half strength of black at each of the three places, nothing between.
    EXPECT_TRUE(applet_harness::PixelNear(findings, "traceLeft", 128, 128, 128, 30));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "traceMiddle", 128, 128, 128, 30));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "traceRight", 128, 128, 128, 30));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "traceBetween", 255, 255, 255, 0));
    // The variable keeps its value after the trace and the samples.
    EXPECT_EQ(support::Finding(findings, "a"), "0.25");
}

// Java fills the circle as the page does, in its fill colour with its
// transparency inside a rim of the line colour. The sector's arc side has
// no Java form: the sector is the straight run from the centre to the arc's
// end, which a filled polygon of two corners would not show, so it is drawn
// unfilled here.
TEST(AppletCurvesDrawing, TheJavaCanvasPaintsTheCircleAndTheSector)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    CurvesFigure figure;
    CurvesApplet applet(figure);
    applet.sector->fillStyle = TransparentFillStyle;
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const consumers::Run run = applet_harness::RunJavaHarness(folder, applet.harness,
                                                              "note(\"rim\", at(-1, 0));\n"
                                                              "note(\"disc\", at(0.3, -0.5));\n"
                                                              "note(\"run\", at(0, 0.5));\n"
                                                              "note(\"outside\", at(1.5, -0.8));\n");
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_EQ(support::Finding(run.output, "rim"), "0000ff") << run.output;
    // 60 % yellow over white, as on the page.
    EXPECT_EQ(support::Finding(run.output, "disc"), "ffff66") << run.output;
    EXPECT_EQ(support::Finding(run.output, "run"), "000000") << run.output;
    EXPECT_EQ(support::Finding(run.output, "outside"), "ffffff") << run.output;
}

TEST(AppletCurvesDrawing, TheNotebookEntriesParse)
{
    CurvesFigure figure;
    CurvesApplet applet(figure);
    CodeWriter out;
    applet.list.WriteMathematicaDraw(out);
    const mathematica::ParseResult parsed = mathematica::Parse(L"Graphics[{\n" + out.text + L"}]");
    EXPECT_TRUE(parsed.ok) << parsed.message;
}
} // namespace
