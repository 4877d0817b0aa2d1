#pragma once

#include "document/items/tqVisualOutputWindows.h"
#include "plots/canvas/tqPlotCanvas.h"

#include <memory>
#include <wx/cursor.h>
#include <wx/geometry.h>

class SymVariableArray;
class tqVariablePlot;
struct tqResult;

// The plot point of a pixel of the rectangle for the view (posX, posY at the
// rectangle's centre, scales in pixels per unit); the pixel is taken from
// the rectangle's top-left corner.
wxRealPoint PixelToPlotInRect(const wxPoint& pixel, const wxRect& rect, double posX, double posY, double scaleX,
                              double scaleY);
// The pixel of a plot point in the rectangle for the view, rounded to the
// nearest pixel where it is not negative (truncated toward zero).
wxPoint PlotToPixelInRect(const wxRealPoint& point, const wxRect& rect, double posX, double posY, double scaleX,
                          double scaleY);

// The window of a plot: the canvas with one curve layer per output of the
// plot's record against its variable, two axes, the page box (the part of
// the plot that the document's box shows, kept over the same plot region
// while the window is resized) and an interaction mode that sees every
// mouse event and may draw under and over the layers. Its layers draw into
// any rectangle of any context, which is how a plot box shows it.
class tqPlot : public tqPlotCanvas, public tqPlotWindow
{
public:
    // An interaction mode of a plot window; the base does nothing.
    class PlotMode
    {
    public:
        explicit PlotMode(tqPlot& plot) : plot(&plot) {}
        virtual ~PlotMode() = default;

        virtual void OnMouse(wxMouseEvent&) {}
        // In window pixels, before and after the layers are painted.
        virtual void DrawUnderLayers(wxDC&) {}
        virtual void DrawOverLayers(wxDC&) {}
        virtual wxCursor GetCursor() { return *wxSTANDARD_CURSOR; }

    protected:
        // Moves the view's centre by the plot distance and shows it.
        void MoveView(double dx, double dy);

        tqPlot* plot;
    };

    // For creation by class name only.
    tqPlot();
    // The window over the record, its layers built from it.
    tqPlot(wxWindow* parent, const std::shared_ptr<tqPlotData>& data, const wxPoint& position = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0);
    ~tqPlot() override;

    std::shared_ptr<tqPlotData> GetPlotData() const override { return plotData; }
    void SetPlotData(const std::shared_ptr<tqPlotData>& data) override;
    // The layers into the device rectangle, their fonts at the scale.
    void Draw(wxDC& dc, int x, int y, int width, int height, double scale, int alpha) override;

    // Conversions with the window's rectangle and view.
    wxRealPoint PixelToPlot(const wxPoint& pixel) const;
    wxPoint PlotToPixel(const wxRealPoint& point) const;

    void UpdateAll() override;
    // Scales the dragged rectangle of window pixels to the page box's size
    // and centres it; a rectangle without width or height changes nothing.
    void ZoomToPixelRect(const wxRect& rect);
    // The page box in the line pen of the page boundaries' defaults.
    void DrawPageBox(wxDC& dc);
    // Every layer into the rectangle with the window's view, each font
    // scaled for the drawing only.
    void PlotInRect(wxDC& dc, const wxRect& rect, double fontScale, int alpha);

    // The page box in plot coordinates; width 0 for none.
    const wxRect2DDouble& GetPageBox() const { return pageBox; }
    // Sets it; its pixels are found at the next paint.
    void SetPageBox(const wxRect2DDouble& box);
    const wxRect& GetPageBoxPixels() const { return pageBoxPixels; }

    // The current mode, held by the caller for its call; empty for none.
    std::shared_ptr<PlotMode> GetMode() const { return mode; }
    void SetPanMode();
    void SetZoomBoxMode();
    void StartTraceMode();
    // The current mode's cursor; nothing without a mode.
    void UpdateCursor();

    // The document's changes, passed to the record and then every curve
    // layer; nothing is rebuilt, and the curves are sampled anew at the
    // next drawing.
    void SetVariableValues(const SymVariableArray& values) override;
    void OnResultChanged(const tqResult& result);
    void OnResultRenamed(const wxString& oldName, const wxString& newName);

    // The curve point nearest p within the region over all curve layers;
    // the layer it lies on is copied into layer. Of equally near points the
    // earlier layer's wins.
    bool FindNearestCurvePoint(const wxRealPoint& p, wxRealPoint& q, tqVariablePlot& layer,
                               const wxRect2DDouble& region);

    // Replaces the layers by the axes and one curve per output, and takes
    // the record's view (fitted to the curves first when the record has no
    // view rectangle yet).
    void RebuildLayers();
    // Takes the record's centre and scales as the view (a y scale of 0
    // keeps the window's).
    void ShowRecordView();
    // Drops the outputs whose expression lacks the plot's variable; true
    // when none is left. The layers stay as they are.
    bool RemoveExpressionsWithoutVariable();
    // Whether the plot's variable is one of the array's.
    bool UsesAnyVariable(const SymVariableArray& variables) const;
    // Drops every output of the result's name and rebuilds.
    void RemoveExpression(const tqResult& result);

protected:
    void OnPaint(wxPaintEvent& event) override;
    void OnMouseEvent(wxMouseEvent& event);

private:
    void BindMouseEvents();
    void InstallMode(std::shared_ptr<PlotMode> newMode);
    // The rectangle spanned by two pixels, both included.
    static wxRect SpannedRect(const wxPoint& a, const wxPoint& b);

    std::shared_ptr<tqPlotData> plotData;
    std::shared_ptr<PlotMode> mode;
    wxRect2DDouble pageBox{0, 0, 0, 0};
    wxRect pageBoxPixels{0, 0, 0, 0};

    wxDECLARE_DYNAMIC_CLASS(tqPlot);
};
