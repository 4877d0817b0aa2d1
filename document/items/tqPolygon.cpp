#include "document/items/tqPolygon.h"

#include "document/items/EngineObjectQueries.h"
#include "numeric/SymScalarFunction.h"
#include "document/items/tqDrawServices.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gpolygon_segment.h"
#include "numeric/s_region.h"

#include <algorithm>
#include <wx/intl.h>

namespace
{
const gcurvilinear_polygon* AsPolygon(const RefCountPtr& handle)
{
    return static_cast<const gcurvilinear_polygon*>(gobject_ptr_as_gcurvilinear_polygon(handle));
}

std::vector<const gpolygon_segment*> LiveSides(const gcurvilinear_polygon& polygon)
{
    std::vector<const gpolygon_segment*> sides;
    for (int32_t i = 0; i < polygon.side_count(); ++i)
        if (const gpolygon_segment* side = polygon.side(i); side != nullptr && !side->is_deleted())
            sides.push_back(side);
    return sides;
}

s_point NumericPoint(const SymPoint& point)
{
    return s_point(point.X().Value(), point.Y().Value());
}

// The curve approximation an arc side runs along, when the side is to be
// sampled.
const SymGCurveApproximation* SampledCurve(const gpolygon_segment& side)
{
    if (side.kind_code() != graph_kind::gcurve_approximation_polygon_segment)
        return nullptr;
    const auto* exact = dynamic_cast<const SymGCurveApproximationPolygonSegment*>(&side);
    const SymGCurveApproximation* curve = exact != nullptr ? exact->Approximation() : nullptr;
    return curve != nullptr && curve->is_arc() ? curve : nullptr;
}

// The points of the recorded pieces, each start point only where it does
// not repeat the last point.
std::vector<s_point> PiecePoints(const tqCachedPolyline& pieces)
{
    std::vector<s_point> points;
    for (const tqCachedPolylinePiece& piece : pieces)
    {
        if (points.empty() || s_point_distance(points.back(), piece.start) > ZRReal(0))
            points.push_back(piece.start);
        points.push_back(piece.end);
    }
    return points;
}

void AppendSampledSide(std::vector<s_point>& outline, const SymGCurveApproximation& curve,
                       const gobject* from, const gobject* to, const s_region& visible,
                       tqDrawingContext& context, tqViewTransform& transform,
                       tqLineCacheDrawTargetFactory& factory)
{
    // The ends of the arc, the one nearer the from-vertex first.
    ZRReal t0 = curve.Start().Value();
    ZRReal t1 = curve.EndParameter().Value();
    gobject* carrier = curve.curve();
    s_point p0 = NumericPoint(SymGCurveApproximation::ExactCurvePoint(carrier, SymScalar(t0)));
    s_point p1 = NumericPoint(SymGCurveApproximation::ExactCurvePoint(carrier, SymScalar(t1)));
    if (to != nullptr && from != nullptr &&
        s_point_distance(p0, to->get_point()) < s_point_distance(p0, from->get_point()))
    {
        std::swap(t0, t1);
        std::swap(p0, p1);
    }
    bool backwards = false;
    if (t0 > t1)
    {
        std::swap(t0, t1);
        backwards = true;
    }

    // The samples of the arc inside the visible region, recorded without
    // drawing.
    const SymScalar parameter(std::wstring(L"T"), ZRReal(0));
    const SymPoint point = SymGCurveApproximation::ExactCurvePoint(carrier, parameter);
    ParametricGraph graph(std::make_unique<SymScalarFunction>(point.X(), parameter),
                          std::make_unique<SymScalarFunction>(point.Y(), parameter), t0, t1);
    std::unique_ptr<tqLineCacheGraphDrawTarget> target = factory.Make(context, transform, false);
    target->SetClippingRegion(visible.xmin, visible.ymin, visible.xmax, visible.ymax, visible.valid);
    graph.Draw(*target);

    std::vector<s_point> samples = PiecePoints(target->GetPieces());
    if (backwards)
        std::reverse(samples.begin(), samples.end());
    outline.push_back(p0);
    outline.insert(outline.end(), samples.begin(), samples.end());
    outline.push_back(p1);
}
} // namespace

tqPolygon::tqPolygon(const RefCountPtr& engineObject) : engineObject(engineObject) {}

void tqPolygon::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

wxString tqPolygon::GetTypeName() const
{
    return wxGetTranslation("polygon");
}

bool tqPolygon::GetPosition(s_point& position) const
{
    const gcurvilinear_polygon* polygon = AsPolygon(engineObject);
    if (polygon == nullptr)
        return false;
    const std::vector<const gpolygon_segment*> sides = LiveSides(*polygon);
    if (sides.empty())
        return false;
    ZRReal x{0};
    ZRReal y{0};
    for (const gpolygon_segment* side : sides)
    {
        const s_point vertex =
            side->first_end_point() != nullptr ? side->first_end_point()->get_point() : s_point(0, 0);
        x = x + vertex.x;
        y = y + vertex.y;
    }
    const ZRReal share(1.0 / static_cast<double>(sides.size()));
    position = s_point(x * share, y * share);
    return true;
}

void tqPolygon::ComputeOutline(std::vector<s_point>& outline, const s_region& visible,
                               tqDrawingContext* context, tqViewTransform* transform) const
{
    outline.clear();
    const gcurvilinear_polygon* polygon = AsPolygon(engineObject);
    if (polygon == nullptr)
        return;
    tqLineCacheDrawTargetFactory* factory = tqLineCacheDrawTargetFactory::Installed();
    const bool canSample =
        visible.valid != 0 && context != nullptr && transform != nullptr && factory != nullptr;
    for (const gpolygon_segment* side : LiveSides(*polygon))
    {
        const gobject* from = side->first_end_point();
        const gobject* to = side->second_end_point();
        const SymGCurveApproximation* curve = canSample ? SampledCurve(*side) : nullptr;
        if (curve != nullptr)
            AppendSampledSide(outline, *curve, from, to, visible, *context, *transform, *factory);
        else if (from != nullptr)
            outline.push_back(from->get_point());
    }
}
