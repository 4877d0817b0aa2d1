#pragma once

#include "plots/canvas/tqPlotCanvas.h"

#include <functional>
#include <vector>
#include <wx/frame.h>
#include <wx/image.h>

// Lets the toolkit handle what is pending: paints, the simulated pointer's
// events.
void Settle();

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
        wxBitmap copy(bufferWidth, bufferHeight);
        {
            wxMemoryDC to(copy);
            to.Blit(0, 0, bufferWidth, bufferHeight, &memoryDC, 0, 0);
        }
        return copy.ConvertToImage();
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

// A shown top-level frame whose client area, 400 by 300 pixels, is one test
// canvas.
struct CanvasFrame
{
    CanvasFrame();
    ~CanvasFrame();

    wxFrame* frame;
    TestCanvas* canvas;
};
