#include "view/modes/tqPointLineModes.h"

#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqLineInfinite.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/items/tqVector.h"
#include "document/operations/tqDocBusyScope.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gvector.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"
#include "view/modes/DrawingTools.h"

#include <wx/translation.h>

using namespace DrawingTools;

namespace
{
// A press and release of the infinite-line tool closer than this is a click.
constexpr int LineClickPixels = 6;

// The line through the two positions; none when they coincide.
std::optional<s_line> LineThrough(const s_point& a, const s_point& b)
{
    if (a.x == b.x && a.y == b.y)
        return std::nullopt;
    s_line line(s_vector(a.y - b.y, b.x - a.x), a);
    line.normalize();
    return line;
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
    // A press or release is where the user acts: only then does the tool
    // let the selection go.
    const bool acts = event.LeftDown() || event.LeftUp();
    if (view->GetDoc())
    {
        if (event.LeftUp())
            OnLeftUp(event);
        else if (event.LeftDown())
            OnLeftDown(event);
        if (acts)
            view->DeselectAllAndResetMode();
        const TargetList targets = view->GetTargetsAt(zoom->ModelToDevicePixel(position), PickPixels);
        if (highlightTargets && acts)
            view->SelectPlacementParents(targets, box, snapMask);
        else if (highlightTargets)
            view->HoverPlacementParents(targets, box, snapMask);
        position = view->FindPlacementPoint(targets, position, box, 127, false, &snapLine);
    }
    if (!view->GetCanvas())
        return;
    if (!previewPoint)
        previewPoint = RefCountPtr(new gpoint(position));
    else if (HoldsKind(previewPoint, graph_kind::gpoint))
        static_cast<gpoint*>(gobject_ptr_object(previewPoint))->SetPosition(s_vector(position.x, position.y));
    // A move changes the preview alone; future parents taken or let go
    // have repainted their own areas.
    view->RefreshOverlay(acts);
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
    view->DeselectAllAndResetMode();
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

void tqDrawView::DrawPointMode::CancelOrPassUndo(wxCommandEvent& event, bool underWay)
{
    if (underWay)
        Cancel();
    else
        SkipEvent(event);
}

bool tqDrawView::DrawPointMode::FollowFromStart(wxMouseEvent& event, const RefCountPtr& start, const s_point& press)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom || !start)
        return false;
    if (event.ShiftDown())
        ConstrainToAxis(event, zoom->ModelToDevicePixel(press));
    return CaptureDragAway(*view, *zoom, event, start);
}

// The segment tool.

void tqDrawView::DrawLineMode::OnUndo(wxCommandEvent& event)
{
    CancelOrPassUndo(event, static_cast<bool>(startPoint));
}

void tqDrawView::DrawLineMode::OnMouse(wxMouseEvent& event)
{
    if (FollowFromStart(event, startPoint, pressPosition))
        dragged = true;
    DrawPointMode::OnMouse(event);
}

wxString tqDrawView::DrawLineMode::GetStatusText()
{
    return _("Drawing Segments");
}

void tqDrawView::DrawLineMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    if (view && startPoint && HoldsKind(previewSegment, graph_kind::gsegment))
    {
        DrawWrapped(*view, &dc, view->GetZoom(), std::make_shared<tqLineSegment>(previewSegment));
        DrawPreviewPoint(&dc, startPoint, 1);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

void tqDrawView::DrawLineMode::Cancel()
{
    previewSegment = RefCountPtr();
    startPoint = RefCountPtr();
    RepaintAndRelease(view);
}

void tqDrawView::DrawLineMode::OnLeftDown(wxMouseEvent& event)
{
    Press(event, false, [this](wxMouseEvent& release) { return CommitSegment(release); });
}

void tqDrawView::DrawLineMode::OnLeftUp(wxMouseEvent& event)
{
    Release(event, [this](wxMouseEvent& release) { return CommitSegment(release); });
}

void tqDrawView::DrawLineMode::Press(wxMouseEvent& event, bool vector,
                                     const std::function<bool(wxMouseEvent&)>& commit)
{
    if (startPoint)
    {
        // The object under way ends here, whether or not it was made.
        commit(event);
        startPoint = RefCountPtr();
        if (view)
            view->ReleaseMouse(false);
        return;
    }
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom || !HoldsKind(previewPoint, graph_kind::gpoint))
        return;
    // The preview point stays where the object starts; a new one follows
    // the pointer, moved there by the pointer handling right after.
    const RefCountPtr moving(new gpoint());
    gobject* start = gobject_ptr_object(previewPoint);
    gobject* end = gobject_ptr_object(moving);
    previewSegment = vector ? RefCountPtr(new gvector(start, end)) : RefCountPtr(new gsegment(start, end));
    startPoint = previewPoint;
    previewPoint = moving;
    pressPosition = zoom->DevicePixelToModel(event.GetPosition());
}

void tqDrawView::DrawLineMode::Release(wxMouseEvent& event, const std::function<bool(wxMouseEvent&)>& commit)
{
    if (startPoint && dragged && commit(event))
        startPoint = RefCountPtr();
    dragged = false;
    if (view)
        view->ReleaseMouse(false);
}

bool tqDrawView::DrawLineMode::CommitJoin(wxMouseEvent& event, const wxString& label, const Joiner& join,
                                          tqItemWeakPtr* made, bool keepPoints)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom || !startPoint)
        return false;
    tqDoc* doc = view->GetDoc();
    if (Covers(*zoom, event.GetPosition(), startPoint) || !doc)
        return false;
    return RecordCommit(
        *doc, label,
        [&] {
            const tqItemWeakPtr startItem = AddPointAt(zoom->ModelToDevicePixel(pressPosition));
            const tqItemWeakPtr endItem = AddPointAt(event.GetPosition());
            if (keepPoints)
            {
                lastStartItem = startItem;
                lastEndPointItem = endItem;
                lastEndItem = endItem;
            }
            made->reset();
            const tqItemPtr startAlive = startItem.lock();
            const tqItemPtr endAlive = endItem.lock();
            if (startAlive && endAlive && startAlive != endAlive)
                *made = join(startItem, endItem);
            return !made->expired();
        },
        [this] { return AddedPoints(); });
}

bool tqDrawView::DrawLineMode::CommitSegment(wxMouseEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    return CommitJoin(
        event, _("Add Line Segment"),
        [doc](const tqItemWeakPtr& start, const tqItemWeakPtr& end) -> tqItemWeakPtr {
            return doc->AddLineSegment(start, end);
        },
        &lastSegment, true);
}

// The vector tool.

wxString tqDrawView::DrawVectorMode::GetStatusText()
{
    return _("Drawing Vectors");
}

void tqDrawView::DrawVectorMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    DrawLineMode::DrawOverlay(dc, zoom);
    if (view && startPoint && HoldsKind(previewSegment, graph_kind::gvector))
        DrawWrapped(*view, &dc, view->GetZoom(), std::make_shared<tqVector>(previewSegment));
}

void tqDrawView::DrawVectorMode::OnLeftDown(wxMouseEvent& event)
{
    Press(event, true, [this](wxMouseEvent& release) { return CommitVector(release); });
}

void tqDrawView::DrawVectorMode::OnLeftUp(wxMouseEvent& event)
{
    Release(event, [this](wxMouseEvent& release) { return CommitVector(release); });
}

bool tqDrawView::DrawVectorMode::CommitVector(wxMouseEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    return CommitJoin(
        event, _("Add Vector"),
        [doc](const tqItemWeakPtr& tail, const tqItemWeakPtr& head) -> tqItemWeakPtr {
            return doc->AddVector(tail, head);
        },
        &lastVector, false);
}

// The polygon tool.

wxString tqDrawView::DrawPolyLineMode::GetStatusText()
{
    return _("Drawing Polygons");
}

void tqDrawView::DrawPolyLineMode::OnLeftDown(wxMouseEvent& event)
{
    DrawLineMode::OnLeftDown(event);
    if (!startPoint)
        EndSide(event);
}

void tqDrawView::DrawPolyLineMode::OnLeftUp(wxMouseEvent& event)
{
    if (startPoint && CommitSegment(event))
    {
        startPoint = RefCountPtr();
        EndSide(event);
    }
    dragged = false;
    if (view)
        view->ReleaseMouse(false);
}

void tqDrawView::DrawPolyLineMode::EndSide(wxMouseEvent& event)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc)
        return;
    // A side that was not made leaves the last one as it was; it is in
    // the chain already.
    if (const tqItemPtr side = lastSegment.lock();
        side && (segments.empty() || segments.back().lock() != side))
        segments.push_back(side);
    bool closed = false;
    {
        tqDocUndo undo(doc, _("Add Polygon"));
        tqDocUpdateBatch batch(doc);
        closed = TryPolygon();
        if (closed)
        {
            segments.clear();
            undo.unchanged = false;
        }
    }
    if (!closed)
        DrawLineMode::OnLeftDown(event);
}

bool tqDrawView::DrawPolyLineMode::TryPolygon()
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (segments.size() < 3 || !doc)
        return false;
    doc->SetItemsSelected(segments, true, true);
    const bool made = !doc->AddPolygonFromSelection(segments).expired();
    doc->DeselectAll();
    return made;
}

// The infinite-line tool.

void tqDrawView::DrawLineInfiniteMode::OnUndo(wxCommandEvent& event)
{
    if (state == AwaitingSecondClick)
        Cancel();
    else
        SkipEvent(event);
}

void tqDrawView::DrawLineInfiniteMode::OnMouse(wxMouseEvent& event)
{
    if (!view)
        return;
    tqZoom* zoom = view->GetZoom();
    if (!zoom)
        return;
    view->ShowPointerPosition(zoom->DevicePixelToModel(event.GetPosition()));
    if (event.ShiftDown() && (state == Dragging || state == AwaitingSecondClick))
        ConstrainToAxis(event, zoom->ModelToDevicePixel(anchor));
    s_point position = zoom->DevicePixelToModel(event.GetPosition());
    hoverChanged = false;
    if (tqDoc* doc = view->GetDoc())
        TrackHoverPoint(*doc, *zoom, position);
    const int before = state;
    Step(event, *zoom, position);
    UpdatePreview(position);
    // The anchor ring is drawn beside the recorded overlay, so a gesture
    // under way, or one that starts or ends, repaints everything.
    view->RefreshOverlay(before != Idle || state != Idle);
}

void tqDrawView::DrawLineInfiniteMode::TrackHoverPoint(tqDoc& doc, tqZoom& zoom, s_point& position)
{
    const tqItemPtr before = hoverPoint.lock();
    hoverPoint = doc.FindPointAt(PickBox(zoom, position));
    const auto point = std::dynamic_pointer_cast<tqPoint>(hoverPoint.lock());
    const bool selectionChanged =
        view->HoverItems(point ? std::vector<tqItemPtr>{point} : std::vector<tqItemPtr>{});
    // The overlay highlights the point under the pointer, selected or not.
    hoverChanged = selectionChanged || before != hoverPoint.lock();
    // Without a gesture under way the overlay's highlight of the point
    // moves from one point to the other: their areas are repainted.
    if (hoverChanged && state == Idle)
        view->RepaintItemAreas({before, hoverPoint.lock()});
    if (point)
        point->GetPosition(position);
}

void tqDrawView::DrawLineInfiniteMode::Step(const wxMouseEvent& event, tqZoom& zoom, const s_point& position)
{
    switch (state)
    {
    case Idle:
        if (event.LeftDown())
        {
            firstPoint = hoverPoint;
            anchor = position;
            state = Pressed;
        }
        break;
    case Pressed:
        if (PixelDistance(zoom, anchor, position) < LineClickPixels)
        {
            if (event.LeftUp())
                state = AwaitingSecondClick;
            break;
        }
        state = Dragging;
        view->CaptureMouse(false);
        [[fallthrough]];
    case Dragging:
        if (event.LeftUp())
            Finish(position);
        break;
    case AwaitingSecondClick:
        if (event.LeftDown())
            Finish(position);
        break;
    }
}

void tqDrawView::DrawLineInfiniteMode::UpdatePreview(const s_point& position)
{
    const std::optional<s_line> line = state != Idle ? LineThrough(anchor, position) : std::nullopt;
    if (state != Idle && view->GetCanvas())
    {
        if (line && !previewLine)
            previewLine = RefCountPtr(new gline(*line));
        else if (line && HoldsKind(previewLine, graph_kind::gline))
            static_cast<gline*>(gobject_ptr_object(previewLine))->set_geometry(*line);
    }
    else
        previewLine = RefCountPtr();
}

void tqDrawView::DrawLineInfiniteMode::Finish(const s_point& position)
{
    CommitLine(position);
    state = Idle;
    view->ReleaseMouse(false);
}

bool tqDrawView::DrawLineInfiniteMode::CommitLine(const s_point& position)
{
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!doc || state == Idle)
        return false;
    const std::optional<s_line> line = LineThrough(anchor, position);
    if (!line)
        return false;
    tqDocUndo undo(doc, _("Add Infinite Line"));
    tqDocUpdateBatch batch(doc);
    lastLine = doc->AddLineInfinite(*line, {});
    if (lastLine.expired())
        return false;
    {
        tqDocBusyScope busy(doc);
        for (const tqItemWeakPtr& point : {hoverPoint, firstPoint})
            if (!point.expired())
                doc->AddIncidence(point, lastLine);
    }
    undo.unchanged = false;
    return true;
}

wxString tqDrawView::DrawLineInfiniteMode::GetStatusText()
{
    return _("Drawing Infinite Lines");
}

void tqDrawView::DrawLineInfiniteMode::DrawOverlay(bzDC& dc, tqZoom*)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return;
    if (const gobject* line = gobject_ptr_object(previewLine); line && line->kind_code() == graph_kind::gline)
    {
        const auto item = std::make_shared<tqLineInfinite>(previewLine);
        view->DrawIncidenceToSelected(&dc, item, line->get_line());
        DrawWrapped(*view, &dc, zoom, item);
    }
    view->DrawItemHighlights(&dc, hoverPoint, view->GetImage(hoverPoint));
    if (state != Idle)
        view->DrawItemHighlights(&dc, firstPoint, view->GetImage(firstPoint));
    if (state != Idle && firstPoint.expired() && dc.GetDC())
    {
        // The anchor in empty space, as a small hollow ring.
        wxDC& target = *dc.GetDC();
        const auto sample = std::make_shared<tqLineInfinite>(RefCountPtr());
        target.SetPen(wxPen(tqDisplayProperties().GetLineColour(sample->GetCategory()), 1));
        target.SetBrush(*wxTRANSPARENT_BRUSH);
        target.DrawCircle(zoom->ModelToDevicePixel(anchor), 3);
    }
}

wxCursor tqDrawView::DrawLineInfiniteMode::GetCursor()
{
    return *wxCROSS_CURSOR;
}

void tqDrawView::DrawLineInfiniteMode::Cancel()
{
    previewLine = RefCountPtr();
    state = Idle;
    if (!view)
        return;
    view->OnUpdate(nullptr, nullptr);
    view->ReleaseMouse(false);
}
