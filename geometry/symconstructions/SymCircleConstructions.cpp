#include "geometry/symconstructions/SymCircleConstructions.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

#include <utility>

namespace
{
bool Joined(int32_t kind, const gobject* a, const gobject* b)
{
    return a && b && a->is_joined_by(kind, b);
}

bool Tangent(const gobject* a, const gobject* b)
{
    return Joined(graph_kind::gtangency, a, b);
}

SymPoint CentreOf(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetPoint() : SymPoint();
}

SymLine LineOf(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetLine() : SymLine();
}

SymCircle CircleOf(gobject* object)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(object);
    return exact ? exact->GetCircle() : SymCircle::ConstructDefault();
}

bool IsIncidence(const edge& constraint)
{
    return constraint.kind_code() == graph_kind::gincidence;
}

// Whether the exact evaluation can run: the numeric step placed the target,
// which holds an exact value, and there is a record to name values through
// that wants exact values in this pass.
bool CanEvaluate(gobject* target, const SymConstruction& construction)
{
    return target->has_flag(gobject::DefinedFlag) && SymBasicGeomObj::FromGobject(target) &&
           construction.GetFormulas() && !construction.DrawingOnly() && construction.Library();
}

// The object a direction to a point on a circle is seen from: a circle's
// centre point, else the object itself.
gobject* SeenFrom(gobject* given)
{
    if (given->kind_code() == graph_kind::gcircle)
        if (gobject* centre = static_cast<gcircle*>(given)->centre_object())
            return centre;
    return given;
}

// The two distance-type constraints of a construction, seen from its target.
struct DistancePair
{
    gobject* g1;
    gobject* g2;
    const edge& e1;
    const edge& e2;
    SymScalar d1;
    SymScalar d2;
    bool line1;
    bool line2;
};
} // namespace

gobject* SymConstructCDDD::GivenObject(int32_t i) const
{
    return edge_at(i).OtherEnd(target());
}

bool SymConstructCDDD::AllMutuallyTangent() const
{
    const gobject* a = GivenObject(0);
    const gobject* b = GivenObject(1);
    const gobject* c = GivenObject(2);
    const gobject* circle = target();
    return Tangent(a, b) && Tangent(b, c) && Tangent(a, c) && Tangent(circle, a) && Tangent(circle, b)
           && Tangent(circle, c);
}

bool SymConstructCDDD::TangentToAll(const gobject* first, const gobject* second, const gobject* third) const
{
    const gobject* circle = target();
    return Tangent(first, second) && Tangent(first, third) && Tangent(circle, first) && Tangent(circle, second)
           && Tangent(circle, third);
}

bool SymConstructCDDD::IsIncidenceTangencyPair(const edge*& first, const edge*& second) const
{
    if (first->kind_code() == graph_kind::gtangency && second->kind_code() == graph_kind::gincidence)
        std::swap(first, second);
    return first->kind_code() == graph_kind::gincidence && second->kind_code() == graph_kind::gtangency
           && Joined(graph_kind::gincidence, first->OtherEnd(target()), second->OtherEnd(target()));
}

bool SymConstructCDDD::HasIncidenceTangencyPair() const
{
    const int32_t pairs[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (const auto& pair : pairs)
    {
        const edge* first = &edge_at(pair[0]);
        const edge* second = &edge_at(pair[1]);
        if (IsIncidenceTangencyPair(first, second))
            return true;
    }
    return false;
}

bool SymConstructCDD::TouchesAndPassesThroughBoth() const
{
    const gobject* circle = target();
    const gobject* a = first_edge().OtherEnd(circle);
    const gobject* b = second_edge().OtherEnd(circle);
    return Tangent(a, b) && Joined(graph_kind::gincidence, circle, a) && Joined(graph_kind::gincidence, circle, b);
}

void SymConstructCDD::ShiftRadii(const SymScalar& d, SymScalar& r1, SymScalar& r2, SymScalar& r, int32_t s1,
                                 int32_t s2)
{
    SymScalar step(0);
    if (d.Value() > (r1 + r2).Value())
    {
        if (s1 + s2 != 0)
            step = SymScalarDivide((d - r1) - r2, SymScalar(s1 + s2));
    }
    else if (r2.Value() > (d + r1).Value())
    {
        if (s2 != s1)
            step = SymScalarDivide((d - r2) + r1, SymScalar(s2 - s1));
    }
    r1 = r1 + SymScalar(s1) * step;
    r2 = r2 + SymScalar(s2) * step;
    r = r + step;
}

namespace
{
DistancePair PairOf(gobject* target, const edge& e1, int32_t s1, const edge& e2, int32_t s2)
{
    gobject* g1 = e1.OtherEnd(target);
    gobject* g2 = e2.OtherEnd(target);
    return DistancePair{g1,
                        g2,
                        e1,
                        e2,
                        SymConstruction::EffectiveDistance(e1, s1),
                        SymConstruction::EffectiveDistance(e2, s2),
                        !object_shape::is_circle_like(*g1),
                        !object_shape::is_circle_like(*g2)};
}
} // namespace

void SymConstructCD::evaluate()
{
    construct_c_d::evaluate();
    gobject* circle = target();
    if (!CanEvaluate(circle, *this))
        return;
    ConstructionFormulas& formulas = *GetFormulas();
    const edge& e = constraint();
    gobject* given = e.OtherEnd(circle);
    const SymScalar d = EffectiveDistance(e, constraint_side());
    const s_vector drawn = circle->get_point();
    SymPoint centre;
    if (object_shape::is_circle_like(*given))
    {
        SymScalar angle;
        centre = Library()->PointOnCircle(CentreOf(given), d, drawn, angle);
        gobject* seen = SeenFrom(given);
        formulas.RecordDirection(seen, circle, angle);
        if (formulas.Notifier().IsRelevant(angle))
            formulas.Notifier().AddDirection(seen, circle, angle);
    }
    else if (IsIncidence(e))
        centre = Library()->PointOnLine(LineOf(given), drawn);
    else
        centre = Library()->PointAtDistanceFromLine(LineOf(given), d, drawn);
    StoreCentre(circle, centre);
    circle->set_flag(gobject::SymbolicPassFlag);
    // The drawn position follows the exact value, so that both stay on the
    // same point of the locus.
    const s_vector exact = centre.ToNumericVector();
    if (exact.x.IsFinite() && exact.y.IsFinite())
        geometry().set_point(exact);
}

int32_t SymConstructCDD::ComputeCentre(SymPoint& out) const
{
    gobject* circle = target();
    const DistancePair p = PairOf(circle, first_edge(), first_side(), second_edge(), second_side());
    ConstructionFormulas& formulas = *GetFormulas();
    const SymGeometryFormulas& library = *Library();
    const int32_t o = orientation();
    int32_t ignored = 0;
    if (p.line1 && p.line2)
        out = IsIncidence(p.e1) && IsIncidence(p.e2)
                  ? library.IntersectLines(LineOf(p.g1), LineOf(p.g2))
                  : library.PointAtDistancesFromLines(LineOf(p.g1), p.d1, LineOf(p.g2), p.d2);
    else if (p.line1)
    {
        const SymScalar s = formulas.CentreLineDistance(p.g2, p.g1);
        out = IsIncidence(p.e1)
                  ? library.IntersectCircleWithLine(CentreOf(p.g2), p.d2, LineOf(p.g1), s, o, ignored)
                  : library.PointAtDistancesFromPointAndLine(CentreOf(p.g2), p.d2, LineOf(p.g1), p.d1, s, o,
                                                             ignored);
    }
    else if (p.line2)
    {
        const SymScalar s = formulas.CentreLineDistance(p.g1, p.g2);
        out = IsIncidence(p.e2)
                  ? library.IntersectCircleWithLine(CentreOf(p.g1), p.d1, LineOf(p.g2), s, -o, ignored)
                  : library.PointAtDistancesFromPointAndLine(CentreOf(p.g1), p.d1, LineOf(p.g2), p.d2, s, -o,
                                                             ignored);
    }
    else if (TouchesAndPassesThroughBoth())
        out = library.TouchPointOfCircles(CircleOf(p.g1), CircleOf(p.g2));
    else
        out = library.PointAtTwoDistances(CentreOf(p.g1), p.d1, CentreOf(p.g2), p.d2,
                                          formulas.DistanceFormula(p.g1, p.g2), -o, ignored,
                                          CentreOf(circle).ToNumericVector());
    return 0;
}

void SymConstructCDD::evaluate()
{
    construct_c_d_d::evaluate();
    gobject* circle = target();
    if (!CanEvaluate(circle, *this))
        return;
    SymPoint centre;
    if (ComputeCentre(centre) != 0)
        carry_pending();
    else
        SymBasicGeomObj::FromGobject(circle)->SetCenter(GetFormulas()->MakeIntermediateVector(centre, 0));
    circle->set_flag(gobject::SymbolicPassFlag);
    RecordFacts();
}

void SymConstructCDD::RecordLineTangency(gobject* object, const SymLine& line) const
{
    if (!object->has_flag(gobject::SymbolicPassFlag))
        return;
    const SymVector normal = line.CoefficientVector();
    if (normal.Representation().Kind() != PolarVectorKind)
        return;
    gobject* circle = target();
    GetFormulas()->RecordDirection(
        object, circle, ConstructionFormulas::PerpendicularDirection(object, circle, normal.Angle()));
}

void SymConstructCDD::RecordLineTangencies(gobject* line_object, const SymLine& line) const
{
    if (line.CoefficientVector().Representation().Kind() != PolarVectorKind)
        return;
    for (edge* incidence : ConstructionFormulas::ConstraintsOf(line_object))
    {
        gobject* other = incidence->OtherEnd(line_object);
        if (incidence->kind_code() == graph_kind::gincidence && other && other != target())
            RecordLineTangency(other, line);
    }
}

void SymConstructCDD::RecordCircleAndLine(gobject* circle, const edge& to_circle, gobject* line,
                                          const edge& to_line) const
{
    ConstructionFormulas& formulas = *GetFormulas();
    const bool on_circle = IsIncidence(to_circle) && circle->display_kind() == object_shape::Circle;
    if (IsIncidence(to_line))
    {
        RecordLineTangencies(line, LineOf(line));
        // On a circle and on a line touching it: the touching point, whose
        // radius runs along the line's normal.
        if (on_circle)
            formulas.RecordTangentNormalDirection(target(), circle, line);
    }
    if (on_circle)
        formulas.RecordAngleBetween(SeenFrom(circle), target());
}

void SymConstructCDD::RecordFacts() const
{
    gobject* circle = target();
    if (!circle->has_flag(gobject::SymbolicPassFlag) || !GetFormulas())
        return;
    const edge& e1 = first_edge();
    const edge& e2 = second_edge();
    gobject* a = e1.OtherEnd(circle);
    gobject* b = e2.OtherEnd(circle);
    if (!a || !b)
        return;
    const bool line_a = !object_shape::is_circle_like(*a);
    const bool line_b = !object_shape::is_circle_like(*b);
    if (!line_a && line_b)
        RecordCircleAndLine(a, e1, b, e2);
    else if (line_a && !line_b)
        RecordCircleAndLine(b, e2, a, e1);
    else if (line_a && line_b)
    {
        if (IsIncidence(e1))
            RecordLineTangencies(a, LineOf(a));
        if (IsIncidence(e2))
            RecordLineTangencies(b, LineOf(b));
        if (IsIncidence(e1) && IsIncidence(e2))
            for (gobject* given : {a, b})
                if (given->kind_code() == graph_kind::gcongruence3)
                    GetFormulas()->EnsureCongruenceDirections(given);
    }
    else if (IsIncidence(e1) && a->display_kind() == object_shape::Circle)
        GetFormulas()->RecordAngleBetween(SeenFrom(a), circle);
}

int32_t SymConstructCDDFreeRadius::ComputeCentre(SymPoint& out, SymScalar& radius) const
{
    gobject* circle = target();
    DistancePair p = PairOf(circle, first_edge(), first_side(), second_edge(), second_side());
    ConstructionFormulas& formulas = *GetFormulas();
    const SymGeometryFormulas& library = *Library();
    const int32_t o = orientation();
    int32_t ignored = 0;
    if (p.line1 && p.line2)
        out = library.PointAtDistancesFromLines(LineOf(p.g1), p.d1, LineOf(p.g2), p.d2);
    else if (p.line1)
    {
        const SymScalar s = formulas.CentreLineDistance(p.g2, p.g1);
        // A line band and a circle that do not meet as drawn are moved
        // together until they do; only with the line given first.
        const int32_t k1 = radius_coefficient(p.e1, *circle, first_side());
        const int32_t k2 = radius_coefficient(p.e2, *circle, second_side());
        SymConstructCDD::ShiftRadii(s, p.d2, p.d1, radius, k2, -(first_side() * k1));
        out = library.PointAtDistancesFromPointAndLine(CentreOf(p.g2), p.d2, LineOf(p.g1), p.d1, s, o, ignored);
    }
    else if (p.line2)
        out = library.PointAtDistancesFromPointAndLine(CentreOf(p.g1), p.d1, LineOf(p.g2), p.d2,
                                                       formulas.CentreLineDistance(p.g1, p.g2), -o, ignored);
    else
        out = library.PointAtTwoDistances(CentreOf(p.g1), p.d1, CentreOf(p.g2), p.d2,
                                          formulas.DistanceFormula(p.g1, p.g2), -o, ignored,
                                          CentreOf(circle).ToNumericVector());
    return 0;
}

void SymConstructCDDFreeRadius::evaluate()
{
    construct_c_d_d_free_radius::evaluate();
    gobject* circle = target();
    if (!CanEvaluate(circle, *this))
        return;
    ConstructionFormulas& formulas = *GetFormulas();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(circle);
    // A point has no radius to leave free: its radius would enter every
    // distance measured from it.
    const bool given = HasGivenRadius(*circle);
    SymScalar radius = exact->GetRadius();
    if (!given)
    {
        radius = formulas.NewRadiusVariable(circle->radius());
        exact->SetRadius(radius);
        if (formulas.Notifier().IsRelevant(radius))
            formulas.Notifier().AddRadius(circle, radius);
    }
    SymPoint centre;
    if (ComputeCentre(centre, radius) != 0)
        carry_pending();
    else
    {
        exact->SetCenter(centre);
        if (!given)
            exact->SetRadius(radius);
    }
    circle->set_flag(gobject::SymbolicPassFlag);
}
