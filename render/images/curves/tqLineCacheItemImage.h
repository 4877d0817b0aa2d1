#pragma once

#include "document/items/tqLineCacheItem.h"
#include "numeric/s_line.h"
#include "render/images/base/tqItemImage.h"

#include <functional>

class Graph;

// The point of the segments nearest to the point, on the nearest segment of
// non-zero length, and the line through that segment; false without such a
// segment.
bool NearestPointOnSegments(const std::list<GraphSegment>& segments, const s_point& point, s_point* nearest,
                            s_line* line);

// The image of the curves the program can only sample (function graphs,
// parametric curves, loci, arcs off circles). The item keeps the sampled
// curve as its line cache, filled by the first drawing after the item
// changed and reused by every later one; the curve is drawn from it, each
// run of joined pieces as one polyline, under sub-part 1.
class tqLineCacheItemImage : public tqItemImage
{
public:
    using tqItemImage::tqItemImage;

    // The whole cached curve.
    void Draw(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item) override;
    // The whole curve sampled for the variable at the value.
    void DrawForVariableValue(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, tqItem::ItemLookup* lookup,
                              const SymScalar& variable, ZRReal value) override;

    // The cached curve between the parameters start and end; the whole
    // curve when either is null, nothing when both are equal.
    virtual void DrawRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item, const ZRReal* start,
                           const ZRReal* end);
    // The curve sampled for the variable at the value, between start and
    // end as DrawRange; the item's own cache is left alone.
    virtual void DrawForVariableValueRange(bzDC* dc, tqZoom* zoom, const tqItemWeakPtr& item,
                                           tqItem::ItemLookup* lookup, const SymScalar& variable,
                                           ZRReal value, const ZRReal* start, const ZRReal* end);

    // The point of the cached curve nearest to the point, on the nearest
    // piece of non-zero length, and the line through that piece; false
    // without a line-cache item or without such a piece.
    static bool NearestPointOnCurve(const tqItemWeakPtr& item, const s_point& point, s_point* nearest,
                                    s_line* line);

protected:
    // Samples the curve into the item's cache unless the cache is valid;
    // whether it is valid afterwards. A curve without a graph stays invalid,
    // so the next drawing tries again.
    static bool FillLineCache(bzDC* dc, tqZoom* zoom, tqLineCacheItem& item);

    // A curve point by its parameter; false when it is not finite.
    using CurvePoint = std::function<bool(const ZRReal& t, s_point& point)>;
    // Draws the pieces mapped to the device, those outside [start, end]
    // dropped and those reaching over an end cut at the curve point there;
    // each run of joined pieces is one polyline.
    static void DrawPieces(bzDC* dc, tqZoom* zoom, const tqItem& item, const tqCachedPolyline& pieces,
                           const ZRReal* start, const ZRReal* end, const CurvePoint& pointAt);
};
