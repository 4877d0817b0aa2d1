#include "document/items/EngineObjectQueries.h"

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gsegment.h"

namespace
{
bool IsDefinedObject(const gobject* object)
{
    return object != nullptr && object->is_defined();
}
} // namespace

gobject* gobject_ptr_object(const RefCountPtr& handle)
{
    return dynamic_cast<gobject*>(handle.Get());
}

bool gobject_ptr_is_defined(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    if (!IsDefinedObject(object))
        return false;
    // A segment or vector is defined by its end point; its start point must be too.
    if (const auto* segment = dynamic_cast<const gsegment*>(object))
        return IsDefinedObject(segment->first_end_point());
    if (const auto* circle = dynamic_cast<const gcircle*>(object))
        return IsDefinedObject(circle->centre_object()) && IsDefinedObject(circle->circumference_point());
    return true;
}

bool gobject_ptr_test_flag_bit10(const RefCountPtr& handle)
{
    const gobject* object = gobject_ptr_object(handle);
    return object != nullptr && object->has_status(gobject::SelectedStatus);
}

void gobject_ptr_set_selected(const RefCountPtr& handle, bool selected)
{
    gobject* object = gobject_ptr_object(handle);
    if (object == nullptr)
        return;
    if (selected)
        object->set_status(gobject::SelectedStatus);
    else
        object->clear_status(gobject::SelectedStatus);
}
