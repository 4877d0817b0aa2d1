#include "document/items/tqLineCacheItem.h"

#include "document/properties/AngleMode.h"

std::unique_ptr<Graph> tqLineCacheItem::CreateGraphForValue(const SymScalar&, ZRReal) const
{
    return nullptr;
}

void tqLineCacheItem::SetCachedPolyline(const tqCachedPolyline& pieces)
{
    cacheValid = true;
    if (&pieces != &cachedPolyline)
        cachedPolyline = pieces;
    // The pieces were sampled from what the curve reads now: a later refresh
    // compares with that, also after an invalidation that left the inputs
    // unknown. The document's own inputs lead, as its refresh lists them.
    tqLineCacheInputs inputs;
    inputs.values.push_back(GetCurrentAngleMode());
    inputsKnown = GetCacheInputs(inputs);
    if (inputsKnown)
        lastInputs = std::move(inputs);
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
