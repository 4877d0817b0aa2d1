#include "geometry/symconstructions/SymLineConstructions.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"
#include "numeric/s_line.h"

#include <memory>

SymVector DirectionVectorOf(const edge& direction)
{
    return ConstructionFormulas::DirectionVector(direction);
}

void SymConstructLDir::evaluate()
{
    construct_l_dir::evaluate();
    ConstructionFormulas* formulas = GetFormulas();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!formulas || !exact)
        return;
    const SymVector v = SymVector_Scale(SymScalar(direction_sign()), DirectionVectorOf(*direction()));
    exact->SetLine(Library()->LineWithDirectionFreeOffset(v, target()->get_line().constant));
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructLParallelD::evaluate()
{
    construct_l_parallel_d::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    const SymBasicGeomObj* base = SymBasicGeomObj::FromGobject(base_line());
    if (!defined || !target()->has_flag(gobject::DefinedFlag) || !exact || !base)
        return;
    SymScalar d = ConstructionFormulas::ConstraintValue(*constraint());
    if (distance_side() == -1)
        d = -d;
    const SymLine parallel = SymGeometryFormulas::ParallelAtDistance(base->GetLine(), d);
    exact->SetLine(keeps_orientation()
                       ? parallel
                       : SymLine(parallel.CoefficientVector().Negated(), -parallel.Constant()));
    target()->set_flag(gobject::SymbolicPassFlag);
}

namespace
{
bool HasNumericLine(const gobject* line)
{
    return line->has_flag(gobject::DefinedFlag);
}
} // namespace

SymScalar ExactConstraintAngle(const edge& angle)
{
    SymScalar value = ConstructionFormulas::ConstraintValue(angle);
    if (angle.kind_code() == graph_kind::gangle &&
        (static_cast<const gangle&>(angle).orientation() & gangle::HalfTurnBit) != 0)
        value = value + SymScalar::Pi();
    return value;
}

void SymConstructLD::evaluate()
{
    construct_l_d::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!defined || !HasNumericLine(target()) || !exact)
        return;
    const SymScalar d = EffectiveDistance(*constraint(), distance_side());
    gobject* given = given_object();
    const SymBasicGeomObj* givenExact = SymBasicGeomObj::FromGobject(given);
    if (givenExact && GetFormulas() && object_shape::is_circle_like(*given))
    {
        const SymPoint p = givenExact->GetPoint();
        const s_line& drawn = target()->get_line();
        exact->SetLine(is_incidence(*constraint()) ? Library()->LineThroughPointFreeDirection(p, drawn)
                                                   : Library()->LineAtDistanceFreeDirection(p, d, drawn));
    }
    else if (givenExact && object_shape::is_line_like(*given))
        exact->SetLine(SymGeometryFormulas::ParallelAtDistance(givenExact->GetLine(), d));
    else
    {
        carry_pending();
        return;
    }
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructLA::evaluate()
{
    construct_l_a::evaluate();
    ConstructionFormulas* formulas = GetFormulas();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    const SymBasicGeomObj* base = SymBasicGeomObj::FromGobject(base_line());
    if (!formulas || !exact)
        return;
    if (!base || !object_shape::is_line_like(*base_line()) ||
        exact->SymbolicType() != SymBasicGeomObj::LineType)
    {
        carry_pending();
        return;
    }
    SymScalar theta = ExactConstraintAngle(*angle());
    if (angle_sense() != 0)
        theta = -theta;
    exact->SetLine(
        Library()->LineAtAngleWithFreeOffset(base->GetLine(), -theta, target()->get_line().constant));
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructLDirD::evaluate()
{
    construct_l_dir_d::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    const SymBasicGeomObj* givenExact = SymBasicGeomObj::FromGobject(given_object());
    if (!exact)
        return;
    if (!givenExact || !object_shape::is_circle_like(*given_object()))
    {
        carry_pending();
        return;
    }
    const SymScalar d = EffectiveDistance(*distance(), distance_side());
    const SymVector v = SymVector_Scale(SymScalar(direction_sign()), DirectionVectorOf(*direction()));
    exact->SetLine(SymGeometryFormulas::LineWithDirectionAndDistance(v, givenExact->GetPoint(), d));
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructLAD::evaluate()
{
    construct_l_a_d::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!defined || !HasNumericLine(target()) || !exact)
        return;
    const SymScalar d = EffectiveDistance(*distance(), distance_side());
    const SymScalar a = ExactConstraintAngle(*angle());
    const SymScalar theta = angle_sense() == 0 ? -a : a;
    const SymBasicGeomObj* base = SymBasicGeomObj::FromGobject(base_line());
    const SymBasicGeomObj* givenExact = SymBasicGeomObj::FromGobject(given_object());
    if (!base || !givenExact || !object_shape::is_line_like(*base_line()) ||
        !object_shape::is_circle_like(*given_object()))
    {
        carry_pending();
        return;
    }
    const SymPoint p = givenExact->GetPoint();
    if (is_incidence(*distance()))
    {
        RecordFarEndDistance(ConstructionFormulas::ConstraintValue(*angle()));
        exact->SetLine(SymGeometryFormulas::LineAtAngle(base->GetLine(), theta, p));
    }
    else
        exact->SetLine(SymGeometryFormulas::LineAtAngleAndDistance(base->GetLine(), theta, p, d));
    target()->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructLAD::RecordFarEndDistance(const SymScalar& angle)
{
    ConstructionFormulas* formulas = GetFormulas();
    auto* segment = dynamic_cast<gsegment*>(base_line());
    if (!formulas || !segment || base_line()->kind_code() != graph_kind::gsegment ||
        !segment->is_defining_point(given_object()))
        return;
    gobject* far = segment->first_end_point() == given_object() ? segment->second_end_point()
                                                                : segment->first_end_point();
    if (!far || !far->has_flag(gobject::SymbolicPassFlag))
        return;
    const edge* known = formulas->FindDistance(given_object(), far);
    if (!known)
        return;
    SymScalar s = ConstructionFormulas::ConstraintValue(*known) * sin(angle);
    const s_line& numeric = target()->get_line();
    const s_point q = far->get_point();
    const double side = (numeric.normal.x * q.x + numeric.normal.y * q.y + numeric.constant).Value();
    const double value = s.Value().Value();
    if ((value < 0 && side > 0) || (value > 0 && side < 0))
        s = -s;
    formulas->RecordDistance(far, target(), s);
}

namespace
{
bool IsKind(const edge& constraint, int32_t kind)
{
    return constraint.kind_code() == kind;
}

// The recorded direction from a to b, a half turn further when the record
// runs from b to a; false when none is recorded.
bool RecordedDirection(const ConstructionFormulas& formulas, gobject* a, gobject* b, SymScalar& angle)
{
    const edge* direction = formulas.FindAngleBetween(a, b);
    if (!direction)
        return false;
    angle = ConstructionFormulas::ConstraintValue(*direction);
    if (direction->first() == b)
        angle = angle + SymScalar::Pi();
    return true;
}

SymVector UnitVectorAt(const SymScalar& angle)
{
    return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
}

// The dot product of the cached normals of two exact lines.
ZRReal NumericNormalDot(const SymLine& a, const SymLine& b)
{
    return a.CoefficientX().Value() * b.CoefficientX().Value() + a.CoefficientY().Value() * b.CoefficientY().Value();
}
} // namespace

void SymConstructLDD::evaluate()
{
    construct_l_d_d::evaluate();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!target()->has_flag(gobject::DefinedFlag) || !exact || !Library() || DrawingOnly())
        return;
    SymLine line;
    if (ComputeLine(line) != 0)
    {
        // Nothing is stored, so the line must not pass for exactly known.
        carry_pending();
        return;
    }
    exact->SetLine(line);
    target()->set_flag(gobject::SymbolicPassFlag);
}

bool SymConstructLDD::keeps_to_its_givens() const
{
    return IsKind(*first_constraint(), graph_kind::gincidence) && IsKind(*second_constraint(), graph_kind::gincidence) &&
           first_given() && second_given() && first_given()->kind_code() == graph_kind::gpoint &&
           second_given()->kind_code() == graph_kind::gpoint;
}

int32_t SymConstructLDD::ComputeLine(SymLine& out) const
{
    gobject* g1 = first_given();
    gobject* g2 = second_given();
    const SymBasicGeomObj* v1 = SymBasicGeomObj::FromGobject(g1);
    const SymBasicGeomObj* v2 = SymBasicGeomObj::FromGobject(g2);
    if (!v1 || !v2 || !object_shape::is_circle_like(*g1) || !object_shape::is_circle_like(*g2))
        return NotCircleLike;
    const edge& e1 = *first_constraint();
    const edge& e2 = *second_constraint();
    if (IsKind(e1, graph_kind::gincidence) && IsKind(e2, graph_kind::gincidence))
    {
        out = LineThroughGivenPoints(v1->GetPoint(), v2->GetPoint());
        return 0;
    }
    if (IsKind(e1, graph_kind::gincidence) && IsKind(e2, graph_kind::gtangency) &&
        TangentThroughPoint(g1, *v1, g2, *v2, out))
        return 0;
    if (IsKind(e1, graph_kind::gtangency) && IsKind(e2, graph_kind::gincidence) &&
        TangentThroughPoint(g2, *v2, g1, *v1, out))
        return 0;
    return CommonTangent(*v1, *v2, out);
}

int32_t SymConstructLDD::CommonTangent(const SymBasicGeomObj& v1, const SymBasicGeomObj& v2,
                                       SymLine& out) const
{
    // Concentric givens leave the normal undetermined: the exact formula
    // would divide by their zero distance.
    const s_vector gap = s_vector_sub(first_given()->get_point(), second_given()->get_point());
    if (s_vector_dot(gap, gap) < ZRReal(1e-12))
        return NoCommonTangent;
    const SymScalar d1 = EffectiveDistance(*first_constraint(), first_edge_side());
    const SymScalar d2 = EffectiveDistance(*second_constraint(), second_edge_side());
    out = Library()->LineAtTwoDistances(v1.GetPoint(), d1, v2.GetPoint(), d2, orientation_sign());
    return 0;
}

SymLine SymConstructLDD::LineThroughGivenPoints(const SymPoint& p1, const SymPoint& p2) const
{
    gobject* g1 = first_given();
    gobject* g2 = second_given();
    ConstructionFormulas* formulas = GetFormulas();
    SymScalar distance(0);
    bool distanceKnown = false;
    SymScalar angle(0);
    bool directionUsable = false;
    if (formulas)
    {
        if (const edge* recorded = formulas->FindDistance(g1, g2))
        {
            distance = ConstructionFormulas::ConstraintValue(*recorded);
            distanceKnown = true;
        }
        // Two points fixed by coordinates give their direction anyway; the
        // recorded angle would only hide that.
        directionUsable = RecordedDirection(*formulas, g1, g2, angle) &&
                          !(formulas->FindCoordinates(g1) && formulas->FindCoordinates(g2));
    }
    const SymLine line =
        Library()->LineThroughPointWithDirection(p1, p2, orientation_sign(), distance, distanceKnown, angle,
                                                 directionUsable);
    SymLine known;
    if (!formulas || !formulas->FindLineThrough(g1, g2, known))
        return line;
    return NumericNormalDot(line, known) > ZRReal(0) ? known : known.Negated();
}

bool SymConstructLDD::TangentThroughPoint(gobject* point, const SymBasicGeomObj& pointValue, gobject* circle,
                                          const SymBasicGeomObj& circleValue, SymLine& out) const
{
    if (!target()->is_joined_by(graph_kind::gtangency, circle) || !point->is_joined_by(graph_kind::gincidence, circle))
        return false;
    const SymPoint p = pointValue.GetPoint();
    // The centre point of a circle drawn about one, else the circle itself.
    const auto* drawn = dynamic_cast<const gcircle*>(circle);
    gobject* centre = drawn && drawn->centre_object() ? drawn->centre_object() : circle;
    SymScalar angle;
    const ConstructionFormulas* formulas = GetFormulas();
    SymVector n = formulas && RecordedDirection(*formulas, centre, point, angle)
                      ? UnitVectorAt(angle)
                      : SymVector_Subtract(p, circleValue.GetPoint());
    SymScalar c = -Dot(n, p);
    if (s_line_evaluate(centre->get_point(), target()->get_line()) > ZRReal(0))
    {
        n = n.Negated();
        c = -c;
    }
    out = SymLine(n, c);
    return true;
}
