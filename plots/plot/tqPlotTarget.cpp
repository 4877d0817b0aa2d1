#include "plots/plot/tqPlotTarget.h"

tqPlotTarget::tqPlotTarget(void* context, const wxRect& pixelRect, const s_point& centre, ZRReal scaleX,
                           ZRReal scaleY)
    : context(context), centre(centre), scaleX(scaleX), scaleY(scaleY), pixelRect(pixelRect)
{
    const ZRReal halfWidth = ZRRealPair_ratio(ZRReal(pixelRect.width / 2), scaleX);
    const ZRReal halfHeight = ZRRealPair_ratio(ZRReal(pixelRect.height / 2), scaleY);
    region = s_region::from_bounds(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
                                   centre.y + halfHeight);
}

void tqPlotTarget::AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb)
{
    if (!IsDrawablePoint(a) || !IsDrawablePoint(b))
        return;
    segments.push_back(GraphSegment{a, b, ta, tb});
}

ZRReal tqPlotTarget::PixelSize()
{
    return scaleX.Reciprocal();
}

ZRReal tqPlotTarget::PixelHeight()
{
    return scaleY.Reciprocal();
}

void tqPlotTarget::Segments(std::list<GraphSegment>& out) const
{
    out = segments;
}
