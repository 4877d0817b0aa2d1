#pragma once

#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class bzDC;
struct bzTextExtents;
class tqDrawView;
class tqEnvelopeBufferSet;
class tqItem;
class tqValueBufferSet;
class tqZoom;
class wxView;

// The window that shows a view's figure. It owns the view transform and the
// off-screen caches of formulas and envelopes; it draws nothing itself but
// paints through a back buffer by handing a drawing context to its view,
// and hands every mouse, key, scroll and idle event to the draw view.
class tqCanvas : public wxPanel
{
public:
    tqCanvas(wxView* view, wxWindow* parent, const wxPoint& position, const wxSize& size, long style);
    ~tqCanvas() override;

    tqZoom* GetZoom() const { return m_zoom; }
    void ClearView();
    // The figure into dc, with the caches the flags allow.
    virtual void Draw(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers);
    std::shared_ptr<bzDC> MakeDrawingContext(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // A repaint asked of the window draws anew what the view asks for; the
    // toolkit's own repaints of parts of it (its overlay scroll bars fading
    // in and out, a window uncovering it) copy the frame last shown.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // The back buffer, of the client area's size.
    const wxBitmap* GetBackBuffer()
    {
        EnsureBackBuffer();
        return m_bufferBitmap.get();
    }
    // A bitmap of one pixel at the back buffer's scale for a context that
    // measures what a paint would draw; the canvas keeps one for the next
    // context once this one is let go, and a context made while another
    // holds it gets one of its own.
    std::shared_ptr<wxBitmap> BorrowMeasuringBitmap();

    // The picture a pan drag moves: the figure drawn at the drag's first
    // step over the window and half the window's size beyond each side,
    // with that whole rectangle as its drawing region. The pan steps' paints
    // copy it to where the view went, and draw it again, around the window,
    // once the view has gone past it. Dropped when the figure changes.
    void DropPanPicture() { m_panValid = false; }
    // At the drag's end: the picture's memory goes too.
    void ReleasePanPicture()
    {
        m_panValid = false;
        m_panBitmap.reset();
    }
    // The drawing region of the picture in the window's pixels now: what a
    // paint of the figure for that region gives is what the canvas shows
    // during the pan. Nothing without a picture, or when the transform has
    // changed by more than whole pixels of pan since it was drawn.
    std::optional<wxRect> GetPanDrawingRegion() const;

    // Where the overlay was laid over the last frame shown.
    wxRect GetLastOverlayPlace() const { return m_underValid ? m_underRect : wxRect(); }

    // Freezing nests: the window repaints again after the last end.
    void BeginFreeze();
    void EndFreeze();
    class FreezeScope
    {
    public:
        explicit FreezeScope(tqCanvas* canvas) : canvas(canvas) { canvas->BeginFreeze(); }
        // A canvas closed with its view during the scope (a dialog's modal
        // loop runs inside it) is left alone.
        ~FreezeScope()
        {
            if (canvas)
                canvas->EndFreeze();
        }
        FreezeScope(const FreezeScope&) = delete;
        FreezeScope& operator=(const FreezeScope&) = delete;

    private:
        wxWeakRef<tqCanvas> canvas;
    };

    // Cached envelope images.
    void InvalidateEnvelopeBuffer(const std::shared_ptr<tqItem>& item);
    bool InvalidateEnvelopesDependingOn(const std::shared_ptr<tqItem>& item);
    void ClearEnvelopeBuffers();
    const std::shared_ptr<tqEnvelopeBufferSet>& GetEnvelopeBuffers() const { return m_envelopeBuffers; }

private:
    void ForwardToView(wxEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void EnsureBackBuffer();
    // The back buffer's pixels of the parts of the window being repainted.
    void CopyToWindow(wxDC& window);
    // The figure with the current mode's overlay drawn over it, and the
    // view's context for the back buffer.
    std::shared_ptr<bzDC> MakeCanvasContext(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers);
    // Keeps the back buffer's pixels where the overlay is about to be drawn.
    void SaveUnderOverlay(const wxRect& overlay);
    // Puts the figure back where the overlay was, when the repaint asked
    // for covers no more than the box of the overlay's old and new places;
    // false, and the buffer untouched, otherwise.
    bool RestoreUnderOverlay(const wxRegion& update, const wxRect& overlay);
    // Draws the figure anew inside the changed parts and the overlay's old
    // and new places, the rest of the back buffer kept, from the items at
    // draw-order place from up over the kept picture of those below when
    // one serves; false when the buffer holds no frame to keep.
    bool RepaintChangedArea(std::vector<wxRect> parts, size_t from, const wxRect& overlay);
    // How many of the lowest items of the draw order the kept lower layer
    // holds for a repaint whose lowest changed item is at place from: the
    // layer kept when it holds no more than those below, else drawn anew
    // with exactly those when that may be; 0 when none serves.
    size_t KeepLowerLayer(size_t from, bool mayDraw);
    // The back buffer from the pan's picture, drawn first when there is
    // none for the window's size or the view went past it; false when
    // there is no figure to draw.
    bool PaintPanPicture();
    // The transform's parts that a pan leaves alone, and where it puts the
    // model origin on the device.
    struct PanPlace
    {
        std::array<double, 8> fixed{};
        double originX = 0;
        double originY = 0;
    };
    PanPlace MeasurePanPlace() const;
    // How far the view has panned since the picture was drawn, in whole
    // pixels; nothing when it changed otherwise.
    std::optional<wxPoint> PanShift() const;

    wxView* m_view = nullptr;
    tqDrawView* m_drawView = nullptr;
    tqZoom* m_zoom = nullptr;
    std::shared_ptr<wxBitmap> m_bufferBitmap;
    std::shared_ptr<wxMemoryDC> m_bufferDC;
    // Whether the back buffer holds the frame last shown, the figure with
    // the overlay, and whether a repaint was asked since.
    bool m_frameShown = false;
    bool m_repaintAsked = false;
    // The back buffer's pixels under the overlay as last drawn, and where.
    std::shared_ptr<wxBitmap> m_underBitmap;
    std::unique_ptr<wxMemoryDC> m_underDC;
    wxRect m_underRect;
    bool m_underValid = false;
    // The items that reach into a changed area, drawn before the area is
    // copied into the back buffer; of the buffer's size, so that they are
    // drawn within the bounds a paint of the whole canvas has.
    std::shared_ptr<wxBitmap> m_scratchBitmap;
    std::unique_ptr<wxMemoryDC> m_scratchDC;
    std::shared_ptr<wxBitmap> m_measuringBitmap;
    // The lower layer: the grid, the page and the first m_lowerCount items
    // of the draw order over the whole canvas, as a full paint draws them.
    // A step that changes only items above them repaints its area from
    // this picture. Valid from its drawing until the canvas draws the
    // whole figure or pans, and only on the basis it was drawn on.
    std::shared_ptr<wxBitmap> m_lowerBitmap;
    std::unique_ptr<wxMemoryDC> m_lowerDC;
    size_t m_lowerCount = 0;
    bool m_lowerValid = false;
    std::vector<double> m_lowerBasis;
    std::shared_ptr<wxBitmap> m_panBitmap;
    bool m_panValid = false;
    // The picture's drawing region in the window's pixels, and the window's
    // size and the transform, when it was drawn.
    wxRect m_panRegion;
    wxSize m_panClient;
    PanPlace m_panPlace;
    std::shared_ptr<tqValueBufferSet> m_valueBuffers;
    std::shared_ptr<tqEnvelopeBufferSet> m_envelopeBuffers;
    // The texts' extents that one paint measured, for the next.
    std::shared_ptr<bzTextExtents> m_textExtents;
    int m_freezeCount = 0;

    wxDECLARE_EVENT_TABLE();
};
