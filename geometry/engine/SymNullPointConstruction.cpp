#include "geometry/engine/SymNullPointConstruction.h"

#include "geometry/engine/SymBasicGeomObj.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

SymNullPointConstruction::SymNullPointConstruction(SymGeometryFormulas* context, gobject* target)
    : null_construction(target), context(context)
{
}

void SymNullPointConstruction::evaluate()
{
    null_construction::evaluate();
    gobject* point = target();
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(point);
    ConstructionFormulas* formulas = context ? context->Formulas() : nullptr;
    // A free circle needs radius variables as well, which the formulas
    // record does not make yet; it keeps its exact value.
    if (!exact || !formulas || point->kind_code() != graph_kind::gpoint)
        return;
    formulas->FreePointValue(point);
    point->set_flag(gobject::SymbolicPassFlag);
}
