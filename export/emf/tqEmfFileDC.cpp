#include "export/emf/tqEmfFileDC.h"

#include "platform/FileMode.h"

#include <uemf.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

U_COLORREF ColourRef(const wxColour& colour)
{
    return colour.IsOk() ? colorref3_set(colour.Red(), colour.Green(), colour.Blue()) : colorref3_set(0, 0, 0);
}

// The text's UTF-16 code units, without a terminating zero.
std::vector<uint16_t> Utf16Units(const wxString& text)
{
    std::vector<uint16_t> units;
    for (wxUniChar c : text)
    {
        const uint32_t code = c.GetValue();
        if (code >= 0x10000)
        {
            units.push_back(static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(static_cast<uint16_t>(code));
    }
    return units;
}

U_RECTL RectL(int left, int top, int right, int bottom)
{
    return rectl_set(point32_set(left, top), point32_set(right, bottom));
}

// The rectangle of the points, both corners inclusive, grown by the pen.
U_RECTL BoundsOf(const std::vector<U_POINTL>& points, int pen)
{
    if (points.empty())
        return RectL(0, 0, 0, 0);
    int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (const U_POINTL& p : points)
    {
        left = std::min<int>(left, p.x);
        right = std::max<int>(right, p.x);
        top = std::min<int>(top, p.y);
        bottom = std::max<int>(bottom, p.y);
    }
    const int grow = (pen + 1) / 2;
    return RectL(left - grow, top - grow, right + grow, bottom + grow);
}

uint32_t PenStyleOf(const wxPen& pen)
{
    uint32_t style = U_PS_GEOMETRIC;
    switch (pen.GetStyle())
    {
    case wxPENSTYLE_DOT:
        style |= U_PS_DOT;
        break;
    case wxPENSTYLE_LONG_DASH:
    case wxPENSTYLE_SHORT_DASH:
        style |= U_PS_DASH;
        break;
    case wxPENSTYLE_DOT_DASH:
        style |= U_PS_DASHDOT;
        break;
    default:
        style |= U_PS_SOLID;
        break;
    }
    switch (pen.GetCap())
    {
    case wxCAP_PROJECTING:
        style |= U_PS_ENDCAP_SQUARE;
        break;
    case wxCAP_BUTT:
        style |= U_PS_ENDCAP_FLAT;
        break;
    default:
        style |= U_PS_ENDCAP_ROUND;
        break;
    }
    switch (pen.GetJoin())
    {
    case wxJOIN_BEVEL:
        style |= U_PS_JOIN_BEVEL;
        break;
    case wxJOIN_MITER:
        style |= U_PS_JOIN_MITER;
        break;
    default:
        style |= U_PS_JOIN_ROUND;
        break;
    }
    return style;
}

bool IsHatch(wxBrushStyle style, int32_t& hatch)
{
    switch (style)
    {
    case wxBRUSHSTYLE_BDIAGONAL_HATCH:
        hatch = U_HS_BDIAGONAL;
        return true;
    case wxBRUSHSTYLE_CROSSDIAG_HATCH:
        hatch = U_HS_DIAGCROSS;
        return true;
    case wxBRUSHSTYLE_FDIAGONAL_HATCH:
        hatch = U_HS_FDIAGONAL;
        return true;
    case wxBRUSHSTYLE_CROSS_HATCH:
        hatch = U_HS_CROSS;
        return true;
    case wxBRUSHSTYLE_HORIZONTAL_HATCH:
        hatch = U_HS_HORIZONTAL;
        return true;
    case wxBRUSHSTYLE_VERTICAL_HATCH:
        hatch = U_HS_VERTICAL;
        return true;
    default:
        return false;
    }
}

} // namespace

// The records are kept in memory by the metafile library and written in one
// piece when the device is closed.
class tqEmfFileDCImpl : public wxDCImpl
{
public:
    tqEmfFileDCImpl(tqEmfFileDC* owner, const wxString& path, int width, int height, const wxString& description);
    ~tqEmfFileDCImpl() override;

    bool Close();

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* w, int* h) const override;
    void DoGetSizeMM(int* w, int* h) const override;
    int GetDepth() const override { return 32; }
    wxSize GetPPI() const override { return wxSize(tqEmfFileDC::PixelsPerInch, tqEmfFileDC::PixelsPerInch); }

    void Clear() override;
    void SetFont(const wxFont& font) override;
    void SetPen(const wxPen& pen) override;
    void SetBrush(const wxBrush& brush) override;
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
    void SetPalette(const wxPalette&) override {}
    void SetLogicalFunction(wxRasterOperationMode function) override { m_logicalFunction = function; }

    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoSetDeviceClippingRegion(const wxRegion& region) override;
    void DestroyClippingRegion() override;

    wxCoord GetCharHeight() const override;
    wxCoord GetCharWidth() const override;
    void DoGetTextExtent(const wxString& text, wxCoord* w, wxCoord* h, wxCoord* descent = nullptr,
                         wxCoord* externalLeading = nullptr, const wxFont* font = nullptr) const override;
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override;

    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    void DoCrossHair(wxCoord, wxCoord) override {}

    void DoDrawPoint(wxCoord x, wxCoord y) override;
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override;
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double start, double end) override;
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override;
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy) override;
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                       wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override;
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask = false) override;
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop = wxCOPY, bool useMask = false,
                wxCoord xsrcMask = wxDefaultCoord, wxCoord ysrcMask = wxDefaultCoord) override;
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override;

private:
    // Hands the record to the metafile; a record that could not be made or
    // kept fails the file.
    void Append(char* record);
    U_POINTL Device(wxCoord x, wxCoord y) const;
    U_RECTL DeviceBox(wxCoord x, wxCoord y, wxCoord w, wxCoord h) const;
    int PenWidth() const;
    bool HasPen() const { return m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT; }
    bool HasFill() const { return m_brush.IsOk() && m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT; }
    // The pen and brush records, written when a primitive first needs them
    // after a change; the fill is left out (the null brush) when asked.
    void SelectPen();
    void SelectBrush(bool fill);
    void SelectObject(uint32_t& current, uint32_t chosen);
    void SelectFont(double angle);
    void DrawTextAt(const wxString& text, wxCoord x, wxCoord y, double angle);
    void DrawImage(const wxImage& image, wxCoord x, wxCoord y, wxCoord w, wxCoord h);
    // The measuring context for the font; the drawing's own font when none
    // is given.
    wxDC& Measure(const wxFont* font) const;

    wxString m_path;
    wxString m_tempPath;
    int m_width;
    int m_height;
    EMFTRACK* m_track = nullptr;
    EMFHANDLES* m_handles = nullptr;
    bool m_failed = false;
    bool m_closed = false;
    bool m_result = false;

    uint32_t m_penHandle = 0;
    uint32_t m_brushHandle = 0;
    uint32_t m_fontHandle = 0;
    // The objects that are current in the metafile (stock ones included).
    uint32_t m_selectedPen = 0;
    uint32_t m_selectedBrush = 0;
    bool m_penChanged = true;
    bool m_brushChanged = true;
    bool m_fontChanged = true;
    double m_fontAngle = 0;
    bool m_textColourWritten = false;
    wxColour m_writtenTextColour;
    int m_fillMode = -1;

    mutable wxBitmap m_measureBitmap;
    mutable wxMemoryDC m_measure;
};

tqEmfFileDCImpl::tqEmfFileDCImpl(tqEmfFileDC* owner, const wxString& path, int width, int height,
                                 const wxString& description)
    : wxDCImpl(owner), m_path(path), m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_measureBitmap(1, 1)
{
    m_measure.SelectObject(m_measureBitmap);
    m_ok = false;
    const wxFileName target(path);
    const wxString folder = target.GetPath().empty() ? wxString(".") : target.GetPath();
    // A temporary of the target's folder can take the target's place in one
    // rename once the metafile is complete.
    m_tempPath = wxFileName::CreateTempFileName(folder + wxFILE_SEP_PATH + "." + target.GetName());
    if (m_tempPath.empty())
        return;
    if (emf_start(m_tempPath.utf8_str(), 1 << 20, 1 << 20, &m_track) != 0 ||
        htable_create(128, 128, &m_handles) != 0)
    {
        wxRemoveFile(m_tempPath);
        return;
    }
    m_ok = true;

    // A reference device of 96 pixels to the inch: 1920 × 1440 pixels are
    // 508 × 381 millimetres.
    const int ppi = tqEmfFileDC::PixelsPerInch;
    const U_RECTL bounds = RectL(0, 0, m_width - 1, m_height - 1);
    const U_RECTL frame =
        RectL(0, 0, (m_width * 2540 + ppi / 2) / ppi - 1, (m_height * 2540 + ppi / 2) / ppi - 1);
    std::vector<uint16_t> text;
    if (!description.empty())
    {
        text = Utf16Units(description);
        text.push_back(0);
        text.push_back(0);
    }
    Append(U_EMRHEADER_set(bounds, frame, nullptr, static_cast<U_CBSTR>(text.size()),
                           text.empty() ? nullptr : text.data(), sizel_set(1920, 1440), sizel_set(508, 381), 0));
    Append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    Append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    Append(U_EMRSETTEXTALIGN_set(U_TA_TOP));
    Append(U_EMRSETSTRETCHBLTMODE_set(U_COLORONCOLOR));
    m_font = *wxNORMAL_FONT;
    m_pen = *wxBLACK_PEN;
    m_brush = *wxWHITE_BRUSH;
}

tqEmfFileDCImpl::~tqEmfFileDCImpl()
{
    Close();
}

void tqEmfFileDCImpl::Append(char* record)
{
    if (!m_ok || m_closed)
    {
        std::free(record);
        return;
    }
    if (!record || emf_append(reinterpret_cast<PU_ENHMETARECORD>(record), m_track, 1) != 0)
        m_failed = true;
}

bool tqEmfFileDCImpl::Close()
{
    if (m_closed)
        return m_result;
    if (!m_ok)
    {
        m_closed = true;
        return m_result = false;
    }
    Append(U_EMREOF_set(0, nullptr, m_track));
    m_closed = true;
    const size_t expected = m_track->used;
    bool written = !m_failed && emf_finish(m_track, m_handles) == 0;
    // The library closes the file without asking how that went: the last
    // buffered bytes may have been lost, which only the file's size tells.
    if (written)
        written = wxFileName::GetSize(m_tempPath) == wxULongLong(expected);
    if (m_track->fp)
    {
        fclose(m_track->fp);
        m_track->fp = nullptr;
    }
    emf_free(&m_track);
    htable_free(&m_handles);
    // The private temporary is made for the owner alone: the metafile
    // takes the mode of the file it replaces, or the user's usual one. A
    // file system that keeps no modes leaves it as it is.
    if (written)
        chmod(m_tempPath.fn_str(), ReplacingFileMode(m_path.fn_str()));
    if (written)
        written = wxRenameFile(m_tempPath, m_path, true);
    if (!written)
        wxRemoveFile(m_tempPath);
    m_ok = false;
    return m_result = written;
}

void tqEmfFileDCImpl::DoGetSize(int* w, int* h) const
{
    if (w)
        *w = m_width;
    if (h)
        *h = m_height;
}

void tqEmfFileDCImpl::DoGetSizeMM(int* w, int* h) const
{
    if (w)
        *w = m_width * 254 / (10 * tqEmfFileDC::PixelsPerInch);
    if (h)
        *h = m_height * 254 / (10 * tqEmfFileDC::PixelsPerInch);
}

U_POINTL tqEmfFileDCImpl::Device(wxCoord x, wxCoord y) const
{
    return point32_set(LogicalToDeviceX(x), LogicalToDeviceY(y));
}

// GDI boxes leave out their right and bottom edges.
U_RECTL tqEmfFileDCImpl::DeviceBox(wxCoord x, wxCoord y, wxCoord w, wxCoord h) const
{
    if (w < 0)
    {
        x += w;
        w = -w;
    }
    if (h < 0)
    {
        y += h;
        h = -h;
    }
    const U_POINTL a = Device(x, y);
    const U_POINTL b = Device(x + w, y + h);
    return RectL(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

int tqEmfFileDCImpl::PenWidth() const
{
    if (!m_pen.IsOk())
        return 1;
    return std::max(1, static_cast<int>(std::lround(m_pen.GetWidth() * std::fabs(m_scaleX))));
}

void tqEmfFileDCImpl::SelectObject(uint32_t& current, uint32_t chosen)
{
    if (current == chosen)
        return;
    Append(selectobject_set(chosen, m_handles));
    current = chosen;
}

void tqEmfFileDCImpl::SelectPen()
{
    if (!HasPen())
    {
        SelectObject(m_selectedPen, U_NULL_PEN);
        return;
    }
    if (m_penChanged || m_penHandle == 0)
    {
        uint32_t old = m_penHandle;
        PU_EXTLOGPEN pen = extlogpen_set(PenStyleOf(m_pen), PenWidth(), U_BS_SOLID, ColourRef(m_pen.GetColour()),
                                         0, 0, nullptr);
        uint32_t handle = 0;
        Append(extcreatepen_set(&handle, m_handles, nullptr, 0, nullptr, pen));
        std::free(pen);
        m_penHandle = handle;
        m_penChanged = false;
        if (handle)
            SelectObject(m_selectedPen, handle);
        if (old)
            Append(deleteobject_set(&old, m_handles));
    }
    SelectObject(m_selectedPen, m_penHandle);
}

void tqEmfFileDCImpl::SelectBrush(bool fill)
{
    if (!fill || !HasFill())
    {
        SelectObject(m_selectedBrush, U_NULL_BRUSH);
        return;
    }
    if (m_brushChanged || m_brushHandle == 0)
    {
        uint32_t old = m_brushHandle;
        int32_t hatch = 0;
        const bool hatched = IsHatch(m_brush.GetStyle(), hatch);
        const U_LOGBRUSH brush =
            logbrush_set(hatched ? U_BS_HATCHED : U_BS_SOLID, ColourRef(m_brush.GetColour()), hatch);
        uint32_t handle = 0;
        Append(createbrushindirect_set(&handle, m_handles, brush));
        m_brushHandle = handle;
        m_brushChanged = false;
        if (handle)
            SelectObject(m_selectedBrush, handle);
        if (old)
            Append(deleteobject_set(&old, m_handles));
    }
    SelectObject(m_selectedBrush, m_brushHandle);
}

void tqEmfFileDCImpl::SelectFont(double angle)
{
    if (!m_fontChanged && m_fontHandle && angle == m_fontAngle)
        return;
    const wxFont font = m_font.IsOk() ? m_font : *wxNORMAL_FONT;
    // The em height in pixels at the metafile's resolution, at the user
    // scale; negative, so that it means the characters' height.
    const double pixels = font.GetFractionalPointSize() * tqEmfFileDC::PixelsPerInch / 72.0 * std::fabs(m_scaleY);
    std::vector<uint16_t> face = Utf16Units(font.GetFaceName().Left(U_LF_FACESIZE - 1));
    face.push_back(0);
    const int tenths = static_cast<int>(std::lround(angle * 10));
    const U_LOGFONT logFont =
        logfont_set(-std::max(1, static_cast<int>(std::lround(pixels))), 0, tenths, tenths,
                    font.GetNumericWeight(), font.GetStyle() != wxFONTSTYLE_NORMAL, font.GetUnderlined(),
                    font.GetStrikethrough(), U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS,
                    U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
    const U_LOGFONT_PANOSE described =
        logfont_panose_set(logFont, face.data(), nullptr, 0, panose_set(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    uint32_t old = m_fontHandle;
    uint32_t handle = 0;
    Append(extcreatefontindirectw_set(&handle, m_handles, nullptr, reinterpret_cast<const char*>(&described)));
    m_fontHandle = handle;
    m_fontChanged = false;
    m_fontAngle = angle;
    if (handle)
        Append(selectobject_set(handle, m_handles));
    if (old)
        Append(deleteobject_set(&old, m_handles));
}

void tqEmfFileDCImpl::Clear()
{
    if (!m_backgroundBrush.IsOk() || m_backgroundBrush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT)
        return;
    const wxBrush brush = m_brush;
    const wxPen pen = m_pen;
    SetBrush(m_backgroundBrush);
    SetPen(*wxTRANSPARENT_PEN);
    SelectPen();
    SelectBrush(true);
    Append(U_EMRRECTANGLE_set(RectL(0, 0, m_width + 1, m_height + 1)));
    SetBrush(brush);
    SetPen(pen);
}

void tqEmfFileDCImpl::SetFont(const wxFont& font)
{
    if (font.IsOk() && !(m_font.IsOk() && font == m_font))
    {
        m_font = font;
        m_fontChanged = true;
    }
}

void tqEmfFileDCImpl::SetPen(const wxPen& pen)
{
    if (pen.IsOk() && !(m_pen.IsOk() && pen == m_pen))
    {
        m_pen = pen;
        m_penChanged = true;
    }
}

void tqEmfFileDCImpl::SetBrush(const wxBrush& brush)
{
    if (brush.IsOk() && !(m_brush.IsOk() && brush == m_brush))
    {
        m_brush = brush;
        m_brushChanged = true;
    }
}

void tqEmfFileDCImpl::DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    // Both the toolkit and GDI intersect a new clipping rectangle with the
    // one in force.
    Append(U_EMRINTERSECTCLIPRECT_set(DeviceBox(x, y, w, h)));
    wxDCImpl::DoSetClippingRegion(x, y, w, h);
}

void tqEmfFileDCImpl::DoSetDeviceClippingRegion(const wxRegion& region)
{
    const wxRect box = region.GetBox();
    const wxPoint origin(DeviceToLogicalX(box.x), DeviceToLogicalY(box.y));
    const wxPoint end(DeviceToLogicalX(box.GetRight() + 1), DeviceToLogicalY(box.GetBottom() + 1));
    DoSetClippingRegion(origin.x, origin.y, end.x - origin.x, end.y - origin.y);
}

void tqEmfFileDCImpl::DestroyClippingRegion()
{
    if (m_clipping)
    {
        // The whole picture becomes the clipping region again.
        const U_RECTL all = RectL(0, 0, m_width, m_height);
        PU_RGNDATA region = rgndata_set(rgndataheader_set(1, all), const_cast<PU_RECTL>(&all));
        Append(U_EMREXTSELECTCLIPRGN_set(U_RGN_COPY, region));
        std::free(region);
    }
    wxDCImpl::DestroyClippingRegion();
}

wxDC& tqEmfFileDCImpl::Measure(const wxFont* font) const
{
    const wxFont& chosen = font && font->IsOk() ? *font : m_font;
    if (!chosen.IsOk())
        m_measure.SetFont(*wxNORMAL_FONT);
    else
    {
        // The screen's fonts at the metafile's resolution.
        wxFont scaled = chosen;
        const double ppi = m_measure.GetPPI().y > 0 ? m_measure.GetPPI().y : tqEmfFileDC::PixelsPerInch;
        scaled.SetFractionalPointSize(chosen.GetFractionalPointSize() * tqEmfFileDC::PixelsPerInch / ppi);
        m_measure.SetFont(scaled);
    }
    return m_measure;
}

wxCoord tqEmfFileDCImpl::GetCharHeight() const
{
    return Measure(nullptr).GetCharHeight();
}

wxCoord tqEmfFileDCImpl::GetCharWidth() const
{
    return Measure(nullptr).GetCharWidth();
}

// Measured at user scale 1 and given in the drawing's logical units, which
// the fonts follow.
void tqEmfFileDCImpl::DoGetTextExtent(const wxString& text, wxCoord* w, wxCoord* h, wxCoord* descent,
                                      wxCoord* externalLeading, const wxFont* font) const
{
    Measure(font).GetTextExtent(text, w, h, descent, externalLeading);
}

bool tqEmfFileDCImpl::DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const
{
    return Measure(nullptr).GetPartialTextExtents(text, widths);
}

void tqEmfFileDCImpl::DoDrawPoint(wxCoord x, wxCoord y)
{
    const U_POINTL p = Device(x, y);
    Append(U_EMRSETPIXELV_set(p, ColourRef(m_pen.IsOk() ? m_pen.GetColour() : *wxBLACK)));
    CalcBoundingBox(x, y);
}

void tqEmfFileDCImpl::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    const wxPoint points[2] = {wxPoint(x1, y1), wxPoint(x2, y2)};
    DoDrawLines(2, points, 0, 0);
}

void tqEmfFileDCImpl::DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy)
{
    if (n < 2 || !HasPen())
        return;
    std::vector<U_POINTL> device;
    device.reserve(n);
    for (int i = 0; i < n; ++i)
    {
        device.push_back(Device(points[i].x + dx, points[i].y + dy));
        CalcBoundingBox(points[i].x + dx, points[i].y + dy);
    }
    SelectPen();
    Append(U_EMRPOLYLINE_set(BoundsOf(device, PenWidth()), static_cast<uint32_t>(device.size()), device.data()));
}

void tqEmfFileDCImpl::DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                                    wxPolygonFillMode fillStyle)
{
    if (n < 2)
        return;
    std::vector<U_POINTL> device;
    device.reserve(n);
    for (int i = 0; i < n; ++i)
    {
        device.push_back(Device(points[i].x + dx, points[i].y + dy));
        CalcBoundingBox(points[i].x + dx, points[i].y + dy);
    }
    const int mode = fillStyle == wxWINDING_RULE ? U_WINDING : U_ALTERNATE;
    if (mode != m_fillMode)
    {
        Append(U_EMRSETPOLYFILLMODE_set(mode));
        m_fillMode = mode;
    }
    SelectPen();
    SelectBrush(true);
    Append(U_EMRPOLYGON_set(BoundsOf(device, PenWidth()), static_cast<uint32_t>(device.size()), device.data()));
}

void tqEmfFileDCImpl::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    SelectPen();
    SelectBrush(true);
    Append(U_EMRRECTANGLE_set(DeviceBox(x, y, w, h)));
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

void tqEmfFileDCImpl::DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius)
{
    if (radius < 0)
        radius = -radius * std::min(std::abs(w), std::abs(h));
    const int corner = 2 * LogicalToDeviceXRel(static_cast<wxCoord>(std::lround(radius)));
    SelectPen();
    SelectBrush(true);
    Append(U_EMRROUNDRECT_set(DeviceBox(x, y, w, h), sizel_set(corner, corner)));
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

void tqEmfFileDCImpl::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    SelectPen();
    SelectBrush(true);
    Append(U_EMRELLIPSE_set(DeviceBox(x, y, w, h)));
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

// GDI runs arcs counter-clockwise as the picture shows them, from the ray
// through the start point to the ray through the end point, as the toolkit
// does; a filled arc is a pie.
void tqEmfFileDCImpl::DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc)
{
    const double radius = std::hypot(double(x1 - xc), double(y1 - yc));
    const wxCoord r = static_cast<wxCoord>(std::lround(radius));
    const U_RECTL box = DeviceBox(xc - r, yc - r, 2 * r, 2 * r);
    SelectPen();
    if (HasFill())
    {
        SelectBrush(true);
        Append(U_EMRPIE_set(box, Device(x1, y1), Device(x2, y2)));
    }
    else
        Append(U_EMRARC_set(box, Device(x1, y1), Device(x2, y2)));
    CalcBoundingBox(xc - r, yc - r);
    CalcBoundingBox(xc + r, yc + r);
}

void tqEmfFileDCImpl::DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double start, double end)
{
    const double cx = x + w / 2.0, cy = y + h / 2.0;
    const double rx = w / 2.0, ry = h / 2.0;
    // Points on the rays at the angles, far enough out for GDI.
    const auto ray = [&](double degrees) {
        const double a = degrees * M_PI / 180.0;
        return Device(static_cast<wxCoord>(std::lround(cx + 2 * rx * std::cos(a))),
                      static_cast<wxCoord>(std::lround(cy - 2 * ry * std::sin(a))));
    };
    const U_RECTL box = DeviceBox(x, y, w, h);
    if (std::fabs(end - start) >= 360)
    {
        DoDrawEllipse(x, y, w, h);
        return;
    }
    if (HasFill())
    {
        SelectPen();
        SelectBrush(true);
        // The toolkit fills the pie without its two radii drawn.
        const wxPen pen = m_pen;
        SetPen(*wxTRANSPARENT_PEN);
        SelectPen();
        Append(U_EMRPIE_set(box, ray(start), ray(end)));
        SetPen(pen);
    }
    if (HasPen())
    {
        SelectPen();
        Append(U_EMRARC_set(box, ray(start), ray(end)));
    }
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

void tqEmfFileDCImpl::DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y)
{
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    DoDrawBitmap(bitmap, x, y, true);
}

void tqEmfFileDCImpl::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask)
{
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    if (!useMask && image.HasMask())
        image.SetMask(false);
    DrawImage(image, x, y, bitmap.GetWidth(), bitmap.GetHeight());
}

bool tqEmfFileDCImpl::DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
                             wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode, bool useMask, wxCoord, wxCoord)
{
    if (!source || width <= 0 || height <= 0)
        return false;
    const wxRect area(source->LogicalToDeviceX(xsrc), source->LogicalToDeviceY(ysrc),
                      source->LogicalToDeviceXRel(width), source->LogicalToDeviceYRel(height));
    const wxBitmap bitmap = source->GetAsBitmap(&area);
    if (!bitmap.IsOk())
        return false;
    wxImage image = bitmap.ConvertToImage();
    if (!useMask && image.HasMask())
        image.SetMask(false);
    DrawImage(image, xdest, ydest, width, height);
    return true;
}

// A 32-bit bottom-up DIB; with an alpha channel (or a mask turned into one)
// the colours are premultiplied and blended, else copied.
void tqEmfFileDCImpl::DrawImage(const wxImage& source, wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    wxImage image = source;
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    const int iw = image.GetWidth(), ih = image.GetHeight();
    if (iw <= 0 || ih <= 0)
        return;
    const bool alpha = image.HasAlpha();
    std::vector<char> pixels(static_cast<size_t>(iw) * ih * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* a = alpha ? image.GetAlpha() : nullptr;
    for (int row = 0; row < ih; ++row)
    {
        char* out = pixels.data() + static_cast<size_t>(ih - 1 - row) * iw * 4;
        for (int col = 0; col < iw; ++col)
        {
            const size_t i = static_cast<size_t>(row) * iw + col;
            const unsigned opacity = a ? a[i] : 255;
            const auto channel = [&](unsigned value) {
                return static_cast<char>(alpha ? (value * opacity + 127) / 255 : value);
            };
            out[col * 4 + 0] = channel(rgb[i * 3 + 2]);
            out[col * 4 + 1] = channel(rgb[i * 3 + 1]);
            out[col * 4 + 2] = channel(rgb[i * 3 + 0]);
            out[col * 4 + 3] = static_cast<char>(alpha ? opacity : 0);
        }
    }
    const uint32_t size = static_cast<uint32_t>(pixels.size());
    PU_BITMAPINFO info = bitmapinfo_set(bitmapinfoheader_set(iw, ih, 1, 32, U_BI_RGB, size, 3780, 3780, 0, 0), nullptr);
    const U_RECTL box = DeviceBox(x, y, w, h);
    const U_POINTL destination = point32_set(box.left, box.top);
    const U_POINTL extent = point32_set(box.right - box.left, box.bottom - box.top);
    const U_POINTL origin = point32_set(0, 0);
    const U_POINTL sourceSize = point32_set(iw, ih);
    if (alpha)
    {
        U_BLEND blend{};
        blend.Operation = 0;
        blend.Flags = 0;
        blend.Global = 255;
        blend.Op = U_AC_SRC_ALPHA;
        const U_XFORM identity = xform_set(1, 0, 0, 1, 0, 0);
        Append(U_EMRALPHABLEND_set(box, destination, extent, origin, sourceSize, identity, colorref3_set(0, 0, 0),
                                   U_DIB_RGB_COLORS, blend, info, size, pixels.data()));
    }
    else
        Append(U_EMRSTRETCHDIBITS_set(box, destination, extent, origin, sourceSize, U_DIB_RGB_COLORS, U_SRCCOPY,
                                      info, size, pixels.data()));
    std::free(info);
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

void tqEmfFileDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y)
{
    DrawTextAt(text, x, y, 0);
}

void tqEmfFileDCImpl::DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle)
{
    DrawTextAt(text, x, y, angle);
}

void tqEmfFileDCImpl::DrawTextAt(const wxString& text, wxCoord x, wxCoord y, double angle)
{
    if (text.empty())
        return;
    wxCoord w = 0, h = 0;
    DoGetTextExtent(text, &w, &h);
    if (m_backgroundMode == wxBRUSHSTYLE_SOLID && angle == 0 && m_textBackgroundColour.IsOk())
    {
        const wxBrush brush = m_brush;
        const wxPen pen = m_pen;
        SetBrush(wxBrush(m_textBackgroundColour));
        SetPen(*wxTRANSPARENT_PEN);
        DoDrawRectangle(x, y, w, h);
        SetBrush(brush);
        SetPen(pen);
    }
    SelectFont(angle);
    const wxColour colour = m_textForegroundColour.IsOk() ? m_textForegroundColour : *wxBLACK;
    if (!m_textColourWritten || colour != m_writtenTextColour)
    {
        Append(U_EMRSETTEXTCOLOR_set(ColourRef(colour)));
        m_writtenTextColour = colour;
        m_textColourWritten = true;
    }
    // Each code unit's advance, so that a reader lays the characters where
    // the measurement put them.
    std::vector<uint16_t> units = Utf16Units(text);
    wxArrayInt ends;
    DoGetPartialTextExtents(text, ends);
    std::vector<uint32_t> advances;
    int previous = 0;
    size_t character = 0;
    for (wxUniChar c : text)
    {
        const int end = character < ends.size() ? ends[character] : previous;
        advances.push_back(static_cast<uint32_t>(std::max(0, LogicalToDeviceXRel(end - previous))));
        if (c.GetValue() >= 0x10000)
            advances.push_back(0);
        previous = end;
        ++character;
    }
    const U_POINTL reference = Device(x, y);
    char* emrText = emrtext_set(reference, static_cast<U_NUM_STR>(units.size()), 2, units.data(), U_ETO_NONE,
                                RectL(0, 0, -1, -1), advances.data());
    const U_RECTL bounds = DeviceBox(x, y, w, h);
    Append(U_EMREXTTEXTOUTW_set(bounds, U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(emrText)));
    std::free(emrText);
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

tqEmfFileDC::tqEmfFileDC(const wxString& path, int width, int height, const wxString& description)
    : wxDC(new tqEmfFileDCImpl(this, path, width, height, description))
{
}

tqEmfFileDC::~tqEmfFileDC()
{
    Close();
}

bool tqEmfFileDC::Close()
{
    return static_cast<tqEmfFileDCImpl*>(GetImpl())->Close();
}
