#include "document/items/tqItemAllIncidenceVisitor.h"

#include "document/items/tqCircle.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPointProportional.h"
#include "document/items/tqRelationItems.h"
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

void tqItemAllIncidenceVisitor::Visit(tqIncidence& item, const tqItemWeakPtr&)
{
    OnIncidence(item.GetPointObject(), item.GetCurveObject());
}

void tqItemAllIncidenceVisitor::Visit(tqPointProportional& item, const tqItemWeakPtr&)
{
    OnIncidence(item.GetPointObject(), item.GetPathObject());
}
