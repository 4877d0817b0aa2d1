// Whether another intersection point can be added.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/search/tqDocSearchVisitors.h"

namespace
{
bool IsStraightOrCircle(const RefCountPtr& object)
{
    return gobject_ptr_as_linear(object) != nullptr || gobject_ptr_as_gcircle(object) != nullptr;
}

// The largest number of points two curves can have in common.
int MostCrossings(const RefCountPtr& a, const RefCountPtr& b)
{
    if (IsStraightOrCircle(a) && IsStraightOrCircle(b))
        return gobject_ptr_as_gcircle(a) != nullptr || gobject_ptr_as_gcircle(b) != nullptr ? 2 : 1;
    const bool conicAndStraight = (gobject_ptr_as_gcentral_conic(a) != nullptr && gobject_ptr_as_linear(b)) ||
                                  (gobject_ptr_as_gcentral_conic(b) != nullptr && gobject_ptr_as_linear(a));
    return conicAndStraight ? 2 : 0;
}
} // namespace

bool tqDoc::CanAddIntersection(const RefCountPtr& a, const RefCountPtr& b)
{
    FindEquivalentIntersectionVisitor search(a, b);
    VisitItems(search, PriorityOrder);
    return static_cast<int>(search.GetPoints().size()) < MostCrossings(a, b);
}

bool tqDoc::IncidenceExceedsIntersections(const RefCountPtr& point, const RefCountPtr& curve)
{
    if (!IsStraightOrCircle(curve))
        return false;
    FindLinesOrCirclesIncidentVisitor search(point);
    VisitItems(search, PriorityOrder);
    for (const RefCountPtr& other : search.GetCurves())
        if (other.Get() != curve.Get() && IsStraightOrCircle(other) && !CanAddIntersection(curve, other))
            return true;
    return false;
}
