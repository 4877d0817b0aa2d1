#include "export/applet/GeometryAppletModel.h"

#include "export/applet/objects/AppletGeometryArc.h"
#include "export/applet/objects/AppletGeometryCircles.h"
#include "export/applet/objects/AppletGeometryFunction.h"
#include "export/applet/objects/AppletGeometryLines.h"
#include "export/applet/objects/AppletGeometryPoint.h"
#include "export/applet/objects/AppletGeometryPolygon.h"
#include "export/applet/objects/AppletGeometryTrace.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/engine/SymGAbstractParametricCurve.h"
#include "geometry/engine/SymGBasicEllipse.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/values/SymCircle.h"
#include "geometry/values/SymLine.h"

#include <cmath>

// The factory of the model: one applet object per engine object, built from
// the engine's exact values. The order in which objects are added fixes
// their names and the order of every writing pass: points before the
// segments and polygons through them, an arc right before its moving point,
// a graph's moving point right before the graph.

namespace
{
constexpr int32_t CurveSampleCount = 150;
} // namespace

AppletGeometryPoint* GeometryAppletModel::GetPoint(gobject* point)
{
    if (auto* found = dynamic_cast<AppletGeometryPoint*>(objects.FindByKey(point)))
        return found;
    const SymBasicGeomObj* exact = point ? SymBasicGeomObj::FromGobject(point) : nullptr;
    if (!exact)
        return nullptr;
    const SymPoint position = exact->GetPoint();
    auto* made = new SymScalarAppletGeometryPoint(position.X(), position.Y());
    made->key = point;
    objects.Add(made);
    return made;
}

AppletGeometryPoint* GeometryAppletModel::GetLabelledPoint(gobject* point, const std::wstring& text)
{
    AppletGeometryPoint* labelled = GetPoint(point);
    if (labelled)
    {
        labelled->labelText = text;
        labelled->labelShown = true;
    }
    return labelled;
}

SymScalarAppletGeometryArc* GeometryAppletModel::CreateArc(gobject* approximation)
{
    const auto* curve = dynamic_cast<const SymGCurveApproximation*>(approximation);
    return curve ? SymScalarAppletGeometryArc::Create(*curve, objects, CurveSampleCount) : nullptr;
}

SymScalarAppletGeometryInfiniteLine* GeometryAppletModel::CreateInfiniteLine(gobject* line)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    if (!exact)
        return nullptr;
    const SymLine value = exact->GetLine();
    auto* made = new SymScalarAppletGeometryInfiniteLine(value.CoefficientX(), value.CoefficientY(), value.Constant());
    objects.Add(made);
    return made;
}

AppletGeometryLineSegment* GeometryAppletModel::CreateLineSegment(gobject* segment)
{
    const auto* engineSegment = dynamic_cast<const gsegment*>(segment);
    if (!engineSegment)
        return nullptr;
    auto* made = new AppletGeometryLineSegment;
    made->start = GetPoint(engineSegment->first_end_point());
    made->end = GetPoint(engineSegment->second_end_point());
    objects.Add(made);
    return made;
}

SymScalarAppletGeometryCircle* GeometryAppletModel::CreateCircle(gobject* circle)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(circle);
    if (!exact)
        return nullptr;
    const SymCircle value = exact->GetCircle();
    const SymPoint centre = value.Center();
    auto* made = new SymScalarAppletGeometryCircle(centre.X(), centre.Y(), value.Radius());
    objects.Add(made);
    return made;
}

SymScalarAppletGeometryConic* GeometryAppletModel::CreateConic(gobject* conic)
{
    const auto* engineConic = dynamic_cast<const SymGBasicEllipse*>(conic);
    if (!engineConic)
        return nullptr;
    const SymEllipse value = engineConic->Value();
    auto* made = new SymScalarAppletGeometryConic(value.Coefficient1(), value.Coefficient2(), value.Coefficient3(),
                                                  value.Coefficient4(), value.Coefficient5(), value.Coefficient6());
    objects.Add(made);
    return made;
}

AppletGeometryFunction* GeometryAppletModel::CreateFunction(gobject* curve)
{
    const auto* parametric = dynamic_cast<const SymGAbstractParametricCurve*>(curve);
    if (!parametric)
        return nullptr;
    auto* point = new SymScalarAppletGeometryPoint(parametric->XExpression(), parametric->YExpression());
    objects.Add(point);
    auto* graph = new SymScalarAppletGeometryFunction(point, parametric->ParameterVariable(),
                                                      parametric->LowerEnd().Value(),
                                                      parametric->UpperEnd().Value(), CurveSampleCount);
    objects.Add(graph);
    return graph;
}

AppletGeometryTrace* GeometryAppletModel::CreateTrace(const SymScalar& parameter, const ZRReal& start,
                                                      const ZRReal& end, const ZRReal& stepCount)
{
    auto* made = new AppletGeometryTrace(parameter, start, end, stepCount);
    objects.Add(made);
    return made;
}

AppletGeometryAxis* GeometryAppletModel::CreateAxis(gobject*)
{
    auto* made = new AppletGeometryAxis;
    objects.Add(made);
    return made;
}

AppletGeometryPolygon* GeometryAppletModel::CreateNgon(gobject* ngon)
{
    const auto* engineNgon = dynamic_cast<const SymGNgon*>(ngon);
    if (!engineNgon)
        return nullptr;
    // The count rounded to the nearest integer; the engine makes no more
    // vertex points than its limit, so no more indices are looked up.
    const ZRReal count = engineNgon->CountExpression().Value();
    const double rounded = count.IsFinite() ? std::floor(count.Value() + 0.5) : 0;
    const int32_t vertices =
        static_cast<int32_t>(std::fmin(std::fmax(rounded, 0.0), double(EngineFacade::MaxCountedPoints)));
    auto* polygon = new AppletGeometryPolygon;
    for (int32_t i = 0; i < vertices; ++i)
        if (gobject* vertex = engineNgon->PointAt(i))
            if (AppletGeometryPoint* point = GetPoint(vertex))
                polygon->AddPoint(point);
    objects.Add(polygon);
    return polygon;
}

AppletGeometryPolygon* GeometryAppletModel::CreatePolygon(gobject* polygon)
{
    const auto* enginePolygon = dynamic_cast<const gcurvilinear_polygon*>(polygon);
    if (!enginePolygon)
        return nullptr;
    auto* made = new AppletGeometryPolygon;
    for (int32_t i = 0; i < enginePolygon->side_count(); ++i)
    {
        const gpolygon_segment* side = enginePolygon->side(i);
        if (!side || side->is_deleted())
            continue;
        const int32_t kind = side->kind_code();
        if (kind != graph_kind::gpolygon_segment && kind != graph_kind::gcurve_approximation_polygon_segment)
            continue;
        const auto* curved = dynamic_cast<const SymGCurveApproximationPolygonSegment*>(side);
        const SymGCurveApproximation* curve = curved ? curved->Approximation() : nullptr;
        if (kind == graph_kind::gcurve_approximation_polygon_segment && curve && curve->IsExactMode())
            made->AddArc(objects, *curve, curved->FirstIndex() < curved->SecondIndex());
        else if (AppletGeometryPoint* corner = GetPoint(side->first_end_point()))
            made->AddPoint(corner);
    }
    objects.Add(made);
    return made;
}
