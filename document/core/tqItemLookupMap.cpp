#include "document/core/tqItemLookupMap.h"

tqItemLookupMap::~tqItemLookupMap() = default;

bool tqItemLookupMap::Insert(const tqItemWeakPtr& item)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return false;
    const RefCountPtr engineObject = held->GetEngineObject();
    if (!engineObject)
        return false;
    // An entry whose item is gone without being erased would otherwise keep
    // the object's address from the item that now holds an object there.
    const auto [position, inserted] = items.try_emplace(engineObject.Get(), item);
    if (inserted)
        return true;
    if (!position->second.expired())
        return false;
    position->second = item;
    return true;
}

tqItemWeakPtr tqItemLookupMap::Find(const RefCountPtr& engineObject) const
{
    if (!engineObject)
        return tqItemWeakPtr();
    const auto found = items.find(engineObject.Get());
    return found == items.end() ? tqItemWeakPtr() : found->second;
}

bool tqItemLookupMap::Erase(const RefCountPtr& engineObject)
{
    return engineObject && items.erase(engineObject.Get()) > 0;
}
