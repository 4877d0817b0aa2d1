#include "view/core/tqCanvas.h"

#include "render/context/bzDC.h"
#include "render/formula/wxGCDCEx.h"
#include "render/formula/tqValueBufferSet.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqDrawView.h"

#include "document/items/tqEnvelope.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Makes the bitmap anew unless it already has the size and scale.
void FitBitmap(std::shared_ptr<wxBitmap>& bitmap, const wxSize& size, double scale)
{
    if (bitmap && bitmap->GetDIPSize() == size && bitmap->GetScaleFactor() == scale)
        return;
    bitmap = std::make_shared<wxBitmap>();
    bitmap->CreateWithDIPSize(size, scale);
}

// As FitBitmap, with a memory DC kept selected on the bitmap: the toolkit
// makes a context of the bitmap's pixels for every memory DC, which for a
// bitmap of the canvas's width costs more than most of a step's copies.
wxMemoryDC& FitBitmapWithDC(std::shared_ptr<wxBitmap>& bitmap, std::unique_ptr<wxMemoryDC>& dc,
                            const wxSize& size, double scale)
{
    const std::shared_ptr<wxBitmap> before = bitmap;
    FitBitmap(bitmap, size, scale);
    if (!dc || bitmap != before)
        dc = std::make_unique<wxMemoryDC>(*bitmap);
    return *dc;
}
} // namespace

wxBEGIN_EVENT_TABLE(tqCanvas, wxPanel)
    EVT_MOUSE_EVENTS(tqCanvas::OnMouse)
    EVT_SIZE(tqCanvas::OnSize)
    EVT_CHAR(tqCanvas::OnChar)
    EVT_KEY_DOWN(tqCanvas::OnKeyDown)
    EVT_KEY_UP(tqCanvas::OnKeyUp)
    EVT_PAINT(tqCanvas::OnPaint)
wxEND_EVENT_TABLE()

tqCanvas::tqCanvas(wxView* view, wxWindow* parent, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, wxID_ANY, position, size, style, "panel"),
      m_view(view),
      m_drawView(dynamic_cast<tqDrawView*>(view))
{
    m_zoom = new tqZoom(this);
    m_valueBuffers = std::make_shared<tqValueBufferSet>(m_zoom);
    m_envelopeBuffers = std::make_shared<tqEnvelopeBufferSet>(m_zoom);
    m_textExtents = std::make_shared<bzTextExtents>();
    SetBackgroundColour(*wxWHITE);
    // The whole client area is painted from the back buffer: erasing first would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Scrolling, idle time and the context menu are the view's business.
    for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &tqCanvas::ForwardToView, this);
    Bind(wxEVT_IDLE, &tqCanvas::ForwardToView, this);
    Bind(wxEVT_CONTEXT_MENU, &tqCanvas::ForwardToView, this);
}

tqCanvas::~tqCanvas()
{
    delete m_zoom;
    m_envelopeBuffers.reset();
    m_valueBuffers.reset();
    m_underDC.reset();
    m_scratchDC.reset();
    m_lowerDC.reset();
    m_bufferDC.reset();
    m_bufferBitmap.reset();
}

void tqCanvas::ClearView()
{
    m_view = nullptr;
    m_drawView = nullptr;
}

void tqCanvas::ForwardToView(wxEvent& event)
{
    if (m_drawView)
        m_drawView->ProcessEvent(event);
    else
        event.Skip();
}

void tqCanvas::OnMouse(wxMouseEvent& event)
{
    if (!m_drawView)
    {
        event.Skip();
        return;
    }
    m_drawView->ProcessEvent(event);
    // The context menu belongs to the release of the right button, once the
    // view knows whether the press began a drag: the press itself, which
    // some toolkits answer with a context menu, is kept from the toolkit,
    // and a release that the view left to the toolkit asks for the menu.
    if (event.GetEventType() == wxEVT_RIGHT_DOWN)
        event.Skip(false);
    else if (event.GetEventType() == wxEVT_RIGHT_UP && event.GetSkipped())
    {
        wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, GetId(), ClientToScreen(event.GetPosition()));
        menu.SetEventObject(this);
        HandleWindowEvent(menu);
    }
}

void tqCanvas::OnChar(wxKeyEvent& event)
{
    if (m_drawView)
        m_drawView->OnChar(event);
    else
        event.Skip();
}

void tqCanvas::OnKeyDown(wxKeyEvent& event)
{
    if (m_drawView)
        m_drawView->OnKeyDown(event);
    else
        event.Skip();
}

void tqCanvas::OnKeyUp(wxKeyEvent& event)
{
    if (m_drawView)
        m_drawView->OnKeyUp(event);
    else
        event.Skip();
}

void tqCanvas::Refresh(bool eraseBackground, const wxRect* rect)
{
    m_repaintAsked = true;
    wxPanel::Refresh(eraseBackground, rect);
}

void tqCanvas::OnPaint(wxPaintEvent&)
{
    // The figure is drawn into the back buffer, in the program's memory,
    // and only then copied to the window: drawn on the window itself, every
    // stroke and every new font would be a request to the display server,
    // and every new font a round trip to it.
    wxPaintDC window(this);
    EnsureBackBuffer();
    const bool asked = std::exchange(m_repaintAsked, false);
    // Nothing changed since the frame was shown: the toolkit repaints a
    // part of the window for reasons of its own (its overlay scroll bars
    // do, many times, as they fade), and the part is copied from the frame.
    if (m_drawView && !asked && m_frameShown && !m_panValid)
    {
        CopyToWindow(window);
        return;
    }
    // The current mode's overlay is laid over the figure last, and what it
    // covers is kept: a repaint of the overlay alone puts the figure back
    // there and lays the overlay anew, so a pointer move with a drawing
    // tool costs the overlay, not the figure.
    const wxRect overlay = m_drawView ? m_drawView->OverlayForPaint() : wxRect();
    // A step that changed a few items repaints the area they cover; a
    // repaint of the overlay alone only puts back what the overlay covered.
    bool figureKept = false;
    if (m_drawView)
    {
        const bool panStep = m_drawView->TakePanPaint();
        const bool overlayOnly = m_drawView->TakeOverlayPaintOnly();
        std::vector<wxRect> parts;
        size_t from = 0;
        const bool figureValid = m_drawView->TakeChangedArea(parts, from);
        if (panStep)
            figureKept = PaintPanPicture();
        else if (m_panValid)
            // The buffer holds the pan's picture, drawn for another region
            // than the window's: only the overlay's place is put back in it.
            figureKept = overlayOnly && RestoreUnderOverlay(GetUpdateRegion(), overlay);
        else if (figureValid && !parts.empty())
            figureKept = RepaintChangedArea(std::move(parts), from, overlay);
        else if (overlayOnly)
            // What the overlay covered may have been measured before the
            // hover changed: the parts asked for are then drawn anew.
            figureKept = RestoreUnderOverlay(GetUpdateRegion(), overlay) ||
                         (figureValid && RepaintChangedArea({GetUpdateRegion().GetBox()}, from, overlay));
    }
    if (!figureKept)
    {
        m_panValid = false;
        m_lowerValid = false;
        m_bufferDC->SetBackground(*wxWHITE_BRUSH);
        m_bufferDC->Clear();
        wxGCDCKept smooth(*m_bufferDC);
        if (m_drawView)
            m_drawView->DrawFigure(*MakeCanvasContext(&smooth, true, true));
        else
            Draw(&smooth, true, true);
    }
    if (m_drawView)
    {
        SaveUnderOverlay(overlay);
        wxGCDCKept smooth(*m_bufferDC);
        m_drawView->DrawOverlay(*MakeCanvasContext(&smooth, true, true));
    }
    m_frameShown = true;
    CopyToWindow(window);
}

void tqCanvas::CopyToWindow(wxDC& window)
{
    // Only the parts the toolkit asks for are copied: an exposure copies
    // what was covered, a refresh of a rectangle that rectangle.
    for (wxRegionIterator part(GetUpdateRegion()); part; ++part)
    {
        const wxRect rect = part.GetRect();
        window.Blit(rect.x, rect.y, rect.width, rect.height, m_bufferDC.get(), rect.x, rect.y);
    }
}

std::shared_ptr<wxBitmap> tqCanvas::BorrowMeasuringBitmap()
{
    // A measuring context draws nothing, and what it measures and records
    // is the same on any size of bitmap: one of the window's size would
    // cost the clearing of all its pixels at every new size of the window.
    const double scale = GetContentScaleFactor();
    const bool fits = m_measuringBitmap && m_measuringBitmap->GetScaleFactor() == scale;
    if (fits && m_measuringBitmap.use_count() == 1)
        return m_measuringBitmap;
    auto bitmap = std::make_shared<wxBitmap>();
    bitmap->CreateWithDIPSize(wxSize(1, 1), scale);
    if (!fits)
        m_measuringBitmap = bitmap;
    return bitmap;
}

void tqCanvas::SaveUnderOverlay(const wxRect& overlay)
{
    m_underRect = overlay;
    m_underRect.Intersect(wxRect(wxPoint(0, 0), m_bufferBitmap->GetDIPSize()));
    m_underValid = true;
    if (m_underRect.IsEmpty())
        return;
    // The pixels are kept in the corner of a bitmap at least their size:
    // the overlay's size changes with most hovers, and a bitmap made for
    // each size would cost the clearing of all its pixels.
    wxSize room = m_underRect.GetSize();
    if (m_underBitmap)
        room.IncTo(m_underBitmap->GetDIPSize());
    wxMemoryDC& under = FitBitmapWithDC(m_underBitmap, m_underDC, room, m_bufferBitmap->GetScaleFactor());
    under.Blit(0, 0, m_underRect.width, m_underRect.height, m_bufferDC.get(), m_underRect.x, m_underRect.y);
}

bool tqCanvas::RestoreUnderOverlay(const wxRegion& update, const wxRect& overlay)
{
    // A repaint that reaches beyond the box of the overlay's old and new
    // places asks for more than the overlay: someone refreshed the figure
    // too. The toolkit may ask for that whole box, as it joins the two
    // places' refreshes; the buffer holds the figure between them.
    if (!m_underValid)
        return false;
    wxRect reach = m_underRect;
    reach.Union(overlay);
    wxRegion beyond(update);
    if (!reach.IsEmpty())
        beyond.Subtract(reach);
    if (!beyond.IsEmpty())
        return false;
    if (!m_underRect.IsEmpty())
        m_bufferDC->Blit(m_underRect.x, m_underRect.y, m_underRect.width, m_underRect.height, m_underDC.get(), 0, 0);
    return true;
}

size_t tqCanvas::KeepLowerLayer(size_t from, bool mayDraw)
{
    const wxSize client = m_bufferBitmap->GetDIPSize();
    const double scale = m_bufferBitmap->GetScaleFactor();
    std::vector<double> basis = m_drawView->DrawingBasis();
    const bool kept = m_lowerValid && m_lowerBitmap && m_lowerBitmap->GetDIPSize() == client &&
                      m_lowerBitmap->GetScaleFactor() == scale && m_lowerBasis == basis;
    if (kept && m_lowerCount <= from)
        return m_lowerCount;
    // A layer is drawn for a step that changed items; a repaint of what
    // the overlay covered changed none and draws from the grid up.
    if (from == 0 || from == tqDrawView::NoDrawPlace || !mayDraw)
        return 0;
    m_lowerValid = false;
    wxMemoryDC& lower = FitBitmapWithDC(m_lowerBitmap, m_lowerDC, client, scale);
    lower.SetBackground(*wxWHITE_BRUSH);
    lower.Clear();
    {
        wxGCDCKept smooth(lower);
        if (!m_drawView->DrawFigureBelow(*MakeCanvasContext(&smooth, true, true), from))
            return 0;
    }
    m_lowerCount = from;
    m_lowerBasis = std::move(basis);
    m_lowerValid = true;
    return from;
}

bool tqCanvas::RepaintChangedArea(std::vector<wxRect> parts, size_t from, const wxRect& overlay)
{
    // The rest of the buffer must hold the last frame.
    if (!m_underValid || !m_drawView)
        return false;
    // The overlay's old place is drawn anew too, which takes its pixels
    // away; the new one gets the overlay over the figure.
    const wxRect canvas(wxPoint(0, 0), m_bufferBitmap->GetDIPSize());
    parts.push_back(m_underRect);
    parts.push_back(overlay);
    // The items' areas overlap one another and the overlay's places: as
    // rectangles that do not, no pixel is asked about or copied twice.
    wxRegion joined;
    for (wxRect& part : parts)
        if (part.Intersect(canvas); !part.IsEmpty())
            joined.Union(part);
    parts.clear();
    for (wxRegionIterator part(joined); part; ++part)
        parts.push_back(part.GetRect());
    // Cairo computes a stroke a little differently on the pixel rows where
    // it cuts the stroke at the bounds of the drawing, and the kept
    // pictures of lines and arcs are cut and keyed by those bounds: the
    // items that reach into the parts are drawn into a scratch bitmap of
    // the buffer's size, with the bounds a paint of the whole canvas has,
    // so that its pixels inside the parts are those such a paint gives and
    // the pictures that paint kept serve again. Only the area's pixels are
    // made ready and copied into the buffer; the rest of the scratch holds
    // whatever earlier paints left there.
    const wxRect area = joined.GetBox();
    if (area.IsEmpty())
        return true;
    // The area starts from the kept picture of the items below those that
    // changed, where there is one, and the rest are drawn over it.
    // Where the view finds the few items near the area without walking
    // the figure, drawing those below the changed ones costs less than a
    // layer of all of them.
    const size_t below = KeepLowerLayer(from, !m_drawView->FindsItemsNearAreas());
    wxMemoryDC& scratch =
        FitBitmapWithDC(m_scratchBitmap, m_scratchDC, canvas.GetSize(), m_bufferBitmap->GetScaleFactor());
    if (below > 0)
        scratch.Blit(area.x, area.y, area.width, area.height, m_lowerDC.get(), area.x, area.y);
    else
    {
        scratch.SetClippingRegion(area);
        scratch.SetBackground(*wxWHITE_BRUSH);
        scratch.Clear();
        scratch.DestroyClippingRegion();
    }
    {
        wxGCDCKept smooth(scratch);
        if (!m_drawView->DrawFigureArea(*MakeCanvasContext(&smooth, true, true), parts, below))
            return false;
    }
    for (const wxRect& part : parts)
        m_bufferDC->Blit(part.x, part.y, part.width, part.height, &scratch, part.x, part.y);
    return true;
}

tqCanvas::PanPlace tqCanvas::MeasurePanPlace() const
{
    PanPlace place;
    const s_point origin = m_zoom->ModelToDeviceUnrounded(s_point(0, 0));
    const s_point alongX = m_zoom->ModelToDeviceUnrounded(s_point(1, 0));
    const s_point alongY = m_zoom->ModelToDeviceUnrounded(s_point(0, 1));
    const s_point pageOrigin = m_zoom->ModelToPage(s_point(0, 0));
    const s_point pageAlongX = m_zoom->ModelToPage(s_point(1, 0));
    place.fixed = {(alongX.x - origin.x).Value(),
                   (alongX.y - origin.y).Value(),
                   (alongY.x - origin.x).Value(),
                   (alongY.y - origin.y).Value(),
                   pageOrigin.x.Value(),
                   pageOrigin.y.Value(),
                   (pageAlongX.x - pageOrigin.x).Value(),
                   m_zoom->GetSizeScale().Value()};
    place.originX = origin.x.Value();
    place.originY = origin.y.Value();
    return place;
}

std::optional<wxPoint> tqCanvas::PanShift() const
{
    if (!m_panValid)
        return std::nullopt;
    const PanPlace now = MeasurePanPlace();
    // The differences of the basis vectors carry the rounding of the
    // translation they were taken at.
    for (size_t i = 0; i < now.fixed.size(); ++i)
        if (std::abs(now.fixed[i] - m_panPlace.fixed[i]) > 1e-9 * std::max(1.0, std::abs(now.fixed[i])))
            return std::nullopt;
    const double dx = now.originX - m_panPlace.originX;
    const double dy = now.originY - m_panPlace.originY;
    const double x = std::round(dx);
    const double y = std::round(dy);
    if (std::abs(dx - x) > 1e-6 || std::abs(dy - y) > 1e-6 || std::abs(x) > 1e6 || std::abs(y) > 1e6)
        return std::nullopt;
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

std::optional<wxRect> tqCanvas::GetPanDrawingRegion() const
{
    const std::optional<wxPoint> shift = PanShift();
    if (!shift)
        return std::nullopt;
    return wxRect(m_panRegion.GetPosition() + *shift, m_panRegion.GetSize());
}

bool tqCanvas::PaintPanPicture()
{
    if (!m_drawView)
        return false;
    const wxSize client = m_bufferBitmap->GetDIPSize();
    const double scale = m_bufferBitmap->GetScaleFactor();
    const wxSize margin(client.x / 2, client.y / 2);
    std::optional<wxPoint> shift;
    if (m_panBitmap && m_panClient == client && m_panBitmap->GetScaleFactor() == scale)
        shift = PanShift();
    m_lowerValid = false;
    if (!shift || std::abs(shift->x) > margin.x || std::abs(shift->y) > margin.y)
    {
        m_panValid = false;
        const wxRect region(wxPoint(-margin.x, -margin.y), client + margin * 2);
        FitBitmap(m_panBitmap, region.GetSize(), scale);
        wxMemoryDC picture(*m_panBitmap);
        picture.SetBackground(*wxWHITE_BRUSH);
        picture.Clear();
        {
            wxGCDCKept smooth(picture);
            if (!m_drawView->DrawFigureInRegion(*MakeDrawingContext(&smooth, true, true), region))
                return false;
        }
        m_panRegion = region;
        m_panClient = client;
        m_panPlace = MeasurePanPlace();
        m_panValid = true;
        shift = wxPoint(0, 0);
    }
    else
        m_drawView->PublishViewPlace();
    wxMemoryDC picture(*m_panBitmap);
    m_bufferDC->Blit(0, 0, client.x, client.y, &picture, margin.x - shift->x, margin.y - shift->y);
    return true;
}

void tqCanvas::Draw(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers)
{
    if (!m_drawView)
    {
        if (m_view)
            m_view->OnDraw(dc);
        return;
    }
    m_drawView->Draw(*MakeCanvasContext(dc, useValueBuffers, useEnvelopeBuffers));
}

std::shared_ptr<bzDC> tqCanvas::MakeCanvasContext(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers)
{
    std::shared_ptr<bzDC> context = MakeDrawingContext(dc, useValueBuffers, useEnvelopeBuffers);
    const s_region& visible = m_zoom->GetVisibleRegion();
    context->visibleRect = wxRect(m_zoom->ModelToDevicePixel(visible.top_left()),
                                  m_zoom->ModelToDevicePixel(visible.bottom_right()));
    return context;
}

std::shared_ptr<bzDC> tqCanvas::MakeDrawingContext(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers)
{
    auto context = std::make_shared<bzDC>();
    if (dc)
    {
        if (useValueBuffers)
            context->SetValueBuffers(m_valueBuffers);
        context->useEnvelopeBuffers = useEnvelopeBuffers;
        if (useEnvelopeBuffers)
            context->SetEnvelopeBuffers(m_envelopeBuffers);
        context->SetTextExtents(m_textExtents);
        context->SetDC(dc);
    }
    return context;
}

void tqCanvas::EnsureBackBuffer()
{
    const wxSize client(std::max(GetClientSize().x, 1), std::max(GetClientSize().y, 1));
    // The buffer has the window's pixels: on a display that scales windows
    // it holds more pixels than the window has units, or the figure would
    // be drawn coarse and stretched. A paint may come before the size event
    // that tells of a new size.
    const double scale = GetContentScaleFactor();
    if (m_bufferBitmap && (m_bufferBitmap->GetDIPSize() != client || m_bufferBitmap->GetScaleFactor() != scale))
    {
        if (m_bufferDC)
            m_bufferDC->SelectObject(wxNullBitmap);
        m_bufferBitmap.reset();
        m_underValid = false;
        m_frameShown = false;
    }
    if (!m_bufferBitmap)
    {
        m_bufferBitmap = std::make_shared<wxBitmap>();
        m_bufferBitmap->CreateWithDIPSize(client, scale);
        if (m_bufferDC)
            m_bufferDC->SelectObject(*m_bufferBitmap);
    }
    if (!m_bufferDC)
        m_bufferDC = std::make_shared<wxMemoryDC>(*m_bufferBitmap);
}

void tqCanvas::OnSize(wxSizeEvent& event)
{
    // The view measures its scroll area over the region the new size shows.
    // The back buffer takes the new size at the next paint: of a burst of
    // size events while a page is laid out, only the last size is painted.
    m_zoom->OnResize();
    if (m_drawView)
        m_drawView->OnSize(event);
    Refresh(true);
}

void tqCanvas::BeginFreeze()
{
    if (m_freezeCount == 0)
        Freeze();
    ++m_freezeCount;
}

void tqCanvas::EndFreeze()
{
    if (m_freezeCount == 1)
        Thaw();
    if (m_freezeCount > 0)
        --m_freezeCount;
}

void tqCanvas::InvalidateEnvelopeBuffer(const std::shared_ptr<tqItem>& item)
{
    if (item)
        m_envelopeBuffers->Remove(item.get());
}

bool tqCanvas::InvalidateEnvelopesDependingOn(const std::shared_ptr<tqItem>& item)
{
    if (!item)
        return false;
    std::vector<const tqItem*> dependent;
    for (const auto& [key, entry] : m_envelopeBuffers->entries)
    {
        auto envelope = std::dynamic_pointer_cast<tqEnvelope>(entry.item.lock());
        if (envelope && std::find(envelope->GetTracedItems().begin(), envelope->GetTracedItems().end(), item) !=
                            envelope->GetTracedItems().end())
            dependent.push_back(key);
    }
    for (const tqItem* key : dependent)
        m_envelopeBuffers->Remove(key);
    return !dependent.empty();
}

void tqCanvas::ClearEnvelopeBuffers()
{
    m_envelopeBuffers->entries.clear();
}
