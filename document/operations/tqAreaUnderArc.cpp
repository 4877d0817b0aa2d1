// The region between an arc of a graph y = f(x) and the x axis, built from
// ordinary points, segments, constraints and a polygon, so that the user can
// measure or restyle each piece like any other.

#include "document/operations/tqAreaUnderArc.h"

#include "document/core/tqDoc.h"
#include "document/items/tqArc.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqPolygon.h"

namespace
{
// The arc when the item is one on a graph y = f(x) that no transformation
// made.
std::shared_ptr<tqArc> ArcOnCartesianGraph(const tqItemPtr& item)
{
    auto arc = std::dynamic_pointer_cast<tqArc>(item);
    if (!arc)
        return nullptr;
    const auto graph = std::dynamic_pointer_cast<tqCartesianFunction>(arc->GetCurve().lock());
    return graph && !graph->IsTransform() ? arc : nullptr;
}

tqItemPtr EndPoint(const tqItemWeakPtr& end)
{
    tqItemPtr point = end.lock();
    return std::dynamic_pointer_cast<tqPoint>(point) ? point : nullptr;
}
} // namespace

bool ConstructAreaUnderArc(tqDoc& doc, bool checkOnly)
{
    const std::shared_ptr<tqArc> arc = ArcOnCartesianGraph(doc.GetSingleSelectedItem().lock());
    if (!arc)
        return false;
    if (checkOnly)
        return true;
    const tqItemPtr first = EndPoint(arc->GetPoint1());
    const tqItemPtr second = EndPoint(arc->GetPoint2());
    if (!first || !second)
        return true;
    const tqItemWeakPtr axis = doc.EnsureHorizontalAxis();
    s_point p1(0, 0);
    s_point p2(0, 0);
    first->GetPosition(p1);
    second->GetPosition(p2);
    const tqItemWeakPtr q1 = doc.AddPoint(s_point(p1.x, ZRReal(0)), ZRReal(0));
    const tqItemWeakPtr q2 = doc.AddPoint(s_point(p2.x, ZRReal(0)), ZRReal(0));
    doc.AddIncidence(q1, axis);
    doc.AddIncidence(q2, axis);
    const tqItemWeakPtr s1 = doc.AddLineSegment(first, q1);
    const tqItemWeakPtr s2 = doc.AddLineSegment(second, q2);
    doc.AddPerpendicularConstraint(s1, axis);
    doc.AddPerpendicularConstraint(s2, axis);
    const tqItemWeakPtr s3 = doc.AddLineSegment(q1, q2);
    doc.DeselectAll();
    std::vector<tqItemWeakPtr> sides = {arc};
    for (const tqItemWeakPtr& side : {s1, s2, s3})
        if (!side.expired())
            sides.push_back(side);
    doc.SetItemsSelected(sides, true, false);
    const tqItemPtr polygon = doc.AddPolygonFromSelection(sides).lock();
    doc.DeselectAll();
    if (polygon)
    {
        // Behind everything, so that the arc and the sides stay visible over
        // the fill.
        doc.ArrangeItem(polygon, 2, 1);
        polygon->SetSelected(true);
    }
    doc.SelectionChanged();
    return true;
}
