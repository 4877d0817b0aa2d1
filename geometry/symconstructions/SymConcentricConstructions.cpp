// The exact evaluations of the point and circle constructions that read one
// given object or one constraint alone: concentric circles, coordinates
// and circle equations.
#include "geometry/constructions/circle_construction_terms.h"
#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/object_shape.h"
#include "geometry/symconstructions/SymCircleConstructions.h"
#include "geometry/symedges/SymCircleEquation.h"
#include "geometry/symedges/SymCoordinates.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymMeasures.h"

namespace
{
SymBasicGeomObj* Exact(gobject* object)
{
    return SymBasicGeomObj::FromGobject(object);
}

bool Placed(gobject* target)
{
    return target->has_flag(gobject::DefinedFlag) && Exact(target);
}
} // namespace

void SymConstructCConcentric::evaluate()
{
    construct_c_concentric::evaluate();
    gobject* circle = target();
    const SymBasicGeomObj* centre = Exact(partner());
    if (!Placed(circle) || !centre)
        return;
    StoreCentre(circle, centre->GetPoint());
    circle->set_flag(gobject::SymbolicPassFlag);
}

SymScalar SymConstructCConcentricD::RadiusToLine(gobject* centre, gobject* line, const SymScalar& offset,
                                                 int32_t coefficient) const
{
    const ConstructionFormulas* formulas = GetFormulas();
    const edge* known = formulas ? formulas->FindDistance(centre, line) : nullptr;
    SymScalar h = known ? ConstructionFormulas::ConstraintValue(*known)
                        : SignedDistance(Exact(centre)->GetPoint(), Exact(line)->GetLine());
    if (h.Value() < ZRReal(0))
        h = -h;
    if (constraint().kind_code() != graph_kind::gdistance)
        return h;
    return SymScalar(coefficient) * (h - offset);
}

SymScalar SymConstructCConcentricD::RadiusToCircle(gobject* centre, gobject* other, const SymScalar& offset,
                                                   int32_t coefficient) const
{
    ConstructionFormulas* formulas = GetFormulas();
    const SymScalar d = formulas->DistanceFormula(centre, other);
    if (constraint().kind_code() == graph_kind::gincidence)
    {
        const SymVector towards = SymVector_Subtract(Exact(other)->GetPoint(), Exact(centre)->GetPoint());
        formulas->RecordDirection(centre, other, DirectionAngle(towards));
        return d;
    }
    // The radius as drawn before this evaluation says whether the circle
    // surrounds the other centre and is the larger one.
    const ZRReal drawn = Exact(target())->GetRadius().Value();
    if (drawn > d.Value() && drawn > offset.Value())
        return d + offset;
    return SymScalar(coefficient) * (d - offset);
}

void SymConstructCConcentricD::evaluate()
{
    construct_c_concentric_d::evaluate();
    gobject* circle = target();
    gobject* centre = partner();
    gobject* other = distant_object();
    if (!Placed(circle) || !GetFormulas() || !Exact(other))
        return;
    const edge& e = constraint();
    const SymScalar offset = SymConstructCDDD::NeighbourOffset(e, other, constraint_side());
    const int32_t k = radius_coefficient(e, *circle, constraint_side());
    if (!centre || !object_shape::is_circle_like(*centre) || !Exact(centre))
    {
        carry_pending();
        return;
    }
    const SymScalar radius = object_shape::is_circle_like(*other) ? RadiusToCircle(centre, other, offset, k)
                                                                  : RadiusToLine(centre, other, offset, k);
    Exact(circle)->SetCircle(SymCircle(Exact(centre)->GetPoint(), radius));
    circle->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructCCoordinates::evaluate()
{
    construct_c_coordinates::evaluate();
    gobject* point = target();
    const auto* given = dynamic_cast<const SymCoordinates*>(&coordinates());
    if (!Placed(point) || !given)
        return;
    Exact(point)->SetCenter(given->Vector());
    point->set_flag(gobject::SymbolicPassFlag);
}

void SymConstructCEquation::evaluate()
{
    construct_c_equation::evaluate();
    gobject* circle = target();
    const auto* given = dynamic_cast<const SymCircleEquation*>(&equation());
    if (!Exact(circle) || !given)
        return;
    Exact(circle)->SetCircle(given->Circle());
    circle->set_flag(gobject::SymbolicPassFlag);
}
