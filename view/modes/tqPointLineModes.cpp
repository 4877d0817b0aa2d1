#include "view/modes/tqPointLineModes.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqPoint.h"
#include "document/operations/tqDocBusyScope.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"

#include <wx/translation.h>

namespace
{
// The side of the square around the pointer in which the tools pick and snap.
constexpr int PickPixels = 10;

s_region PickBox(const tqZoom& zoom, const s_point& centre)
{
    return zoom.PickRegionAround(centre, PickPixels / 2);
}

bool HoldsKind(const RefCountPtr& handle, int32_t kind)
{
    const gobject* object = gobject_ptr_object(handle);
    return object && object->kind_code() == kind;
}

// Draws a temporary item that wraps an engine object with the view's image
// of its class.
void DrawWrapped(tqDrawView& view, bzDC* dc, tqZoom* zoom, const tqItemPtr& item)
{
    if (tqItemImage* image = view.GetImage(item))
        image->Draw(dc, zoom, item);
}
} // namespace

// The point tool.

void tqDrawView::DrawPointMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    tqZoom* zoom = view->GetZoom();
    if (!zoom)
        return;
    s_point position = zoom->DevicePixelToModel(event.GetPosition());
    view->ShowPointerPosition(position);
    const s_region box = PickBox(*zoom, position);
    if (view->GetDoc())
    {
        if (event.LeftUp())
            OnLeftUp(event);
        else if (event.LeftDown())
            OnLeftDown(event);
        const TargetList targets = view->GetTargetsAt(zoom->ModelToDevicePixel(position), PickPixels);
        if (highlightTargets)
            view->SelectPlacementParents(targets, box, snapMask);
        position = view->FindPlacementPoint(targets, position, box, 127, false, &snapLine);
    }
    if (!view->GetCanvas())
        return;
    if (!previewPoint)
        previewPoint = RefCountPtr(new gpoint(position));
    else if (HoldsKind(previewPoint, graph_kind::gpoint))
        static_cast<gpoint*>(gobject_ptr_object(previewPoint))->SetPosition(s_vector(position.x, position.y));
    view->OnUpdate(nullptr, nullptr);
}

wxString tqDrawView::DrawPointMode::GetStatusText()
{
    return _("Drawing Points");
}

void tqDrawView::DrawPointMode::DrawOverlay(bzDC& dc, tqZoom*)
{
    DrawPreviewPoint(&dc, previewPoint, 0);
}

wxCursor tqDrawView::DrawPointMode::GetCursor()
{
    return *wxCROSS_CURSOR;
}

void tqDrawView::DrawPointMode::OnLeftDown(wxMouseEvent&) {}

void tqDrawView::DrawPointMode::OnLeftUp(wxMouseEvent& event)
{
    lastPoint = AddPointAt(event.GetPosition());
}

std::weak_ptr<tqPoint> tqDrawView::DrawPointMode::AddPointAt(const wxPoint& pixel)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc)
        return {};
    const s_point position = zoom->DevicePixelToModel(pixel);
    const s_region box = PickBox(*zoom, position);
    const TargetList targets = view->GetTargetsAt(zoom->ModelToDevicePixel(position), PickPixels);
    RefCountPtr first;
    RefCountPtr second;
    const int code = ClassifyPlacementTargets(targets, first, second, box, 127);
    doc->DeselectAll();
    if (code == 1)
        return std::dynamic_pointer_cast<tqPoint>(doc->FindItemForGObject(first, false).lock());

    tqDocUndo undo(doc, _("Add Point"));
    std::weak_ptr<tqPoint> result;
    {
        tqDocBusyScope busy(doc);
        const int pixels =
            code == 4 ? PickPixels : static_cast<int>(tqDisplayProperties().GetPointSize(0) * view->GetSizeScale());
        result = doc->AddPointOnObjects(position, first, second, zoom->PixelsToModelLength(pixels));
    }
    // The incidences may have put the new point onto an existing one,
    // which removes it again: then the document is as it was.
    const std::shared_ptr<tqPoint> point = result.lock();
    if (!point)
        return result;
    undo.unchanged = false;
    ++addedPoints;
    s_point placed = position;
    point->GetPosition(placed);
    view->PlaceNewPointLabel(point, placed);
    return result;
}

void tqDrawView::DrawPointMode::DrawPreviewPoint(bzDC* dc, const RefCountPtr& point, int flags)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!dc || !zoom || !HoldsKind(point, graph_kind::gpoint))
        return;
    const auto item = std::make_shared<tqPoint>(point);
    if ((flags & 1) == 0)
        view->DrawIncidenceToSelected(dc, item, snapLine.value_or(s_line()));
    DrawWrapped(*view, dc, zoom, item);
}
