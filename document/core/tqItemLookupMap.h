#pragma once

#include "document/items/tqItem.h"

#include <map>

// Finds the item of a document that stands for an engine object: at most
// one item per object.
class tqItemLookupMap
{
public:
    virtual ~tqItemLookupMap();

    // Enters the item under its engine object. False for an item that is
    // gone or has no engine object, and while another live item holds the
    // object; the entry of an item that is gone gives way.
    bool Insert(const tqItemWeakPtr& item);
    // The item entered for the object (possibly gone since); empty for an
    // empty handle or an object without entry.
    tqItemWeakPtr Find(const RefCountPtr& engineObject) const;
    // Whether an entry was removed; false for an empty handle.
    bool Erase(const RefCountPtr& engineObject);

    void Clear() { items.clear(); }

    size_t Size() const { return items.size(); }

private:
    std::map<const RefCountObject*, tqItemWeakPtr> items;
};
