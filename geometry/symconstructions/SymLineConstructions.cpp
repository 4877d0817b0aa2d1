#include "geometry/symconstructions/SymLineConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/symedges/SymDirection.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

SymVector DirectionVectorOf(const edge& direction)
{
    const auto* exact = dynamic_cast<const SymDirection*>(&direction);
    if (!exact)
        return SymVector(SymScalar(direction.get_vector().x), SymScalar(direction.get_vector().y));
    if (exact->is_slope_form())
        return SymVector(SymScalar(1), exact->ScalarValue());
    SymScalar angle = exact->ScalarValue();
    if (exact->flag_byte() & 1)
        angle = angle + SymScalar::Pi();
    return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
}

void SymConstructLDir::evaluate()
{
    construct_l_dir::evaluate();
    ConstructionFormulas* formulas = GetFormulas();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!formulas || !exact)
        return;
    const SymVector v = SymVector_Scale(SymScalar(direction_sign()), DirectionVectorOf(*direction()));
    const SymVector n = v.Perpendicular();
    const ZRReal c1 = target()->get_line().constant;
    exact->SetLine(SymLine(n, formulas->NewConstantVariable(n.Length().Value() * c1)));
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
    exact->SetLine(keeps_orientation() ? parallel : SymLine(parallel.CoefficientVector().Negated(), -parallel.Constant()));
    target()->set_flag(gobject::SymbolicPassFlag);
}
