#include "document/search/tqDocEquationSearch.h"

#include "document/items/equations/tqFunctionEquation.h"

void tqDoc::FindEquivalentEquationVisitor::Check(tqEquation& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.GetForm() == form && item.HasParentObject(curve))
        found = self;
}

void tqDoc::FindEquivalentEquationVisitor::Visit(tqEquationConstraint& item, const tqItemWeakPtr& self)
{
    Check(item, self);
}

void tqDoc::FindEquivalentEquationVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr& self)
{
    Check(item, self);
}

void FindConstraintForFunctionVisitor::Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self)
{
    const tqItemPtr wanted = function.lock();
    if (found.expired() && wanted && item.GetParent(0).lock() == wanted)
        found = self;
}

bool tqDoc::FindConstraintForFunction(const tqItemWeakPtr& function, tqItemWeakPtr& constraint)
{
    FindConstraintForFunctionVisitor visitor(function);
    VisitItems(visitor, PriorityOrder);
    constraint = visitor.GetFound();
    return visitor.IsFound();
}
