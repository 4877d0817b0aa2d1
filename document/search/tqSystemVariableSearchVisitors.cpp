#include "document/search/tqSystemVariableSearchVisitors.h"

#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLine.h"
#include "document/items/tqPoint.h"

namespace
{
template <class Item> std::shared_ptr<Item> ParentAs(const tqAttachedItem& item, int index)
{
    return std::dynamic_pointer_cast<Item>(item.GetParent(index).lock());
}

// Whether the point item stands at the place of the other point item.
bool Coincide(const tqPoint& point, const tqItemWeakPtr& other)
{
    const tqItemPtr held = other.lock();
    return held && point.CoincidesWith(held->GetEngineObject());
}

bool SamePosition(const s_point& position, const tqItemWeakPtr& point)
{
    const tqItemPtr held = point.lock();
    s_point place(0, 0);
    return held && held->GetPosition(place) && position.x == place.x && position.y == place.y;
}
} // namespace

void FindEquivalentDistanceMeasureVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr&)
{
    const auto first = ParentAs<tqPoint>(item, 0);
    const auto second = ParentAs<tqPoint>(item, 1);
    if (!first || !second)
        return;
    if ((Coincide(*first, a) && Coincide(*second, b)) || (Coincide(*first, b) && Coincide(*second, a)))
        found = true;
}

void FindEquivalentDistanceMeasureVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr&)
{
    const auto circle = ParentAs<tqCircle>(item, 0);
    if (!circle || circle->GetCenterObject() == nullptr || circle->GetRadiusPointObject() == nullptr)
        return;
    const s_point centre = circle->GetCenterCoordinates();
    const s_point through = circle->GetRadiusPointCoordinates();
    if ((SamePosition(centre, a) && SamePosition(through, b)) ||
        (SamePosition(centre, b) && SamePosition(through, a)))
        found = true;
}

void FindEquivalentCoordinateMeasureVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr&)
{
    const auto measured = ParentAs<tqPoint>(item, 0);
    if (measured && Coincide(*measured, point))
        found = true;
}

void FindEquivalentRadiusMeasureVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr&)
{
    const tqItemPtr measured = item.GetParent(0).lock();
    const tqItemPtr watched = circle.lock();
    if (measured && watched && watched->GetEngineObject() &&
        measured->GetEngineObject().Get() == watched->GetEngineObject().Get())
        found = true;
}

void FindEquivalentDirectionMeasureVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr&)
{
    const auto measured = ParentAs<tqLine>(item, 0);
    const auto watched = std::dynamic_pointer_cast<tqLine>(line.lock());
    if (!measured || !watched)
        return;
    const s_vector ours = watched->GetNumericLine().normal;
    const s_vector theirs = measured->GetNumericLine().normal;
    if (ours.x == theirs.x && ours.y == theirs.y)
        found = true;
}
