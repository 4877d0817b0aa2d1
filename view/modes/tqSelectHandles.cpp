#include "view/modes/tqSelectHandles.h"

#include "document/items/tqLine.h"
#include "document/properties/tqDisplayProperties.h"
#include "numeric/intersections.h"
#include "numeric/line_builders.h"
#include "render/context/bzDC.h"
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

std::shared_ptr<tqLine> LineOf(const tqItemWeakPtr& item)
{
    return std::dynamic_pointer_cast<tqLine>(item.lock());
}

double Length(const s_point& a, const s_point& b)
{
    return std::hypot((a.x - b.x).Value(), (a.y - b.y).Value());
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

int tqDrawView::SelectMode::LineInfinite::HandleRadius() const
{
    const tqItemPtr alive = item.lock();
    return (alive ? alive->GetDisplayProperties().GetLineWidth(1) : 0) + HandleCirclePixels;
}

bool tqDrawView::SelectMode::LineInfinite::OnMouse(tqDrawView* view, wxMouseEvent& event)
{
    tqZoom* zoom = view ? view->GetZoom() : nullptr;
    tqDoc* doc = view ? view->GetDoc() : nullptr;
    if (!zoom || !doc)
        return false;
    const s_point position = zoom->DevicePixelToModel(event.GetPosition());
    const std::shared_ptr<tqLine> line = LineOf(item);
    const bool onHandle =
        line && ZRReal(Length(position, anchor)) <= zoom->PixelsToModelLength(HandleRadius());
    nearLine = line && ZRReal(Length(position, s_point_project_onto_line(position, line->GetNumericLine()))) <=
                           zoom->PixelsToModelLength(NearLinePixels);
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
