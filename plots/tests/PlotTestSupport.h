#pragma once

#include "document/items/tqVisualOutputData.h"
#include "plots/canvas/tqPlotCanvas.h"
#include "plots/plot/tqPlot.h"
#include "widgets/tests/ToolkitSettle.h"

#include <functional>
#include <vector>
#include <wx/frame.h>
#include <wx/image.h>


// A copy of what the memory context holds, w by h pixels from its corner.
wxImage CaptureMemoryDC(wxMemoryDC& dc, int w, int h);

// A result named name whose input is the parsed expression.
tqResult ParsedResult(const std::wstring& name, const std::wstring& expression);
// A variable of the name whose value is a free variable of that name.
tqVariable NamedVariable(const std::wstring& name);
// A plot record of the outputs (name, expression) against the variable over
// the range.
std::shared_ptr<tqPlotData> PlotRecord(const std::wstring& variable, double from, double to,
                                       const std::vector<std::pair<std::wstring, std::wstring>>& outputs);

// A layer of a fixed extent that reports each drawing.
class TestLayer : public tqPlotLayer
{
public:
    TestLayer(double minX, double maxX, double minY, double maxY, bool hasBBox = true)
        : minX(minX), maxX(maxX), minY(minY), maxY(maxY), hasBBox(hasBBox)
    {
    }

    bool HasBBox() override { return hasBBox; }
    double GetMinX() override { return minX; }
    double GetMaxX() override { return maxX; }
    double GetMinY() override { return minY; }
    double GetMaxY() override { return maxY; }
    void Plot(wxDC& dc, tqPlotCanvas& canvas) override
    {
        if (onPlot)
            onPlot(dc, canvas);
    }

    std::function<void(wxDC&, tqPlotCanvas&)> onPlot;

private:
    double minX;
    double maxX;
    double minY;
    double maxY;
    bool hasBBox;
};

// A canvas whose view the tests set and read, which records where its popup
// menu opens and how often it repaints instead of showing the menu.
class TestCanvas : public tqPlotCanvas
{
public:
    using tqPlotCanvas::tqPlotCanvas;

    void SetView(double x, double y, double sx, double sy)
    {
        posX = x;
        posY = y;
        scaleX = sx;
        scaleY = sy;
    }
    void SetMouseNavigation(bool on) { mouseNavigation = on; }
    void SetDoubleBuffer(bool on) { doubleBuffer = on; }
    const wxBitmap* GetBackBuffer() const { return bufferBitmap.get(); }
    // The pixels of the back buffer as the last paint left them, read
    // through its context: the bitmap's own picture may be one made before.
    wxImage CaptureBackBuffer()
    {
        return CaptureMemoryDC(memoryDC, bufferWidth, bufferHeight);
    }
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        ++refreshes;
        tqPlotCanvas::Refresh(eraseBackground, rect);
    }

    std::vector<wxPoint> popups;
    int refreshes = 0;

protected:
    void ShowPopup(int x, int y) override { popups.emplace_back(x, y); }
};

// A plot window whose view the tests set, which counts its refreshes and
// shows its back buffer.
class TestPlot : public tqPlot
{
public:
    using tqPlot::tqPlot;

    void SetView(double x, double y, double sx, double sy)
    {
        posX = x;
        posY = y;
        scaleX = sx;
        scaleY = sy;
    }
    wxImage CaptureBackBuffer() { return CaptureMemoryDC(memoryDC, bufferWidth, bufferHeight); }
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        ++refreshes;
        tqPlot::Refresh(eraseBackground, rect);
    }

    int refreshes = 0;
};

// A shown top-level frame whose client area, 400 by 300 pixels, is one test
// plot over the record; the frame counts the mouse events that reach it.
struct PlotFrame
{
    explicit PlotFrame(const std::shared_ptr<tqPlotData>& data);
    ~PlotFrame();
    // Paints the plot now and lets the toolkit settle.
    void Paint();

    wxFrame* frame;
    TestPlot* plot;
    std::vector<wxEventType> parentEvents;
};

// A shown top-level frame whose client area, 400 by 300 pixels, is one test
// canvas.
struct CanvasFrame
{
    CanvasFrame();
    ~CanvasFrame();

    wxFrame* frame;
    TestCanvas* canvas;
};
