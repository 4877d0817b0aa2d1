// The look-ups of exact directions, angles and curve parameters between
// graph objects: a stated fact first, then what equal distances in the
// graph imply, then a value computed and named.
#include "algebra/base/RefCountObject.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symedges/SymEdge.h"
#include "geometry/values/ConstructionFormulas.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double Pi = std::numbers::pi;

bool IsKind(const gobject* object, int32_t kind)
{
    return object && object->kind_code() == kind;
}

bool IsCircle(const gobject* object)
{
    return object && object->display_kind() == object_shape::Circle;
}

gcongruence3* AsCongruence3(gobject* object)
{
    return IsKind(object, graph_kind::gcongruence3) ? static_cast<gcongruence3*>(object) : nullptr;
}

gobject* CentreObject(const gobject* circle)
{
    const auto* about = dynamic_cast<const gcircle*>(circle);
    return about ? about->centre_object() : nullptr;
}

SymScalar HalfPi()
{
    return SymScalarDivide(SymScalar::Pi(), SymScalar(2));
}

SymScalar ThreeHalvesPi()
{
    return SymScalarDivide(SymScalar::Pi() * SymScalar(3), SymScalar(2));
}

// The drawn vector from a to b.
s_vector DrawnDifference(const gobject* a, const gobject* b)
{
    const s_point from = a->get_point();
    const s_point to = b->get_point();
    return s_vector(to.x - from.x, to.y - from.y);
}

// Whether two exact distances are the same expression once carried out.
bool SameDistance(const edge& first, const edge& second)
{
    SymScalar difference =
        ConstructionFormulas::ConstraintValue(first) - ConstructionFormulas::ConstraintValue(second);
    difference.ResolveNode();
    return difference.Node()->Perform().IsZero();
}
} // namespace

bool ConstructionFormulas::AngleBetween(gobject* a, gobject* b, SymScalar& theta)
{
    if (const edge* known = FindAngleBetween(a, b))
    {
        theta = ConstraintValue(*known);
        if (known->first() == b)
            theta = IsKind(b, graph_kind::gpoint) ? theta + SymScalar::Pi() : -theta;
        return true;
    }
    SymVector from, to;
    if (!IsKind(a, graph_kind::gpoint) || !IsKind(b, graph_kind::gpoint) || !CoordinatesOf(a, from) ||
        !CoordinatesOf(b, to))
        return false;
    theta = MakeIntermediateAngle(SymVector_Subtract(to, from).Angle(), 0);
    RecordDirection(a, b, theta);
    return true;
}

bool ConstructionFormulas::DirectionFormula(gobject* a, gobject* b, SymScalar& theta)
{
    return AngleBetween(a, b, theta) || DirectionFromEquidistantPoint(a, b, theta) ||
           DirectionFromIsosceles(a, b, theta);
}

SymScalar ConstructionFormulas::PerpendicularDirection(const gobject* a, const gobject* b,
                                                       const SymScalar& theta)
{
    const double t = theta.Value().Value();
    const double turned = t + Pi / 2;
    const s_vector d = DrawnDifference(a, b);
    const double along = std::cos(turned) * d.x.Value() + std::sin(turned) * d.y.Value();
    if (along > 0)
        return turned > 2 * Pi ? theta - ThreeHalvesPi() : theta + HalfPi();
    return t - Pi / 2 < 0 ? theta + ThreeHalvesPi() : theta - HalfPi();
}

bool ConstructionFormulas::ApexDirectionOf(gobject* v, gobject* far, SymScalar& theta)
{
    if (AngleBetween(v, far, theta))
        return true;
    const gcongruence3* congruence = AsCongruence3(v);
    return congruence && AngleBetween(congruence->apex(), far, theta);
}

bool ConstructionFormulas::BisectorDirection(gobject* a, gobject* b, gobject* v, SymScalar& theta)
{
    SymScalar alpha, beta;
    if (!ApexDirectionOf(v, a, alpha) || !ApexDirectionOf(v, b, beta))
        return false;
    theta = PerpendicularDirection(a, b, SymScalarDivide(alpha + beta, SymScalar(2)));
    return true;
}

bool ConstructionFormulas::ReflectedDirection(gobject* a, gobject* b, gobject* s, SymScalar& theta)
{
    SymScalar beta, alpha;
    if (!AngleBetween(s, a, beta) || !ApexDirectionOf(b, s, alpha))
        return false;
    // The axis of the isosceles triangle b, s, a.
    const SymScalar axis = PerpendicularDirection(b, a, beta);
    theta = SymScalar(2) * axis - alpha;
    return true;
}

bool ConstructionFormulas::DirectionFromEquidistantPoint(gobject* a, gobject* b, SymScalar& theta)
{
    for (edge* link : ConstraintsOf(a))
    {
        gobject* q = link->OtherEnd(a);
        if (link->kind_code() == graph_kind::gincidence && IsCircle(q))
        {
            gobject* centre = CentreObject(q);
            if (centre && FindIncidentEdgeOfKind(b, q, graph_kind::gincidence) &&
                BisectorDirection(a, b, centre, theta))
                return true;
            continue;
        }
        if (link->kind_code() != graph_kind::gdistance)
            continue;
        if (const gcongruence3* congruence = AsCongruence3(q))
        {
            const gobject* first = congruence->first_far_end();
            const gobject* second = congruence->second_far_end();
            if (((first == a && second == b) || (first == b && second == a)) &&
                BisectorDirection(a, b, q, theta))
                return true;
            continue;
        }
        if (!IsKind(q, graph_kind::gpoint))
            continue;
        for (edge* other : ConstraintsOf(q))
            if (other != link && other->kind_code() == graph_kind::gdistance && other->OtherEnd(q) == b &&
                SameDistance(*link, *other) && BisectorDirection(a, b, q, theta))
                return true;
    }
    return false;
}

bool ConstructionFormulas::ReflectedByEqualDistances(gobject* a, gobject* b, edge* first, SymScalar& theta)
{
    for (edge* other : ConstraintsOf(b))
    {
        gobject* s = other->OtherEnd(b);
        if (other != first && other->kind_code() == graph_kind::gdistance && IsKind(s, graph_kind::gpoint) &&
            s != a && SameDistance(*first, *other) && ReflectedDirection(a, b, s, theta))
            return true;
    }
    return false;
}

bool ConstructionFormulas::DirectionFromApex(gobject* a, gobject* b, SymScalar& theta)
{
    for (edge* link : ConstraintsOf(a))
    {
        gobject* q = link->OtherEnd(a);
        if (link->kind_code() == graph_kind::gincidence && IsCircle(q) && CentreObject(q) == b)
        {
            for (edge* onCircle : ConstraintsOf(q))
            {
                gobject* s = onCircle->OtherEnd(q);
                if (onCircle->kind_code() == graph_kind::gincidence && IsKind(s, graph_kind::gpoint) &&
                    s != a && ReflectedDirection(a, b, s, theta))
                    return true;
            }
            continue;
        }
        if (link->kind_code() != graph_kind::gdistance)
            continue;
        if (gcongruence3* congruence = AsCongruence3(q))
        {
            if (congruence->apex() != b)
                continue;
            gobject* r =
                congruence->first_far_end() == a ? congruence->second_far_end() : congruence->first_far_end();
            if (ReflectedDirection(a, q, r, theta))
                return true;
            continue;
        }
        if (q == b && ReflectedByEqualDistances(a, b, link, theta))
            return true;
    }
    return false;
}

bool ConstructionFormulas::DirectionFromIsosceles(gobject* a, gobject* b, SymScalar& theta)
{
    SymScalar fromB;
    if (DirectionFromApex(a, b, fromB))
    {
        theta = SymScalar::Pi() + fromB;
        return true;
    }
    return DirectionFromApex(b, a, theta);
}

void ConstructionFormulas::RecordDirectionChecked(gobject* a, gobject* b, SymScalar theta)
{
    const double t = theta.Value().Value();
    const s_vector d = DrawnDifference(a, b);
    if (std::cos(t) * d.x.Value() + std::sin(t) * d.y.Value() < 0)
        theta = t > Pi ? theta - SymScalar::Pi() : theta + SymScalar::Pi();
    RecordDirection(a, b, theta);
}

void ConstructionFormulas::EnsureDirection(gobject* a, gobject* b)
{
    SymScalar theta;
    if (!FindAngleBetween(a, b) && DirectionFromIsosceles(a, b, theta))
        RecordDirectionChecked(a, b, theta);
}

void ConstructionFormulas::EnsureCongruenceDirections(gobject* congruence)
{
    const gcongruence3* triangle = AsCongruence3(congruence);
    if (!triangle)
        return;
    EnsureDirection(triangle->apex(), triangle->first_far_end());
    EnsureDirection(triangle->apex(), triangle->second_far_end());
}

void ConstructionFormulas::RecordTangentNormalDirection(gobject* point, gobject* circle, gobject* line)
{
    gobject* centre = CentreObject(circle);
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    if (!centre || !exact)
        return;
    for (edge* link : ConstraintsOf(line))
    {
        if (link->kind_code() != graph_kind::gtangency || link->OtherEnd(line) != circle)
            continue;
        const SymVector normal = exact->GetLine().CoefficientVector();
        if (normal.Representation().Kind() == PolarVectorKind)
            RecordDirectionChecked(centre, point, normal.Angle());
    }
}

void ConstructionFormulas::RecordAngleBetween(gobject* a, gobject* b)
{
    SymScalar theta;
    if (a && b && !FindAngleBetween(a, b) && DirectionFormula(a, b, theta) && !FindAngleBetween(a, b))
        RecordDirectionChecked(a, b, theta);
}

namespace
{
// Two segments with a common end point (the apex) and their far ends.
struct SegmentPair
{
    gobject* apex = nullptr;
    gobject* a = nullptr;
    gobject* b = nullptr;
};

bool ShareAnEnd(gobject* s1, gobject* s2, SegmentPair& pair)
{
    if (!IsKind(s1, graph_kind::gsegment) || !IsKind(s2, graph_kind::gsegment))
        return false;
    const auto* first = static_cast<const gsegment*>(s1);
    const auto* second = static_cast<const gsegment*>(s2);
    for (gobject* end : {first->first_end_point(), first->second_end_point()})
        if (end == second->first_end_point() || end == second->second_end_point())
            pair.apex = end;
    if (!pair.apex)
        return false;
    pair.a = first->first_end_point() == pair.apex ? first->second_end_point() : first->first_end_point();
    pair.b = second->first_end_point() == pair.apex ? second->second_end_point() : second->first_end_point();
    return true;
}

// The angle turned into the one of the four between the segments' lines
// that an angle edge from s1 to s2 would mean in the drawing.
SymScalar Oriented(gobject* s1, gobject* s2, SymScalar theta)
{
    const RefCountPtr probe(new gangle(s1, s2, ZRReal(0)));
    const uint8_t orientation = static_cast<const gangle*>(as_gobject(probe))->orientation();
    if (orientation & gangle::HalfTurnBit)
        theta = theta + SymScalar::Pi();
    if (!(orientation & gangle::CounterclockwiseBit))
        theta = -theta;
    return theta;
}
} // namespace

bool ConstructionFormulas::SegmentAngleBySine(gobject* s1, gobject* s2, SymScalar& theta)
{
    SegmentPair pair;
    SymScalar length, offset;
    if (!ShareAnEnd(s1, s2, pair) || !LookupDistance(pair.apex, pair.a, length) ||
        !LookupDistance(pair.a, s2, offset))
        return false;
    theta = offset.Value() < ZRReal(0) ? asin(SymScalarDivide(-offset, length))
                                       : asin(SymScalarDivide(offset, length));
    const s_vector toA = DrawnDifference(pair.apex, pair.a);
    const s_vector toB = DrawnDifference(pair.apex, pair.b);
    if ((toA.x * toB.x + toA.y * toB.y) < ZRReal(-1e-12))
        theta = SymScalar::Pi() - theta;
    theta = Oriented(s1, s2, theta);
    return true;
}

bool ConstructionFormulas::AngleBetweenSegments(gobject* s1, gobject* s2, SymScalar& theta)
{
    if (SegmentAngleBySine(s1, s2, theta))
        return true;
    if (!SegmentAngleBySine(s2, s1, theta))
        return false;
    theta = -theta;
    return true;
}

bool ConstructionFormulas::AngleFromSides(gobject* s1, gobject* s2, SymScalar& theta)
{
    SegmentPair pair;
    SymScalar p, q, r;
    if (!ShareAnEnd(s1, s2, pair) || !LookupDistance(pair.apex, pair.a, p) ||
        !LookupDistance(pair.apex, pair.b, q) || !LookupDistance(pair.a, pair.b, r))
        return false;
    const SymScalar denominator = (SymScalar(2) * p) * q;
    const SymScalar rr = r * r;
    const SymScalar qq = q * q;
    const SymScalar pp = p * p;
    theta = Oriented(s1, s2, acos(SymScalarDivide((pp + qq) - rr, denominator)));
    return true;
}
