// The distances between objects of the figure that the exact constructions
// of points and circles build on: known facts first, else named values, so
// that later steps and the measures reuse them.
#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/symedges/SymVectorDifference.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymMeasures.h"
#include "numeric/s_line.h"

#include <memory>

namespace
{
SymBasicGeomObj* Exact(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object);
}
} // namespace

SymScalar ConstructionFormulas::CentreLineDistance(gobject* circle, gobject* line)
{
    const SymBasicGeomObj* centre = Exact(circle);
    const SymBasicGeomObj* exactLine = Exact(line);
    if (!centre || !exactLine)
        return SymScalar(0);
    return MakeIntermediateAlt(SignedDistance(centre->GetPoint(), exactLine->GetLine()), 0);
}

// The look-ups of exact distances between graph objects.

namespace
{
bool IsShape(const gobject* object, int32_t shape)
{
    return object && object->display_kind() == shape;
}

bool IsCircle(const gobject* object)
{
    return IsShape(object, object_shape::Circle);
}

bool IsLineLike(const gobject* object)
{
    return object && object_shape::is_line_like(*object);
}

bool IsCongruence(const gobject* object)
{
    return object && (object->kind_code() == graph_kind::gcongruence3 ||
                      object->kind_code() == graph_kind::gcongruence4);
}

// The point object a circle is drawn about; null for a circle without one.
gobject* CentreObject(const gobject* circle)
{
    const auto* about = dynamic_cast<const gcircle*>(circle);
    return about ? about->centre_object() : nullptr;
}

// A congruence stands for the point it was placed on.
gobject* StandIn(gobject* object)
{
    if (IsCongruence(object))
        if (gobject* centre = static_cast<gcongruence*>(object)->centre_point())
            return centre;
    return object;
}

// The value of the object's drawn line at the other's drawn point.
ZRReal DrawnOffset(const gobject* line, const gobject* object)
{
    return s_line_evaluate(object->get_point(), line->get_line());
}
} // namespace

std::vector<edge*> ConstructionFormulas::ConstraintsOf(const gobject* object)
{
    // The plan is evaluated once every edge is done, so done edges count;
    // a constraint the solver relaxed away does not hold in the figure.
    std::vector<edge*> holding;
    for (edge* candidate : object->live_edges())
        if (!candidate->has_flag(gobject::RelaxedFlag))
            holding.push_back(candidate);
    return holding;
}

SymScalar ConstructionFormulas::DistanceToPoint(gobject* object, const SymPoint& p)
{
    const SymBasicGeomObj* exact = Exact(object);
    if (!exact)
        return SymScalar(0);
    if (IsCircle(object))
        return ::Distance(p, exact->GetCircle());
    if (IsLineLike(object))
        return SignedDistance(p, exact->GetLine());
    return SymPoint_Distance(exact->GetPoint(), p);
}

SymScalar ConstructionFormulas::DistanceToLine(gobject* object, const SymLine& line)
{
    const SymBasicGeomObj* exact = Exact(object);
    if (!exact)
        return SymScalar(0);
    if (IsCircle(object))
        return ::Distance(line, exact->GetCircle());
    if (IsLineLike(object))
        return ::Distance(line, exact->GetLine());
    return SignedDistance(exact->GetPoint(), line);
}

SymScalar ConstructionFormulas::DistanceToCircle(gobject* object, const SymCircle& circle)
{
    const SymBasicGeomObj* exact = Exact(object);
    if (!exact)
        return SymScalar(0);
    if (IsCircle(object))
        return ::Distance(exact->GetCircle(), circle);
    if (IsLineLike(object))
        return ::Distance(exact->GetLine(), circle);
    return ::Distance(exact->GetPoint(), circle);
}

SymScalar ConstructionFormulas::DistanceBetween(gobject* a, gobject* b)
{
    const SymBasicGeomObj* exact = Exact(b);
    if (!exact || !Exact(a))
        return SymScalar(0);
    if (IsCircle(b))
        return DistanceToCircle(a, exact->GetCircle());
    if (IsLineLike(b))
        return DistanceToLine(a, exact->GetLine());
    return DistanceToPoint(a, exact->GetPoint());
}

edge* ConstructionFormulas::FindIncidentEdgeOfKind(const gobject* object, const gobject* other, int32_t kind)
{
    for (edge* candidate : ConstraintsOf(object))
        if (candidate->kind_code() == kind && candidate->OtherEnd(object) == other)
            return candidate;
    return nullptr;
}

SymScalar ConstructionFormulas::DistanceValue(const edge& constraint)
{
    gobject* first = constraint.first();
    gobject* second = constraint.second();
    switch (constraint.kind_code())
    {
    case graph_kind::gincidence:
    {
        const SymBasicGeomObj* circle = IsCircle(second) ? Exact(second) : nullptr;
        return circle ? circle->GetRadius() : SymScalar(0);
    }
    case graph_kind::gtangency:
    {
        const SymBasicGeomObj* exactFirst = Exact(first);
        const SymBasicGeomObj* exactSecond = Exact(second);
        if (!exactFirst || !exactSecond)
            break;
        if (IsCircle(first) && IsCircle(second))
        {
            const SymScalar ra = exactFirst->GetRadius();
            const SymScalar rb = exactSecond->GetRadius();
            if (circles_apart(first->get_circle(), second->get_circle()))
                return ra + rb;
            return rb.Value() > ra.Value() ? rb - ra : ra - rb;
        }
        const bool firstIsCircle = IsCircle(first);
        gobject* circle = firstIsCircle ? first : second;
        gobject* line = firstIsCircle ? second : first;
        if (!IsCircle(circle) || !IsLineLike(line))
            break;
        const SymScalar r = Exact(circle)->GetRadius();
        return s_line_evaluate(circle->get_circle().centre, line->get_line()) > ZRReal(0) ? r : -r;
    }
    default:
        break;
    }
    return ConstraintValue(constraint);
}

SymVector ConstructionFormulas::DirectionVector(const edge& constraint)
{
    if (const auto* difference = dynamic_cast<const SymVectorDifference*>(&constraint))
        return difference->Vector();
    if (constraint.kind_code() != graph_kind::gdirection)
        return SymVector(SymScalar(0), SymScalar(0));
    const auto* exact = dynamic_cast<const SymDirection*>(&constraint);
    if (!exact)
        return SymVector(SymScalar(constraint.get_vector().x), SymScalar(constraint.get_vector().y));
    if (exact->is_slope_form())
        return SymVector(SymScalar(1), exact->ScalarValue());
    SymScalar angle = exact->ScalarValue();
    if (exact->flag_byte() & 1)
        angle = angle + SymScalar::Pi();
    return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
}

bool ConstructionFormulas::LookupDistance(gobject* a, gobject* b, SymScalar& d) const
{
    if (const edge* known = FindDistance(a, b))
    {
        d = DistanceValue(*known);
        if (object_shape::is_circle_like(*a) && IsLineLike(b) &&
            d.Value() * DrawnOffset(b, a) < ZRReal(-1e-12))
            d = -d;
        return true;
    }
    if (!IsCircle(a))
        return false;
    gobject* centre = CentreObject(a);
    const edge* known = centre ? FindDistance(centre, b) : nullptr;
    if (!known)
        return false;
    d = DistanceValue(*known);
    return true;
}

SymScalar ConstructionFormulas::DistanceFormula(gobject* a, gobject* b, bool& found)
{
    found = false;
    a = StandIn(a);
    b = StandIn(b);
    SymScalar d;
    gobject* q = IsCircle(a) ? CentreObject(a) : a;
    gobject* r = IsCircle(b) ? CentreObject(b) : b;
    // A distance fact with a circle at either end measures the gap, not the
    // distance of the centres: a circle answers through its centre's facts.
    const bool circles = IsCircle(a) || IsCircle(b);
    if (circles ? q && r && LookupDistance(q, r, d) : LookupDistance(a, b, d))
    {
        found = true;
        return d;
    }
    if (q && r && q->has_flag(gobject::SymbolicPassFlag) && r->has_flag(gobject::SymbolicPassFlag))
    {
        d = MakeIntermediateAlt(DistanceBetween(q, r), 1);
        RecordDistance(q, r, d);
        return d;
    }
    const SymBasicGeomObj* first = Exact(a);
    const SymBasicGeomObj* second = Exact(b);
    if (!first || !second)
        return SymScalar(0);
    return MakeIntermediateAlt(SymPoint_Distance(first->GetPoint(), second->GetPoint()), 1);
}

void ConstructionFormulas::DistanceToLineFormula(gobject* a, gobject* line, SymScalar& d, bool& found)
{
    d = SymScalar(0);
    found = false;
    if (line->kind_code() != graph_kind::gcongruence3 && LookupDistance(a, line, d))
    {
        if (d.Value() * DrawnOffset(line, a) < ZRReal(0))
            d = -d;
        found = true;
        return;
    }
    gobject* q = IsCircle(a) ? CentreObject(a) : a;
    const SymBasicGeomObj* exactLine = Exact(line);
    if (q && exactLine && q->has_flag(gobject::SymbolicPassFlag) && line->has_flag(gobject::SymbolicPassFlag))
    {
        d = MakeIntermediateAlt(DistanceToLine(q, exactLine->GetLine()), 1);
        RecordDistance(q, line, d);
        return;
    }
    const SymBasicGeomObj* point = Exact(q ? q : a);
    if (point && exactLine)
        d = MakeIntermediateAlt(SignedDistance(point->GetPoint(), exactLine->GetLine()), 1);
}

bool ConstructionFormulas::CoordinatesOf(gobject* object, SymVector& coordinates) const
{
    const auto* known = dynamic_cast<const SymCoordinates*>(FindCoordinates(object));
    if (!known)
        return false;
    coordinates = known->Vector();
    return true;
}

bool ConstructionFormulas::IntersectionLine(const gobject* a, const gobject* b, SymLine& line) const
{
    const SymBasicGeomObj* meeting = Exact(FindIntersection(a, b));
    if (!meeting)
        return false;
    line = meeting->GetLine();
    return true;
}

namespace
{
// The value of the direction constraint when its form is the one asked for.
bool DirectionValue(const edge* found, bool slope, SymScalar& value)
{
    const auto* known = dynamic_cast<const SymDirection*>(found);
    if (!known || known->is_slope_form() != slope)
        return false;
    value = known->ScalarValue();
    return true;
}
} // namespace

bool ConstructionFormulas::DirectionAngle(gobject* line, SymScalar& angle) const
{
    return DirectionValue(FindDirection(line), false, angle);
}

bool ConstructionFormulas::DirectionSlope(gobject* line, SymScalar& slope) const
{
    return DirectionValue(FindDirection(line), true, slope);
}
