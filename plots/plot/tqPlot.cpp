#include "plots/plot/tqPlot.h"

#include "document/items/tqVisualOutputData.h"
#include "document/properties/tqDisplayProperties.h"
#include "document/variables/SymVariableArray.h"
#include "plots/canvas/tqPlotAxis.h"
#include "plots/plot/PlotSampling.h"
#include "plots/plot/tqPlotModes.h"
#include "plots/plot/tqVariablePlot.h"
#include "render/formula/wxGCDCEx.h"

#include <algorithm>
#include <cstdlib>
#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(tqPlot, tqPlotCanvas);

namespace
{
// The page boundaries' display category.
constexpr int PageBoundaryCategory = 12;
} // namespace

wxRealPoint PixelToPlotInRect(const wxPoint& pixel, const wxRect& rect, double posX, double posY, double scaleX,
                              double scaleY)
{
    return wxRealPoint(posX - (rect.width / scaleX) * 0.5 + pixel.x / scaleX,
                       posY + (rect.height / scaleY) * 0.5 - pixel.y / scaleY);
}

wxPoint PlotToPixelInRect(const wxRealPoint& point, const wxRect& rect, double posX, double posY, double scaleX,
                          double scaleY)
{
    return wxPoint(TruncatePixel(scaleX * (point.x - (posX - (rect.width / scaleX) * 0.5)) + rect.x + 0.5),
                   TruncatePixel(scaleY * ((rect.height / scaleY) * 0.5 + posY - point.y) + rect.y + 0.5));
}

void tqPlot::PlotMode::MoveView(double dx, double dy)
{
    plot->posX += dx;
    plot->posY += dy;
    plot->RefreshView();
}

tqPlot::tqPlot() = default;

tqPlot::tqPlot(wxWindow* parent, const std::shared_ptr<tqPlotData>& data, const wxPoint& position,
               const wxSize& size, long style)
    : tqPlotCanvas(parent, wxID_ANY, position, size, style), plotData(data)
{
    doubleBuffer = true;
    BindMouseEvents();
    RebuildLayers();
}

tqPlot::~tqPlot()
{
    mode.reset();
    plotData.reset();
}

void tqPlot::BindMouseEvents()
{
    // Bound after the canvas's own handlers, so these run first; they do not
    // skip the event, so the canvas's mouse commands stay out of a plot.
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
          wxEVT_AUX1_UP, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP, wxEVT_AUX2_DCLICK, wxEVT_MOTION,
          wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &tqPlot::OnMouseEvent, this);
}

void tqPlot::SetPlotData(const std::shared_ptr<tqPlotData>& data)
{
    plotData = data;
    RebuildLayers();
}

void tqPlot::Draw(wxDC& dc, int x, int y, int width, int height, double scale, int alpha)
{
    PlotInRect(dc, wxRect(x, y, width, height), scale, alpha);
}

wxRealPoint tqPlot::PixelToPlot(const wxPoint& pixel) const
{
    return PixelToPlotInRect(pixel, wxRect(0, 0, scrX, scrY), posX, posY, scaleX, scaleY);
}

wxPoint tqPlot::PlotToPixel(const wxRealPoint& point) const
{
    return PlotToPixelInRect(point, wxRect(0, 0, scrX, scrY), posX, posY, scaleX, scaleY);
}

wxRect tqPlot::SpannedRect(const wxPoint& a, const wxPoint& b)
{
    return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x) + 1, std::abs(b.y - a.y) + 1);
}

void tqPlot::UpdateAll()
{
    const bool hasPageBox = pageBoxPixels.width > 0;
    wxRealPoint topLeft;
    wxRealPoint bottomRight;
    if (hasPageBox)
    {
        topLeft = PixelToPlot(pageBoxPixels.GetTopLeft());
        bottomRight = PixelToPlot(pageBoxPixels.GetBottomRight());
    }
    tqPlotCanvas::UpdateAll();
    if (hasPageBox)
        pageBoxPixels = SpannedRect(PlotToPixel(topLeft), PlotToPixel(bottomRight));
}

void tqPlot::ZoomToPixelRect(const wxRect& rect)
{
    if (rect.width == 0 || rect.height == 0)
        return;
    const double newScaleX = scaleX * (static_cast<double>(pageBoxPixels.width) / rect.width);
    const double newScaleY = scaleY * (static_cast<double>(pageBoxPixels.height) / rect.height);
    const double newPosX = ((rect.x + rect.width / 2) - scrX / 2) / scaleX + posX;
    const double newPosY = (scrY / 2 - (rect.y + rect.height / 2)) / scaleY + posY;
    SetScaleX(newScaleX);
    if (newScaleY != 0)
        scaleY = newScaleY;
    RefreshView();
    posX = newPosX;
    RefreshView();
    posY = newPosY;
    RefreshView();
}

void tqPlot::SetPageBox(const wxRect2DDouble& box)
{
    pageBox = box;
    pageBoxPixels = wxRect(0, 0, 0, 0);
}

void tqPlot::DrawPageBox(wxDC& dc)
{
    if (!(pageBox.m_width > 0))
        return;
    if (pageBoxPixels.width == 0)
        pageBoxPixels = SpannedRect(PlotToPixel(wxRealPoint(pageBox.m_x, pageBox.m_y)),
                                    PlotToPixel(wxRealPoint(pageBox.m_x + pageBox.m_width,
                                                            pageBox.m_y + pageBox.m_height)));
    const wxPen kept = dc.GetPen();
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(0, 0);
    dc.SetPen(tqDisplayProperties().GetLinePen(PageBoundaryCategory));
    dc.DrawRectangle(pageBoxPixels);
    dc.SetPen(kept);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

void tqPlot::PlotInRect(wxDC& dc, const wxRect& rect, double fontScale, int alpha)
{
    for (const auto& layer : layers)
    {
        const wxFont kept = layer->GetFont();
        wxFont scaled = kept;
        // A font needs a size of at least one point.
        scaled.SetPointSize(std::max(1, TruncatePixel(kept.GetPointSize() * fontScale)));
        layer->SetFont(scaled);
        layer->PlotInRect(dc, rect, posX, posY, scaleX, scaleY, alpha);
        layer->SetFont(kept);
    }
}

void tqPlot::InstallMode(std::shared_ptr<PlotMode> newMode)
{
    mode = std::move(newMode);
    UpdateCursor();
}

void tqPlot::SetPanMode()
{
    InstallMode(std::make_shared<tqPlotPanMode>(*this));
}

void tqPlot::SetZoomBoxMode()
{
    InstallMode(std::make_shared<tqPlotZoomBoxMode>(*this));
}

void tqPlot::StartTraceMode()
{
    InstallMode(std::make_shared<tqPlotTraceMode>(*this));
}

void tqPlot::UpdateCursor()
{
    if (mode)
        SetCursor(mode->GetCursor());
}

void tqPlot::OnMouseEvent(wxMouseEvent& event)
{
    // The mode may replace itself while it runs.
    if (const std::shared_ptr<PlotMode> current = GetMode())
        current->OnMouse(event);
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}

void tqPlot::OnPaint(wxPaintEvent&)
{
    const std::shared_ptr<PlotMode> current = GetMode();
    wxPaintDC paintDC(this);
    paintDC.GetSize(&scrX, &scrY);
    // A window of no area has nothing to show, and no bitmap can be made for it.
    if (scrX <= 0 || scrY <= 0)
        return;
    FitBackBuffer();
    {
        wxGCDCEx dc(memoryDC);
        dc.SetDeviceOrigin(0, 0);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(0, 0, scrX, scrY);
        DrawPageBox(dc);
        if (current)
        {
            const wxPoint origin = dc.GetDeviceOrigin();
            dc.SetDeviceOrigin(0, 0);
            current->DrawUnderLayers(dc);
            dc.SetDeviceOrigin(origin.x, origin.y);
        }
        dc.SetDeviceOrigin(scrX >> 1, scrY >> 1);
        for (const auto& layer : layers)
            layer->Plot(dc, *this);
        if (current)
        {
            const wxPoint origin = dc.GetDeviceOrigin();
            dc.SetDeviceOrigin(0, 0);
            current->DrawOverLayers(dc);
            dc.SetDeviceOrigin(origin.x, origin.y);
        }
        dc.SetDeviceOrigin(0, 0);
    }
    paintDC.SetDeviceOrigin(0, 0);
    paintDC.Blit(0, 0, scrX, scrY, &memoryDC, 0, 0, wxCOPY, false);
}

void tqPlot::SetVariableValues(const SymVariableArray& values)
{
    if (plotData)
        plotData->SetVariableValues(values);
    for (const auto& layer : layers)
        if (auto* curve = dynamic_cast<tqVariablePlot*>(layer.get()))
            curve->SetVariableValues(values);
    Refresh(false);
}

void tqPlot::OnResultChanged(const tqResult& result)
{
    if (plotData)
        plotData->UpdateResult(result.name.Text(), result);
    for (const auto& layer : layers)
        if (auto* curve = dynamic_cast<tqVariablePlot*>(layer.get()))
            curve->OnResultChanged(result);
}

void tqPlot::OnResultRenamed(const wxString& oldName, const wxString& newName)
{
    if (plotData)
        plotData->RenameResult(oldName, newName);
    for (const auto& layer : layers)
        if (auto* curve = dynamic_cast<tqVariablePlot*>(layer.get()))
            curve->OnResultRenamed(oldName, newName);
}

bool tqPlot::FindNearestCurvePoint(const wxRealPoint& p, wxRealPoint& q, tqVariablePlot& layer,
                                   const wxRect2DDouble& region)
{
    const tqVariablePlot* winner = nullptr;
    double best = 0;
    for (const auto& each : layers)
    {
        const auto* curve = dynamic_cast<const tqVariablePlot*>(each.get());
        wxRealPoint candidate;
        if (!curve || !curve->NearestPoint(p, candidate))
            continue;
        if (!(candidate.x >= region.m_x && candidate.y >= region.m_y && candidate.x - region.m_x < region.m_width &&
              candidate.y - region.m_y < region.m_height))
            continue;
        const double distance = std::hypot(candidate.x - p.x, candidate.y - p.y);
        if (winner && !(distance < best))
            continue;
        winner = curve;
        best = distance;
        q = candidate;
    }
    if (winner)
        layer = *winner;
    return winner != nullptr;
}

void tqPlot::RebuildLayers()
{
    DelAllLayers();
    if (!plotData)
        return;
    const tqPlotProperties& properties = plotData->GetPlotProperties();
    const wxPen axisPen(plotData->GetAxisColour(), properties.axesLineWidth,
                        static_cast<wxPenStyle>(properties.axesLineStyle));
    const auto styleAxis = [&](tqPlotLayer* axis)
    {
        axis->SetPen(axisPen);
        axis->SetFont(plotData->GetFont());
        axis->SetFontColour(plotData->GetAxisTextColour());
        AddLayer(axis);
    };
    styleAxis(new tqPlotAxisX(plotData->GetVariable().GetNameText(), 2, true));
    styleAxis(new tqPlotAxisY(wxEmptyString, 2, true));

    wxRect2DDouble unionBox(0, 0, 0, 0);
    const int outputs = static_cast<int>(plotData->GetResults().size());
    for (int i = 0; i < outputs; ++i)
    {
        auto* curve = new tqVariablePlot(plotData->GetVariable(), plotData->GetOutput(i), plotData->GetMinimum(),
                                         plotData->GetMaximum(), tqVariablePlot::LabelAtRightEnd);
        curve->SetPen(wxPen(plotData->GetLayerColour(i), properties.GetLayerLineWidth(i),
                            static_cast<wxPenStyle>(properties.GetLayerLineStyle(i))));
        curve->SetFont(plotData->GetFont());
        curve->SetFontColour(plotData->GetLayerColour(i));
        AddLayer(curve);
        const wxRect2DDouble extent(curve->GetMinX(), curve->GetMinY(), curve->GetMaxX() - curve->GetMinX(),
                                    curve->GetMaxY() - curve->GetMinY());
        if (i == 0)
            unionBox = extent;
        else
            unionBox.Union(extent);
    }
    // A new record, or one whose curves changed, is fitted to its curves;
    // any other keeps its view. A box without width or height leaves the
    // record's view as it was.
    if (plotData->GetBoundaryWidth() == 0)
    {
        if (unionBox.m_width != 0 && unionBox.m_height != 0)
            plotData->SetBoundary(unionBox.m_x, unionBox.m_y, unionBox.m_width, unionBox.m_height);
        if (pageBoxPixels.width > 0)
            plotData->SetViewRect(unionBox, pageBoxPixels.width, pageBoxPixels.height);
    }
    ShowRecordView();
}

void tqPlot::ShowRecordView()
{
    if (!plotData)
        return;
    posX = plotData->GetXPan();
    posY = plotData->GetYPan();
    RefreshView();
    SetScaleX(plotData->GetXScale());
    if (plotData->GetYScale() != 0)
        scaleY = plotData->GetYScale();
    RefreshView();
}

bool tqPlot::RemoveExpressionsWithoutVariable()
{
    if (!plotData)
        return true;
    const std::wstring name = plotData->GetVariable().GetNameText();
    for (int i = static_cast<int>(plotData->GetResults().size()) - 1; i >= 0; --i)
    {
        const SymExpression input = plotData->GetOutputExpression(i).GetExpression(0);
        SymScalar found;
        const bool scalar = input.Object() && input.Object()->TypeCode() == ScalarExpressionKind;
        if (!scalar || !FindNamedVariable(*static_cast<const SymScalar*>(input.Object()), name, found))
            plotData->RemoveOutputAt(i);
    }
    return plotData->GetResults().empty();
}

bool tqPlot::UsesAnyVariable(const SymVariableArray& variables) const
{
    if (!plotData)
        return false;
    const std::wstring name = plotData->GetVariable().GetNameText();
    for (int32_t i = 0; i < variables.Count(); ++i)
        if (variables.NameAt(i).Text() == name)
            return true;
    return false;
}

void tqPlot::RemoveExpression(const tqResult& result)
{
    if (plotData)
        plotData->RemoveOutputNamed(result);
    RebuildLayers();
}
