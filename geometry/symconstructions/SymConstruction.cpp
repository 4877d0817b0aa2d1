#include "geometry/symconstructions/SymConstruction.h"

#include "geometry/solver/edge.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"

void SymConstruction::RecordRelaxedConstraints(RefCountPtr object)
{
    ConstructionFormulas* formulas = GetFormulas();
    gobject* target = as_gobject(object);
    if (!formulas || !target)
        return;
    for (edge* constraint : target->pending_edges())
    {
        if (!constraint->has_flag(gobject::RelaxedFlag) || !constraint->is_edge())
            continue;
        const gobject* other = constraint->OtherEnd(target);
        if (!other || other->has_flag(gobject::SymbolicPassFlag))
            formulas->AddRelaxedConstraint(constraint);
    }
}

ConstructionFormulas* SymConstruction::GetFormulas() const
{
    return library ? library->Formulas() : nullptr;
}
