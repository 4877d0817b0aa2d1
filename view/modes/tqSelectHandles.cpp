#include "view/modes/tqSelectHandles.h"

#include "algebra/scalar/SymScalarList.h"
#include "document/core/tqDoc.h"
#include "document/items/EngineObjectQueries.h"
#include "document/items/tqFunction.h"
#include "document/items/tqLine.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/results/tqResult.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/solver/gobject.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"
#include "render/context/bzDC.h"
#include "render/images/labels/tqResultImage.h"
#include "render/transform/tqZoom.h"

#include <wx/dc.h>
#include <wx/translation.h>

#include <cmath>

namespace
{
// A press this close to the line, in pixels, turns it.
constexpr int NearLinePixels = 20;
// The cues' size in pixels: the arc's radius and the arrows' length.
constexpr int CuePixels = 20;
constexpr int ArrowHalfWidth = 3;
constexpr int ArrowLength = 9;
constexpr int HandleCirclePixels = 6;
// A control point's value label starts this far right of and below it.
constexpr int LabelOffsetPixels = 4;
constexpr int LabelDigits = 15;
// The defaults whose line width widens the reach of a press on a control
// point and on the graph, and whose text draws the value labels.
constexpr int PointCategory = 1;
constexpr int GraphCategory = 7;
constexpr int LabelCategory = 8;

std::shared_ptr<tqLine> LineOf(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqLine>(item.lock());
}

double Length(const s_point& a, const s_point& b)
{
    return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
}

// The reach of a press on an item's handle in pixels: the line width of the
// category's defaults plus the handle circle's radius.
int HandleRadiusOf(const tqItemWeakPtr& item, int category)
{
    const tqItemPtr alive = item.lock();
    return (alive ? alive->GetDisplayProperties().GetLineWidth(category) : 0) + HandleCirclePixels;
}

// Whether the two model points lie within the number of pixels.
bool WithinPixels(tqZoom& zoom, const s_point& a, const s_point& b, int pixels)
{
    return ZRReal(Length(a, b)) <= zoom.PixelsToModelLength(pixels);
}

std::shared_ptr<tqFunction> GraphOf(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqFunction>(item.lock());
}

// The graph's point nearest to p and its curve position there; p itself
// (position untouched) when the graph has no engine curve or no finite
// point near p.
s_point NearestOnGraph(const tqFunction& graph, const s_point& p, ZRReal* position = nullptr)
{
    const gobject* curve = gobject_ptr_object(graph.GetEngineObject());
    s_point nearest = p;
    ZRReal t(0);
    if (!curve || !curve->project_point(p, nearest, t) || !nearest.x.IsFinite() || !nearest.y.IsFinite())
        return p;
    if (position)
        *position = t;
    return nearest;
}

// A line from the start to the tip, with a filled head at the tip.
void DrawArrow(wxDC& dc, const wxPoint& from, const wxPoint& tip)
{
    if (from == tip)
        return;
    dc.DrawLine(from, tip);
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double baseX = tip.x - ux * ArrowLength;
    const double baseY = tip.y - uy * ArrowLength;
    wxPoint head[3] = {tip,
                       wxPoint(static_cast<int>(baseX - uy * ArrowHalfWidth), static_cast<int>(baseY + ux * ArrowHalfWidth)),
                       wxPoint(static_cast<int>(baseX + uy * ArrowHalfWidth), static_cast<int>(baseY - ux * ArrowHalfWidth))};
    dc.DrawPolygon(3, head);
}
} // namespace

tqDrawView::SelectMode::LineInfinite::LineInfinite(tqDrawView* view, const tqItemPtr& line, const wxPoint& click)
    : item(line)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return;
    anchor = zoom->DevicePixelToModel(click);
    if (const auto asLine = std::dynamic_pointer_cast<tqLine>(line))
        anchor = s_point_project_onto_line(anchor, asLine->GetNumericLine());
    state = Ready;
}

bool tqDrawView::SelectMode::LineInfinite::OnMouse(tqDrawView* view, wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc)
        return false;
    const s_point position = zoom->DevicePixelToModel(event.GetPosition());
    const std::shared_ptr<tqLine> line = LineOf(item);
    const bool onHandle = line && WithinPixels(*zoom, position, anchor, HandleRadiusOf(item, PointCategory));
    nearLine = line && WithinPixels(*zoom, position, s_point_project_onto_line(position, line->GetNumericLine()),
                                    NearLinePixels);
    if (event.Dragging() && event.LeftIsDown())
    {
        switch (state)
        {
        case Ready:
            // The step is recorded only once the line has moved.
            dragUndo = std::make_shared<tqDocUndo>(doc, _("Drag Selection"));
            if (onHandle)
            {
                state = Moving;
                rotateCue = false;
            }
            else if (nearLine)
            {
                state = Turning;
                rotateCue = true;
            }
            pointer = event.GetPosition();
            stepReady = false;
            if (state == Ready)
                dragUndo.reset();
            else
                view->HideEnvelopesOnDrag(true);
            return state != Ready;
        case Moving:
        case Turning:
            pointer = event.GetPosition();
            return true;
        default:
            return false;
        }
    }
    if (state == Moving || state == Turning)
        view->HideEnvelopesOnDrag(false);
    if (state != NoHandle)
        state = Ready;
    dragUndo.reset();
    const bool cue = event.LeftIsDown() && !onHandle && nearLine;
    if (cue != rotateCue)
    {
        rotateCue = cue;
        doc->UpdateAllViews(nullptr, nullptr);
    }
    return event.LeftIsDown() && onHandle;
}

void tqDrawView::SelectMode::LineInfinite::OnIdle(tqDrawView* view)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (stepReady && pointer != lastStep && zoom && doc)
    {
        const s_point to = zoom->DevicePixelToModel(pointer);
        if (state == Moving)
        {
            doc->DragSelection(zoom->DevicePixelToModel(lastStep), to, zoom->DevicePixelToPage(lastStep),
                               zoom->DevicePixelToPage(pointer));
            if (const std::shared_ptr<tqLine> line = LineOf(item))
                anchor = s_point_project_onto_line(to, line->GetNumericLine());
            if (dragUndo)
                dragUndo->unchanged = false;
        }
        else if (state == Turning)
        {
            const s_line target = s_line_through_points(anchor, to, s_line(ZRReal(1), ZRReal(0), ZRReal(0)));
            if (doc->DragLine(item, target, anchor) && dragUndo)
                dragUndo->unchanged = false;
        }
    }
    lastStep = pointer;
    stepReady = true;
}

void tqDrawView::SelectMode::LineInfinite::Draw(tqDrawView* view, bzDC& dc)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    const std::shared_ptr<tqLine> line = LineOf(item);
    wxDC* target = dc.GetDC();
    if (!zoom || !line || !target)
        return;
    const wxPen pen = target->GetPen();
    const wxBrush brush = target->GetBrush();
    const s_line numeric = line->GetNumericLine();
    anchor = s_point_project_onto_line(anchor, numeric);
    const wxPoint at = zoom->ModelToDevicePixel(anchor);
    const tqDisplayProperties& properties = line->GetDisplayProperties();
    target->SetPen(properties.GetLinePen(3));
    const wxBrush solid(target->GetPen().GetColour());
    if (rotateCue)
    {
        // Three quarters of a circle, its end continued by an arrow head.
        target->SetBrush(*wxTRANSPARENT_BRUSH);
        const wxPoint arcStart(at.x, at.y - CuePixels);
        const wxPoint arcEnd(at.x + CuePixels, at.y);
        target->DrawArc(arcStart, arcEnd, at);
        const double turn = std::asin(double(ArrowLength) / (2 * CuePixels));
        const wxPoint tip(arcEnd.x - static_cast<int>(ArrowLength * std::sin(turn)),
                          arcEnd.y - static_cast<int>(ArrowLength * std::cos(turn)));
        target->SetBrush(solid);
        DrawArrow(*target, arcEnd, tip);
    }
    else
    {
        const double dx = numeric.normal.y.Value();
        const double dy = -numeric.normal.x.Value();
        const double scale = zoom->PixelsToModelLength(CuePixels).Value() / std::hypot(dx, dy);
        const wxPoint ahead =
            zoom->ModelToDevicePixel(s_point(anchor.x.Value() + dx * scale, anchor.y.Value() + dy * scale));
        target->SetBrush(solid);
        DrawArrow(*target, at, ahead);
        DrawArrow(*target, at, at + at - ahead);
    }
    target->SetPen(properties.GetLinePen(1));
    target->SetBrush(*wxWHITE_BRUSH);
    target->DrawCircle(at, HandleCirclePixels);
    target->SetPen(pen);
    target->SetBrush(brush);
}

tqDrawView::SelectMode::Function::Function(tqDrawView* view, const tqItemPtr& function, const wxPoint& click)
    : item(function)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    if (!zoom)
        return;
    anchor = zoom->DevicePixelToModel(click);
    if (const auto graph = std::dynamic_pointer_cast<tqFunction>(function))
        anchor = NearestOnGraph(*graph, anchor);
}

bool tqDrawView::SelectMode::Function::OnMouse(tqDrawView* view, wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    const std::shared_ptr<tqFunction> graph = GraphOf(item);
    if (!zoom || !doc || !graph)
        return false;
    // The toolkit may fold a drag's last motion into the release, which then
    // comes from a place no motion reached: the graph first follows the
    // pointer there, as it would have with the motion.
    if (event.LeftUp() && graphGrabbed && dragUndo && event.GetPosition() != pointer)
    {
        wxMouseEvent motion(event);
        motion.SetEventType(wxEVT_MOTION);
        motion.m_leftDown = true;
        OnMouse(view, motion);
    }
    const s_point position = zoom->DevicePixelToModel(event.GetPosition());
    const RefCountPtr curve = graph->GetEngineObject();
    if (event.Dragging() && event.LeftIsDown() && !event.LeftDClick())
    {
        if (!graphGrabbed)
            return false;
        // One step for the whole drag, recorded only once the graph moved.
        if (!dragUndo)
        {
            dragUndo = std::make_shared<tqDocUndo>(doc, _("Drag Selection"));
            stepReady = false;
        }
        graph->SetSelected(true);
        pointer = event.GetPosition();
        EngineFacade& facade = *doc->GetEngine();
        if (addPointOnDrag)
        {
            addPointOnDrag = false;
            pointIndex = -1;
            if (static_cast<int>(controlPoints.size()) < facade.DraggableParameterCount(curve))
            {
                // Every parameter another control point drives stays as it is.
                SymScalarList fixed;
                for (const ControlPoint& point : controlPoints)
                    fixed.AppendCopy(point.parameter);
                ZRReal t = anchor.x;
                NearestOnGraph(*graph, anchor, &t);
                if (const std::optional<SymScalar> driven = facade.AddDragPoint(curve, t, position, anchor, fixed))
                {
                    parameter = *driven;
                    controlPoints.push_back({anchor, parameter});
                    pointIndex = static_cast<int>(controlPoints.size()) - 1;
                    graphMoved = true;
                }
            }
        }
        else if (pointIndex >= 0 && pointIndex < static_cast<int>(controlPoints.size()))
        {
            controlPoints[pointIndex] = {position, parameter};
            if (facade.MoveDragPoint(curve, parameter, position, anchor))
                graphMoved = true;
        }
        if (graphMoved)
            dragUndo->unchanged = false;
        return true;
    }
    addPointOnDrag = true;
    pointGrabbed = false;
    bool handled = false;
    s_point onGraph = position;
    const auto onTheGraph = [&]
    {
        onGraph = NearestOnGraph(*graph, position);
        return WithinPixels(*zoom, position, onGraph, HandleRadiusOf(item, GraphCategory));
    };
    if (event.LeftDown())
    {
        graphGrabbed = onTheGraph();
        // A new control point goes where the graph was grabbed.
        if (graphGrabbed)
            anchor = onGraph;
        const int reach = HandleRadiusOf(item, PointCategory);
        for (size_t i = 0; i < controlPoints.size(); ++i)
            if (WithinPixels(*zoom, position, controlPoints[i].position, reach))
            {
                pointIndex = static_cast<int>(i);
                parameter = controlPoints[i].parameter;
                anchor = controlPoints[i].position;
                addPointOnDrag = false;
                pointGrabbed = graphGrabbed = true;
                break;
            }
    }
    else if (event.LeftUp() && graphGrabbed && !onTheGraph())
    {
        view->ReleaseMouse(false);
        handled = true;
    }
    // The drag's last motion joins its step before the step closes.
    if (dragUndo)
        OnIdle(view);
    dragUndo.reset();
    return handled;
}

void tqDrawView::SelectMode::Function::OnIdle(tqDrawView* view)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if ((pointer != lastStep || graphMoved) && zoom && doc)
    {
        // The document takes the moved parameters, so that what depends on
        // the graph follows it; the first step of a drag only records where
        // the pointer is.
        const wxPoint from = stepReady ? lastStep : pointer;
        const s_point to = zoom->DevicePixelToModel(pointer);
        doc->DragSelection(zoom->DevicePixelToModel(from), to, zoom->DevicePixelToPage(from),
                           zoom->DevicePixelToPage(pointer));
        if (const std::shared_ptr<tqFunction> graph = GraphOf(item))
            anchor = NearestOnGraph(*graph, to);
    }
    graphMoved = false;
    lastStep = pointer;
    stepReady = true;
}

void tqDrawView::SelectMode::Function::Draw(tqDrawView* view, bzDC& dc)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    const std::shared_ptr<tqFunction> graph = GraphOf(item);
    wxDC* target = dc.GetDC();
    if (!zoom || !graph || !target)
        return;
    const wxPen pen = target->GetPen();
    const wxBrush brush = target->GetBrush();
    const tqDisplayProperties& properties = graph->GetDisplayProperties();
    DrawAttributes attributes;
    attributes.sharedFont = std::make_shared<wxFont>(properties.GetTextFont(LabelCategory));
    attributes.font = attributes.sharedFont.get();
    attributes.colour = properties.GetTextColour(LabelCategory);
    const tqResultImage label;
    for (ControlPoint& point : controlPoints)
    {
        // The points ride on the graph as it changes.
        point.position = NearestOnGraph(*graph, point.position);
        const wxPoint at = zoom->ModelToDevicePixel(point.position);
        const std::wstring value = SymScalar(SymScalar(point.parameter.Node()).Value()).AsString(LabelDigits);
        const tqResult result(tqValueObjectPtr(value, 0), ResultComplete);
        // The value alone, its top-left corner at the label's origin; the
        // overlay records no pick shapes.
        const wxSize size = label.DrawValue(&dc, result, 0, 0, attributes, 0, false);
        label.DrawValue(&dc, result, at.x + LabelOffsetPixels + size.x / 2, at.y + LabelOffsetPixels + size.y / 2,
                        attributes, 0, true);
        target->SetPen(properties.GetLinePen(PointCategory));
        target->SetBrush(*wxWHITE_BRUSH);
        target->DrawCircle(at, HandleCirclePixels);
    }
    target->SetPen(pen);
    target->SetBrush(brush);
}
