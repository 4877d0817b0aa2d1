#pragma once

#include "numeric/Graph.h"
#include "numeric/GraphSegment.h"

#include <list>
#include <wx/gdicmn.h>

// Collects the sampled stretches of one curve for one drawing of a plot: the
// sampler learns from it the plot rectangle visible in the pixel rectangle
// and the width of a pixel, and hands it the stretches in order. Stretches
// with an end that cannot be drawn are left out, so the curve breaks there.
class tqPlotTarget : public GraphDrawTarget
{
public:
    // context is the drawing's own, kept for it and not used here; centre is
    // the plot point at the centre of the pixel rectangle and the scales are
    // pixels per plot unit.
    tqPlotTarget(void* context, const wxRect& pixelRect, const s_point& centre, ZRReal scaleX, ZRReal scaleY);

    void AddSegment(const s_point& a, const s_point& b, ZRReal ta, ZRReal tb) override;
    // The width of one pixel in plot units; infinite for a scale of about 0.
    ZRReal PixelSize() override;
    // The height of one pixel in plot units, likewise.
    ZRReal PixelHeight() override;
    s_region VisibleRegion() override { return region; }

    // Makes the list a copy of the accepted stretches, in the order received.
    void Segments(std::list<GraphSegment>& out) const;

    void* GetContext() const { return context; }

private:
    void* context;
    s_region region;
    s_point centre;
    ZRReal scaleX;
    ZRReal scaleY;
    wxRect pixelRect;
    std::list<GraphSegment> segments;
};
