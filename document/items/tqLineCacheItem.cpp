#include "document/items/tqLineCacheItem.h"

std::unique_ptr<Graph> tqLineCacheItem::CreateGraphForValue(const SymScalar&, ZRReal) const
{
    return nullptr;
}

void tqLineCacheItem::SetCachedPolyline(const tqCachedPolyline& pieces)
{
    cacheValid = true;
    if (&pieces != &cachedPolyline)
        cachedPolyline = pieces;
}
