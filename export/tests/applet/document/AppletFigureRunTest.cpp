// A figure as its reader meets it in the exported applet and page: the
// variable s (range 3.13 to 12.53 in the Variables pane, a slider) places
// the corner B = (s, 0) of the filled triangle O B C, whose area is shown
// and which lies over its sides and over a segment from Q = (-1, -1) to
// (5, 2) that crosses it; the point P = (p, q), with sliders on p and q, is
// dragged, and its distance from Q is shown. The Java applet runs in a frame on the test
// display, captured and driven by the toolkit's Robot; the page runs in
// headless Chromium. Both must show the drawing's picture (points as discs
// of their size in pixels, the sides seen through the translucent fill),
// start at the document's values, follow a drag of P and an animation of s
// with readouts that are the geometry's values, and keep every slider in
// its variable's range.

#include "document/items/tqPolygon.h"
#include "document/tests/BackgroundEvaluationSupport.h"
#include "document/variables/SymVariableArray.h"
#include "document/variables/tqVariable.h"
#include "document/variables/tqVariableContainer.h"
#include "export/dialogs/ExportGridProperties.h"
#include "export/tests/applet/document/AppletDocumentFigure.h"
#include "export/tests/consumers/MathematicaGrammar.h"
#include "fileformat/tqDocIO.h"

#include <wx/app.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace
{
constexpr double StartS = 6.2638735;
constexpr double LowestS = 3.13;
constexpr double HighestS = 12.53;
constexpr int PointSize = 3;
// The fill, as the drawing blends it over the paper.
constexpr int FillGrey = 160;
constexpr int FillTransparency = 40;

// The geometry's values: the area of the triangle (0, 0), (s, 0), (1, 3),
// and P's distance from (-1, -1).
double AreaFor(double s)
{
    return 1.5 * s;
}

double DistanceFor(double p, double q)
{
    return std::hypot(p + 1, q + 1);
}

class AppletFigureRun : public AppletDocumentStage
{
protected:
    AppletFigureRun()
    {
        ResourceLocator::Install(std::make_shared<AppletDocumentResources>());
        // O's coordinates are fixed first: the first coordinate constraint
        // sets where the figure's origin lies.
        o = Corner(Placed(0, 0, L"(0, 0)"));
        b = Corner(Placed(StartS, 0, L"(s, 0)"));
        c = Corner(Point(1, 3));
        fixed = Corner(Point(-1, -1));
        for (const auto& [from, to] :
             {std::pair{o, b}, std::pair{b, c}, std::pair{c, o}, std::pair{fixed, Corner(Point(5, 2))}})
            Line(Segment(from, to), wxColour(0, 0, 200), 2);
        // Over the sides and the segment from Q that crosses it, as a
        // polygon made without a placement is; P, made last, over all.
        polygon = Tool("Add Polygon",
                       [&]() -> tqItemWeakPtr
                       {
                           return document->AddPolygonFromPoints(
                               {o->GetEngineObject(), b->GetEngineObject(), c->GetEngineObject()}, {});
                       });
        if (polygon)
        {
            tqDisplayProperties properties = polygon->GetDisplayProperties();
            properties.SetLineColour(wxColour(0, 0, 0));
            properties.SetFillColour(wxColour(FillGrey, FillGrey, FillGrey));
            properties.SetFillStyle(wxBRUSHSTYLE_SOLID);
            properties.SetTransparency(FillTransparency);
            polygon->SetDisplayProperties(properties);
        }
        moved = Corner(Placed(-2, 1.5, L"(p, q)"));
        distance = document->AddDistanceMeasure(fixed, moved, 0, nullptr, nullptr, false).lock();
        if (polygon)
            area = document->AddAreaMeasure(polygon, 0, nullptr, nullptr, false).lock();
        document->UpdateSymbolicResults(false);
        EXPECT_TRUE(RunEventLoopUntilWorkersEnd());
        wxTheApp->ProcessPendingEvents();

        // The range the reader gives s in the Variables pane.
        if (tqVariable* variable = document->GetVariables().GetVariableRef(L"s"))
        {
            variable->SetMinimum(LowestS);
            variable->SetMaximum(HighestS);
            document->GetVariables().UpdateVariable(L"s");
        }

        tqAppletSettings& settings = document->GetAppletSettings();
        settings.name = L"Figure";
        settings.title = L"Triangle";
        for (const wchar_t* name : {L"s", L"p", L"q"})
            settings.SetInput(Entry(name, UISlider));
        tqExportItem handle = Entry(L"p", UIDragHandle);
        handle.name = L"p, q";
        handle.index2 = Variables().IndexOf(L"q");
        handle.size = ZRReal(PointSize);
        if (moved)
            handle.pointKey = moved->GetEngineObject();
        settings.SetInput(handle);
        if (distance)
            settings.SetOutput(tqExportItem(ResultName(distance), L"Distance", 0, true));
        if (area)
            settings.SetOutput(tqExportItem(ResultName(area), L"Area", 0, true));
    }
    ~AppletFigureRun() override { ResourceLocator::Install(nullptr); }

    tqItemPtr Placed(double x, double y, const wchar_t* coordinates)
    {
        const tqItemPtr point = Point(x, y);
        Tool("Add Coordinate Constraint", [&]
             { return document->AddCoordinateConstraint(point, tqValueObjectPtr(Parsed(coordinates), 0)); });
        return point;
    }

    // Red points of the size, their names hidden.
    tqItemPtr Corner(const tqItemPtr& point)
    {
        if (!point)
            return point;
        tqDisplayProperties properties = point->GetDisplayProperties();
        properties.SetPointColour(wxColour(255, 0, 0));
        properties.SetLineColour(wxColour(255, 0, 0));
        properties.SetPointSize(PointSize);
        point->SetDisplayProperties(properties);
        if (const tqItemPtr name = document->FindLabelForPoint(point).lock())
        {
            tqDisplayProperties hidden = name->GetDisplayProperties();
            hidden.SetVisible(false);
            name->SetDisplayProperties(hidden);
        }
        return point;
    }

    static void Line(const tqItemPtr& item, const wxColour& colour, int width)
    {
        ASSERT_TRUE(item);
        tqDisplayProperties properties = item->GetDisplayProperties();
        properties.SetLineColour(colour);
        properties.SetLineWidth(width);
        item->SetDisplayProperties(properties);
    }

    SymVariableArray Variables()
    {
        SymVariableArray table;
        document->GetEngineVariables(table);
        return table;
    }

    tqExportItem Entry(const std::wstring& name, int32_t uiType)
    {
        tqExportItem entry(name, name, uiType, true);
        entry.index = Variables().IndexOf(name);
        return entry;
    }

    static wxString ResultName(const tqItemPtr& item)
    {
        ZRName name;
        item->GetResultName(name);
        return name.Text();
    }

    static double ResultValue(const tqItemPtr& item)
    {
        const SymExpression value = item->GetResultAt(0).GetExpression().GetExpression(0);
        return value.Object() ? ScalarIn(value).Value().Value() : std::nan("");
    }

    double VariableValue(const wchar_t* name)
    {
        tqVariable variable;
        return document->GetVariables().GetVariable(name, variable) ? variable.GetNumber().Value()
                                                                    : std::nan("");
    }

    // The figure as the document holds it, before anything is exported.
    void ExpectTheDocumentsFigure()
    {
        ASSERT_TRUE(o && b && c && polygon && fixed && moved && distance && area);
        EXPECT_NEAR(VariableValue(L"s"), StartS, 1e-12);
        EXPECT_NEAR(ResultValue(area), AreaFor(StartS), 1e-9);
        EXPECT_NEAR(ResultValue(distance), DistanceFor(-2, 1.5), 1e-9);
    }

    // The applet's text and the support sources as Figure.java with the
    // test's Probe.java, compiled, and the applet run in a frame on the test
    // display, driven as the scenario says: its findings.
    bool RunAppletScenario(const char* scenario, std::string& found)
    {
        if (!support::HasTools({"javac", "java"}) || std::getenv("DISPLAY") == nullptr)
        {
            ADD_FAILURE() << "javac, java or the test display is missing";
            return false;
        }
        ExpectTheDocumentsFigure();
        wxString text;
        if (!document->GetJavaAppletText(text) || !folder.Made() ||
            !WriteExportedFile(folder, "Figure.java",
                               [&](wxTextOutputStream& out)
                               {
                                   out.WriteString(text);
                                   return CopyJavaSupportFiles(out);
                               }))
        {
            ADD_FAILURE() << "the applet was not written";
            return false;
        }
        folder.Write("Probe.java", JavaProbe());
        const consumers::Run compiled =
            consumers::Execute({"javac", "-Xlint:none", "Figure.java", "Probe.java"}, folder.Path(), 180);
        if (!compiled.Succeeded())
        {
            ADD_FAILURE() << compiled.output;
            return false;
        }
        const consumers::Run run = consumers::Execute({"java", "-cp", ".", "Probe", scenario}, folder.Path(), 120);
        found = run.output;
        if (!run.Succeeded())
            ADD_FAILURE() << run.output;
        return run.Succeeded();
    }

    // The page with the probe, loaded in Chromium: its findings, without a
    // script error.
    bool RunPageProbe(const std::string& probe, std::string& found)
    {
        if (!support::HasTools({"chromium"}))
        {
            ADD_FAILURE() << "chromium is missing";
            return false;
        }
        ExpectTheDocumentsFigure();
        std::string output;
        found = LoadExportedPage(folder, *document, probe, &output);
        if (found.empty())
        {
            ADD_FAILURE() << output;
            return false;
        }
        EXPECT_EQ(support::Finding(found, "errors"), "") << found;
        return true;
    }

    static std::string JavaProbe();

    consumers::Folder folder;
    tqItemPtr o, b, c, polygon, fixed, moved, distance, area;
};

double Number(const std::string& findings, const std::string& name)
{
    const std::string text = support::Finding(findings, name);
    return text.empty() ? std::nan("") : std::atof(text.c_str());
}

// A readout of five significant digits shows the value.
::testing::AssertionResult Shows(const std::string& findings, const std::string& name, double value)
{
    const std::string shown = support::Finding(findings, name);
    if (shown.empty())
        return ::testing::AssertionFailure() << name << " is missing";
    const double read = std::atof(shown.c_str());
    if (std::abs(read - value) <= 0.5e-4 * std::abs(value) + 1e-12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " shows " << shown << " for " << value;
}

// A hex colour "rrggbb" of the findings is within the tolerance of the
// colour in every channel.
::testing::AssertionResult HexNear(const std::string& findings, const std::string& name, int red, int green,
                                   int blue, int tolerance)
{
    const std::string hex = support::Finding(findings, name);
    unsigned value = 0;
    if (hex.size() != 6 || std::sscanf(hex.c_str(), "%x", &value) != 1)
        return ::testing::AssertionFailure() << name << " is " << hex;
    const int got[] = {int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff)};
    const int want[] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure() << name << " is " << hex;
    return ::testing::AssertionSuccess();
}

// The fill's grey over a channel beneath, as the drawing blends it.
int FilledOver(int beneath)
{
    const int alpha = tqDisplayProperties::TransparencyToAlpha(FillTransparency);
    return (FillGrey * alpha + beneath * (255 - alpha)) / 255;
}

// What the drawing shows: P a red disc of its size in pixels (the handle's
// ring lies further out), the inside of the triangle the translucent grey
// over the paper, and the segment that crosses it seen through that grey.
void ExpectTheDrawingsPicture(const std::string& found)
{
    EXPECT_TRUE(HexNear(found, "pointP", 255, 0, 0, 40)) << found;
    EXPECT_TRUE(HexNear(found, "besideP", 255, 255, 255, 10)) << found;
    EXPECT_TRUE(HexNear(found, "inside", FilledOver(255), FilledOver(255), FilledOver(255), 12)) << found;
    EXPECT_TRUE(HexNear(found, "crossing", FilledOver(0), FilledOver(0), FilledOver(200), 40)) << found;
}

// The Java side: Probe's main hosts the applet Figure in a frame on the
// display, waits until its canvas has painted, and prints findings as lines
// name=value. Pixels are read from a capture of the screen; the applet's
// state is read on the event thread, where its updates run, so that a
// finding never sees half a step.
std::string AppletFigureRun::JavaProbe()
{
    return R"(import java.awt.*;
import java.awt.event.InputEvent;
import java.awt.image.BufferedImage;

public class Probe
{
    static Figure applet;
    static Robot robot;

    interface Condition
    {
        boolean Holds();
    }

    static void note(String name, Object value)
    {
        System.out.println(name + "=" + value);
    }

    // The control to the right of the label in the panel's grid.
    static Component control(String label)
    {
        Component[] parts = applet.UIPanel.getComponents();
        for (int i = 0; i + 1 < parts.length; ++i)
            if (parts[i] instanceof Label && !(parts[i] instanceof RealLabel)
                && ((Label) parts[i]).getText().equals(label))
                return parts[i + 1];
        throw new RuntimeException("no control labelled " + label);
    }

    static String shown(String label)
    {
        return ((RealLabel) control(label)).getText();
    }

    static AnimateScrollbar slider(String label)
    {
        return (AnimateScrollbar) control(label);
    }

    static BufferedImage capture()
    {
        robot.waitForIdle();
        Point at = applet.UICanvas.getLocationOnScreen();
        Dimension size = applet.UICanvas.getSize();
        return robot.createScreenCapture(new Rectangle(at.x, at.y, size.width, size.height));
    }

    static boolean blank(BufferedImage image)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if ((image.getRGB(x, y) & 0xffffff) != 0xffffff)
                    return false;
        return true;
    }

    static boolean same(BufferedImage a, BufferedImage b)
    {
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
            return false;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getRGB(x, y) != b.getRGB(x, y))
                    return false;
        return true;
    }

    // The canvas once it has painted: two captures in a row agree.
    static BufferedImage painted() throws Exception
    {
        BufferedImage last = capture();
        for (int i = 0; i < 400; ++i)
        {
            Thread.sleep(25);
            BufferedImage next = capture();
            if (!blank(next) && same(last, next))
                return next;
            last = next;
        }
        return last;
    }

    // The condition read on the event thread, until it holds.
    static boolean waitFor(final Condition condition) throws Exception
    {
        final boolean[] holds = {false};
        for (int i = 0; i < 400; ++i)
        {
            EventQueue.invokeAndWait(new Runnable() { public void run() { holds[0] = condition.Holds(); } });
            if (holds[0])
                return true;
            Thread.sleep(25);
        }
        return false;
    }

    static void onEventThread(Runnable run) throws Exception
    {
        EventQueue.invokeAndWait(run);
    }

    static int px(double x)
    {
        return (int) Math.round(applet.UICanvas.ToPixelX(x));
    }

    static int py(double y)
    {
        return (int) Math.round(applet.UICanvas.ToPixelY(y));
    }

    static String colour(BufferedImage image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= image.getWidth() || y >= image.getHeight())
            return "outside";
        return String.format("%06x", image.getRGB(x, y) & 0xffffff);
    }

    static String at(BufferedImage image, double x, double y)
    {
        return colour(image, px(x), py(y));
    }

    // Whether the pixel's centre lies inside the triangle (0, 0), (a, 0),
    // (1, 3).
    static boolean inTriangle(int sx, int sy, double a)
    {
        double x = applet.UICanvas.ToWorldX(sx + 0.5), y = applet.UICanvas.ToWorldY(sy + 0.5);
        return y > 0 && 3 * x - y > 0 && 3 * (x - a) + (a - 1) * y < 0;
    }

    // A line seen through the fill: of the pixels within two pixels of the
    // place that lie inside the triangle, the one nearest to the line's
    // colour.
    static String sideInside(BufferedImage image, double x, double y, double a)
    {
        String best = "none";
        int far = Integer.MAX_VALUE;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
            {
                int sx = px(x) + i, sy = py(y) + j;
                if (sx < 0 || sy < 0 || sx >= image.getWidth() || sy >= image.getHeight()
                    || !inTriangle(sx, sy, a))
                    continue;
                int c = image.getRGB(sx, sy);
                int d = (c >> 16 & 255) + (c >> 8 & 255) + Math.abs((c & 255) - 200);
                if (d < far)
                {
                    far = d;
                    best = colour(image, sx, sy);
                }
            }
        return best;
    }

    static Point onScreen(int x, int y)
    {
        Point at = applet.UICanvas.getLocationOnScreen();
        return new Point(at.x + x, at.y + y);
    }

    static void click(Component component)
    {
        Point at = component.getLocationOnScreen();
        Dimension size = component.getSize();
        robot.mouseMove(at.x + size.width / 2, at.y + size.height / 2);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
    }

    static void start(BufferedImage image)
    {
        FigureCanvas canvas = applet.UICanvas;
        double a = canvas.s;
        note("s", canvas.s);
        note("p", canvas.p);
        note("q", canvas.q);
        note("slidS", slider("s").GetValue());
        note("sRange", slider("s").low + "," + slider("s").high);
        note("area", shown("Area"));
        note("distance", shown("Distance"));
        note("pointP", at(image, canvas.p, canvas.q));
        note("besideP", colour(image, px(canvas.p) - )" +
           std::to_string(PointSize + 2) + R"(, py(canvas.q)));
        note("crossing", sideInside(image, 2, 0.5, a));
        note("inside", at(image, (a + 1) / 3, 1.5));
    }

    static void drag() throws Exception
    {
        final FigureCanvas canvas = applet.UICanvas;
        final double p = canvas.p, q = canvas.q;
        int x = px(p), y = py(q);
        note("pointer", (p + 40 / canvas.Scale()) + "," + (q - 20 / canvas.Scale()));
        Point from = onScreen(x, y);
        robot.mouseMove(from.x, from.y);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        for (int step = 1; step <= 4; ++step)
            robot.mouseMove(from.x + 10 * step, from.y + 5 * step);
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
        robot.waitForIdle();
        note("moved", waitFor(new Condition() { public boolean Holds() { return canvas.p != p; } }));
        onEventThread(new Runnable() {
            public void run()
            {
                note("p", canvas.p);
                note("q", canvas.q);
                note("slidP", slider("p").GetValue());
                note("slidQ", slider("q").GetValue());
                note("distance", shown("Distance"));
            }
        });
        BufferedImage image = painted();
        note("pointAfter", at(image, canvas.p, canvas.q));
        note("pointBefore", colour(image, x, y));
    }

    static void animate() throws Exception
    {
        final FigureCanvas canvas = applet.UICanvas;
        final double a = canvas.s, p = canvas.p, q = canvas.q;
        final int bar = slider("s").bar.getValue();
        click(slider("s").GetButton());
        note("stepped", waitFor(new Condition() { public boolean Holds() { return canvas.s != a; } }));
        onEventThread(new Runnable() {
            public void run()
            {
                note("s", canvas.s);
                note("area", shown("Area"));
                note("pMoved", canvas.p != p);
                note("qMoved", canvas.q != q);
                note("barMoved", slider("s").bar.getValue() != bar);
                note("slidS", slider("s").GetValue());
                note("sButton", slider("s").GetButton().getLabel());
                note("pButton", slider("p").GetButton().getLabel());
                note("qButton", slider("q").GetButton().getLabel());
            }
        });
        click(slider("s").GetButton());
        note("stopped", waitFor(new Condition() {
            public boolean Holds() { return slider("s").GetButton().getLabel().equals("Go"); }
        }));
    }

    public static void main(String[] arguments) throws Exception
    {
        Frame frame = new Frame("Figure");
        applet = new Figure();
        frame.add(applet);
        applet.init();
        applet.start();
        frame.setSize(400, 560);
        frame.setVisible(true);
        robot = new Robot();
        robot.setAutoDelay(20);
        final BufferedImage image = painted();
        if (arguments[0].equals("start"))
            onEventThread(new Runnable() { public void run() { start(image); } });
        else if (arguments[0].equals("drag"))
            drag();
        else
            animate();
        applet.stop();
        frame.dispose();
        System.exit(0);
    }
}
)";
}

// What both forms must show when they open: the document's values,
// unrounded by the sliders' steps, the readouts of the geometry's values at
// them, the slider over the variable's range, and the drawing's picture.
void ExpectTheDocumentsValuesAndPicture(const std::string& found)
{
    EXPECT_NEAR(Number(found, "s"), StartS, 1e-12) << found;
    EXPECT_NEAR(Number(found, "slidS"), StartS, 1e-12) << found;
    EXPECT_EQ(Number(found, "p"), -2) << found;
    EXPECT_EQ(Number(found, "q"), 1.5) << found;
    EXPECT_TRUE(Shows(found, "area", AreaFor(StartS))) << found;
    EXPECT_TRUE(Shows(found, "distance", DistanceFor(-2, 1.5))) << found;
    EXPECT_EQ(support::Finding(found, "sRange"), "3.13,12.53") << found;
    ExpectTheDrawingsPicture(found);
}

// After P was dragged 40 pixels right and 20 down: P went as far as the
// pointer, the sliders of p and q hold its values, the distance is P's,
// and P is drawn where it went.
void ExpectTheDragWon(const std::string& found)
{
    double toX = 0;
    double toY = 0;
    ASSERT_EQ(std::sscanf(support::Finding(found, "pointer").c_str(), "%lf,%lf", &toX, &toY), 2) << found;
    const double p = Number(found, "p");
    const double q = Number(found, "q");
    EXPECT_NEAR(p, toX, 1e-9) << found;
    EXPECT_NEAR(q, toY, 1e-9) << found;
    EXPECT_EQ(Number(found, "slidP"), p) << found;
    EXPECT_EQ(Number(found, "slidQ"), q) << found;
    EXPECT_TRUE(Shows(found, "distance", DistanceFor(p, q))) << found;
    EXPECT_TRUE(HexNear(found, "pointAfter", 255, 0, 0, 40)) << found;
    EXPECT_TRUE(HexNear(found, "pointBefore", 255, 255, 255, 10)) << found;
}

// After a step of the animation Go started on s: s moved within its range,
// its slider holds it and the area is the area at it; p and q stayed, and
// only s's button offers Stop, until it is pressed again.
void ExpectAnAnimationStepOfS(const std::string& found)
{
    EXPECT_EQ(support::Finding(found, "stepped"), "true") << found;
    const double s = Number(found, "s");
    EXPECT_GT(s, LowestS) << found;
    EXPECT_LE(s, HighestS) << found;
    EXPECT_EQ(Number(found, "slidS"), s) << found;
    EXPECT_TRUE(Shows(found, "area", AreaFor(s))) << found;
    EXPECT_EQ(support::Finding(found, "pMoved"), "false") << found;
    EXPECT_EQ(support::Finding(found, "qMoved"), "false") << found;
    EXPECT_EQ(support::Finding(found, "sButton"), "Stop") << found;
    EXPECT_EQ(support::Finding(found, "pButton"), "Go") << found;
    EXPECT_EQ(support::Finding(found, "qButton"), "Go") << found;
    EXPECT_EQ(support::Finding(found, "stopped"), "true") << found;
}

TEST_F(AppletFigureRun, TheAppletShowsTheDrawingsPictureAtTheDocumentsValues)
{
    std::string found;
    ASSERT_TRUE(RunAppletScenario("start", found));
    ExpectTheDocumentsValuesAndPicture(found);
}

TEST_F(AppletFigureRun, TheAppletsDraggedPointWinsOverItsSlidersWhichFollowIt)
{
    std::string found;
    ASSERT_TRUE(RunAppletScenario("drag", found));
    EXPECT_EQ(support::Finding(found, "moved"), "true") << found;
    ExpectTheDragWon(found);
}

TEST_F(AppletFigureRun, TheAppletsGoAnimatesItsOwnVariableAndTheReadoutsFollow)
{
    std::string found;
    ASSERT_TRUE(RunAppletScenario("animate", found));
    ExpectAnAnimationStepOfS(found);
    EXPECT_EQ(support::Finding(found, "barMoved"), "true") << found;
}

// The range comes from the document's variable, also when the document is
// read from its file, which gives the engine's variables no range.
TEST_F(AppletFigureRun, TheAppletsAndTheNotebooksSlidersSpanTheVariablesRangeAfterTheFileIsRead)
{
    ExpectTheDocumentsFigure();
    ASSERT_TRUE(folder.Made());
    const std::wstring path = wxString(folder.File("figure.qvd")).ToStdWstring();
    ASSERT_TRUE(tqDocIO::SaveDocumentFile(*document, path));
    TestDocument read;
    ASSERT_TRUE(tqDocIO::ReadDocument(*read, path, true));
    tqVariable variable;
    ASSERT_TRUE(read->GetVariables().GetVariable(L"s", variable));
    EXPECT_EQ(variable.GetMinimum().Value(), LowestS);
    EXPECT_EQ(variable.GetMaximum().Value(), HighestS);

    wxString java;
    ASSERT_TRUE(read->GetJavaAppletText(java));
    EXPECT_NE(java.find(L"UIs = new AnimateScrollbar( Scrollbar.HORIZONTAL,3.13,12.53,UICanvas.s );"),
              wxString::npos)
        << java;
    wxString text;
    ASSERT_TRUE(read->GetMathematicaAppletText(text));
    const std::wstring notebook = text.ToStdWstring();
    const mathematica::ParseResult parsed = mathematica::Parse(notebook);
    EXPECT_TRUE(parsed.ok) << parsed.message << "\n" << applet_harness::Utf8(notebook);
    EXPECT_NE(notebook.find(L"Slider[Dynamic[s],{3.13,12.53}]"), std::wstring::npos)
        << applet_harness::Utf8(notebook);
}

// The page's probes: the findings are written once the last step is done;
// a step that waits for the page polls its condition on the page's clock.
const char* const PageProbeSteps = R"(
function probeWrite() {
probeNote("errors", probeErrors.join(" | "));
document.getElementById("qvProbe").textContent = probeFindings.join("\n") + "\n"; }
function probeWhen(holds, then, tries) {
if (holds() || tries <= 0) { then(holds()); return; }
setTimeout(function() { probeWhen(holds, then, tries - 1); }, 10); }
function probeShown(label) {
var rows = document.getElementsByTagName("tr");
for (var i = 0; i < rows.length; ++i) {
var cells = rows[i].getElementsByTagName("td");
if (cells.length > 1 && cells[0].textContent.trim() == label) return cells[1].textContent.trim(); }
return "<none>"; }
function probeMouse(type, x, y) {
var rect = commonGlobal.canvas.getBoundingClientRect();
commonGlobal.canvas.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true,
clientX: rect.left + x, clientY: rect.top + y, button: 0})); }
function probeHex(c) { return ((c[0] << 16) | (c[1] << 8) | c[2]).toString(16).padStart(6, "0"); }
function probeSideInside(x, y) {
var at = probeScreen(x, y), toWorld = commonGlobal.screen2World, best = "none", far = 1e9;
for (var i = -2; i <= 2; ++i) for (var j = -2; j <= 2; ++j) {
var sx = Math.round(at[0]) + i, sy = Math.round(at[1]) + j;
var wx = toWorld.x(sx + 0.5, sy + 0.5), wy = toWorld.y(sx + 0.5, sy + 0.5);
if (!(wy > 0 && 3 * wx - wy > 0 && 3 * (wx - s) + (s - 1) * wy < 0)) continue;
var c = probePixel(sx, sy), d = c[0] + c[1] + Math.abs(c[2] - 200);
if (d < far) { far = d; best = probeHex(c); } }
return best; }
function probeStart(run) {
window.addEventListener("load", function() { setTimeout(function() {
try { run(); } catch (e) { probeErrors.push("probe: " + e); probeWrite(); } }, 0); }); }
)";

TEST_F(AppletFigureRun, ThePageShowsTheDrawingsPictureAtTheDocumentsValues)
{
    std::string found;
    ASSERT_TRUE(RunPageProbe(std::string(PageProbeSteps) + R"(
probeStart(function() {
probeNote("s", s);
probeNote("slidS", rangeVal(sliderUIs, rangeUIs));
probeNote("sRange", sliderUIs.min + "," + sliderUIs.max);
probeNote("area", probeShown("Area"));
probeNote("distance", probeShown("Distance"));
probeNote("p", p);
probeNote("q", q);
var at = probeScreen(p, q);
probeNote("pointP", probeHex(probePixel(at[0], at[1])));
probeNote("besideP", probeHex(probePixel(at[0] - )" +
                              std::to_string(PointSize + 2) + R"(, at[1])));
var inside = probeScreen((s + 1) / 3, 1.5);
probeNote("inside", probeHex(probePixel(inside[0], inside[1])));
probeNote("crossing", probeSideInside(2, 0.5));
probeWrite();
});
)", found));
    ExpectTheDocumentsValuesAndPicture(found);
}

TEST_F(AppletFigureRun, ThePagesDraggedPointWinsOverItsSlidersWhichFollowIt)
{
    std::string found;
    ASSERT_TRUE(RunPageProbe(std::string(PageProbeSteps) + R"(
probeStart(function() {
var at = probeScreen(p, q);
var x = Math.round(at[0]), y = Math.round(at[1]);
var scale = commonGlobal.world2Screen.scale();
probeNote("pointer", (p + 40 / scale) + "," + (q - 20 / scale));
probeMouse("mousedown", x, y);
for (var step = 1; step <= 4; ++step) probeMouse("mousemove", x + 10 * step, y + 5 * step);
probeMouse("mouseup", x + 40, y + 20);
probeNote("p", p);
probeNote("q", q);
probeNote("slidP", rangeVal(sliderUIp, rangeUIp));
probeNote("slidQ", rangeVal(sliderUIq, rangeUIq));
probeNote("distance", probeShown("Distance"));
var now = probeScreen(p, q);
probeNote("pointAfter", probeHex(probePixel(now[0], now[1])));
probeNote("pointBefore", probeHex(probePixel(x, y)));
probeWrite();
});
)", found));
    ExpectTheDragWon(found);
}

TEST_F(AppletFigureRun, ThePagesGoAnimatesItsVariableAndTheReadoutsFollow)
{
    std::string found;
    ASSERT_TRUE(RunPageProbe(std::string(PageProbeSteps) + R"(
probeStart(function() {
var startP = p, startQ = q;
// In the variable's mode (once) Go puts it at the lower end, and each
// step of the page's timer moves it on from there.
buttonUIs.click();
var start = s;
probeNote("goesFrom", start);
probeWhen(function() { return s != start; }, function(stepped) {
probeNote("stepped", stepped);
probeNote("s", s);
probeNote("slidS", rangeVal(sliderUIs, rangeUIs));
probeNote("area", probeShown("Area"));
probeNote("pMoved", p != startP);
probeNote("qMoved", q != startQ);
probeNote("sButton", buttonUIs.innerHTML);
probeNote("pButton", buttonUIp.innerHTML);
probeNote("qButton", buttonUIq.innerHTML);
buttonUIs.click();
probeNote("stopped", buttonUIs.innerHTML == "Go");
probeWrite();
}, 300);
});
)", found));
    // In the variable's mode (once) Go puts it at the lower end first.
    EXPECT_EQ(Number(found, "goesFrom"), LowestS) << found;
    ExpectAnAnimationStepOfS(found);
}
} // namespace
