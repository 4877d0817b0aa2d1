// From the engine to the drawn applet: the exact points of a triangle made
// through the engine facade become the applet's points, its sides a segment
// and a vector on those points, and the line through two of its corners an
// infinite line; the generated recalculation, run in Chromium and in Java,
// puts every point's pixel where the engine's numbers map.

#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/tests/applet/AppletHarness.h"
#include "export/tests/support/SupportConsumers.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGLine.h"
#include "geometry/solver/gsegment.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/values/SymLine.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The triangle A, B, C with the side AB a segment, BC a vector and the line
// through C and A.
class AppletTriangle : public facade_figure
{
public:
    AppletTriangle()
    {
        ab = facade.CreateSegment(a, b, false);
        bc = facade.CreateVector(b, c, false);
        const SymPoint pa = SymBasicGeomObj::FromGobject(as_gobject(a))->GetPoint();
        const SymPoint pc = SymBasicGeomObj::FromGobject(as_gobject(c))->GetPoint();
        const SymVector normal(pa.Y() - pc.Y(), pc.X() - pa.X());
        line = Register(new SymGLine(facade.FormulaContext(), SymLine(normal, pa)));
        facade.ResolveConstraints(false);
    }

    RefCountPtr a = AddPoint(-1, -0.5);
    RefCountPtr b = AddPoint(1.5, 0);
    RefCountPtr c = AddPoint(0.25, 1.2);
    RefCountPtr ab;
    RefCountPtr bc;
    RefCountPtr line;
};

// The applet's objects as the object factory makes them: a point once per
// engine point, keyed by it.
class TriangleObjects
{
public:
    explicit TriangleObjects(AppletTriangle& triangle, double pointSize) : pointSize(pointSize)
    {
        AddSide(triangle.ab, 0);
        AddSide(triangle.bc, 2);
        const SymLine exact = SymBasicGeomObj::FromGobject(as_gobject(triangle.line))->GetLine();
        list.Add(new SymScalarAppletGeometryInfiniteLine(exact.CoefficientX(), exact.CoefficientY(), exact.Constant()));
        // The points' discs last, over the lines through them.
        for (const bool points : {false, true})
            for (const AppletGeometryObject& object : list)
                if ((dynamic_cast<const AppletGeometryPoint*>(&object) != nullptr) == points)
                    figure.drawing.push_back(&object);
        figure.objects = &list;
    }

    AppletGeometryPoint* GetPoint(gobject* engine)
    {
        if (auto* found = dynamic_cast<AppletGeometryPoint*>(list.FindByKey(engine)))
            return found;
        const SymPoint exact = SymBasicGeomObj::FromGobject(engine)->GetPoint();
        auto* point = new SymScalarAppletGeometryPoint(exact.X(), exact.Y());
        point->key = engine;
        point->red = 255;
        point->size = pointSize;
        list.Add(point);
        return point;
    }

    void AddSide(const RefCountPtr& side, int arrowPlacement)
    {
        const auto* segment = dynamic_cast<const gsegment*>(as_gobject(side));
        ASSERT_NE(segment, nullptr);
        auto* drawn = new AppletGeometryLineSegment;
        drawn->start = GetPoint(segment->first_end_point());
        drawn->end = GetPoint(segment->second_end_point());
        drawn->arrowPlacement = arrowPlacement;
        drawn->blue = 255;
        list.Add(drawn);
    }

    double pointSize;
    AppletGeometryObjectList list;
    applet_harness::HarnessFigure figure;
};

struct EnginePoint
{
    const char* name;
    double x;
    double y;
};

std::vector<EnginePoint> EnginePoints(const AppletTriangle& triangle)
{
    std::vector<EnginePoint> points;
    const std::pair<const char*, const RefCountPtr*> corners[] = {
        {"A", &triangle.a}, {"B", &triangle.b}, {"C", &triangle.c}};
    for (const auto& [name, handle] : corners)
    {
        const s_point p = as_gobject(*handle)->get_point();
        points.push_back({name, p.x.Value(), p.y.Value()});
    }
    return points;
}

std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

TEST(AppletEndToEnd, TheTrianglesObjectsShareTheirPoints)
{
    AppletTriangle triangle;
    TriangleObjects objects(triangle, 3);
    // A, segment AB... B is made once: A, B, AB, C, BC, the line.
    ASSERT_EQ(objects.list.Count(), 6u);
    EXPECT_EQ(objects.list.FindByKey(as_gobject(triangle.a))->name, L"JGOB0");
    EXPECT_EQ(objects.list.FindByKey(as_gobject(triangle.b))->name, L"JGOB1");
    EXPECT_EQ(objects.list.FindByKey(as_gobject(triangle.c))->name, L"JGOB3");
    const auto* bc = dynamic_cast<const AppletGeometryLineSegment*>(objects.list.At(4));
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->start, objects.list.At(1));
    SymScalarList variables;
    objects.list.AddIntermediateVariables(variables);
    EXPECT_EQ(variables.Count(), 9);
}

TEST(AppletEndToEnd, ThePagePutsEveryPointWhereTheEnginesNumbersMap)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    AppletTriangle triangle;
    TriangleObjects objects(triangle, 3);
    std::string probe = "function at(x, y) { var s = probeScreen(x, y); return probePixel(s[0], s[1]).join(\",\"); }\n";
    for (const EnginePoint& point : EnginePoints(triangle))
        probe += std::string("probeNote(\"") + point.name + "\", at(" + Number(point.x) + ", " + Number(point.y) +
                 "));\n";
    probe += "probeNote(\"values\", [JGOB0X, JGOB0Y, JGOB1X, JGOB1Y, JGOB3X, JGOB3Y].join(\",\"));\n"
             "probeNote(\"lineOnA\", JGOB5A * JGOB0X + JGOB5B * JGOB0Y + JGOB5C);\n";
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    std::string output;
    const std::string findings = applet_harness::RunPageHarness(folder, objects.figure, probe, &output);
    ASSERT_FALSE(findings.empty()) << output;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    for (const EnginePoint& point : EnginePoints(triangle))
        EXPECT_EQ(support::Finding(findings, point.name), "255,0,0") << point.name << "\n" << findings;
    const std::vector<EnginePoint> engine = EnginePoints(triangle);
    const std::vector<double> values = consumers::Numbers([&] {
        std::string lines = support::Finding(findings, "values");
        for (char& c : lines)
            c = c == ',' ? '\n' : c;
        return lines;
    }());
    ASSERT_EQ(values.size(), 6u) << findings;
    for (size_t i = 0; i < engine.size(); ++i)
    {
        EXPECT_NEAR(values[2 * i], engine[i].x, 1e-9);
        EXPECT_NEAR(values[2 * i + 1], engine[i].y, 1e-9);
    }
    EXPECT_NEAR(std::atof(support::Finding(findings, "lineOnA").c_str()), 0, 1e-9) << findings;
}

TEST(AppletEndToEnd, TheJavaCanvasPutsEveryPointWhereTheEnginesNumbersMap)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    AppletTriangle triangle;
    TriangleObjects objects(triangle, 3);
    std::string probe;
    for (const EnginePoint& point : EnginePoints(triangle))
        probe += std::string("note(\"") + point.name + "\", at(" + Number(point.x) + ", " + Number(point.y) + "));\n";
    probe += "note(\"lineOnC\", canvas.JGOB5A * canvas.JGOB3X + canvas.JGOB5B * canvas.JGOB3Y + canvas.JGOB5C);\n";
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    const consumers::Run run = applet_harness::RunJavaHarness(folder, objects.figure, probe);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    for (const EnginePoint& point : EnginePoints(triangle))
        EXPECT_EQ(support::Finding(run.output, point.name), "ff0000") << point.name << "\n" << run.output;
    EXPECT_NEAR(std::atof(support::Finding(run.output, "lineOnC").c_str()), 0, 1e-9) << run.output;
}
} // namespace
