#pragma once

#include "document/items/tqDrawServices.h"
#include "numeric/s_region.h"

class bzDC;
class tqZoom;

// The drawing context as the items see it when an image lets them sample a
// curve of their own (the arc sides of polygons).
class tqDCDrawingContext : public tqDrawingContext
{
public:
    explicit tqDCDrawingContext(bzDC* dc) : dc(dc) {}
    bzDC* GetDC() const { return dc; }

private:
    bzDC* dc;
};

// The view's collecting draw target: keeps every sampled stretch whose ends
// are bounded finite numbers, in the order they arrive, and draws it at once
// when made with drawing on. Stretches running off to infinity or beyond
// ten million are dropped, so a curve breaks there into separate runs.
class tqViewLineCacheDrawTarget : public tqLineCacheGraphDrawTarget
{
public:
    // The region is the zoom's visible region; without a zoom a pixel is
    // one model unit and the region is unset. drawNow needs a context.
    tqViewLineCacheDrawTarget(bzDC* dc, tqZoom* zoom, bool drawNow);

    void AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb) override;
    // The model length of one device pixel along x.
    ZRReal PixelSize() override;
    s_region VisibleRegion() override { return region; }
    void SetClippingRegion(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax, int flag) override;
    const tqCachedPolyline& GetPieces() const override { return pieces; }

private:
    bzDC* dc;
    tqZoom* zoom;
    tqCachedPolyline pieces;
    s_region region;
    bool drawNow;
};

// Makes the view's collecting targets for the items; installed by
// InitializeRenderLibrary. A context or transform of another kind gives a
// target without drawing context or zoom.
class tqViewLineCacheDrawTargetFactory : public tqLineCacheDrawTargetFactory
{
public:
    std::unique_ptr<tqLineCacheGraphDrawTarget> Make(tqDrawingContext& context, tqViewTransform& transform,
                                                     bool draw) override;
};
