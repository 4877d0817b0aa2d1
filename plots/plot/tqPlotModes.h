#pragma once

#include "plots/plot/tqPlot.h"
#include "plots/plot/tqVariablePlot.h"

#include <wx/event.h>

// Posted to the plot window's handler after a dragged box was zoomed to.
wxDECLARE_EVENT(tqEVT_PLOT_ZOOMED, wxCommandEvent);
// Posted to the plot window's handler at each traced pointer position; the
// string is the traced point as "(x, y)".
wxDECLARE_EVENT(tqEVT_PLOT_TRACE, wxCommandEvent);

// Moves the view with the pointer while the left button is held.
class tqPlotPanMode : public tqPlot::PlotMode
{
public:
    using PlotMode::PlotMode;

    void OnMouse(wxMouseEvent& event) override;
    wxCursor GetCursor() override;

private:
    int lastX = 0;
    int lastY = 0;
    bool dragging = false;
};

// Zooms to the box the user drags with the left button, shown as a dashed
// rubber band while it is dragged.
class tqPlotZoomBoxMode : public tqPlot::PlotMode
{
public:
    using PlotMode::PlotMode;

    void OnMouse(wxMouseEvent& event) override;
    void DrawOverLayers(wxDC& dc) override;
    wxCursor GetCursor() override;

private:
    bool active = false;
    wxPoint start{0, 0};
    wxPoint end{0, 0};
    wxPoint current{0, 0};
};

// Follows the curve nearest the pointer: a cross on the traced point, a
// halo in the selection style under the traced curve, and the point's
// coordinates posted as text.
class tqPlotTraceMode : public tqPlot::PlotMode
{
public:
    using PlotMode::PlotMode;

    void OnMouse(wxMouseEvent& event) override;
    void DrawUnderLayers(wxDC& dc) override;
    void DrawOverLayers(wxDC& dc) override;
    wxCursor GetCursor() override;

private:
    int crossX = 0;
    int crossY = 0;
    bool active = false;
    bool onCurve = false;
    tqVariablePlot tracedLayer;
};
