#include "plots/plot/tqPlotModes.h"

#include "document/properties/tqDisplayProperties.h"

#include <cstdlib>

wxDEFINE_EVENT(tqEVT_PLOT_ZOOMED, wxCommandEvent);
wxDEFINE_EVENT(tqEVT_PLOT_TRACE, wxCommandEvent);

namespace
{
// The display category whose line style marks selected items.
constexpr int SelectionCategory = 7;
// The side of the square, in pixels, in which the trace looks for a curve.
constexpr double TraceSearchPixels = 12;
// Half the side of the trace cross.
constexpr int CrossHalf = 4;

void Post(tqPlot& plot, const wxEventType& type, const wxString& text = wxEmptyString)
{
    auto* event = new wxCommandEvent(type, wxID_ANY);
    event->SetString(text);
    event->SetEventObject(&plot);
    wxQueueEvent(plot.GetEventHandler(), event);
}
} // namespace

void tqPlotPanMode::OnMouse(wxMouseEvent& event)
{
    if (!event.LeftIsDown())
    {
        dragging = false;
        return;
    }
    if (dragging)
        MoveView((lastX - event.GetX()) / plot->GetScaleX(), (event.GetY() - lastY) / plot->GetScaleY());
    lastX = event.GetX();
    lastY = event.GetY();
    dragging = true;
}

wxCursor tqPlotPanMode::GetCursor()
{
    return wxCursor(wxCURSOR_HAND);
}

void tqPlotZoomBoxMode::OnMouse(wxMouseEvent& event)
{
    current = event.GetPosition();
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
    {
        start = end = current;
        return;
    }
    if (event.GetEventType() == wxEVT_MOTION && event.Dragging() && event.LeftIsDown())
    {
        if (current != end)
        {
            end = current;
            plot->Refresh();
            active = true;
        }
        return;
    }
    if (event.GetEventType() != wxEVT_LEFT_UP)
        return;
    if (current != end)
        end = current;
    if (start != end)
    {
        plot->ZoomToPixelRect(wxRect(std::min(start.x, end.x), std::min(start.y, end.y),
                                     std::abs(end.x - start.x) + 1, std::abs(end.y - start.y) + 1));
        Post(*plot, tqEVT_PLOT_ZOOMED);
    }
    plot->Refresh();
    active = false;
}

void tqPlotZoomBoxMode::DrawOverLayers(wxDC& dc)
{
    if (!active)
        return;
    wxPen band = *wxBLACK_PEN;
    band.SetStyle(wxPENSTYLE_SHORT_DASH);
    dc.SetPen(band);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(start.x, start.y, end.x - start.x + 1, end.y - start.y + 1);
}

wxCursor tqPlotZoomBoxMode::GetCursor()
{
    return wxCursor(wxCURSOR_MAGNIFIER);
}

void tqPlotTraceMode::OnMouse(wxMouseEvent& event)
{
    if (event.GetEventType() == wxEVT_LEAVE_WINDOW)
    {
        active = false;
        onCurve = false;
        plot->Refresh();
        return;
    }
    const double w = TraceSearchPixels / plot->GetScaleX();
    const double h = TraceSearchPixels / plot->GetScaleY();
    const wxRealPoint p = plot->PixelToPlot(event.GetPosition());
    const wxRect2DDouble region(p.x - w / 2, p.y - h / 2, w, h);
    wxRealPoint shown = p;
    wxRealPoint q;
    onCurve = plot->FindNearestCurvePoint(p, q, tracedLayer, region);
    if (onCurve)
    {
        const wxPoint cross = plot->PlotToPixel(q);
        crossX = cross.x;
        crossY = cross.y;
        shown = q;
    }
    else
    {
        crossX = event.GetX();
        crossY = event.GetY();
    }
    active = true;
    Post(*plot, tqEVT_PLOT_TRACE, wxString::Format("(%f, %f)", shown.x, shown.y));
    plot->Refresh();
}

void tqPlotTraceMode::DrawUnderLayers(wxDC& dc)
{
    if (!onCurve)
        return;
    const tqDisplayProperties defaults;
    const wxPen kept = tracedLayer.GetPen();
    tracedLayer.SetPen(wxPen(defaults.GetLineColour(SelectionCategory),
                             defaults.GetLineWidth(SelectionCategory) + kept.GetWidth(),
                             static_cast<wxPenStyle>(defaults.GetLineStyle(SelectionCategory))));
    tracedLayer.Plot(dc, *plot);
    tracedLayer.SetPen(kept);
}

void tqPlotTraceMode::DrawOverLayers(wxDC& dc)
{
    if (!active)
        return;
    const wxPen kept = dc.GetPen();
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.DrawLine(crossX - CrossHalf, crossY - CrossHalf, crossX + CrossHalf, crossY + CrossHalf);
    dc.DrawLine(crossX + CrossHalf, crossY - CrossHalf, crossX - CrossHalf, crossY + CrossHalf);
    dc.SetPen(kept);
}

wxCursor tqPlotTraceMode::GetCursor()
{
    return wxCursor(wxCURSOR_CROSS);
}
