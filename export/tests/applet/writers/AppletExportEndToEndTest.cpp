// From an engine figure to applets that run: a triangle, the circle about
// A through C (which the engine places C on by two variables, the distance
// and the direction from A), the side AC's length as an output, a slider on
// that distance, an arc, a function graph and a square, made into a model by the factory and the
// model's add operations and written through the facade's applet
// operations. The page, with the support script, is loaded in headless
// Chromium; the applet, with its support sources, is compiled by javac,
// its canvas painted headless and the applet run in a frame on the test
// display; the notebook text is read by the tests' Mathematica parser, as
// no Mathematica kernel runs here.

#include "cmake/TestFolders.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryCircles.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "export/applet/support/SupportFiles.h"
#include "export/tests/applet/AppletHarness.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "export/tests/support/SupportConsumers.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/tests/FacadeTestSupport.h"
#include "geometry/values/SymCircle.h"
#include "render/svg/ResourceLocator.h"

#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{
class ExportResources : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString(TestFolders::ExportResources) + "/" + fileName;
    }
};

std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The file as the export writes it, in UTF-8; false when it could not be
// opened or the writing failed.
template <typename Write> bool WriteExport(const consumers::Folder& folder, const char* name, Write write)
{
    wxFileOutputStream file(folder.File(name));
    if (!file.IsOk())
        return false;
    wxTextOutputStream out(file, wxEOL_UNIX, wxConvUTF8);
    return write(out);
}

struct WorldPoint
{
    double x;
    double y;
};

class ExportFigure : public facade_figure
{
public:
    ExportFigure()
    {
        a = AddPoint(-2, -1);
        b = AddPoint(1, -1.5);
        c = AddPoint(0.5, 1.5);
        ab = facade.CreateSegment(a, b, false);
        bc = facade.CreateSegment(b, c, false);
        ca = facade.CreateSegment(c, a, false);
        circle = facade.CreateCircle(a, c, false);
        const RefCountPtr arcCircle = facade.CreateCircle(AddPoint(2.5, 2), AddPoint(3.5, 2), false);
        arc = facade.CreateExactCurveApproximation(arcCircle);
        facade.AddCurveApproximationPointEdge(AddPoint(3.5, 2), arc, 0);
        facade.AddCurveApproximationPointEdge(AddPoint(2.5, 3), arc, 1);
        graph = facade.CreateFunctionOnInterval(x * x * SymScalar(ZRReal(0.25)) + SymScalar(ZRReal(0.5)), x,
                                                ZRReal(-1), ZRReal(1.5));
        bool added = false;
        square = facade.CreateNgon(AddPoint(-3, 2.5), AddPoint(-2.4, 2.5), SymScalar(ZRReal(4)), added);
        facade.ResolveConstraints(false);
        distance = facade.MeasureDistance(a, c);
        distance.ResolveNode();
    }

    WorldPoint At(const RefCountPtr& point) const
    {
        const s_point place = as_gobject(point)->get_point();
        return {place.x.Value(), place.y.Value()};
    }

    // The circle's exact radius at a value of the distance.
    double RadiusFor(double value) const
    {
        SymScalar radius = SymBasicGeomObj::FromGobject(as_gobject(circle))->GetCircle().Radius();
        radius.ResolveNode();
        return radius.Node()->EvaluateSubstituted(distance, ZRReal(value)).Value();
    }

    // The model as the export makes it; points of the given size, drawn
    // over the rest.
    std::unique_ptr<GeometryAppletModel> Model(double pointSize)
    {
        std::unique_ptr<AppletModel> made = facade.CreateAppletModel();
        auto* model = dynamic_cast<GeometryAppletModel*>(made.get());
        if (!model)
            return nullptr;
        made.release();
        std::unique_ptr<GeometryAppletModel> owned(model);
        model->width = 400;
        model->height = 400;
        model->title = L"Triangle";
        for (const RefCountPtr* side : {&ab, &bc, &ca})
            Draw(*model, model->CreateLineSegment(as_gobject(*side)), 128, 128, 128);
        Draw(*model, model->CreateCircle(as_gobject(circle)), 255, 0, 0);
        Draw(*model, model->CreateArc(as_gobject(arc)), 0, 160, 0);
        Draw(*model, model->CreateFunction(as_gobject(graph)), 0, 0, 255);
        Draw(*model, model->CreateNgon(as_gobject(square)), 200, 0, 200);
        const wchar_t* labels[] = {L"A", L"B", L"C"};
        const RefCountPtr* corners[] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i)
        {
            AppletGeometryPoint* point = model->GetLabelledPoint(as_gobject(*corners[i]), labels[i]);
            point->size = pointSize;
            Draw(*model, point, 0, 0, 0);
        }
        model->AddSlider(distance, 0, 6, distance.Value(), L"AC", 0, 5);
        model->AddScalarOutput(facade.MeasureDistance(a, c), L"AC");
        return owned;
    }

    // The variable the engine gives the distance from A to C.
    SymScalar distance;
    SymScalar x = SymScalar(L"x", ZRReal(0));
    RefCountPtr a;
    RefCountPtr b;
    RefCountPtr c;
    RefCountPtr ab;
    RefCountPtr bc;
    RefCountPtr ca;
    RefCountPtr circle;
    RefCountPtr arc;
    RefCountPtr graph;
    RefCountPtr square;

private:
    static void Draw(GeometryAppletModel& model, AppletGeometryObject* object, int red, int green, int blue)
    {
        ASSERT_NE(object, nullptr);
        object->red = red;
        object->green = green;
        object->blue = blue;
        object->lineWidth = 2;
        model.drawList.push_back(object);
    }
};

class AppletExportEndToEnd : public ::testing::Test
{
protected:
    AppletExportEndToEnd() { ResourceLocator::Install(std::make_shared<ExportResources>()); }
    ~AppletExportEndToEnd() override { ResourceLocator::Install(nullptr); }

    ExportFigure figure;
};

std::string PixelProbe(const std::string& name, const WorldPoint& at, const char* colour)
{
    return "probeNote(\"" + name + "\", probeAt(" + Number(at.x) + ", " + Number(at.y) + ", " + colour + "));\n";
}

TEST_F(AppletExportEndToEnd, ThePageDrawsTheFigureAndFollowsTheSlider)
{
    ASSERT_TRUE(support::HasTools({"chromium"}));
    const std::unique_ptr<GeometryAppletModel> model = figure.Model(3);
    ASSERT_NE(model, nullptr);
    std::wstring head;
    std::wstring script;
    std::wstring tail;
    figure.facade.WriteHtmlApplet(head, *model, script, tail, L"Triangle", nullptr);
    ASSERT_FALSE(script.empty());
    const WorldPoint a = figure.At(figure.a);
    // The page starts at the figure's value, not at the range input's
    // nearest step (a hundredth of the range), which the row's value snaps
    // to.
    const double radius = figure.RadiusFor(figure.distance.Value().Value());
    const double moved = figure.RadiusFor(4.5);
    const std::string output = applet_harness::Utf8(model->outputs.At(0)->GetHtmlId());
    const std::string slider = applet_harness::Utf8(model->inputs.At(0)->identifier);
    const std::string distance = applet_harness::Utf8(AppletCodeText(figure.distance));
    // A line's pixel may lie a pixel beside the exact place: the pixel
    // nearest in colour to the line's within two pixels.
    std::string probe = "function probeAt(x, y, r, g, b) { var s = probeScreen(x, y); var best = null, far = 1e9;\n"
                        "for (var i = -2; i <= 2; ++i) for (var j = -2; j <= 2; ++j) {\n"
                        "var c = probePixel(s[0] + i, s[1] + j), d = Math.abs(c[0] - r) + Math.abs(c[1] - g) + Math.abs(c[2] - b);\n"
                        "if (d < far) { far = d; best = c; } }\n"
                        "return best.join(\",\"); }\n"
                        "probeAfterLoad(function() {\n";
    probe += PixelProbe("A", a, "0, 0, 0") + PixelProbe("B", figure.At(figure.b), "0, 0, 0") +
             PixelProbe("C", figure.At(figure.c), "0, 0, 0");
    probe += PixelProbe("rim", {a.x, a.y - radius}, "255, 0, 0");
    probe += PixelProbe("arc", {2.5 + std::sqrt(0.5), 2 + std::sqrt(0.5)}, "0, 160, 0");
    probe += PixelProbe("graph", {0, 0.5}, "0, 0, 255");
    probe += "probeNote(\"shown\", document.getElementById(\"" + output + "\").textContent);\n"
             "var slider = document.getElementById(\"" + slider + "\");\n"
             "slider.value = \"4.5\";\n"
             "slider.dispatchEvent(new Event(\"change\"));\n" +
             PixelProbe("movedRim", {a.x, a.y - moved}, "255, 0, 0") +
             PixelProbe("oldRim", {a.x, a.y - radius}, "255, 0, 0") +
             "probeNote(\"distance\", " + distance + ");\n"
             "});\n";
    const std::string body = "<pre id=\"qvProbe\"></pre>\n<script type=\"text/javascript\">\n" +
                             support::Fixture("probe-common.js") + probe + "</script>\n";
    const size_t end = tail.find(L"</body>");
    ASSERT_NE(end, std::wstring::npos);
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    ASSERT_TRUE(WriteExport(folder, "triangle.html",
                            [&](wxTextOutputStream& out)
                            {
                                out.WriteString(head);
                                out.WriteString(script);
                                const bool copied = CopyJavaScriptSupportFile(out);
                                out.WriteString(tail.substr(0, end) + wxString::FromUTF8(body).ToStdWstring() +
                                                tail.substr(end));
                                return copied;
                            }));
    std::string run;
    const std::string findings = support::ProbePage(folder, "triangle.html", 3000, &run);
    ASSERT_FALSE(findings.empty()) << run;
    EXPECT_EQ(support::Finding(findings, "errors"), "") << findings;
    for (const char* corner : {"A", "B", "C"})
        EXPECT_TRUE(applet_harness::PixelNear(findings, corner, 0, 0, 0, 60)) << corner;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "rim", 255, 0, 0, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "arc", 0, 160, 0, 90));
    EXPECT_TRUE(applet_harness::PixelNear(findings, "graph", 0, 0, 255, 90));
    // toPrecision(5) keeps trailing zeros.
    char shown[40];
    std::snprintf(shown, sizeof shown, "%#.5g", radius);
    EXPECT_EQ(support::Finding(findings, "shown"), shown) << findings;
    EXPECT_EQ(support::Finding(findings, "distance"), "4.5") << findings;
    EXPECT_TRUE(applet_harness::PixelNear(findings, "movedRim", 255, 0, 0, 90));
    EXPECT_FALSE(applet_harness::PixelNear(findings, "oldRim", 255, 0, 0, 90));
}

// The probe: "paint" paints the canvas, anything else shows the applet.
std::string JavaProbe()
{
    return "import java.awt.*;\n"
           "public class Probe\n"
           "{\n"
           "    static void note(String name, Object value) { System.out.println(name + \"=\" + value); }\n"
           "    public static void main(String[] arguments) throws Exception\n"
           "    {\n"
           "        if (arguments[0].equals(\"paint\"))\n"
           "        {\n" +
           applet_harness::CanvasPaintStatements("TriangleCanvas", 1) +
           "            return;\n"
           "        }\n" + R"(
        Frame frame = new Frame("Triangle");
        Triangle applet = new Triangle();
        frame.add(applet);
        applet.init();
        frame.setSize(400, 500);
        frame.setVisible(true);
        note("rows", ((GridLayout) applet.UIPanel.getLayout()).getRows());
        note("controls", applet.UIPanel.getComponentCount());
        applet.@SLIDER@.SetValue(4.5);
        applet.handleEvent(new Event(applet.@SLIDER@, Event.SCROLL_ABSOLUTE, null));
        note("distance", applet.UICanvas.@DISTANCE@);
        note("shown", applet.@OUTPUT@.getText());
        frame.dispose();
        System.exit(0);
    }
}
)";
}

TEST_F(AppletExportEndToEnd, TheAppletCompilesPaintsAndFollowsTheSlider)
{
    ASSERT_TRUE(support::HasTools({"javac", "java"}));
    // The Java canvas reads a point's size in world units.
    const std::unique_ptr<GeometryAppletModel> model = figure.Model(0.03);
    ASSERT_NE(model, nullptr);
    std::wstring text;
    figure.facade.WriteJavaApplet(text, *model, L"Triangle");
    ASSERT_FALSE(text.empty());
    consumers::Folder folder;
    ASSERT_TRUE(folder.Made());
    ASSERT_TRUE(WriteExport(folder, "Triangle.java",
                            [&](wxTextOutputStream& out)
                            {
                                out.WriteString(text);
                                return CopyJavaSupportFiles(out);
                            }));
    std::string probe = JavaProbe();
    const auto fill = [&probe](const std::string& mark, const std::wstring& text)
    {
        for (size_t at = probe.find(mark); at != std::string::npos; at = probe.find(mark))
            probe.replace(at, mark.size(), applet_harness::Utf8(text));
    };
    fill("@OUTPUT@", model->outputs.At(0)->identifier);
    fill("@SLIDER@", model->inputs.At(0)->identifier);
    fill("@DISTANCE@", AppletCodeText(figure.distance));
    folder.Write("Probe.java", probe);
    const consumers::Run compiled =
        consumers::Execute({"javac", "-Xlint:none", "Triangle.java", "Probe.java"}, folder.Path(), 180);
    ASSERT_TRUE(compiled.Succeeded()) << compiled.output;
    std::vector<std::string> paint = {"java", "-Djava.awt.headless=true", "-cp", ".", "Probe", "paint"};
    // The sides' midpoints.
    const RefCountPtr* corners[] = {&figure.a, &figure.b, &figure.c, &figure.a};
    for (int i = 0; i < 3; ++i)
    {
        const WorldPoint from = figure.At(*corners[i]);
        const WorldPoint to = figure.At(*corners[i + 1]);
        paint.push_back(Number((from.x + to.x) / 2) + "," + Number((from.y + to.y) / 2));
    }
    const consumers::Run painted = consumers::Execute(paint, folder.Path(), 120);
    ASSERT_TRUE(painted.Succeeded()) << painted.output;
    for (const char* side : {"paint1", "paint2", "paint3"})
        EXPECT_EQ(support::Finding(painted.output, side), "808080") << side << "\n" << painted.output;
    const consumers::Run shown = consumers::Execute({"java", "-cp", ".", "Probe", "show"}, folder.Path(), 120);
    ASSERT_TRUE(shown.Succeeded()) << shown.output;
    EXPECT_EQ(support::Finding(shown.output, "rows"), "2") << shown.output;
    EXPECT_EQ(support::Finding(shown.output, "distance"), "4.5") << shown.output;
    EXPECT_NEAR(std::atof(support::Finding(shown.output, "shown").c_str()), figure.RadiusFor(4.5), 1e-4)
        << shown.output;
}

TEST_F(AppletExportEndToEnd, TheNotebookParses)
{
    const std::unique_ptr<GeometryAppletModel> model = figure.Model(3);
    ASSERT_NE(model, nullptr);
    std::wstring text;
    figure.facade.WriteMathematicaNotebook(text, *model);
    const mathematica::ParseResult parsed = mathematica::Parse(text);
    EXPECT_TRUE(parsed.ok) << parsed.message << " at " << parsed.position << "\n"
                           << applet_harness::Utf8(text);
}
} // namespace
