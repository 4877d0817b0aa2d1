#include "geometry/engine/SymGCurvilinearPolygon.h"

#include "geometry/engine/SymGCurveApproximation.h"
#include "geometry/engine/SymGCurveApproximationPolygonSegment.h"
#include "geometry/engine/SymGNgon.h"
#include "geometry/engine/SymGNgonPolygonSegment.h"
#include "geometry/engine/SymGSegment.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/polygon_builder.h"

SymGCurvilinearPolygon::SymGCurvilinearPolygon(SymGeometryFormulas* context) : SymGeomObj(context) {}

gpolygon_segment* SymGCurvilinearPolygon::straight_segment(gobject* first, gobject* second) const
{
    return new SymGPolygonSegment(Context(), first, second);
}

gpolygon_segment* SymGCurvilinearPolygon::approximation_segment(gobject* first, gobject* second,
                                                                gcurve_approximation* approximation) const
{
    if (auto* exact = dynamic_cast<SymGCurveApproximation*>(approximation))
        return new SymGCurveApproximationPolygonSegment(Context(), first, second, exact);
    return straight_segment(first, second);
}

gpolygon_segment* SymGCurvilinearPolygon::ngon_segment(gobject* first, gobject* second, gngon* ngon) const
{
    if (auto* exact = dynamic_cast<SymGNgon*>(ngon))
        return new SymGNgonPolygonSegment(Context(), first, second, exact);
    return straight_segment(first, second);
}

std::vector<SymGPolygonSegment*> SymGCurvilinearPolygon::LiveSides() const
{
    std::vector<SymGPolygonSegment*> live;
    for (int32_t i = 0; i < side_count(); ++i)
        if (auto* exact = dynamic_cast<SymGPolygonSegment*>(side(i)); exact && !exact->is_deleted())
            live.push_back(exact);
    return live;
}

bool SymGCurvilinearPolygon::IsWholeNgon(SymGNgon*& ngon) const
{
    const std::vector<SymGPolygonSegment*> sides = LiveSides();
    if (sides.empty() || sides[0]->kind_code() != graph_kind::gngon_polygon_segment)
        return false;
    SymGNgon* candidate = static_cast<SymGNgonPolygonSegment*>(sides[0])->Ngon();
    if (static_cast<int32_t>(sides.size()) != candidate->sides())
        return false;
    for (SymGPolygonSegment* each : sides)
        if (each->kind_code() != graph_kind::gngon_polygon_segment ||
            static_cast<SymGNgonPolygonSegment*>(each)->Ngon() != candidate)
            return false;
    ngon = candidate;
    return true;
}

SymScalar SymGCurvilinearPolygon::Area() const
{
    SymGNgon* ngon = nullptr;
    if (IsWholeNgon(ngon))
        return ngon->Area();
    SymScalar sum(0);
    for (SymGPolygonSegment* each : LiveSides())
        sum += each->AreaContribution();
    return sum.Value() < ZRReal(0) ? -sum : sum;
}

SymScalar SymGCurvilinearPolygon::Perimeter() const
{
    SymScalar sum(0);
    for (SymGPolygonSegment* each : LiveSides())
        sum += each->PerimeterContribution();
    return sum;
}

bool SymGCurvilinearPolygon::BuildFromObjects(const std::vector<gobject*>& objects)
{
    return polygon_builder::from_selection(objects, *this, false, false);
}

bool SymGCurvilinearPolygon::VertexPointsAt(const SymScalar& variable, const ZRReal& value,
                                            std::vector<s_point>& points) const
{
    for (SymGPolygonSegment* each : LiveSides())
    {
        s_point corner(0, 0);
        if (!SymGSegment::EvaluatePointAtVariable(each->first_end_point(), variable, value, corner))
            return false;
        points.push_back(corner);
    }
    return true;
}

int32_t SymGCurvilinearPolygon::CountApproximationEnds() const
{
    int32_t count = 0;
    for (SymGPolygonSegment* each : LiveSides())
        if (SymGCurveApproximation::FindOuterPair(each->first_end_point(), each->second_end_point()))
            ++count;
    return count;
}

namespace
{
// Whether the polygon's live sides run between the given corners in order.
bool RunsThrough(const gcurvilinear_polygon& polygon, const std::vector<gobject*>& corners)
{
    if (polygon.side_count() != static_cast<int32_t>(corners.size()))
        return false;
    for (int32_t i = 0; i < polygon.side_count(); ++i)
        if (polygon.side(i)->first_end_point() != corners[i] ||
            polygon.side(i)->second_end_point() != corners[(i + 1) % corners.size()])
            return false;
    return true;
}
} // namespace

gobject* SymGCurvilinearPolygon::make_image(constraint_engine& engine, gobject* transformation,
                                            image_listener* listener)
{
    std::vector<gobject*> corners;
    for (SymGPolygonSegment* each : LiveSides())
    {
        gobject* image = engine.make_image(transformation, each->first_end_point(), listener, true);
        if (!image)
            return nullptr;
        corners.push_back(image);
    }
    if (corners.empty())
        return nullptr;
    // An image made before is found again rather than made twice.
    for (gobject* object : engine.objects().live())
        if (object->kind_code() == graph_kind::gcurvilinear_polygon && object != this &&
            RunsThrough(*static_cast<gcurvilinear_polygon*>(object), corners))
            return object;
    auto* image = new SymGCurvilinearPolygon(Context());
    for (std::size_t i = 0; i < corners.size(); ++i)
        image->append(image->straight_segment(corners[i], corners[(i + 1) % corners.size()]));
    return engine.register_image(transformation, this, image, listener, false);
}
