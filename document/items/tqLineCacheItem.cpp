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

bool tqLineCacheItem::GetCacheInputs(tqLineCacheInputs&) const
{
    return false;
}

bool tqLineCacheItem::InvalidateCacheIfInputsChanged(const tqLineCacheInputs& documentInputs)
{
    tqLineCacheInputs inputs = documentInputs;
    if (!GetCacheInputs(inputs))
    {
        InvalidateCache();
        return true;
    }
    if (inputsKnown && inputs == lastInputs)
        return false;
    cacheValid = false;
    lastInputs = std::move(inputs);
    inputsKnown = true;
    return true;
}
