#include "plots/canvas/tqPlotCanvas.h"

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(tqPlotCanvas, wxScrolledWindow);

tqPlotCanvas::tqPlotCanvas() = default;

tqPlotCanvas::tqPlotCanvas(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style)
    : wxScrolledWindow(parent, id, position, size, style, "plot")
{
    BuildPopupMenu();
    SetBackgroundColour(*wxWHITE);
    // The view moves by changing posX and posY; the scroll bars only show it.
    EnableScrolling(false, false);
    SetScrollRate(1, 1);
    SetMinSize(wxSize(128, 128));
    // The paint handler covers every pixel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    BindEvents();
    RefreshView();
}

tqPlotCanvas::~tqPlotCanvas()
{
    memoryDC.SelectObject(wxNullBitmap);
    bufferBitmap.reset();
    DelAllLayers();
}

void tqPlotCanvas::BuildPopupMenu()
{
    popupMenu.Append(ID_CENTER, _("Center"), _("Center plot view to this position"));
    popupMenu.Append(ID_FIT, _("Fit"), _("Set plot view to show all items"));
    popupMenu.Append(ID_ZOOM_IN, _("Zoom in"), _("Zoom in plot view."));
    popupMenu.Append(ID_ZOOM_OUT, _("Zoom out"), _("Zoom out plot view."));
    popupMenu.AppendCheckItem(ID_LOCK_ASPECT, _("Lock aspect"),
                              _("Lock horizontal and vertical zoom aspect."));
    popupMenu.Append(ID_HELP_MOUSE, _("Show mouse commands..."), _("Show help about the mouse commands."));
}

void tqPlotCanvas::BindEvents()
{
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) { OnPaint(event); });
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             UpdateAll();
             event.Skip();
         });
    for (const wxEventTypeTag<wxScrollWinEvent>& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
          wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &tqPlotCanvas::OnScroll, this);
    Bind(wxEVT_MIDDLE_UP, &tqPlotCanvas::OnShowPopupMenu, this);
    Bind(wxEVT_RIGHT_DOWN, &tqPlotCanvas::OnMouseRightDown, this);
    Bind(wxEVT_RIGHT_UP, &tqPlotCanvas::OnShowPopupMenu, this);
    Bind(wxEVT_MOUSEWHEEL, &tqPlotCanvas::OnMouseWheel, this);
    Bind(wxEVT_MOTION, &tqPlotCanvas::OnMouseMove, this);
    Bind(wxEVT_MENU, &tqPlotCanvas::OnCenter, this, ID_CENTER);
    Bind(wxEVT_MENU, &tqPlotCanvas::OnFit, this, ID_FIT);
    Bind(wxEVT_MENU, &tqPlotCanvas::OnZoomIn, this, ID_ZOOM_IN);
    Bind(wxEVT_MENU, &tqPlotCanvas::OnZoomOut, this, ID_ZOOM_OUT);
    Bind(wxEVT_MENU, &tqPlotCanvas::OnLockAspect, this, ID_LOCK_ASPECT);
    Bind(wxEVT_MENU, &tqPlotCanvas::OnShowMouseCommands, this, ID_HELP_MOUSE);
}

bool tqPlotCanvas::AddLayer(tqPlotLayer* layer)
{
    if (!layer)
        return false;
    layers.emplace_back(layer);
    RefreshView();
    return true;
}

void tqPlotCanvas::DelAllLayers()
{
    layers.clear();
}

bool tqPlotCanvas::UpdateBBox()
{
    bool first = true;
    for (const auto& layer : layers)
    {
        if (!layer->HasBBox())
            continue;
        if (first)
        {
            minX = layer->GetMinX();
            maxX = layer->GetMaxX();
            minY = layer->GetMinY();
            maxY = layer->GetMaxY();
            first = false;
            continue;
        }
        // An undefined extent never compares, so it never replaces a bound.
        if (layer->GetMinX() < minX)
            minX = layer->GetMinX();
        if (layer->GetMaxX() > maxX)
            maxX = layer->GetMaxX();
        if (layer->GetMinY() < minY)
            minY = layer->GetMinY();
        if (layer->GetMaxY() > maxY)
            maxY = layer->GetMaxY();
    }
    return !first;
}

void tqPlotCanvas::RefreshView()
{
    if (UpdateBBox())
    {
        GetClientSize(&scrX, &scrY);
        SetScrollbars(1, 1, TruncatePixel((maxX - minX) * scaleX), TruncatePixel((maxY - minY) * scaleY),
                      TruncatePixel((posX - minX) * scaleX) - (scrX >> 1),
                      TruncatePixel((maxY - posY) * scaleY) - (scrY >> 1), true);
    }
    RepaintAll();
}

void tqPlotCanvas::RepaintAll()
{
    AdjustScrollbars();
    Refresh(false);
}

void tqPlotCanvas::UpdateAll()
{
    RefreshView();
}

void tqPlotCanvas::Fit()
{
    if (!UpdateBBox())
        return;
    int w = 0;
    int h = 0;
    GetClientSize(&w, &h);
    if (maxX - minX != 0)
    {
        scaleX = w / (maxX - minX);
        posX = minX + (maxX - minX) * 0.5;
    }
    if (maxY - minY != 0)
    {
        scaleY = h / (maxY - minY);
        posY = minY + (maxY - minY) * 0.5;
    }
    if (lockAspect)
        scaleX = scaleY = (scaleX + scaleY) * 0.5;
    RefreshView();
}

void tqPlotCanvas::ZoomIn()
{
    scaleX *= 2.0;
    scaleY *= 2.0;
    RefreshView();
}

void tqPlotCanvas::ZoomOut()
{
    scaleX *= 0.5;
    scaleY *= 0.5;
    RefreshView();
}

void tqPlotCanvas::LockAspect(bool lock)
{
    lockAspect = lock;
    popupMenu.Check(ID_LOCK_ASPECT, lock);
    if (lock)
        scaleX = scaleY = (scaleX + scaleY) * 0.5;
    RefreshView();
}

void tqPlotCanvas::SetScaleX(double scale)
{
    if (scale != 0)
        scaleX = scale;
    RefreshView();
}

void tqPlotCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC paintDC(this);
    paintDC.GetSize(&scrX, &scrY);
    // A window of no area has nothing to show, and no bitmap can be made for it.
    if (scrX <= 0 || scrY <= 0)
        return;
    wxDC* target = &paintDC;
    if (doubleBuffer)
    {
        FitBackBuffer();
        target = &memoryDC;
    }
    target->SetDeviceOrigin(0, 0);
    target->SetPen(*wxTRANSPARENT_PEN);
    target->SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    target->DrawRectangle(0, 0, scrX, scrY);
    target->SetDeviceOrigin(scrX >> 1, scrY >> 1);
    for (const auto& layer : layers)
        layer->Plot(*target, *this);
    if (doubleBuffer)
    {
        memoryDC.SetDeviceOrigin(0, 0);
        paintDC.SetDeviceOrigin(0, 0);
        paintDC.Blit(0, 0, scrX, scrY, &memoryDC, 0, 0, wxCOPY, false);
    }
}

void tqPlotCanvas::FitBackBuffer()
{
    if (scrX == bufferWidth && scrY == bufferHeight)
        return;
    memoryDC.SelectObject(wxNullBitmap);
    bufferBitmap = std::make_unique<wxBitmap>(scrX, scrY);
    memoryDC.SelectObject(*bufferBitmap);
    bufferWidth = scrX;
    bufferHeight = scrY;
}

void tqPlotCanvas::ShowPopup(int x, int y)
{
    PopupMenu(&popupMenu, x, y);
}

void tqPlotCanvas::OnScroll(wxScrollWinEvent& event)
{
    int w = 0;
    int h = 0;
    GetClientSize(&w, &h);
    int px = 0;
    int py = 0;
    GetViewStart(&px, &py);
    if (event.GetOrientation() == wxHORIZONTAL)
        posX = ((w >> 1) + px) / scaleX + minX;
    else
        posY = maxY - ((h >> 1) + py) / scaleY;
    RepaintAll();
    // The scrolled window then moves its bar.
    event.Skip();
}

void tqPlotCanvas::OnShowPopupMenu(wxMouseEvent& event)
{
    if (mouseNavigation)
        SetCursor(*wxSTANDARD_CURSOR);
    if (!movedSinceRightDown)
    {
        clickedX = event.GetX();
        clickedY = event.GetY();
        ShowPopup(clickedX, clickedY);
    }
}

void tqPlotCanvas::OnMouseRightDown(wxMouseEvent& event)
{
    movedSinceRightDown = false;
    rightDownX = event.GetX();
    rightDownY = event.GetY();
    if (mouseNavigation)
        SetCursor(wxCursor(wxCURSOR_CROSS));
}

void tqPlotCanvas::OnMouseMove(wxMouseEvent& event)
{
    if (!mouseNavigation)
    {
        event.Skip();
        return;
    }
    if (!event.RightIsDown())
        return;
    movedSinceRightDown = true;
    const int dx = rightDownX - event.GetX();
    const int dy = event.GetY() - rightDownY;
    rightDownX = event.GetX();
    rightDownY = event.GetY();
    // Steps of single precision, as stored views have always been panned.
    posX += static_cast<float>(dx / scaleX);
    posY += static_cast<float>(dy / scaleY);
    RefreshView();
}

void tqPlotCanvas::OnMouseWheel(wxMouseEvent& event)
{
    if (!mouseNavigation)
    {
        event.Skip();
        return;
    }
    if (event.ControlDown())
    {
        if (event.GetWheelRotation() > 0)
            ZoomIn();
        else
            ZoomOut();
        return;
    }
    const double change = -event.GetWheelRotation();
    if (event.ShiftDown())
        posX += static_cast<float>(change / scaleX);
    else
        posY -= static_cast<float>(change / scaleY);
    RefreshView();
}

void tqPlotCanvas::CentreOnClick()
{
    int w = 0;
    int h = 0;
    GetClientSize(&w, &h);
    posX += (clickedX - w / 2) / scaleX;
    posY += (h / 2 - clickedY) / scaleY;
}

void tqPlotCanvas::OnCenter(wxCommandEvent&)
{
    CentreOnClick();
    RefreshView();
}

void tqPlotCanvas::OnFit(wxCommandEvent&)
{
    Fit();
}

void tqPlotCanvas::OnZoomIn(wxCommandEvent&)
{
    CentreOnClick();
    ZoomIn();
}

void tqPlotCanvas::OnZoomOut(wxCommandEvent&)
{
    ZoomOut();
}

void tqPlotCanvas::OnLockAspect(wxCommandEvent&)
{
    LockAspect(!lockAspect);
}

void tqPlotCanvas::OnShowMouseCommands(wxCommandEvent&)
{
    wxMessageBox(_("Supported Mouse commands:\n"
                   "         - Right button drag: Pan (Move)\n"
                   "         - Mouse Wheel: Vertical scroll\n"
                   "         - Mouse Wheel+SHIFT: Horizontal scroll\n"
                   "         - Mouse Wheel+CTRL: Zoom in/out"),
                 _("Plot help"), wxOK, this);
}
