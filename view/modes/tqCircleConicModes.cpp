#include "view/modes/tqCircleConicModes.h"

#include "document/core/tqDocUpdateBatch.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqCircle.h"
#include "document/items/tqConic.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "geometry/solver/gsegment.h"
#include "numeric/conic_constructions.h"
#include "render/images/base/tqItemImage.h"
#include "render/transform/tqZoom.h"

#include <wx/translation.h>

#include <cmath>
#include <functional>

namespace
{
// The side of the square around a commit's pixel that must not hold an
// earlier point of the object.
constexpr int PickPixels = 10;
// How far the pointer must leave the first point before a release commits.
constexpr int DragThreshold = 5;
// The display-properties category whose pen draws the ellipse tool's axis.
constexpr int PreviewAxisCategory = 26;

gobject* Held(const RefCountPtr& handle, int32_t kind)
{
    gobject* object = gobject_ptr_object(handle);
    return object && object->kind_code() == kind ? object : nullptr;
}

bool IsPoint(const gobject* object)
{
    return object && object->kind_code() == graph_kind::gpoint;
}

s_point PositionOf(const RefCountPtr& point)
{
    const gobject* object = gobject_ptr_object(point);
    return object ? object->get_point() : s_point(0, 0);
}

// Whether the pick box about the pixel holds the engine point.
bool Covers(const tqZoom& zoom, const wxPoint& pixel, const RefCountPtr& point)
{
    return point && zoom.PickRegionAround(zoom.DevicePixelToModel(pixel), PickPixels / 2).contains(PositionOf(point));
}

// Whether the pointer has left the engine point by more than the drag threshold.
bool DraggedAway(const tqZoom& zoom, const wxPoint& pixel, const RefCountPtr& point)
{
    const s_point pointer = zoom.DevicePixelToModel(pixel);
    const s_point from = PositionOf(point);
    const double distance = std::hypot((pointer.x - from.x).Value(), (pointer.y - from.y).Value());
    return zoom.ModelLengthToPixels(ZRReal(distance)) > DragThreshold;
}

// The pressed state of the tool's gesture moves on: a fresh preview point
// follows the pointer from now on, and the one that was there stays put.
RefCountPtr FreshPreviewPoint()
{
    return RefCountPtr(new gpoint(s_point(0, 0)));
}

void DrawWrapped(tqDrawView& view, bzDC& dc, tqZoom* zoom, const tqItemPtr& item)
{
    if (tqItemImage* image = view.GetImage(item))
        image->Draw(&dc, zoom, item);
}

// One commit of a tool: the label's undo step and an update batch around
// placing the points and making the object. The step is recorded when the
// object was made, and also when only points were added on the way, so
// that undo takes them back; without an object the views are brought up to
// date once the step has closed.
bool RunCommit(tqDoc& doc, const wxString& label, const std::function<bool()>& make,
               const std::function<int()>& addedPoints)
{
    const int before = addedPoints();
    bool made = false;
    {
        tqDocUndo undo(&doc, label);
        {
            tqDocUpdateBatch batch(&doc);
            made = make();
        }
        undo.unchanged = !made && addedPoints() == before;
    }
    if (!made)
        doc.UpdateAllViews();
    return made;
}

void Repaint(tqDrawView* view)
{
    if (view)
    {
        view->OnUpdate(nullptr, nullptr);
        view->ReleaseMouse(false);
    }
}
} // namespace

// The circle tool.

tqDrawView::DrawCircleMode::DrawCircleMode(tqDrawView* view) : DrawPointMode(view) {}

void tqDrawView::DrawCircleMode::OnUndo(wxCommandEvent& event)
{
    if (startPoint)
        Cancel();
    else
        SkipEvent(event);
}

void tqDrawView::DrawCircleMode::OnMouse(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (zoom && startPoint)
    {
        if (event.ShiftDown())
            ConstrainToAxis(event, zoom->ModelToDevicePixel(pressPosition));
        if (event.LeftIsDown() && DraggedAway(*zoom, event.GetPosition(), startPoint))
        {
            dragged = true;
            view->CaptureMouse(false);
        }
    }
    DrawPointMode::OnMouse(event);
}

wxString tqDrawView::DrawCircleMode::GetStatusText()
{
    return _("Drawing Circles");
}

void tqDrawView::DrawCircleMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    if (startPoint)
    {
        if (auto* circle = static_cast<gcircle*>(Held(previewCircle, graph_kind::gcircle)))
        {
            circle->update_from_points();
            DrawWrapped(*view, dc, zoom, std::make_shared<tqCircle>(previewCircle));
        }
        DrawPreviewPoint(&dc, startPoint, 1);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

void tqDrawView::DrawCircleMode::Cancel()
{
    startPoint = RefCountPtr();
    dragged = false;
    Repaint(view);
}

void tqDrawView::DrawCircleMode::OnLeftDown(wxMouseEvent& event)
{
    if (startPoint)
    {
        Commit(event);
        startPoint = RefCountPtr();
        view->ReleaseMouse(false);
        return;
    }
    gobject* centre = Held(previewPoint, graph_kind::gpoint);
    if (!centre)
        return;
    RefCountPtr rim = FreshPreviewPoint();
    previewCircle = RefCountPtr(new gcircle(centre, gobject_ptr_object(rim)));
    startPoint = previewPoint;
    previewPoint = rim;
    if (tqZoom* zoom = view->GetZoom())
        pressPosition = zoom->DevicePixelToModel(event.GetPosition());
}

void tqDrawView::DrawCircleMode::OnLeftUp(wxMouseEvent& event)
{
    if (startPoint && Commit(event))
        startPoint = RefCountPtr();
    dragged = false;
    view->ReleaseMouse(false);
}

bool tqDrawView::DrawCircleMode::Commit(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !startPoint || Covers(*zoom, event.GetPosition(), startPoint) || !doc)
        return false;
    const wxPoint centrePixel = zoom->ModelToDevicePixel(pressPosition);
    return RunCommit(
        *doc, _("Add Circle"),
        [&] {
            const tqItemPtr centre = AddPointAt(centrePixel).lock();
            const tqItemPtr rim = AddPointAt(event.GetPosition()).lock();
            return centre && rim && centre != rim && !doc->AddCircle(centre, rim).expired();
        },
        [this] { return AddedPoints(); });
}

// The ellipse and hyperbola tools.

tqDrawView::DrawCentralConicMode::DrawCentralConicMode(tqDrawView* view, int hyperbola)
    : DrawPointMode(view), hyperbola(hyperbola)
{
}

void tqDrawView::DrawCentralConicMode::OnUndo(wxCommandEvent& event)
{
    if (firstFocus || secondFocus)
        Cancel();
    else
        SkipEvent(event);
}

void tqDrawView::DrawCentralConicMode::OnMouse(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (zoom && event.LeftIsDown() && secondFocus && DraggedAway(*zoom, event.GetPosition(), firstFocus))
        view->CaptureMouse(false);
    DrawPointMode::OnMouse(event);
}

wxString tqDrawView::DrawCentralConicMode::GetStatusText()
{
    return hyperbola == 1 ? _("Drawing Hyperbolas") : _("Drawing Ellipses");
}

void tqDrawView::DrawCentralConicMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    auto* conic = static_cast<gcentral_conic*>(Held(previewConic, graph_kind::gcentral_conic));
    if (firstFocus && secondFocus && conic && IsPoint(conic->first_point()) && IsPoint(conic->second_point()) &&
        IsPoint(conic->curve_point()))
    {
        conic->set_conic(s_ellipse_from_foci_and_point(PositionOf(firstFocus), PositionOf(secondFocus),
                                                       PositionOf(previewPoint), hyperbola));
        DrawWrapped(*view, dc, zoom, std::make_shared<tqConic>(previewConic));
    }
    DrawPreviewPoint(&dc, firstFocus, 1);
    DrawPreviewPoint(&dc, secondFocus, 1);
    if (Held(previewAxis, graph_kind::gsegment))
    {
        auto axis = std::make_shared<tqLineSegment>(previewAxis);
        if (const tqDisplayProperties* defaults = CategoryDefaultEntry(PreviewAxisCategory))
        {
            tqDisplayProperties pen = axis->GetDisplayProperties();
            pen.SetLineWidth(defaults->GetLineWidth(PreviewAxisCategory));
            pen.SetLineStyle(defaults->GetLineStyle(PreviewAxisCategory));
            pen.SetLineColour(defaults->GetLineColour(PreviewAxisCategory));
            axis->SetDisplayProperties(pen);
        }
        DrawWrapped(*view, dc, zoom, axis);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

int tqDrawView::DrawCentralConicMode::GetKind()
{
    return hyperbola == 1 ? ModeKind::DrawHyperbola : ModeKind::DrawEllipse;
}

void tqDrawView::DrawCentralConicMode::Cancel()
{
    firstFocus = RefCountPtr();
    secondFocus = RefCountPtr();
    Repaint(view);
}

void tqDrawView::DrawCentralConicMode::OnLeftDown(wxMouseEvent& event)
{
    tqZoom* zoom = view->GetZoom();
    if (secondFocus)
    {
        Commit(event);
        firstFocus = RefCountPtr();
        secondFocus = RefCountPtr();
        previewAxis = RefCountPtr();
        view->ReleaseMouse(false);
        return;
    }
    gobject* placed = Held(previewPoint, graph_kind::gpoint);
    if (!placed || !zoom)
        return;
    RefCountPtr fresh = FreshPreviewPoint();
    if (firstFocus)
    {
        if (hyperbola != 0 && hyperbola != 1)
            return;
        previewConic = RefCountPtr(
            new gcentral_conic(gobject_ptr_object(firstFocus), placed, gobject_ptr_object(fresh), hyperbola));
        secondFocus = previewPoint;
        secondPressPosition = zoom->DevicePixelToModel(event.GetPosition());
        previewAxis = RefCountPtr();
    }
    else
    {
        previewAxis = RefCountPtr(new gsegment(placed, gobject_ptr_object(fresh)));
        firstFocus = previewPoint;
        firstPressPosition = zoom->DevicePixelToModel(event.GetPosition());
    }
    previewPoint = fresh;
}

void tqDrawView::DrawCentralConicMode::OnLeftUp(wxMouseEvent& event)
{
    if (secondFocus && Commit(event))
    {
        firstFocus = RefCountPtr();
        secondFocus = RefCountPtr();
    }
    view->ReleaseMouse(false);
}

bool tqDrawView::DrawCentralConicMode::Commit(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc || !firstFocus || !secondFocus || Covers(*zoom, event.GetPosition(), firstFocus) ||
        Covers(*zoom, event.GetPosition(), secondFocus))
        return false;
    const wxString label = hyperbola == 0 ? _("Add Conic") : hyperbola == 1 ? _("Add Hyperbola") : wxString();
    const wxPoint firstPixel = zoom->ModelToDevicePixel(firstPressPosition);
    const wxPoint secondPixel = zoom->ModelToDevicePixel(secondPressPosition);
    return RunCommit(
        *doc, label,
        [&] {
            const tqItemPtr first = AddPointAt(firstPixel).lock();
            const tqItemPtr second = AddPointAt(secondPixel).lock();
            const tqItemPtr third = AddPointAt(event.GetPosition()).lock();
            return first && second && third && first != second && second != third &&
                   (hyperbola == 0 || hyperbola == 1) &&
                   !doc->AddCentralConic(first, second, third, hyperbola).expired();
        },
        [this] { return AddedPoints(); });
}

// The parabola tool.

tqDrawView::DrawParabolaMode::DrawParabolaMode(tqDrawView* view) : DrawPointMode(view) {}

void tqDrawView::DrawParabolaMode::OnUndo(wxCommandEvent& event)
{
    if (startPoint)
        Cancel();
    else
        SkipEvent(event);
}

void tqDrawView::DrawParabolaMode::OnMouse(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (zoom && event.LeftIsDown() && startPoint && DraggedAway(*zoom, event.GetPosition(), startPoint))
        view->CaptureMouse(false);
    DrawPointMode::OnMouse(event);
}

wxString tqDrawView::DrawParabolaMode::GetStatusText()
{
    return _("Drawing Parabolas");
}

void tqDrawView::DrawParabolaMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    if (startPoint)
    {
        if (auto* conic = static_cast<gcentral_conic*>(Held(previewConic, graph_kind::gcentral_conic)))
        {
            // The focus is the first point and the vertex follows the
            // pointer, as the parabola the commit makes.
            conic->set_conic(s_ellipse::from_axis_and_centre(PositionOf(startPoint), PositionOf(previewPoint)));
            DrawWrapped(*view, dc, zoom, std::make_shared<tqConic>(previewConic));
        }
        DrawPreviewPoint(&dc, startPoint, 1);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

void tqDrawView::DrawParabolaMode::Cancel()
{
    startPoint = RefCountPtr();
    Repaint(view);
}

void tqDrawView::DrawParabolaMode::OnLeftDown(wxMouseEvent& event)
{
    if (startPoint)
    {
        Commit(event);
        startPoint = RefCountPtr();
        view->ReleaseMouse(false);
        return;
    }
    gobject* placed = Held(previewPoint, graph_kind::gpoint);
    tqZoom* zoom = view->GetZoom();
    if (!placed || !zoom)
        return;
    RefCountPtr fresh = FreshPreviewPoint();
    previewConic = RefCountPtr(new gcentral_conic(placed, gobject_ptr_object(fresh)));
    startPoint = previewPoint;
    previewPoint = fresh;
    pressPosition = zoom->DevicePixelToModel(event.GetPosition());
}

void tqDrawView::DrawParabolaMode::OnLeftUp(wxMouseEvent& event)
{
    if (startPoint && Commit(event))
        startPoint = RefCountPtr();
    view->ReleaseMouse(false);
}

bool tqDrawView::DrawParabolaMode::Commit(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc || !startPoint || Covers(*zoom, event.GetPosition(), startPoint))
        return false;
    const wxPoint focusPixel = zoom->ModelToDevicePixel(pressPosition);
    return RunCommit(
        *doc, _("Add Parabola"),
        [&] {
            const tqItemPtr focus = AddPointAt(focusPixel).lock();
            const tqItemPtr vertex = AddPointAt(event.GetPosition()).lock();
            return focus && vertex && focus != vertex && !doc->AddParabola(focus, vertex).expired();
        },
        [this] { return AddedPoints(); });
}
