#include "geometry/symconstructions/SymNullConstructions.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/ConstructionFormulas.h"

void SymNullPointConstruction::evaluate()
{
    null_construction::evaluate();
    gobject* point = target();
    ConstructionFormulas* formulas = GetFormulas();
    // A free circle needs radius variables as well, which no construction
    // of a free point makes; it keeps its exact value.
    if (!formulas || !SymBasicGeomObj::FromGobject(point) || point->kind_code() != graph_kind::gpoint)
        return;
    formulas->FreePointValue(point);
    point->set_flag(gobject::SymbolicPassFlag);
}

void SymNullLineConstruction::evaluate()
{
    null_construction::evaluate();
    gobject* line = target();
    ConstructionFormulas* formulas = GetFormulas();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(line);
    // Segments and vectors follow their end points; only a line is free.
    if (!formulas || !exact || line->kind_code() != graph_kind::gline)
        return;
    const SymLine value = formulas->FreeLineValue(line->get_line());
    exact->SetLine(value);
    line->set_flag(gobject::SymbolicPassFlag);
    formulas->Notifier().AddLineEquation(line, value.Equation(false));
}
