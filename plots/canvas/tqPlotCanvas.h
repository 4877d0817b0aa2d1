#pragma once

#include "plots/canvas/tqPlotLayer.h"

#include <memory>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>

// The window every plot is shown on: it owns an ordered set of layers, keeps
// the bounding box of those that have one and maps plot coordinates to
// pixels through a view, the plot point (posX, posY) at the window's centre
// and two scales in pixels per plot unit, y growing upwards. The view is
// zoomed, fitted, centred and panned from a popup menu, the wheel and
// right-button drags. The scroll bars only mirror where the view lies inside
// the bounding box; every change of view repaints the whole window.
class tqPlotCanvas : public wxScrolledWindow
{
public:
    // Popup menu commands.
    static constexpr int ID_FIT = 2000;
    static constexpr int ID_ZOOM_IN = 2001;
    static constexpr int ID_ZOOM_OUT = 2002;
    static constexpr int ID_CENTER = 2003;
    static constexpr int ID_LOCK_ASPECT = 2004;
    static constexpr int ID_HELP_MOUSE = 2005;

    // For creation by class name only; leaves the view unset.
    tqPlotCanvas();
    tqPlotCanvas(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxScrolledWindowStyle);
    ~tqPlotCanvas() override;

    // Takes ownership of the layer and draws it after those added before;
    // false for a null layer.
    bool AddLayer(tqPlotLayer* layer);
    void DelAllLayers();
    // The layers in drawing order.
    const std::vector<std::unique_ptr<tqPlotLayer>>& GetLayers() const { return layers; }

    // Recomputes the bounding box from the layers that have one; false, with
    // the box unchanged, when none has.
    bool UpdateBBox();
    // Brings the scroll bars up to date and repaints the whole window.
    void RefreshView();
    // Called on a size change only; a derived window rebuilds what depends
    // on the size.
    virtual void UpdateAll();

    // Shows the whole bounding box; nothing happens without one.
    void Fit() override;
    void ZoomIn();
    void ZoomOut();
    // Keeps both scales equal from now on when locked.
    void LockAspect(bool lock);
    // A zero scale is ignored.
    void SetScaleX(double scale);

    double GetPosX() const { return posX; }
    double GetPosY() const { return posY; }
    double GetScaleX() const { return scaleX; }
    double GetScaleY() const { return scaleY; }
    int GetScrX() const { return scrX; }
    int GetScrY() const { return scrY; }
    double GetMinX() const { return minX; }
    double GetMaxX() const { return maxX; }
    double GetMinY() const { return minY; }
    double GetMaxY() const { return maxY; }
    bool IsAspectLocked() const { return lockAspect; }

protected:
    virtual void OnPaint(wxPaintEvent& event);
    // Opens the popup menu at the pixel position; tests see it open here
    // without a menu that waits for a click.
    virtual void ShowPopup(int x, int y);
    // Makes the back buffer the window's size (scrX by scrY), kept between
    // paints while the size stays.
    void FitBackBuffer();

    std::vector<std::unique_ptr<tqPlotLayer>> layers;
    wxMenu popupMenu;
    bool lockAspect = false;
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double posX = 0.0;
    double posY = 0.0;
    int scrX = 64;
    int scrY = 64;
    int clickedX = 0;
    int clickedY = 0;
    int bufferWidth = 0;
    int bufferHeight = 0;
    wxMemoryDC memoryDC;
    std::unique_ptr<wxBitmap> bufferBitmap;
    bool doubleBuffer = false;
    bool mouseNavigation = true;
    bool movedSinceRightDown = false;
    int rightDownX = 0;
    int rightDownY = 0;

private:
    void BuildPopupMenu();
    void BindEvents();
    // Brings the scroll bars to the virtual size and position last set, and
    // repaints everything. (Fitting the inside would reset the virtual size
    // to that of the children, which a canvas has none of.)
    void RepaintAll();
    // Moves the view so that the last clicked pixel becomes its centre.
    void CentreOnClick();

    void OnScroll(wxScrollWinEvent& event);
    void OnShowPopupMenu(wxMouseEvent& event);
    void OnMouseRightDown(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCenter(wxCommandEvent& event);
    void OnFit(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnLockAspect(wxCommandEvent& event);
    void OnShowMouseCommands(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(tqPlotCanvas);
};
