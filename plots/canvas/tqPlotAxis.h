#pragma once

#include "plots/canvas/tqPlotLayer.h"

// The distance between neighbouring ticks for a scale in pixels per unit:
// the largest power of ten that is at most 128 pixels long on screen.
double PlotAxisStep(double scale);
// The printf format of the labels at that step: "%.f" for steps of 1 and
// more, else as many decimals as the step has.
wxString PlotAxisLabelFormat(double scale);

// What the horizontal and the vertical axis share: the placement code of the
// last drawing, ticks or grid lines, the labels' measuring and drawing, and
// the drawing over the whole canvas. An axis has no bounding box, so it never
// changes what fitting shows.
//
// Placement codes: 0 pinned near the top (x) or right (y) edge, without a
// name; 1 through the origin; 2 pinned near the bottom (x) or left (y) edge;
// 4 through the origin where it lies within the zone of 2, with the labels on
// the inner side.
class tqPlotAxis : public tqPlotLayer
{
public:
    // ticks: short ticks on the axis; without them dotted grid lines cross
    // the whole rectangle.
    tqPlotAxis(const wxString& name, int alignment, bool ticks);

    bool HasBBox() override { return false; }
    void Plot(wxDC& dc, tqPlotCanvas& canvas) override;
    void PlotInRect(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX, double scaleY,
                    int alpha) override;

    int GetAlignment() const { return alignment; }
    bool HasTicks() const { return ticks; }

protected:
    // The view of one drawing, in pixels relative to the rectangle's centre.
    struct Frame
    {
        int w;
        int h;
        int W;
        int H;
        // Row of plot y = 0 (downwards positive) and column of plot x = 0.
        int oy;
        int ox;
        double posX;
        double posY;
        double scaleX;
        double scaleY;
    };

    // Draws the axis with the device origin at the rectangle's centre.
    virtual void PlotAxis(wxDC& dc, const Frame& frame) = 0;
    // The size of a label or the name in the selected font, and its drawing.
    virtual wxSize MeasureLabel(wxDC& dc, const wxString& text);
    virtual void DrawLabel(wxDC& dc, const wxString& text, int x, int y);
    // A grid line in dots; the pen is solid again afterwards.
    void DrawGridLine(wxDC& dc, int x1, int y1, int x2, int y2);
    // Whether the ticks and labels can be placed at all: both scales positive
    // and finite, with finite steps.
    static bool HasUsableScales(const Frame& frame);
    // How many steps of the given length in pixels the walks over an extent
    // of that many pixels may take: those that fit, and one to spare on each
    // side. Bounds the walks where adding a step no longer moves a coordinate
    // far from the origin.
    static int StepLimit(int extent, double stepPixels);
    // Places the axis line across one direction and stores the placement
    // code; answers the line's pixel coordinate. across is the origin's
    // coordinate, half the half extent of the rectangle in that direction,
    // pos and scale the view along it, extent the full extent; coordinates
    // grow toward the edge where code 2 pins the line pinnedOffset pixels
    // inside, and code 0 pins it 10 pixels inside the opposite edge.
    int PlaceLine(const Frame& frame, int across, int half, double pos, double scale, int extent,
                  int pinnedOffset);

    int alignment;
    bool ticks;
};

// The horizontal axis.
class tqPlotAxisX : public tqPlotAxis
{
public:
    using tqPlotAxis::tqPlotAxis;

protected:
    void PlotAxis(wxDC& dc, const Frame& frame) override;

private:
    void DrawTicksAndLabels(wxDC& dc, const Frame& frame, int row);

    wxDECLARE_CLASS(tqPlotAxisX);
};

// The vertical axis.
class tqPlotAxisY : public tqPlotAxis
{
public:
    using tqPlotAxis::tqPlotAxis;

protected:
    void PlotAxis(wxDC& dc, const Frame& frame) override;

private:
    void DrawTicksAndLabels(wxDC& dc, const Frame& frame, int column);

    wxDECLARE_CLASS(tqPlotAxisY);
};
