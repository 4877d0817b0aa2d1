#include "algebra/expr/SymExpression.h"
#include "algebra/print/CodeGenerator.h"
#include "bench/BenchToolkit.h"
#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/core/tqDocUpdateBatch.h"
#include "document/items/tqArc.h"
#include "document/items/tqCircle.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/settings/tqAppletSettings.h"
#include "document/undo/tqDocUndo.h"
#include "export/ExportLibrary.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryCircles.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/writers/Html5AppletWriter.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

// Writing an applet page: a facade figure of points, segments, circles,
// triangles, arcs, function graphs and infinite lines, with four sliders and
// four outputs, made into a model by the factory; then the page's three
// texts are written from the ready model, as the export does for each page.
namespace
{
struct PageFigure
{
    EngineFacade facade;
    std::unique_ptr<GeometryAppletModel> model;
};

RefCountPtr AddPoint(EngineFacade& facade, double x, double y)
{
    RefCountPtr point;
    facade.CreatePoint(point, SymVector(SymScalar(ZRReal(x)), SymScalar(ZRReal(y))), true);
    return point;
}

// Groups of a triangle with its circle, and every other group an arc, a
// function graph or an infinite line, until the model holds about count
// objects.
std::unique_ptr<PageFigure> BuildFigure(int count)
{
    auto figure = std::make_unique<PageFigure>();
    EngineFacade& facade = figure->facade;
    std::vector<RefCountPtr> circles;
    std::vector<RefCountPtr> arcs;
    std::vector<RefCountPtr> graphs;
    std::vector<RefCountPtr> lines;
    std::vector<std::vector<RefCountPtr>> triangles;
    std::vector<std::vector<RefCountPtr>> cornersOf;
    const SymScalar x(L"x", ZRReal(0));
    // Each group gives about seven objects: three points, three sides, a
    // circle; the extras add two each.
    for (int group = 0; group * 8 < count; ++group)
    {
        const double cx = 10.0 * (group % 10);
        const double cy = 10.0 * (group / 10);
        std::vector<RefCountPtr> corners = {AddPoint(facade, cx, cy), AddPoint(facade, cx + 3, cy + 0.5),
                                            AddPoint(facade, cx + 1, cy + 2.5)};
        std::vector<RefCountPtr> triangle;
        for (int i = 0; i < 3; ++i)
            triangle.push_back(facade.CreateSegment(corners[i], corners[(i + 1) % 3], false));
        triangles.push_back(triangle);
        cornersOf.push_back(corners);
        circles.push_back(facade.CreateCircle(corners[0], corners[2], false));
        switch (group % 3)
        {
        case 0:
        {
            const RefCountPtr circle =
                facade.CreateCircle(AddPoint(facade, cx + 5, cy + 5), AddPoint(facade, cx + 6, cy + 5), false);
            const RefCountPtr arc = facade.CreateExactCurveApproximation(circle);
            facade.AddCurveApproximationPointEdge(AddPoint(facade, cx + 6, cy + 5), arc, 0);
            facade.AddCurveApproximationPointEdge(AddPoint(facade, cx + 5, cy + 6), arc, 1);
            arcs.push_back(arc);
            break;
        }
        case 1:
            graphs.push_back(facade.CreateFunctionOnInterval(
                x * x * SymScalar(ZRReal(0.1)) + SymScalar(ZRReal(cy)), x, ZRReal(cx), ZRReal(cx + 4)));
            break;
        default:
            lines.push_back(
                facade.CreateLine(SymScalar(ZRReal(1)), SymScalar(ZRReal(-1)), SymScalar(ZRReal(cy - cx)), false));
            break;
        }
    }
    facade.ResolveConstraints(false);
    std::unique_ptr<AppletModel> made = facade.CreateAppletModel();
    figure->model.reset(dynamic_cast<GeometryAppletModel*>(made.release()));
    GeometryAppletModel& model = *figure->model;
    model.width = 640;
    model.height = 480;
    const auto draw = [&model](AppletGeometryObject* object)
    {
        if (object)
            model.drawList.push_back(object);
    };
    for (const auto& triangle : triangles)
        for (const RefCountPtr& side : triangle)
            draw(model.CreateLineSegment(as_gobject(side)));
    for (const RefCountPtr& circle : circles)
        draw(model.CreateCircle(as_gobject(circle)));
    for (const RefCountPtr& arc : arcs)
        draw(model.CreateArc(as_gobject(arc)));
    for (const RefCountPtr& graph : graphs)
        draw(model.CreateFunction(as_gobject(graph)));
    for (const RefCountPtr& line : lines)
        draw(model.CreateInfiniteLine(as_gobject(line)));
    for (int i = 0; i < 4 && i < static_cast<int>(triangles.size()); ++i)
    {
        const SymScalar length = facade.MeasureDistance(cornersOf[i][0], cornersOf[i][1]);
        SymScalar radius = facade.MeasureDistance(cornersOf[i][0], cornersOf[i][2]);
        radius.ResolveNode();
        model.AddSlider(radius, 0, 10, radius.Value(), L"r", 0, 5);
        model.AddScalarOutput(length, L"d");
    }
    return figure;
}

void WritePage(benchmark::State& state)
{
    InitializeExportLibrary();
    const std::unique_ptr<PageFigure> figure = BuildFigure(static_cast<int>(state.range(0)));
    state.counters["objects"] = static_cast<double>(figure->model->objects.Count());
    for (auto _ : state)
    {
        CodeWriter script;
        CodeWriter head;
        CodeWriter tail;
        Html5AppletWriter writer(*figure->model, L"Page");
        writer.WriteHtml5Applet(script, head, tail);
        benchmark::DoNotOptimize(script.text.size());
    }
}

// The same kinds of figure as a document, built through its edit
// operations in one step, with four sliders on the circles' radii and four
// distances as outputs; the page is asked of the document, which walks its
// items into a fresh model and writes it, as the export command does.
std::unique_ptr<tqDoc> BuildDocument(int count)
{
    auto document = std::make_unique<tqDoc>();
    tqDocUndo step(document.get(), "Build");
    step.unchanged = false;
    tqDocUpdateBatch batch(document.get());
    const SymScalar x(L"x", ZRReal(0));
    const auto point = [&document](double px, double py)
    { return tqItemWeakPtr(document->AddPoint(s_point(ZRReal(px), ZRReal(py)), ZRReal(0))); };
    tqAppletSettings& settings = document->GetAppletSettings();
    settings.name = L"Page";
    settings.width = 640;
    settings.height = 480;
    for (int group = 0; static_cast<int>(document->GetItemSet()->Size()) < count; ++group)
    {
        const double cx = 10.0 * (group % 10);
        const double cy = 10.0 * (group / 10);
        const tqItemWeakPtr corners[] = {point(cx, cy), point(cx + 3, cy + 0.5), point(cx + 1, cy + 2.5)};
        for (int i = 0; i < 3; ++i)
            document->AddLineSegment(corners[i], corners[(i + 1) % 3]);
        const tqItemWeakPtr circle = document->AddCircle(corners[0], corners[2]);
        if (group < 4)
        {
            const std::wstring radius = L"r" + std::to_wstring(group);
            document->AddCircleRadiusConstraint(
                circle, tqValueObjectPtr(SymExpression(SymScalar(radius, ZRReal(2))), 0));
            settings.SetInput(tqExportItem(radius, radius, 1, true));
            document->AddDistanceMeasure(corners[0], corners[1], 0, nullptr, nullptr, false);
        }
        switch (group % 3)
        {
        case 0:
            document->AddArc(document->AddCircle(point(cx + 5, cy + 5), point(cx + 6, cy + 5)), ZRReal(0),
                             ZRReal(1.5), {}, {});
            break;
        case 1:
            document->AddFunction(x, x * x * SymScalar(ZRReal(0.1)) + SymScalar(ZRReal(cy)), x, 0, ZRReal(cx),
                                  ZRReal(cx + 4));
            break;
        default:
            document->AddLineInfinite(s_line(ZRReal(1), ZRReal(-1), ZRReal(cy - cx)), {});
            break;
        }
    }
    tqDoc::ResultMap measurements;
    tqDoc::ResultMap expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions, 0);
    for (const auto& [name, result] : measurements)
        settings.SetOutput(tqExportItem(name, name, 0, true));
    return document;
}

void WriteDocumentPage(benchmark::State& state)
{
    StartToolkit(InitializeExportLibrary);
    const std::unique_ptr<tqDoc> document = BuildDocument(static_cast<int>(state.range(0)));
    state.counters["items"] = static_cast<double>(document->GetItemSet()->Size());
    for (auto _ : state)
    {
        wxString head;
        wxString script;
        wxString tail;
        if (!document->GetJavaScriptTexts(head, script, tail))
            state.SkipWithError("no page");
        benchmark::DoNotOptimize(script.size());
    }
}
} // namespace

BENCHMARK(WritePage)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocumentPage)->Arg(200)->Unit(benchmark::kMillisecond);
