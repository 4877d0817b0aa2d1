#include "mathlayout/layout/MUIFunctional.h"

#include "mathlayout/layout/MUIObject.h"

void MUIFunctional::Visit(RefCountPtr& child)
{
    VisitNode(child);
}

void MUIFunctional::VisitNode(RefCountPtr&) {}

void RecurseFirstMUIFunctional::Visit(RefCountPtr& child)
{
    // Held for the walk: VisitNode of a child may replace the slot's object.
    const RefCountPtr node = child;
    if (MUIObject* object = AsMUIObject(node))
        object->VisitChildren(*this);
    VisitNode(child);
}
