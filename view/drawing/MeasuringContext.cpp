#include "view/drawing/MeasuringContext.h"

#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"

MeasuringContext::MeasuringContext(tqCanvas& canvas)
    : bitmap(canvas.BorrowMeasuringBitmap()), memory(*bitmap), smooth(memory),
      context(canvas.MakeDrawingContext(&smooth, true, true))
{
    tqZoom* zoom = canvas.GetZoom();
    const s_region& visible = zoom->GetVisibleRegion();
    context->visibleRect =
        wxRect(zoom->ModelToDevicePixel(visible.top_left()), zoom->ModelToDevicePixel(visible.bottom_right()));
    context->drawEnabled = false;
    context->buffersReadOnly = true;
}

wxRect DrawnBounds(const bzDC& dc)
{
    wxRect bounds = dc.shapes.GetBounds();
    if (!bounds.IsEmpty())
        bounds.Inflate(2, 2);
    return bounds;
}
