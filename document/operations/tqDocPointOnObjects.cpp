// The point tool's commit: a point placed on one or two straight objects or
// circles, bound to them by incidences.

#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPoint.h"
#include "document/search/tqDocSearchVisitors.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject.h"
#include "numeric/s_line.h"

#include <cmath>

namespace
{
// The engine's tolerance on angles: lines whose directions differ by less
// (modulo pi) are parallel.
constexpr double ParallelTolerance = 1e-8;

const gline* StraightOf(const RefCountPtr& handle)
{
    return dynamic_cast<const gline*>(gobject_ptr_object(handle));
}

bool IsStraightOrCircle(const RefCountPtr& handle)
{
    return StraightOf(handle) != nullptr || gobject_ptr_as_gcircle(handle) != nullptr;
}

bool AreParallel(const gline& first, const gline& second)
{
    const double difference = std::fmod(
        std::fabs(s_line_angle(first.line_value()).Value() - s_line_angle(second.line_value()).Value()),
        M_PI);
    return difference < ParallelTolerance || M_PI - difference < ParallelTolerance;
}
} // namespace

std::weak_ptr<tqPoint> tqDoc::AddPointOnObjects(const s_point& position, const RefCountPtr& first,
                                                const RefCountPtr& second, ZRReal tolerance)
{
    const std::weak_ptr<tqPoint> result = AddPoint(position, tolerance);
    if (!first || !second || !IsStraightOrCircle(first) || !IsStraightOrCircle(second))
    {
        for (const RefCountPtr* object : {&first, &second})
            if (*object)
                AddIncidence(FindItemForGObject(*object, false), result);
        return result;
    }
    tqItemWeakPtr firstOwner = FindItemForGObject(first, false);
    tqItemWeakPtr secondOwner = FindItemForGObject(second, false);
    const gline* a = StraightOf(first);
    const gline* b = StraightOf(second);
    if (a != nullptr && b != nullptr && AreParallel(*a, *b))
    {
        // One incidence only, with the infinite line rather than a segment
        // or a vector.
        if (gobject_ptr_as_segment_or_vector(first) == nullptr ||
            gobject_ptr_as_segment_or_vector(second) != nullptr)
            secondOwner.reset();
        else
            firstOwner.reset();
    }
    for (const tqItemWeakPtr* owner : {&firstOwner, &secondOwner})
        if (!owner->expired())
            AddIncidence(*owner, result);
    if (const std::shared_ptr<tqPoint> point = result.lock())
    {
        GetEquivalentPointCountVisitor count(this, point->GetEngineObject());
        VisitItems(count, PriorityOrder);
        if (count.GetCount() > 1)
        {
            // The incidences put the new point onto an existing one.
            DeselectAll();
            point->SetSelected(true);
            SelectionChanged();
            RemoveSelectedItems();
        }
    }
    return result;
}
