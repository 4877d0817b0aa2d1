#pragma once

#include "document/items/tqItem.h"
#include "numeric/Graph.h"

#include <list>
#include <memory>

class SymScalar;

// One drawn stretch of a sampled curve: its two ends with their curve
// parameters.
struct tqCachedPolylinePiece
{
    s_point start{0, 0};
    s_point end{0, 0};
    ZRReal startParameter{0};
    ZRReal endParameter{0};
};

// The sampled curve in sampling order.
using tqCachedPolyline = std::list<tqCachedPolylinePiece>;

// The base of curved items whose drawing needs sampling (arcs, function
// graphs). They keep the sampled polyline, so that a figure is not
// resampled at every repaint: a painter that finds the cache invalid builds
// the item's graph, samples it into a collecting draw target and stores the
// pieces; the document invalidates the caches after every refresh and
// variable change. An invalid cache keeps its pieces until the next store.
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
    void InvalidateCache() { cacheValid = false; }
    tqCachedPolyline GetCachedPolyline() const { return cachedPolyline; }

private:
    tqCachedPolyline cachedPolyline;
    bool cacheValid = false;
};
