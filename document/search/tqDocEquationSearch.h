#pragma once

#include "algebra/base/RefCountObject.h"
#include "document/core/tqDoc.h"
#include "document/items/tqItemVisitor.h"

class tqEquation;

// The first equation item (constraint or measure) of the curve's engine
// object in the form.
class tqDoc::FindEquivalentEquationVisitor : public tqItemVisitor
{
public:
    FindEquivalentEquationVisitor(const RefCountPtr& curve, int form) : curve(curve), form(form) {}
    void Visit(tqEquationConstraint& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }

private:
    void Check(tqEquation& item, const tqItemWeakPtr& self);

    RefCountPtr curve;
    int form;
    tqItemWeakPtr found;
};

// The first function-equation constraint whose function is the item.
class FindConstraintForFunctionVisitor : public tqItemVisitor
{
public:
    explicit FindConstraintForFunctionVisitor(const tqItemWeakPtr& function) : function(function) {}
    void Visit(tqFunctionEquationConstraint& item, const tqItemWeakPtr& self) override;
    const tqItemWeakPtr& GetFound() const { return found; }
    bool IsFound() const { return !found.expired(); }

private:
    tqItemWeakPtr function;
    tqItemWeakPtr found;
};
