#include "document/core/tqDocItemLookup.h"

#include "document/core/tqDocItemSet.h"
#include "document/items/EngineObjectQueries.h"
#include "document/managers/tqItemManager.h"
#include "geometry/solver/gobject.h"

tqItemWeakPtr tqDoc::ItemLookup::Find(const RefCountPtr& engineObject)
{
    return document != nullptr ? document->FindItemForGObject(engineObject, true) : tqItemWeakPtr();
}

tqItemWeakPtr tqDoc::FindItemForGObject(const RefCountPtr& engineObject, bool askManagers) const
{
    tqItemWeakPtr found = itemSet ? itemSet->Find(engineObject) : tqItemWeakPtr();
    if (!found.expired() || !askManagers)
        return found;
    for (tqItemManager* manager : itemManagers)
    {
        if (manager == nullptr)
            continue;
        if (const tqItemPtr item = manager->FindItemForObject(const_cast<tqDoc&>(*this), engineObject))
            return item;
    }
    return found;
}

std::shared_ptr<tqItem::ItemLookup> tqDoc::MakeItemLookup()
{
    return std::make_shared<ItemLookup>(this);
}

bool tqDoc::IsUnsolvedConstraint(const tqItemWeakPtr& item) const
{
    const tqItemPtr held = item.lock();
    if (!held || held->GetConstraintKind() == 0)
        return false;
    const gobject* object = gobject_ptr_object(held->GetEngineObject());
    return object != nullptr && !object->is_done();
}

bool tqDoc::IsDisabledObject(const tqItemWeakPtr& item) const
{
    const RefCountPtr engineObject = GetItemEngineObject(item);
    const gobject* object = gobject_ptr_object(engineObject);
    return object != nullptr && object->is_disabled() && disabledObjects.count(engineObject.Get()) > 0;
}

void tqDoc::DisableObject(const tqItemWeakPtr& item)
{
    const RefCountPtr engineObject = GetItemEngineObject(item);
    gobject* object = gobject_ptr_object(engineObject);
    if (object == nullptr || GetEngine() == nullptr)
        return;
    // Every engine walk passes a disabled object by, but a purge of the
    // deleted objects keeps it.
    object->set_state(gobject::DisabledState);
    disabledObjects.emplace(engineObject.Get(), engineObject);
}
