#pragma once

#include "algebra/numbers/ZRReal.h"
#include "document/items/tqLineCacheItem.h"
#include "document/items/tqViewTransform.h"
#include "numeric/Graph.h"
#include "numeric/s_vector.h"

#include <memory>

// What the items need of the drawing layers, which sit above the document:
// the drawing context and the view transform as the painters hand them in,
// the collecting draw target that samples a curve into pieces, and the
// values the draw view shares with the function items. The drawing layers
// implement the classes and install the factory; until then an item that
// would sample a curve treats it as straight.

// The drawing context a painter draws with.
class tqDrawingContext
{
public:
    virtual ~tqDrawingContext() = default;
};

// A draw target that records, for each drawn stretch of a sampled graph,
// the piece {start point, end point, start parameter, end parameter},
// skipping stretches with a non-finite end, and draws the stretch only
// when it was made with drawing on.
class tqLineCacheGraphDrawTarget : public GraphDrawTarget
{
public:
    // The region the graph is clipped to; flag 0 leaves it unset.
    virtual void SetClippingRegion(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax, int flag) = 0;
    virtual const tqCachedPolyline& GetPieces() const = 0;
};

// Makes the collecting draw targets; installed by the drawing layers.
class tqLineCacheDrawTargetFactory
{
public:
    virtual ~tqLineCacheDrawTargetFactory() = default;
    virtual std::unique_ptr<tqLineCacheGraphDrawTarget> Make(tqDrawingContext& context,
                                                             tqViewTransform& transform, bool draw) = 0;

    // The process-wide factory; none until installed.
    static void Install(std::unique_ptr<tqLineCacheDrawTargetFactory> factory);
    static tqLineCacheDrawTargetFactory* Installed();
};

// The values the draw view stores each time it draws and the function items
// read: the model point under the centre of its window, the horizontal
// extent of the visible drawing area (the default domain of a function
// without its own) and that of the page. All (0, 0) until the first drawing.
class tqSharedViewValues
{
public:
    static s_point GetViewCentre();
    static void SetViewCentre(const s_point& centre);
    static void GetDefaultDomain(ZRReal& lo, ZRReal& hi);
    static void SetDefaultDomain(ZRReal lo, ZRReal hi);
    static void GetPageInterval(ZRReal& lo, ZRReal& hi);
    static void SetPageInterval(ZRReal lo, ZRReal hi);
};
