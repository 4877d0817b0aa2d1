#pragma once

#include "algebra/base/RefCountObject.h"

#include <cstddef>
#include <map>
#include <string>

class ZRName;
class gobject;

// The registered objects by their name text, so that asking whether a name
// is taken, or which object holds it, costs a look-up and not a walk over
// the whole graph. Unnamed objects are not listed; when two objects share a
// name, the first one listed keeps the entry.
class gobjectLookupMap
{
public:
    // Lists the object under its name text; false, and nothing changed, for
    // an empty handle, an unnamed object or a name already listed.
    bool insert(const RefCountPtr& handle);
    // Takes the object's entry out, answering whether there was one; an
    // entry that holds another object of the same name stays.
    bool erase(const gobject* object);
    void clear() { entries.clear(); }

    gobject* find(const ZRName& name) const;
    bool contains(const ZRName& name) const { return find(name) != nullptr; }
    size_t size() const { return entries.size(); }

private:
    std::map<std::wstring, RefCountPtr> entries;
};
