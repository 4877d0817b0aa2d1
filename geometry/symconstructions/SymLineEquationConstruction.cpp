#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/symconstructions/SymLineConstructions.h"
#include "geometry/symedges/SymLineEquation.h"

void SymConstructLEquation::evaluate()
{
    construct_l_equation::evaluate();
    const auto* given = dynamic_cast<const SymLineEquation*>(&equation());
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target());
    if (!given || !exact)
        return;
    exact->SetLine(reversed() ? given->Line().Negated() : given->Line());
    target()->set_flag(gobject::SymbolicPassFlag);
}
