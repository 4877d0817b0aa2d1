#include "document/items/tqAttachedItem.h"
#include "document/items/tqAttachedItemBehavior.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLineAxis.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "geometry/solver/gobject.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"
#include "render/images/curves/tqFunctionImages.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/drawing/tqDrawViewVisitors.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

tqDrawView::ExtentVisitor::ExtentVisitor(tqDrawView* view, tqDoc* document, bool clip, bool selectedOnly)
    : view(view), document(document), lookup(document ? document->MakeItemLookup() : nullptr), clip(clip),
      selectedOnly(selectedOnly)
{
    const wxSize client = view->GetCanvasClientSize();
    clipRect = wxRect(0, 0, client.x, client.y);
}

void tqDrawView::ExtentVisitor::Run()
{
    if (!document)
        return;
    do
    {
        document->VisitItems(*this, 0);
        // Before the graphs sample their curves, as when the figure's
        // shapes were all recorded at once.
        if (pass == 0)
            IncludeRecorded();
    } while (NextPass());
}

void tqDrawView::ExtentVisitor::IncludeRecorded()
{
    // Only the items that need their shapes record them: the figure's
    // other items give their extent by their geometry, and a pan or a zoom
    // asks for the extent at every step.
    view->RecordShapesOf(recorded);
    for (const tqItemPtr& item : recorded)
        if (const bzShapeSet* shapes = view->m_shapeCache.FindItemShapes(item))
            IncludeRect(shapes->GetBounds());
    recorded.clear();
}

void tqDrawView::ExtentVisitor::IncludePixel(int x, int y)
{
    if (IsEmpty())
    {
        extent = wxRect(x, y, 1, 1);
        return;
    }
    if (x < extent.x)
    {
        extent.width += extent.x - x;
        extent.x = x;
    }
    else if (x > extent.x + extent.width - 1)
        extent.width = x - extent.x + 1;
    if (y < extent.y)
    {
        extent.height += extent.y - y;
        extent.y = y;
    }
    else if (y > extent.y + extent.height - 1)
        extent.height = y - extent.y + 1;
}

void tqDrawView::ExtentVisitor::IncludeRect(wxRect rect)
{
    if (clip)
        rect.Intersect(clipRect);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    IncludePixel(rect.x, rect.y);
    IncludePixel(rect.x + rect.width - 1, rect.y + rect.height - 1);
}

void tqDrawView::ExtentVisitor::IncludeModelPoint(const s_point& point)
{
    tqZoom* zoom = view->GetZoom();
    if (!zoom)
        return;
    const wxPoint pixel = zoom->ModelToDevicePixel(point);
    if (clip && !clipRect.Contains(pixel))
        return;
    IncludePixel(pixel.x, pixel.y);
}

bool tqDrawView::ExtentVisitor::Counts(const tqItem& item) const
{
    if (!item.GetDisplayProperties().GetVisible(item.GetCategory()))
        return false;
    return !selectedOnly || item.IsSelected();
}

void tqDrawView::ExtentVisitor::VisitItem(tqItem& item, const tqItemWeakPtr& self)
{
    const tqItemPtr alive = self.lock();
    if (pass != 0 || !alive || !Counts(item) || !item.IsShown(0, view->m_showHidden))
        return;
    recorded.push_back(alive);
}

void tqDrawView::ExtentVisitor::Visit(tqPoint& item, const tqItemWeakPtr&)
{
    s_point position(0, 0);
    if (pass == 0 && Counts(item) && item.GetPosition(position))
        IncludeModelPoint(position);
}

namespace
{
// The rectangle spanned by two device points, each rounded half away from
// zero, both corners included.
wxRect SpanOfDevicePoints(const s_point& a, const s_point& b)
{
    const int x0 = RoundToPixel(a.x);
    const int y0 = RoundToPixel(a.y);
    const int x1 = RoundToPixel(b.x);
    const int y1 = RoundToPixel(b.y);
    return wxRect(wxPoint(std::min(x0, x1), std::min(y0, y1)), wxPoint(std::max(x0, x1), std::max(y0, y1)));
}
} // namespace

void tqDrawView::ExtentVisitor::IncludeLine(const tqLine& item)
{
    tqZoom* zoom = view->GetZoom();
    s_point first(0, 0);
    s_point second(0, 0);
    if (pass != 0 || !zoom || !Counts(item) || !item.GetFirstPointCoordinates(first) ||
        !item.GetSecondPointCoordinates(second))
        return;
    IncludeRect(SpanOfDevicePoints(zoom->ModelToDeviceUnrounded(first), zoom->ModelToDeviceUnrounded(second)));
}

void tqDrawView::ExtentVisitor::Visit(tqLine& item, const tqItemWeakPtr&)
{
    IncludeLine(item);
}

void tqDrawView::ExtentVisitor::Visit(tqLineSegment& item, const tqItemWeakPtr&)
{
    IncludeLine(item);
}

// Infinite lines and axes have no extent.
void tqDrawView::ExtentVisitor::Visit(tqLineInfinite&, const tqItemWeakPtr&) {}

void tqDrawView::ExtentVisitor::Visit(tqLineAxis&, const tqItemWeakPtr&) {}

void tqDrawView::ExtentVisitor::Visit(tqCircle& item, const tqItemWeakPtr&)
{
    tqZoom* zoom = view->GetZoom();
    const RefCountPtr engineObject = item.GetEngineObject();
    auto* circle = dynamic_cast<gobject*>(engineObject.Get());
    if (pass != 0 || !zoom || !circle || !Counts(item))
        return;
    const s_circle value = circle->get_circle();
    const s_point centre = value.get_centre();
    const ZRReal radius = fabs(value.radius);
    IncludeRect(SpanOfDevicePoints(zoom->ModelToDeviceUnrounded(s_point(centre.x - radius, centre.y - radius)),
                                   zoom->ModelToDeviceUnrounded(s_point(centre.x + radius, centre.y + radius))));
}

void tqDrawView::ExtentVisitor::Visit(tqConic& item, const tqItemWeakPtr& self)
{
    if (item.GetConicKind() != tqConic::Ellipse)
    {
        VisitItem(item, self);
        return;
    }
    tqZoom* zoom = view->GetZoom();
    if (zoom && Counts(item))
        IncludeRect(zoom->ModelRegionToDeviceRect(item.GetRegion()));
}

void tqDrawView::ExtentVisitor::IncludeFunction(tqItem& item, const tqItemWeakPtr& self)
{
    auto* curve = dynamic_cast<tqLineCacheItem*>(&item);
    tqZoom* zoom = view->GetZoom();
    if (pass != 1 || !curve || !zoom || !Counts(item))
        return;
    if (!curve->IsCacheValid())
    {
        // Sampling draws; a one-pixel image takes the drawing.
        wxBitmap pixel(1, 1);
        wxMemoryDC memory(pixel);
        bzDC dc(&memory);
        tqFunctionImage::EnsureLineCache(&dc, zoom, self);
    }
    for (const tqCachedPolylinePiece& piece : curve->GetCachedPolyline())
    {
        IncludeModelPoint(piece.start);
        IncludeModelPoint(piece.end);
    }
}

void tqDrawView::ExtentVisitor::Visit(tqFunction& item, const tqItemWeakPtr& self)
{
    IncludeFunction(item, self);
}

void tqDrawView::ExtentVisitor::Visit(tqCartesianFunction& item, const tqItemWeakPtr& self)
{
    IncludeFunction(item, self);
}

void tqDrawView::ExtentVisitor::Visit(tqParametricCurve& item, const tqItemWeakPtr& self)
{
    IncludeFunction(item, self);
}

void tqDrawView::ExtentVisitor::Visit(tqPolarFunction& item, const tqItemWeakPtr& self)
{
    IncludeFunction(item, self);
}

wxSize tqDrawView::GetCanvasClientSize() const
{
    return m_canvas ? m_canvas->GetClientSize() : wxSize(0, 0);
}

namespace
{
// The device extent of the document's items; all 0 without document or
// transform.
wxRect DeviceExtent(tqDrawView& view, bool clip, bool selectedOnly)
{
    tqDoc* doc = view.GetDoc();
    if (!doc || !view.GetZoom())
        return wxRect(0, 0, 0, 0);
    tqDrawView::ExtentVisitor visitor(&view, doc, clip, selectedOnly);
    visitor.Run();
    return visitor.extent;
}

// The rectangle between the converted top-left and bottom-right pixels of
// a device extent.
template <typename Convert>
wxRealRect ConvertExtent(const wxRect& extent, Convert convert)
{
    if (extent.width == 0 && extent.height == 0)
        return wxRealRect();
    const s_point a = convert(extent.GetTopLeft());
    const s_point b = convert(wxPoint(extent.x + extent.width - 1, extent.y + extent.height - 1));
    return wxRealRect(wxRealPoint(a.x.Value(), a.y.Value()), wxRealPoint(b.x.Value(), b.y.Value()));
}
} // namespace

wxRect tqDrawView::GetVisibleExtent()
{
    return DeviceExtent(*this, true, false);
}

wxRect tqDrawView::GetSelectionExtent()
{
    return DeviceExtent(*this, false, true);
}

wxRealRect tqDrawView::GetFigurePageExtent()
{
    tqZoom* zoom = GetZoom();
    return ConvertExtent(DeviceExtent(*this, false, false),
                         [zoom](const wxPoint& p) { return zoom->DevicePixelToPage(p); });
}

wxRealRect tqDrawView::GetFigureExtent()
{
    tqZoom* zoom = GetZoom();
    return ConvertExtent(DeviceExtent(*this, false, false),
                         [zoom](const wxPoint& p) { return zoom->DevicePixelToModel(p); });
}

wxRect tqDrawView::GetExportRect()
{
    const wxSize client = GetCanvasClientSize();
    const wxRect window(0, 0, client.x, client.y);
    wxRect e = GetVisibleExtent();
    if (e.width == 0)
        return window;
    if (e != window)
    {
        if (!window.Contains(e))
            e.Intersect(window);
        e.Inflate(static_cast<int>(0.1 * e.width));
    }
    return e;
}

void tqDrawView::AdjustAttachedItemsForScaleVisitor::VisitItem(tqItem& item, const tqItemWeakPtr&)
{
    if (auto* attached = dynamic_cast<tqAttachedItem*>(&item))
        if (const auto& behaviour = attached->GetBehavior())
            behaviour->Scale(factor);
}
