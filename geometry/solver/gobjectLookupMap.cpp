#include "geometry/solver/gobjectLookupMap.h"

#include "geometry/solver/gobject.h"

bool gobjectLookupMap::insert(const RefCountPtr& handle)
{
    const gobject* object = as_gobject(handle);
    if (object == nullptr)
        return false;
    std::wstring text = object->name_text();
    if (text.empty())
        return false;
    return entries.emplace(std::move(text), handle).second;
}

bool gobjectLookupMap::erase(const gobject* object)
{
    if (object == nullptr)
        return false;
    const auto found = entries.find(object->name_text());
    if (found == entries.end() || found->second.Get() != object)
        return false;
    entries.erase(found);
    return true;
}

gobject* gobjectLookupMap::find(const ZRName& name) const
{
    const auto found = entries.find(name.Text());
    return found != entries.end() ? as_gobject(found->second) : nullptr;
}
