#include "render/images/curves/tqViewLineCacheDrawTarget.h"

#include "numeric/GraphSegment.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"

tqViewLineCacheDrawTarget::tqViewLineCacheDrawTarget(bzDC* dc, tqZoom* zoom, bool drawNow)
    : dc(dc), zoom(zoom), drawNow(drawNow && dc && zoom)
{
    if (zoom)
        region = zoom->GetVisibleRegion();
}

void tqViewLineCacheDrawTarget::AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb)
{
    if (!IsDrawablePoint(a) || !IsDrawablePoint(b))
        return;
    pieces.push_back(tqCachedPolylinePiece{a, b, ta, tb});
    if (drawNow)
        dc->DrawSegment(zoom->ModelToDevice(a), zoom->ModelToDevice(b));
}

ZRReal tqViewLineCacheDrawTarget::PixelSize()
{
    return zoom ? zoom->GetModelPixelSize().x : ZRReal(1);
}

void tqViewLineCacheDrawTarget::SetClippingRegion(ZRReal xmin, ZRReal ymin, ZRReal xmax, ZRReal ymax,
                                                  int flag)
{
    if (flag == 0)
        return;
    region = s_region::from_bounds(xmin, ymin, xmax, ymax);
}

std::unique_ptr<tqLineCacheGraphDrawTarget>
tqViewLineCacheDrawTargetFactory::Make(tqDrawingContext& context, tqViewTransform& transform, bool draw)
{
    auto* dcContext = dynamic_cast<tqDCDrawingContext*>(&context);
    return std::make_unique<tqViewLineCacheDrawTarget>(dcContext ? dcContext->GetDC() : nullptr,
                                                       dynamic_cast<tqZoom*>(&transform), draw);
}
