#include "view/modes/tqCircleConicModes.h"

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
#include "render/transform/tqZoom.h"
#include "view/generators/tqConstructionGenerators.h"
#include "view/modes/DrawingTools.h"

#include <wx/translation.h>

using namespace DrawingTools;

namespace
{
// The display-properties category whose pen draws the ellipse tool's axis.
constexpr int PreviewAxisCategory = 26;

// The pressed state of the tool's gesture moves on: a fresh preview point
// follows the pointer from now on, and the one that was there stays put.
RefCountPtr FreshPreviewPoint()
{
    return RefCountPtr(new gpoint(s_point(0, 0)));
}

bool IsPoint(const gobject* object)
{
    return object && object->kind_code() == graph_kind::gpoint;
}
} // namespace

// The circle tool.

tqDrawView::DrawCircleMode::DrawCircleMode(tqDrawView* view) : DrawPointMode(view) {}

void tqDrawView::DrawCircleMode::OnUndo(wxCommandEvent& event)
{
    CancelOrPassUndo(event, static_cast<bool>(startPoint));
}

void tqDrawView::DrawCircleMode::OnMouse(wxMouseEvent& event)
{
    if (FollowFromStart(event, startPoint, pressPosition))
        dragged = true;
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
        if (auto* circle = static_cast<gcircle*>(HoldsKind(previewCircle, graph_kind::gcircle)))
        {
            circle->update_from_points();
            DrawWrapped(*view, &dc, zoom, std::make_shared<tqCircle>(previewCircle));
        }
        DrawPreviewPoint(&dc, startPoint, 1);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

void tqDrawView::DrawCircleMode::Cancel()
{
    startPoint = RefCountPtr();
    dragged = false;
    RepaintAndRelease(view);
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
    gobject* centre = HoldsKind(previewPoint, graph_kind::gpoint);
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
    return RecordCommit(
        *doc, _("Add Circle"),
        [&] {
            const tqItemPtr centre = AddPointAt(centrePixel).lock();
            const tqItemPtr rim = AddPointAt(event.GetPosition()).lock();
            return centre && rim && centre != rim && !doc->AddCircle(centre, rim).expired();
        },
        [this] { return AddedPoints(); });
}

// The n-gon tool.

tqDrawView::DrawNgonMode::DrawNgonMode(tqDrawView* view) : DrawCircleMode(view) {}

wxString tqDrawView::DrawNgonMode::GetStatusText()
{
    return _("Drawing N-gons");
}

bool tqDrawView::DrawNgonMode::Commit(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !startPoint || Covers(*zoom, event.GetPosition(), startPoint) || !doc)
        return false;
    const wxPoint centrePixel = zoom->ModelToDevicePixel(pressPosition);
    // The step is recorded for a new n-gon, or for points placed on the
    // way, not merely because the generator ran.
    RecordCommit(
        *doc, _("Add N-gon"),
        [&] {
            const tqItemWeakPtr centre = AddPointAt(centrePixel);
            const tqItemWeakPtr vertex = AddPointAt(event.GetPosition());
            NgonGenerator generator(centre, vertex);
            view->ApplyGenerator(generator);
            return !generator.made.expired();
        },
        [this] { return AddedPoints(); });
    startPoint = RefCountPtr();
    return false;
}

// The ellipse and hyperbola tools.

tqDrawView::DrawCentralConicMode::DrawCentralConicMode(tqDrawView* view, int hyperbola)
    : DrawPointMode(view), hyperbola(hyperbola)
{
}

void tqDrawView::DrawCentralConicMode::OnUndo(wxCommandEvent& event)
{
    CancelOrPassUndo(event, firstFocus || secondFocus);
}

void tqDrawView::DrawCentralConicMode::OnMouse(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (zoom && secondFocus)
        CaptureDragAway(*view, *zoom, event, firstFocus);
    DrawPointMode::OnMouse(event);
}

wxString tqDrawView::DrawCentralConicMode::GetStatusText()
{
    return hyperbola == 1 ? _("Drawing Hyperbolas") : _("Drawing Ellipses");
}

void tqDrawView::DrawCentralConicMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    auto* conic = static_cast<gcentral_conic*>(HoldsKind(previewConic, graph_kind::gcentral_conic));
    if (firstFocus && secondFocus && conic && IsPoint(conic->first_point()) && IsPoint(conic->second_point()) &&
        IsPoint(conic->curve_point()))
    {
        conic->set_conic(s_ellipse_from_foci_and_point(PositionOf(firstFocus), PositionOf(secondFocus),
                                                       PositionOf(previewPoint), hyperbola));
        DrawWrapped(*view, &dc, zoom, std::make_shared<tqConic>(previewConic));
    }
    DrawPreviewPoint(&dc, firstFocus, 1);
    DrawPreviewPoint(&dc, secondFocus, 1);
    if (HoldsKind(previewAxis, graph_kind::gsegment))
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
        DrawWrapped(*view, &dc, zoom, axis);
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
    RepaintAndRelease(view);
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
    gobject* placed = HoldsKind(previewPoint, graph_kind::gpoint);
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
    return RecordCommit(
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
    CancelOrPassUndo(event, static_cast<bool>(startPoint));
}

void tqDrawView::DrawParabolaMode::OnMouse(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (zoom)
        CaptureDragAway(*view, *zoom, event, startPoint);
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
        if (auto* conic = static_cast<gcentral_conic*>(HoldsKind(previewConic, graph_kind::gcentral_conic)))
        {
            // The focus is the first point and the vertex follows the
            // pointer, as the parabola the commit makes.
            conic->set_conic(s_ellipse::from_axis_and_centre(PositionOf(startPoint), PositionOf(previewPoint)));
            DrawWrapped(*view, &dc, zoom, std::make_shared<tqConic>(previewConic));
        }
        DrawPreviewPoint(&dc, startPoint, 1);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

void tqDrawView::DrawParabolaMode::Cancel()
{
    startPoint = RefCountPtr();
    RepaintAndRelease(view);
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
    gobject* placed = HoldsKind(previewPoint, graph_kind::gpoint);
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
    return RecordCommit(
        *doc, _("Add Parabola"),
        [&] {
            const tqItemPtr focus = AddPointAt(focusPixel).lock();
            const tqItemPtr vertex = AddPointAt(event.GetPosition()).lock();
            return focus && vertex && focus != vertex && !doc->AddParabola(focus, vertex).expired();
        },
        [this] { return AddedPoints(); });
}
