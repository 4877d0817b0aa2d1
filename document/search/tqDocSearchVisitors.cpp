#include "document/search/tqDocSearchVisitors.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqEnvelope.h"
#include "document/items/tqLabel.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolyLineCollection.h"
#include "document/items/tqRelationItems.h"
#include "document/items/tqVector.h"
#include "geometry/solver/gobject.h"

#include <algorithm>
#include <cmath>

namespace
{
// The found item is alive: the first match stays.
bool Holds(const tqItemWeakPtr& found)
{
    return !found.expired();
}

} // namespace

void tqDoc::FindEquivalentHiddenPointVisitor::Visit(tqPoint& item, const tqItemWeakPtr& self)
{
    if (item.GetDisplayProperties().GetVisible(item.GetCategory()))
        return;
    s_point at(0, 0);
    if (!item.GetPosition(at))
        return;
    if (fabs(at.x - position.x) < tolerance && fabs(at.y - position.y) < tolerance)
        found = self;
}

void tqDoc::FindEquivalentLineSegmentVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr& self)
{
    if (Holds(found) || !first || !second)
        return;
    if (item.IsBetween(as_gobject(first), as_gobject(second)))
        found = self;
}

void tqDoc::FindEquivalentLineSegmentVisitor::Visit(tqVector& item, const tqItemWeakPtr& self)
{
    if (Holds(found) || !first || !second)
        return;
    if (item.IsBetween(as_gobject(first), as_gobject(second)))
        found = self;
}

void tqDoc::FindEquivalentCircleVisitor::Visit(tqCircle& item, const tqItemWeakPtr& self)
{
    if (Holds(found) || !centre || !radiusPoint)
        return;
    if (item.IsDefinedBy(centre, radiusPoint))
        found = self;
}

void tqDoc::FindEquivalentConicVisitor::Visit(tqConic& item, const tqItemWeakPtr& self)
{
    if (Holds(found) || !a || !b)
        return;
    if (item.GetConicKind() != kind)
        return;
    if (kind == tqConic::Parabola)
    {
        if (item.IsParabolaDefinedBy(a, b))
            found = self;
        return;
    }
    if (c && item.IsCentralConicDefinedBy(a, b, c))
        found = self;
}

void tqDoc::FindEquivalentAxisVisitor::Visit(tqLineAxis& item, const tqItemWeakPtr& self)
{
    if (item.GetAxisNumber() == kind)
        found = self;
}

tqDoc::FindPointVisitor::FindPointVisitor(const s_region& region)
    : region(region), centre((region.xmin + region.xmax) * 0.5, (region.ymin + region.ymax) * 0.5)
{
}

void tqDoc::FindPointVisitor::Visit(tqPoint& item, const tqItemWeakPtr& self)
{
    s_point at(0, 0);
    if (!item.GetPosition(at) || !region.contains(at))
        return;
    const ZRReal distance = s_point_distance(at, centre);
    if (best < 0 || distance < best)
    {
        found = self;
        best = distance;
    }
}

void tqDoc::FindLabelForPointVisitor::Visit(tqLabel& item, const tqItemWeakPtr& self)
{
    if (foundFlag)
        return;
    const tqItemPtr labelled = point.lock();
    if (labelled && item.GetParent(0).lock() == labelled)
    {
        found = self;
        foundFlag = true;
    }
}

void tqDoc::GetEquivalentPointCountVisitor::Visit(tqPoint& item, const tqItemWeakPtr&)
{
    if (gobject_ptr_as_gpoint(point) != nullptr && item.CoincidesWith(point))
        ++count;
}

tqDoc::FindEquivalentIntersectionVisitor::FindEquivalentIntersectionVisitor(const RefCountPtr& first,
                                                                            const RefCountPtr& second)
{
    // A curve meets itself everywhere: no point is an intersection.
    if (first.Get() == second.Get())
        return;
    this->first = first;
    this->second = second;
}

void tqDoc::FindEquivalentIntersectionVisitor::OnIncidence(const RefCountPtr& point,
                                                           const RefCountPtr& onObject)
{
    if (!point || !onObject || !first)
        return;
    const RefCountObject* key = point.Get();
    if (onObject.Get() == first.Get())
    {
        if (onSecond.count(key) != 0)
            points.push_back(point);
        else
            onFirst.insert(key);
    }
    if (onObject.Get() == second.Get())
    {
        if (onFirst.count(key) != 0)
            points.push_back(point);
        else
            onSecond.insert(key);
    }
}

void tqDoc::FindEquivalentNgonVisitor::Visit(tqNgon& item, const tqItemWeakPtr& self)
{
    if (Holds(found) || !centre || !radiusPoint)
        return;
    if (item.IsDefinedBy(centre, radiusPoint))
        found = self;
}

void tqDoc::FindLinesOrCirclesIncidentVisitor::Visit(tqIncidence& item, const tqItemWeakPtr&)
{
    const RefCountPtr incident = item.GetPointObject();
    const RefCountPtr onObject = item.GetCurveObject();
    if (!incident || !onObject || incident.Get() != point.Get())
        return;
    if (gobject_ptr_as_linear(onObject) != nullptr || gobject_ptr_as_gcircle(onObject) != nullptr)
        curves.push_back(onObject);
}

void tqDoc::FindEquivalentLocusVisitor::Visit(tqLocus& item, const tqItemWeakPtr& self)
{
    // The other branch is noted wherever it comes in the walk.
    if ((position == 0 || position == 1) && item.Matches(traced, parameter, 1 - position))
    {
        otherBranch = true;
        return;
    }
    if (!Holds(found) && item.Matches(traced, parameter, position))
        found = self;
}

void tqDoc::FindEquivalentEnvelopeVisitor::Visit(tqEnvelope& item, const tqItemWeakPtr& self)
{
    if (Holds(found))
        return;
    const SymScalar& own = item.GetVariable();
    if (!own.Node() || !parameter.Node() || own.AsString(15) != parameter.AsString(15))
        return;
    const std::vector<tqItemPtr>& traced = item.GetTracedItems();
    if (traced.size() != items.size())
        return;
    for (const tqItemWeakPtr& wanted : items)
    {
        const tqItemPtr held = wanted.lock();
        if (!held || std::find(traced.begin(), traced.end(), held) == traced.end())
            return;
    }
    found = self;
}
