#pragma once

#include "document/items/tqItem.h"
#include "numeric/Graph.h"
#include "numeric/GraphSegment.h"

#include <list>
#include <memory>
#include <vector>

class SymScalar;

// One drawn stretch of a sampled curve: its two ends with their curve
// parameters, as the plots keep them too.
using tqCachedPolylinePiece = GraphSegment;

// The sampled curve in sampling order.
using tqCachedPolyline = std::list<tqCachedPolylinePiece>;

// What a sampled curve was computed from: the expression nodes it
// evaluates and the numbers it reads. Two equal sets sample the same curve.
struct tqLineCacheInputs
{
    std::vector<const void*> nodes;
    std::vector<double> values;

    bool operator==(const tqLineCacheInputs&) const = default;
};

// The base of curved items whose drawing needs sampling (arcs, function
// graphs). They keep the sampled polyline, so that a figure is not
// resampled at every repaint: a painter that finds the cache invalid builds
// the item's graph, samples it into a collecting draw target and stores the
// pieces; after every refresh and variable change the document invalidates
// the caches whose inputs changed, and all of them when the view moves. An
// invalid cache keeps its pieces until the next store.
class tqLineCacheItem : public tqItem
{
public:
    // A new graph of the curve, or none; the caller owns it.
    virtual std::unique_ptr<Graph> CreateGraph() const = 0;
    // The graph for the variable taking the value; none here.
    virtual std::unique_ptr<Graph> CreateGraphForValue(const SymScalar& variable, ZRReal value) const;

    // Stores copies of the pieces and makes the cache valid; the item's own
    // list only makes it valid.
    void SetCachedPolyline(const tqCachedPolyline& pieces);
    bool IsCacheValid() const { return cacheValid; }
    // Forgets the inputs too, so that the next comparison invalidates again.
    void InvalidateCache()
    {
        cacheValid = false;
        inputsKnown = false;
    }
    // The inputs of the sampled curve, added to out; false when the item
    // cannot name them all, and then every refresh resamples it.
    virtual bool GetCacheInputs(tqLineCacheInputs& out) const;
    // Invalidates the cache unless the item's inputs, after those the
    // document gives (the angle mode), equal those of the last call; answers
    // whether it invalidated.
    bool InvalidateCacheIfInputsChanged(const tqLineCacheInputs& documentInputs);
    tqCachedPolyline GetCachedPolyline() const { return cachedPolyline; }

private:
    tqCachedPolyline cachedPolyline;
    bool cacheValid = false;
    tqLineCacheInputs lastInputs;
    bool inputsKnown = false;
};
