#include "view/drawing/TransparencyProbe.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/icon.h>
#include <wx/image.h>

namespace
{
bool Translucent(const wxColour& colour)
{
    return colour.IsOk() && colour.Alpha() != wxALPHA_OPAQUE;
}

bool HasSeeThroughPixel(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return false;
    if (bitmap.GetMask() != nullptr)
        return true;
    if (!bitmap.HasAlpha())
        return false;
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* alpha = image.GetAlpha();
    if (alpha == nullptr)
        return false;
    const size_t count = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    for (size_t i = 0; i < count; ++i)
        if (alpha[i] != wxALPHA_OPAQUE)
            return true;
    return false;
}

class tqTransparencyProbeDCImpl : public wxDCImpl
{
public:
    tqTransparencyProbeDCImpl(tqTransparencyProbeDC* owner, const wxSize& size)
        : wxDCImpl(owner), m_size(size), m_measureBitmap(1, 1)
    {
        m_measure.SelectObject(m_measureBitmap);
        m_ok = m_measure.IsOk();
        m_font = *wxNORMAL_FONT;
        m_pen = *wxBLACK_PEN;
        m_brush = *wxWHITE_BRUSH;
    }

    bool found = false;

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* w, int* h) const override
    {
        if (w)
            *w = m_size.x;
        if (h)
            *h = m_size.y;
    }
    void DoGetSizeMM(int* w, int* h) const override
    {
        const wxSize ppi = GetPPI();
        if (w)
            *w = m_size.x * 254 / (10 * ppi.x);
        if (h)
            *h = m_size.y * 254 / (10 * ppi.y);
    }
    int GetDepth() const override { return 32; }
    wxSize GetPPI() const override { return m_measure.GetPPI(); }

    void Clear() override {}
    void SetFont(const wxFont& font) override
    {
        if (font.IsOk())
            m_font = font;
    }
    void SetPen(const wxPen& pen) override { m_pen = pen; }
    void SetBrush(const wxBrush& brush) override { m_brush = brush; }
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
    void SetPalette(const wxPalette&) override {}
    void SetLogicalFunction(wxRasterOperationMode function) override { m_logicalFunction = function; }

    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        wxDCImpl::DoSetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion&) override {}
    void DestroyClippingRegion() override { wxDCImpl::DestroyClippingRegion(); }

    wxCoord GetCharHeight() const override { return Measure(nullptr).GetCharHeight(); }
    wxCoord GetCharWidth() const override { return Measure(nullptr).GetCharWidth(); }
    void DoGetTextExtent(const wxString& text, wxCoord* w, wxCoord* h, wxCoord* descent = nullptr,
                         wxCoord* externalLeading = nullptr, const wxFont* font = nullptr) const override
    {
        Measure(font).GetTextExtent(text, w, h, descent, externalLeading);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        return Measure(nullptr).GetPartialTextExtents(text, widths);
    }

    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    void DoCrossHair(wxCoord, wxCoord) override { Stroke(); }

    void DoDrawPoint(wxCoord, wxCoord) override { Stroke(); }
    void DoDrawLine(wxCoord, wxCoord, wxCoord, wxCoord) override { Stroke(); }
    void DoDrawArc(wxCoord, wxCoord, wxCoord, wxCoord, wxCoord, wxCoord) override { FillAndStroke(); }
    void DoDrawEllipticArc(wxCoord, wxCoord, wxCoord, wxCoord, double, double) override { FillAndStroke(); }
    void DoDrawRectangle(wxCoord, wxCoord, wxCoord, wxCoord) override { FillAndStroke(); }
    void DoDrawRoundedRectangle(wxCoord, wxCoord, wxCoord, wxCoord, double) override { FillAndStroke(); }
    void DoDrawEllipse(wxCoord, wxCoord, wxCoord, wxCoord) override { FillAndStroke(); }
    void DoDrawLines(int, const wxPoint[], wxCoord, wxCoord) override { Stroke(); }
    void DoDrawPolygon(int, const wxPoint[], wxCoord, wxCoord, wxPolygonFillMode = wxODDEVEN_RULE) override
    {
        FillAndStroke();
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        if (icon.IsOk())
            DoDrawBitmap(wxBitmap(icon), x, y, true);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord, wxCoord, bool = false) override
    {
        found = found || HasSeeThroughPixel(bitmap);
    }
    // A copy from another device carries that device's pixels, which are
    // opaque once painted.
    bool DoBlit(wxCoord, wxCoord, wxCoord, wxCoord, wxDC* source, wxCoord, wxCoord,
                wxRasterOperationMode = wxCOPY, bool = false, wxCoord = wxDefaultCoord,
                wxCoord = wxDefaultCoord) override
    {
        return source != nullptr;
    }
    void DoDrawText(const wxString& text, wxCoord, wxCoord) override { Text(text); }
    void DoDrawRotatedText(const wxString& text, wxCoord, wxCoord, double) override { Text(text); }

private:
    void Stroke()
    {
        if (m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT && Translucent(m_pen.GetColour()))
            found = true;
    }
    void FillAndStroke()
    {
        if (m_brush.IsOk() && m_brush.GetStyle() == wxBRUSHSTYLE_SOLID && Translucent(m_brush.GetColour()))
            found = true;
        Stroke();
    }
    void Text(const wxString& text)
    {
        if (!text.empty() && Translucent(m_textForegroundColour))
            found = true;
    }
    wxDC& Measure(const wxFont* font) const
    {
        m_measure.SetFont(font && font->IsOk() ? *font : m_font);
        return m_measure;
    }

    wxSize m_size;
    wxBitmap m_measureBitmap;
    mutable wxMemoryDC m_measure;
};
} // namespace

tqTransparencyProbeDC::tqTransparencyProbeDC(const wxSize& size) : wxDC(new tqTransparencyProbeDCImpl(this, size))
{
}

bool tqTransparencyProbeDC::FoundTransparency() const
{
    return static_cast<const tqTransparencyProbeDCImpl*>(GetImpl())->found;
}
