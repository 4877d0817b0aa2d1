#include "document/search/tqDocRelationSearchVisitors.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqMultiConstraint.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqRelationItems.h"
#include "document/items/tqVector.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"

#include <functional>
#include <vector>

namespace
{
// The segment's end points; false for anything but a segment.
bool SegmentEnds(const RefCountPtr& handle, const gobject*& first, const gobject*& second)
{
    const gobject* object = gobject_ptr_object(handle);
    if (object == nullptr || object->kind_code() != graph_kind::gsegment)
        return false;
    const auto* segment = static_cast<const gsegment*>(object);
    first = segment->first_end_point();
    second = segment->second_end_point();
    return first != nullptr && second != nullptr;
}

// Whether the candidate is a segment with the same end points as the given
// one, in either order.
bool SameSegmentEnds(const RefCountPtr& given, const RefCountPtr& candidate)
{
    const gobject* p = nullptr;
    const gobject* q = nullptr;
    const gobject* r = nullptr;
    const gobject* s = nullptr;
    if (!SegmentEnds(given, p, q) || !SegmentEnds(candidate, r, s))
        return false;
    return (p == r && q == s) || (p == s && q == r);
}

// A line segment item, not a vector, with the given segment's end points.
bool IsSegmentItemWithEnds(const tqItemPtr& item, const RefCountPtr& given)
{
    const auto* segment = dynamic_cast<const tqLineSegment*>(item.get());
    if (segment == nullptr || dynamic_cast<const tqVector*>(item.get()) != nullptr)
        return false;
    const gobject* p = nullptr;
    const gobject* q = nullptr;
    return SegmentEnds(given, p, q) && segment->IsBetween(p, q);
}

bool GroupHolds(const tqMultiConstraintBase& group, const std::function<bool(const RefCountPtr&)>& test)
{
    std::vector<RefCountPtr> objects;
    group.CollectObjects(objects, false);
    for (const RefCountPtr& object : objects)
        if (test(object))
            return true;
    return false;
}
} // namespace

void tqDoc::FindEquivalentCongruenceVisitor::Visit(tqCongruenceConstraint& item, const tqItemWeakPtr& self)
{
    if (!found.expired())
        return;
    if (GroupHolds(item, [this](const RefCountPtr& object) { return SameSegmentEnds(segment, object); }))
        found = self;
}

void tqDoc::FindEquivalentCongruenceVisitor::Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr& self)
{
    if (found.expired() && IsSegmentItemWithEnds(item.GetAnnotatedItemRef().lock(), segment))
        found = self;
}

bool tqDoc::FindEquivalentParallelVisitor::Matches(const RefCountPtr& candidate) const
{
    const gobject* given = gobject_ptr_object(object);
    if (given != nullptr && given->kind_code() == graph_kind::gsegment)
        return SameSegmentEnds(object, candidate);
    return given != nullptr && gobject_ptr_as_linear(candidate) == given;
}

void tqDoc::FindEquivalentParallelVisitor::Visit(tqParallelConstraint& item, const tqItemWeakPtr& self)
{
    if (found.expired() &&
        GroupHolds(item, [this](const RefCountPtr& candidate) { return Matches(candidate); }))
        found = self;
}

void tqDoc::FindEquivalentParallelVisitor::Visit(tqParallelAnnotation& item, const tqItemWeakPtr& self)
{
    if (!found.expired())
        return;
    const tqItemPtr annotated = item.GetAnnotatedItemRef().lock();
    if (!annotated)
        return;
    const gobject* given = gobject_ptr_object(object);
    const bool matches = given != nullptr && given->kind_code() == graph_kind::gsegment
                             ? IsSegmentItemWithEnds(annotated, object)
                             : Matches(annotated->GetEngineObject());
    if (matches)
        found = self;
}

void tqDoc::FindEquivalentIncidenceVisitor::Visit(tqIncidence& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.JoinsObjects(a, b))
        found = self;
}

void tqDoc::FindEquivalentIncidenceVisitor::Visit(tqCircle& item, const tqItemWeakPtr& self)
{
    if (!found.expired())
        return;
    // The circle's own incidence joins its circumference point and itself.
    const RefCountPtr own = item.GetEngineObject();
    const gcircle* circle = gobject_ptr_as_gcircle(own);
    if (circle == nullptr || circle->circumference_point() == nullptr)
        return;
    const gobject* point = circle->circumference_point();
    const gobject* x = gobject_ptr_object(a);
    const gobject* y = gobject_ptr_object(b);
    if ((x == point && y == circle) || (x == circle && y == point))
        found = self;
}

void tqDoc::FindEquivalentThreeObjectRelationVisitor::Visit(tqMidpointConstraint& item,
                                                            const tqItemWeakPtr& self)
{
    if (midpoint && found.expired() && item.JoinsObjects(a, b, c))
        found = self;
}

void tqDoc::FindEquivalentThreeObjectRelationVisitor::Visit(tqPerpendicularBisectorConstraint& item,
                                                            const tqItemWeakPtr& self)
{
    if (!midpoint && found.expired() && item.JoinsObjects(a, b, c))
        found = self;
}

void tqDoc::FindEquivalentTangencyVisitor::Visit(tqTangency& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.JoinsObjects(a, b))
        found = self;
}

void tqDoc::FindEquivalentPerpendicularVisitor::Visit(tqPerpendicularConstraint& item,
                                                      const tqItemWeakPtr& self)
{
    if (found.expired() && item.JoinsObjects(a, b))
        found = self;
}

void tqDoc::FindEquivalentPerpendicularVisitor::Visit(tqPerpendicularAnnotation& item,
                                                      const tqItemWeakPtr& self)
{
    if (found.expired() && item.JoinsObjects(a, b))
        found = self;
}

void tqDoc::FindEquivalentPointProportionalVisitor::Visit(tqPointProportional& item,
                                                          const tqItemWeakPtr& self)
{
    if (found.expired() && item.IsOn(point, path))
        found = self;
}

void tqDoc::GetAnnotationParentsVisitor::Visit(tqCongruenceAnnotation& item, const tqItemWeakPtr&)
{
    const tqItemWeakPtr annotated = item.GetAnnotatedItemRef();
    if (!annotated.expired())
        congruenceAnnotated.insert(annotated);
}

void tqDoc::GetAnnotationParentsVisitor::Visit(tqParallelAnnotation& item, const tqItemWeakPtr&)
{
    const tqItemWeakPtr annotated = item.GetAnnotatedItemRef();
    if (!annotated.expired())
        parallelAnnotated.insert(annotated);
}

bool tqDoc::GetAnnotationParentsVisitor::Holds(const ItemSet& set, const tqItemWeakPtr& item)
{
    return !item.expired() && set.count(item) > 0;
}

bool tqDoc::GetAnnotationParentsVisitor::IsCongruenceAnnotated(const tqItemWeakPtr& item) const
{
    return Holds(congruenceAnnotated, item);
}

bool tqDoc::GetAnnotationParentsVisitor::IsParallelAnnotated(const tqItemWeakPtr& item) const
{
    return Holds(parallelAnnotated, item);
}
