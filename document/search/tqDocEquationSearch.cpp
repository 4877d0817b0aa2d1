#include "document/search/tqDocEquationSearch.h"

#include "document/items/equations/tqFunctionEquation.h"

void FindEquivalentEquationVisitor::Check(tqEquation& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.GetForm() == form && item.HasParentObject(curve))
        found = self;
}

void FindEquivalentEquationVisitor::Visit(tqEquationConstraint& item, const tqItemWeakPtr& self)
{
    Check(item, self);
}

void FindEquivalentEquationVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr& self)
{
    Check(item, self);
}

void FindConstraintForFunctionVisitor::Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self)
{
    if (found.expired() && item.HasParentObject(function))
        found = self;
}
