#pragma once

#include "algebra/base/RefCountObject.h"

// A walker over a layout tree. Containers hand it references to their child
// slots, so VisitNode may replace the child it is given.
class MUIFunctional
{
public:
    // Visits one child slot; the base visits the node alone.
    virtual void Visit(RefCountPtr& child);
    virtual void VisitNode(RefCountPtr& child);
    virtual ~MUIFunctional() = default;
};

// Visits the children of every node before the node itself, so that a
// replacement made deep in the tree is seen by the visits of its parents.
class RecurseFirstMUIFunctional : public MUIFunctional
{
public:
    void Visit(RefCountPtr& child) override;
};
