#include "render/images/curves/tqArcImage.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqArc.h"
#include "geometry/engine/SymGCircle.h"
#include "geometry/solver/gcircle.h"
#include "render/images/curves/tqCircleImage.h"

#include <cmath>

namespace
{
// The circle the arc lies on; null unless it is a circle given by centre
// and point.
const gcircle* CarrierCircle(const tqArc& arc)
{
    const tqItemPtr curve = arc.GetCurve().lock();
    return curve ? gobject_ptr_as_gcircle(curve->GetEngineObject()) : nullptr;
}

double AngleAbout(const s_point& centre, const s_point& p)
{
    return std::atan2((p.y - centre.y).Value(), (p.x - centre.x).Value());
}

s_point PointAtAngle(const s_point& centre, const ZRReal& radius, double angle)
{
    return s_point(centre.x + radius * ZRReal(std::cos(angle)), centre.y + radius * ZRReal(std::sin(angle)));
}
} // namespace

bool tqArcImage::IsCircularArc(const tqItemWeakPtr& item)
{
    const auto arc = std::dynamic_pointer_cast<tqArc>(item.lock());
    return arc && CarrierCircle(*arc);
}

void tqArcImage::DrawRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal* start,
                           const ZRReal* end)
{
    if (!IsCircularArc(item))
    {
        tqLineCacheItemImage::DrawRange(dc, zoom, item, start, end);
        return;
    }
    const auto arc = std::dynamic_pointer_cast<tqArc>(item.lock());
    if (!dc || !zoom || (start && end && start->Value() == end->Value()))
        return;
    const gcircle* circle = CarrierCircle(*arc);
    s_point from(0, 0);
    s_point to(0, 0);
    if (start && end)
    {
        from = circle->numeric_point_at(*start);
        to = circle->numeric_point_at(*end);
    }
    else
    {
        arc->GetPoint1Coordinates(from);
        arc->GetPoint2Coordinates(to);
    }
    DrawItemCircularArc(dc, zoom, *arc, circle->get_circle().centre, from, to);
}

void tqArcImage::DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                      tqItem::ItemLookup* lookup, const SymScalar& variable, ZRReal value)
{
    if (!IsCircularArc(item))
    {
        tqLineCacheItemImage::DrawForVariableValue(dc, zoom, item, lookup, variable, value);
        return;
    }
    const auto arc = std::dynamic_pointer_cast<tqArc>(item.lock());
    const gcircle* circle = CarrierCircle(*arc);
    const auto* exact = dynamic_cast<const SymGCircle*>(circle);
    s_point centre(0, 0);
    s_point onCircle(0, 0);
    if (!dc || !zoom || !exact || !exact->EvaluateAtVariable(variable, value, centre, onCircle))
        return;
    // The angles of the end points on the circle as it stands now.
    const s_point current = circle->get_circle().centre;
    s_point p1(0, 0);
    s_point p2(0, 0);
    arc->GetPoint1Coordinates(p1);
    arc->GetPoint2Coordinates(p2);
    const ZRReal radius = s_point_distance(centre, onCircle);
    DrawItemCircularArc(dc, zoom, *arc, centre, PointAtAngle(centre, radius, AngleAbout(current, p1)),
                        PointAtAngle(centre, radius, AngleAbout(current, p2)));
}
