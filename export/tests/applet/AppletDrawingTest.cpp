// The objects drawn for real: the page's pieces run in headless Chromium and
// the Java pieces painted by java, each inside its harness, and the
// notebook's lines read by the grammar parser. The pixels are read where the
// support code maps the figure's points.

#include "algebra/print/CodeGenerator.h"
#include "algebra/tests/OperandListBuilders.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/tests/applet/AppletHarness.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "export/tests/support/SupportConsumers.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using applet_harness::HarnessFigure;

SymScalarAppletGeometryPoint* AddDrawnPoint(AppletGeometryObjectList& list, const SymScalar& x, const SymScalar& y,
                                            double size)
{
    auto* point = new SymScalarAppletGeometryPoint(x, y);
    point->size = size;
    list.Add(point);
    return point;
}

AppletGeometryLineSegment* AddDrawnSegment(AppletGeometryObjectList& list, AppletGeometryPoint* start,
                                           AppletGeometryPoint* end, int arrowPlacement)
{
    auto* segment = new AppletGeometryLineSegment;
    segment->start = start;
    segment->end = end;
    segment->arrowPlacement = arrowPlacement;
    segment->lineWidth = 4;
    list.Add(segment);
    return segment;
}

// A red point at (a * 0.5, 0.5) with a = 1 (a free variable of the
// recalculation), a blue segment from (-0.8, -0.4) to (0.8, -0.4), a green
// vector from (-0.8, 0.8) to (0.2, 0.8), the magenta line x = -0.3 and both
// axes.
struct DrawnFigure
{
    explicit DrawnFigure(double pointSize)
    {
        const SymScalar a = Variable(L"a", 1);
        point = AddDrawnPoint(list, a * SymScalar(ZRReal(0.5)), SymScalar(ZRReal(0.5)), pointSize);
        point->red = 255;
        auto* left = AddDrawnPoint(list, SymScalar(ZRReal(-0.8)), SymScalar(ZRReal(-0.4)), 0);
        auto* right = AddDrawnPoint(list, SymScalar(ZRReal(0.8)), SymScalar(ZRReal(-0.4)), 0);
        AddDrawnSegment(list, left, right, 0)->blue = 255;
        auto* tail = AddDrawnPoint(list, SymScalar(ZRReal(-0.8)), SymScalar(ZRReal(0.8)), 0);
        auto* head = AddDrawnPoint(list, SymScalar(ZRReal(0.2)), SymScalar(ZRReal(0.8)), 0);
        AddDrawnSegment(list, tail, head, 2)->green = 160;
        auto* line = new SymScalarAppletGeometryInfiniteLine(SymScalar(1), SymScalar(0), SymScalar(ZRReal(0.3)));
        line->red = line->blue = 255;
        line->lineWidth = 2;
        list.Add(line);
        auto* vertical = new AppletGeometryAxis;
        vertical->axisType = 1;
        list.Add(vertical);
        list.Add(new AppletGeometryAxis);
        // The points' discs last, over the lines.
        for (const AppletGeometryObject& object : list)
            if (!dynamic_cast<const AppletGeometryPoint*>(&object))
                figure.drawing.push_back(&object);
        for (const AppletGeometryObject& object : list)
            if (dynamic_cast<const AppletGeometryPoint*>(&object))
                figure.drawing.push_back(&object);
        figure.objects = &list;
    }
    AppletGeometryObjectList list;
    SymScalarAppletGeometryPoint* point = nullptr;
    HarnessFigure figure;
};

// Pixels where the support script maps each object's places, and the box
// the bounds passes give on their own.
const char* const DrawingProbe = R"(
function at(x, y) { var s = probeScreen(x, y); return probePixel(s[0], s[1]).join(","); }
function beside(x, y, dx, dy) { var s = probeScreen(x, y); return probePixel(s[0] + dx, s[1] + dy).join(","); }
probeNote("point", at(0.5, 0.5));
probeNote("pointEdge", beside(0.5, 0.5, 9, 0));
probeNote("segment", at(0.4, -0.4));
probeNote("vector", at(-0.6, 0.8));
probeNote("vectorHead", beside(0.2, 0.8, -13, 3));
probeNote("segmentEnd", beside(0.8, -0.4, -12, 4));
probeNote("line", at(-0.3, 0.2));
probeNote("lineFarUp", at(-0.3, 0.95));
probeNote("horizontalAxis", at(0.6, 0));
probeNote("verticalAxis", at(0, 0.4));
probeNote("empty", at(0.4, -0.2));
var box = new qvBox();
computeGeometry();
setMinBounds(box);
probeNote("box", [box.xmin, box.xmax, box.ymin, box.ymax].join(","));
)";

TEST(AppletDrawing, ThePageDrawsEachObjectWhereTheScriptMapsIt)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    DrawnFigure drawn(3);
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::string output;
    const std::string findings = applet_harness::RunPageHarness(folder, drawn.figure, DrawingProbe, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "point", 255, 0, 0, 90));
    // A point of size 3 is a disc of radius 3 pixels: 9 pixels off is paper.
    EXPECT_TRUE(applet_harness::PixelNear(findings, "pointEdge", 255, 255, 255, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "segment", 0, 0, 255, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "vector", 0, 160, 0, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "vectorHead", 0, 160, 0, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "segmentEnd", 255, 255, 255, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "line", 255, 0, 255, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "lineFarUp", 255, 0, 255, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "horizontalAxis", 60, 60, 60, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "verticalAxis", 60, 60, 60, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "empty", 255, 255, 255, 90));
    // The points span the box; the line crosses it and leaves it alone.
    EXPECT_EQ(support::Finding(findings, "box"), "-0.8,0.8,-0.4,0.8") << findings;
}

// A point of size 3 is a disc of radius 3 pixels, as the drawing shows it,
// whatever the figure's scale: 9 pixels off is paper.
TEST(AppletDrawing, TheJavaCanvasPaintsThePointSegmentAndLine)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    DrawnFigure drawn(3);
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const consumers::Run run = applet_harness::RunJavaHarness(folder, drawn.figure,
                                                              "note(\"point\", at(0.5, 0.5));\n"
                                                              "note(\"pointEdge\", pixel((int) Math.round("
                                                              "canvas.ToPixelX(0.5)) - 9, (int) Math.round("
                                                              "canvas.ToPixelY(0.5))));\n"
                                                              "note(\"segment\", at(0.4, -0.4));\n"
                                                              "note(\"line\", at(-0.3, 0.2));\n"
                                                              "note(\"empty\", at(0.4, -0.2));\n"
                                                              "note(\"x\", canvas.JGOB0X);\n");
    ASSERT_TRUE(run.Succeeded()) << run.output;
    EXPECT_EQ(support::Finding(run.output, "point"), "ff0000") << run.output;
    EXPECT_EQ(support::Finding(run.output, "pointEdge"), "ffffff") << run.output;
    EXPECT_EQ(support::Finding(run.output, "segment"), "0000ff") << run.output;
    EXPECT_EQ(support::Finding(run.output, "line"), "ff00ff") << run.output;
    EXPECT_EQ(support::Finding(run.output, "empty"), "ffffff") << run.output;
    EXPECT_EQ(support::Finding(run.output, "x"), "0.5") << run.output;
}

TEST(AppletDrawing, TheNotebookEntriesParse)
{
    DrawnFigure drawn(3);
    CodeWriter out;
    drawn.list.WriteMathematicaDraw(out);
    const std::wstring graphics = L"Graphics[{\n" + out.text + L"}]";
    const mathematica::ParseResult parsed = mathematica::Parse(graphics);
    EXPECT_TRUE(parsed.ok) << parsed.message << "\n" << applet_harness::Utf8(graphics);
}
} // namespace
