#include "document/items/tqPoint.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqItemVisitor.h"
#include "geometry/solver/gobject.h"

#include <wx/intl.h>

namespace
{
// The numeric position of an engine object; the origin for an empty handle.
s_point NumericPointOf(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    return object != nullptr ? object->get_point() : s_point(0, 0);
}
} // namespace

tqPoint::tqPoint(const RefCountPtr& engineObject) : engineObject(engineObject) {}

void tqPoint::Accept(tqItemVisitor& visitor, const tqItemWeakPtr& self)
{
    visitor.Visit(*this, self);
}

bool tqPoint::GetPosition(s_point& position) const
{
    const gobject* object = gobject_ptr_object(engineObject);
    if (object == nullptr)
        return false;
    const s_point numeric = object->get_point();
    position.x = numeric.x;
    position.y = numeric.y;
    return true;
}

wxString tqPoint::GetTypeName() const
{
    return wxGetTranslation("point");
}

bool tqPoint::IsEquivalent(const tqItemWeakPtr& other) const
{
    const tqItemPtr held = other.lock();
    const auto* point = dynamic_cast<const tqPoint*>(held.get());
    if (point == nullptr || point == this)
        return false;
    return CoincidesWith(point->engineObject);
}

bool tqPoint::CoincidesWith(const RefCountPtr& otherPoint) const
{
    return s_point_distance(NumericPointOf(engineObject), NumericPointOf(otherPoint)) == ZRReal(0);
}
