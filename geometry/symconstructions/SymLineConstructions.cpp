#include "geometry/symconstructions/SymLineConstructions.h"

#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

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
