#include "geometry/symconstructions/SymConstruction.h"

#include "geometry/engine/SymBasicGeomObj.h"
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
    const SymGeometryFormulas* exact = Library();
    return exact ? exact->Formulas() : nullptr;
}

SymGeometryFormulas* SymConstruction::Library() const
{
    return DrawingOnly() ? nullptr : library;
}

bool SymConstruction::DrawingOnly() const
{
    const ConstructionFormulas* formulas = library ? library->Formulas() : nullptr;
    return formulas != nullptr && formulas->DrawingOnly();
}

bool SymConstruction::HasGivenRadius(const gobject& target)
{
    const SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(const_cast<gobject*>(&target));
    return target.has_status(gobject::GivenValueStatus) ||
           (exact && exact->SymbolicType() == SymBasicGeomObj::PointType);
}

void SymConstruction::StoreCentre(gobject* target, const SymPoint& centre) const
{
    SymBasicGeomObj* exact = SymBasicGeomObj::FromGobject(target);
    ConstructionFormulas* formulas = GetFormulas();
    if (!exact)
        return;
    if (HasGivenRadius(*target) || !formulas)
    {
        exact->SetCenter(centre);
        return;
    }
    const SymScalar radius = formulas->NewRadiusVariable(target->radius());
    exact->SetCircle(SymCircle(centre, radius));
    if (formulas->Notifier().IsRelevant(radius))
        formulas->Notifier().AddRadius(target, radius);
}
