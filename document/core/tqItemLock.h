#pragma once

#include "document/items/tqItem.h"

#include <memory>

// Keeps an item alive for a scope and offers it as the target class: the
// typed pointer is null when the item is gone or of another class, while
// the item itself is still held.
template <class Target>
class tqItemLockOf
{
public:
    explicit tqItemLockOf(const tqItemWeakPtr& item)
        : weak(item), shared(item.lock()), typed(dynamic_cast<Target*>(shared.get()))
    {
    }

    Target* Get() const { return typed; }
    Target* operator->() const { return typed; }
    explicit operator bool() const { return typed != nullptr; }
    const tqItemPtr& Shared() const { return shared; }

private:
    tqItemWeakPtr weak;
    tqItemPtr shared;
    Target* typed;
};

class tqPoint;

// The holders of the item classes that the document's operations cast to;
// the circle, polygon, n-gon, locus and transformation holders join their
// item classes.
using tqItemLock = tqItemLockOf<tqItem>;
using tqPointLock = tqItemLockOf<tqPoint>;
