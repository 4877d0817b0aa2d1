#include "view/modes/tqTraceModes.h"

#include "document/items/EngineObjectQueries.h"
#include "document/items/tqParametricCurve.h"
#include "document/items/tqPoint.h"
#include "document/properties/tqDisplayProperties.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/graph_kind.h"
#include "render/context/bzDC.h"
#include "render/images/base/tqItemTarget.h"
#include "render/transform/tqZoom.h"
#include "view/generators/tqTraceGenerators.h"
#include "view/modes/DrawingTools.h"

#include <wx/dc.h>
#include <wx/translation.h>

#include <algorithm>
#include <numbers>
#include <utility>

using namespace DrawingTools;

namespace
{
constexpr double FullTurn = 2 * std::numbers::pi;
// The category whose colour shows the traced part.
constexpr int SelectionCategory = 7;
// Samples of the traced part's preview.
constexpr int PreviewSamples = 64;

gobject* EngineOf(const tqItemWeakPtr& item)
{
    const tqItemPtr alive = item.lock();
    return alive ? gobject_ptr_object(alive->GetEngineObject()) : nullptr;
}

// A hyperbola's parameter runs over its second branch from pi/2 to pi and
// on from -pi to -pi/2; carried onto (pi/2, 3 pi/2) each branch is one
// unbroken interval, so that a part traced over the second branch's vertex
// keeps its ends in order.
ZRReal BranchParameter(int curveType, const ZRReal& t)
{
    if (curveType == tqDrawView::TraceCurveMode::Hyperbola && t < ZRReal(-std::numbers::pi / 2))
        return t + ZRReal(FullTurn);
    return t;
}

int Classify(const gobject& object)
{
    switch (object.kind_code())
    {
    case graph_kind::gcircle:
        return tqDrawView::TraceCurveMode::Circle;
    case graph_kind::function_graph:
        return tqDrawView::TraceCurveMode::FunctionGraph;
    case graph_kind::gcentral_conic:
        switch (static_cast<const gcentral_conic&>(object).type())
        {
        case 0:
            return tqDrawView::TraceCurveMode::Ellipse;
        case 1:
            return tqDrawView::TraceCurveMode::Hyperbola;
        default:
            return tqDrawView::TraceCurveMode::Parabola;
        }
    default:
        return tqDrawView::TraceCurveMode::NonCartesianCurve;
    }
}
} // namespace

bool tqDrawView::TraceCurveMode::IsTraceable(const tqItemPtr& item)
{
    const gobject* object = item ? gobject_ptr_object(item->GetEngineObject()) : nullptr;
    if (!object)
        return false;
    switch (object->kind_code())
    {
    case graph_kind::gcircle:
    case graph_kind::function_graph:
    case graph_kind::polar_function:
    case graph_kind::locus:
    case graph_kind::envelope:
    case graph_kind::circle_envelope:
    case graph_kind::parametric_curve:
    case graph_kind::draggable_parametric_curve:
    case graph_kind::gcentral_conic:
        return true;
    default:
        return false;
    }
}

void tqDrawView::TraceCurveMode::OnUndo(wxCommandEvent& event)
{
    CancelOrPassUndo(event, static_cast<bool>(startPoint));
}

void tqDrawView::TraceCurveMode::OnMouse(wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc)
        return;
    if (event.LeftIsDown() && startPoint)
        dragged = true;
    else if (event.LeftDown())
    {
        // The press itself: a trace starts only on a curve.
        const s_point snapped =
            view->SnapModelPoint(zoom->DevicePixelToModel(event.GetPosition()),
                                 PickBox(*zoom, zoom->DevicePixelToModel(event.GetPosition())), 127, false);
        candidates.clear();
        for (const auto& target : view->GetTargetsAt(zoom->ModelToDevicePixel(snapped), 2 * PickPixels))
            if (const tqItemPtr item = target->GetItem().lock(); IsTraceable(item))
                if (std::none_of(candidates.begin(), candidates.end(),
                                 [&item](const tqItemWeakPtr& known) { return known.lock() == item; }))
                    candidates.push_back(item);
        if (candidates.empty())
        {
            DrawPointMode::OnMouse(event);
            return;
        }
        view->CaptureMouse(false);
        DrawPointMode::OnMouse(event);
        doc->DeselectAll();
        snapMask = 2;
        UpdateCurve(event.GetPosition());
        return;
    }
    UpdateCurve(event.GetPosition());
    if (IsTracing() && !traced)
    {
        const ZRReal previous = currentParameter;
        s_point onCurve(0, 0);
        if (Project(zoom->DevicePixelToModel(event.GetPosition()), onCurve, currentParameter))
        {
            if (curveType == Circle || curveType == Ellipse)
                FollowDirection(previous, currentParameter);
            // The trace snaps shut at its start.
            if (PickBox(*zoom, pressPosition).contains(onCurve))
            {
                onCurve = pressPosition;
                currentParameter = startParameter;
            }
            event.SetPosition(zoom->ModelToDevicePixel(onCurve));
        }
    }
    if (startPoint && (event.LeftDown() || event.LeftUp()))
    {
        // The press or release may end the trace; then this event is done.
        if (event.LeftDown())
            OnLeftDown(event);
        else
            OnLeftUp(event);
        if (!startPoint)
            return;
        stepsHandled = true;
    }
    DrawPointMode::OnMouse(event);
    stepsHandled = false;
}

void tqDrawView::TraceCurveMode::UpdateCurve(const wxPoint& pixel)
{
    if (curve.expired() && !candidates.empty() && startPoint)
        ChooseCurve(candidates.front());
    if (candidates.size() < 2 || !startPoint)
        return;
    std::vector<tqItemWeakPtr> near;
    for (const auto& target : view->GetTargetsAt(pixel, 2 * PickPixels))
        near.push_back(target->GetItem());
    const auto isNear = [&near](const tqItemWeakPtr& item) {
        const tqItemPtr alive = item.lock();
        return std::any_of(near.begin(), near.end(),
                           [&alive](const tqItemWeakPtr& other) { return other.lock() == alive; });
    };
    if (isNear(curve))
        return;
    const tqItemPtr current = curve.lock();
    for (const tqItemWeakPtr& candidate : candidates)
        if (candidate.lock() != current && isNear(candidate))
        {
            ChooseCurve(candidate);
            return;
        }
}

void tqDrawView::TraceCurveMode::ChooseCurve(const tqItemWeakPtr& chosen)
{
    const gobject* object = EngineOf(chosen);
    if (!object)
        return;
    curve = chosen;
    curveType = Classify(*object);
    decreasing = false;
    // The trace measures from the start's own parameter on this curve.
    startParameter = pressPosition.x;
    s_point onCurve(0, 0);
    Project(pressPosition, onCurve, startParameter);
    currentParameter = startParameter;
}

bool tqDrawView::TraceCurveMode::Project(const s_point& position, s_point& onCurve, ZRReal& parameter) const
{
    const gobject* object = EngineOf(curve);
    ZRReal found = parameter;
    if (!object || !object->project_point(position, onCurve, found))
        return false;
    parameter = found;
    return true;
}

void tqDrawView::TraceCurveMode::FollowDirection(const ZRReal& previous, const ZRReal& next)
{
    const ZRReal seam(curveType == Circle ? std::numbers::pi : 0.5);
    const bool forwards = (previous - next) > seam;
    const bool backwards = !forwards && (next - previous) > seam;
    if (previous >= startParameter && (startParameter > next || backwards) && !forwards)
        decreasing = true;
    else if (previous <= startParameter && (startParameter < next || forwards) && !backwards)
        decreasing = false;
}

tqItemWeakPtr tqDrawView::TraceCurveMode::PointAt(const wxPoint& pixel) const
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc)
        return {};
    return tqItemWeakPtr(doc->FindPointAt(PickBox(*zoom, zoom->DevicePixelToModel(pixel))).lock());
}

void tqDrawView::TraceCurveMode::OnLeftDown(wxMouseEvent& event)
{
    if (stepsHandled)
        return;
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return;
    if (startPoint)
    {
        endItem = PointAt(event.GetPosition());
        view->ReleaseMouse(false);
        Finish();
        return;
    }
    if (candidates.empty() || !HoldsKind(previewPoint, graph_kind::gpoint))
        return;
    startItem = PointAt(event.GetPosition());
    startPoint = previewPoint;
    previewPoint = RefCountPtr(new gpoint());
    pressPosition = PositionOf(startPoint);
}

void tqDrawView::TraceCurveMode::OnLeftUp(wxMouseEvent& event)
{
    if (stepsHandled || !view)
        return;
    view->ReleaseMouse(false);
    if (startPoint && dragged)
    {
        endItem = PointAt(event.GetPosition());
        Finish();
    }
    dragged = false;
}

void tqDrawView::TraceCurveMode::Finish()
{
    traced = true;
    ZRReal start = BranchParameter(curveType, startParameter);
    ZRReal end = BranchParameter(curveType, currentParameter);
    tqItemWeakPtr first = startItem;
    tqItemWeakPtr second = endItem;
    const bool whole = start == end;
    const bool closed = curveType == Circle || curveType == Ellipse;
    if (curve.expired() || (whole && !closed))
    {
        Cancel();
        return;
    }
    if (curveType == Ellipse && whole)
        end = end + ZRReal(FullTurn);
    else if (closed)
    {
        if (decreasing)
        {
            std::swap(start, end);
            std::swap(first, second);
        }
        if (start >= end)
            end = end + ZRReal(FullTurn);
    }
    else
    {
        if (curveType == NonCartesianCurve && whole)
            if (const auto parametric = std::dynamic_pointer_cast<tqParametricCurve>(curve.lock()))
                parametric->GetDomain(start, end);
        if (start >= end)
        {
            std::swap(start, end);
            std::swap(first, second);
        }
    }
    MakeResult(curve, start, end, whole, first, second);
    Cancel();
}

wxString tqDrawView::TraceCurveMode::GetStatusText()
{
    return _("Tracing Curve");
}

void tqDrawView::TraceCurveMode::DrawOverlay(bzDC& dc, tqZoom* zoom)
{
    const gobject* object = EngineOf(curve);
    tqZoom* transform = view ? view->GetZoom() : nullptr;
    if (startPoint && object && transform && dc.GetDC())
    {
        // The traced part, wide and in the selection's colour.
        ZRReal from = BranchParameter(curveType, startParameter);
        ZRReal to = BranchParameter(curveType, currentParameter);
        if (curveType == Circle || curveType == Ellipse)
        {
            if (decreasing)
                std::swap(from, to);
            if (from > to)
                to = to + ZRReal(FullTurn);
        }
        else if (from > to)
            std::swap(from, to);
        const tqItemPtr item = curve.lock();
        const tqDisplayProperties defaults;
        wxColour colour = defaults.GetLineColour(SelectionCategory);
        colour.Set(colour.Red(), colour.Green(), colour.Blue(),
                   static_cast<unsigned char>(255 - 255 * defaults.GetTransparency(SelectionCategory) / 100));
        const int width = item->GetDisplayProperties().GetLineWidth(item->GetCategory()) + 6;
        wxDC& target = *dc.GetDC();
        target.SetPen(wxPen(colour, width));
        std::vector<wxPoint> samples;
        for (int step = 0; step <= PreviewSamples; ++step)
            samples.push_back(transform->ModelToDevicePixel(
                object->numeric_point_at(from + (to - from) * ZRReal(double(step) / PreviewSamples))));
        target.DrawLines(static_cast<int>(samples.size()), samples.data());
        DrawPreviewPoint(&dc, startPoint, 1);
    }
    DrawPointMode::DrawOverlay(dc, zoom);
}

void tqDrawView::TraceCurveMode::Cancel()
{
    startPoint = RefCountPtr();
    previewPoint = RefCountPtr();
    traced = false;
    curve.reset();
    // A later trace classifies its own curve afresh.
    curveType = NoCurve;
    candidates.clear();
    startParameter = ZRReal(0);
    currentParameter = ZRReal(0);
    decreasing = false;
    snapMask = 127;
    dragged = false;
    RepaintAndRelease(view);
    if (tqDoc* doc = view ? view->GetDoc() : nullptr)
        doc->DeselectAll();
}

wxString tqDrawView::DrawArcMode::GetStatusText()
{
    return _("Drawing Arcs");
}

void tqDrawView::DrawArcMode::MakeResult(const tqItemWeakPtr& traced, ZRReal start, ZRReal end, bool whole,
                                         const tqItemWeakPtr& first, const tqItemWeakPtr& second)
{
    ArcGenerator generator(start, end, traced, whole, first, second);
    view->ApplyGenerator(generator);
}

wxString tqDrawView::DrawCurveApproximationMode::GetStatusText()
{
    return _("Drawing Curve Approximation");
}

void tqDrawView::DrawCurveApproximationMode::MakeResult(const tqItemWeakPtr& traced, ZRReal start, ZRReal end,
                                                        bool whole, const tqItemWeakPtr& first,
                                                        const tqItemWeakPtr& second)
{
    CurveApproximationGenerator generator(start, end, traced, whole, first, second);
    view->ApplyGenerator(generator);
}
