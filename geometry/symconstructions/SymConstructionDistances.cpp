// The distances that distance-type constraints impose, read by the symbolic
// constructions of points, circles and lines. The side codes are those of the
// numeric constructions, so the exact value is the one drawn.
#include "geometry/symconstructions/SymConstruction.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/values/ConstructionFormulas.h"

namespace
{
// The second kind code under which a circle vertex can appear.
constexpr int32_t OtherCircleKind = 1;

// The larger radius minus the smaller, by their cached values (on equal
// values the first minus the second).
SymScalar RadiusDifference(const SymScalar& ra, const SymScalar& rb)
{
    return rb.Value() > ra.Value() ? rb - ra : ra - rb;
}

SymScalar ExactRadius(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetRadius() : SymScalar(0);
}
}

SymScalar SymConstruction::EffectiveDistance(const edge& constraint, int32_t side)
{
    gobject* a = constraint.first();
    gobject* b = constraint.second();
    if (!a || !b)
        return SymScalar(0);
    const bool aCircle = object_shape::is_circle_like(*a);
    const bool bCircle = object_shape::is_circle_like(*b);
    const bool aLine = object_shape::is_line_like(*a);
    const bool bLine = object_shape::is_line_like(*b);
    if (aCircle && bCircle)
        return CircleCircleDistance(constraint, a, b, side);
    if (aCircle && bLine)
        return CircleLineDistance(constraint, a, b, side);
    if (aLine && bCircle)
        return CircleLineDistance(constraint, b, a, side);
    // Between two lines the offset is measured from the second to the first,
    // whatever the side.
    if (aLine && bLine)
        return -DistanceValue(constraint);
    return SymScalar(0);
}

SymScalar SymConstruction::CircleCircleDistance(const edge& constraint, gobject* a, gobject* b, int32_t side)
{
    const SymScalar ra = ExactRadius(a);
    const SymScalar rb = ExactRadius(b);
    const bool inside = side > 0;
    switch (constraint.kind_code())
    {
    case graph_kind::gincidence:
        return a->display_kind() == object_shape::Circle ? ra : rb;
    case graph_kind::gtangency:
        return inside ? RadiusDifference(ra, rb) : ra + rb;
    case graph_kind::gdistance:
        return inside ? RadiusDifference(ra, rb) - DistanceValue(constraint) : (ra + rb) + DistanceValue(constraint);
    default:
        return SymScalar(0);
    }
}

SymScalar SymConstruction::CircleLineDistance(const edge& constraint, gobject* circle, gobject*, int32_t side)
{
    SymScalar offset;
    switch (constraint.kind_code())
    {
    case graph_kind::gtangency:
        offset = ExactRadius(circle);
        break;
    case graph_kind::gdistance:
        offset = DistanceValue(constraint) + ExactRadius(circle);
        break;
    default:
        return DistanceValue(constraint);
    }
    return side > 0 ? -offset : offset;
}

SymScalar SymConstruction::DistanceValue(const edge& constraint)
{
    return ConstructionFormulas::ConstraintValue(constraint);
}

bool SymConstruction::PutsPointOnCircle(const edge& constraint, const gobject& circle)
{
    if (constraint.kind_code() != graph_kind::gincidence)
        return false;
    const int32_t kind = circle.kind_code();
    if (kind != graph_kind::gcircle && kind != OtherCircleKind)
        return false;
    const gobject* other = constraint.OtherEnd(&circle);
    const int32_t otherKind = other ? other->kind_code() : 0;
    return otherKind != OtherCircleKind && otherKind != graph_kind::gcircle && otherKind != graph_kind::gline
           && otherKind != graph_kind::gsegment && otherKind != graph_kind::gvector;
}

bool SymConstruction::AreIncident(const gobject& first, const gobject& second)
{
    return first.is_joined_by(graph_kind::gincidence, &second);
}
