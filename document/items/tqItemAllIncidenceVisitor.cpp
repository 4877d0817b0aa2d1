#include "document/items/tqItemAllIncidenceVisitor.h"

#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqVector.h"
#include "geometry/solver/gobject.h"

namespace
{
RefCountPtr Held(gobject* object)
{
    return RefCountPtr(object);
}
} // namespace

void tqItemAllIncidenceVisitor::Visit(tqCircle& item, const tqItemWeakPtr&)
{
    OnIncidence(Held(item.GetRadiusPointObject()), item.GetEngineObject());
}

void tqItemAllIncidenceVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr&)
{
    OnIncidence(Held(item.GetFirstPoint()), item.GetEngineObject());
    OnIncidence(Held(item.GetSecondPoint()), item.GetEngineObject());
}

void tqItemAllIncidenceVisitor::Visit(tqVector& item, const tqItemWeakPtr&)
{
    OnIncidence(Held(item.GetFirstPoint()), item.GetEngineObject());
    OnIncidence(Held(item.GetSecondPoint()), item.GetEngineObject());
}
