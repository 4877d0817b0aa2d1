#include "render/context/bzDC.h"

#include "render/context/CairoDiscs.h"
#include "render/context/CairoShapes.h"
#include "render/context/CairoText.h"
#include "render/context/PixelRounding.h"
#include "render/context/RectGeometry.h"

#include <pango/pango.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Curves fewer rows tall are drawn whole: the bands' strokes would cost
// more than the rows they spare.
constexpr int MinBandedHeight = 64;
// Each band strokes the whole curve anew, which costs Cairo about as much
// as rasterising this many rows of it: bands closer together are joined,
// and a curve is banded only where the rows it spares cost more than its
// extra strokes.
constexpr int BandStrokeRows = 56;
// The clip of a band reaches this far past the context on the left and
// right, so that only rows bound it.
constexpr int BandOverhang = 1 << 16;

// The rows of the rectangle, as up to two ranges of whole rows from the
// first to past the last, that the outline of the circle inscribed in the
// square box, widened by the reach, may cross: above and below the centre.
// The ring's points over the rectangle's columns lie at a height from the
// centre between the inner radius's over the farthest column and the
// outer radius's over the nearest.
std::vector<std::pair<int, int>> RingRowsIn(const wxRect& box, int reach, const wxRect& rect)
{
    const double cx = box.x + box.width / 2.0;
    const double cy = box.y + box.height / 2.0;
    const double outer = box.width / 2.0 + reach;
    const double inner = std::max(0.0, box.width / 2.0 - reach);
    const double left = rect.x - cx;
    const double right = rect.x + rect.width - cx;
    const double nearest = left <= 0 && right >= 0 ? 0 : std::min(std::fabs(left), std::fabs(right));
    const double farthest = std::max(std::fabs(left), std::fabs(right));
    std::vector<std::pair<int, int>> rows;
    if (nearest > outer)
        return rows;
    const double high = std::sqrt(outer * outer - nearest * nearest);
    const double low = farthest >= inner ? 0 : std::sqrt(inner * inner - farthest * farthest);
    for (const auto& [from, to] : {std::pair(cy - high, cy - low), std::pair(cy + low, cy + high)})
    {
        const int top = std::max(rect.y, static_cast<int>(std::floor(from)));
        const int bottom = std::min(rect.y + rect.height, static_cast<int>(std::floor(to)) + 1);
        if (top < bottom)
            rows.emplace_back(top, bottom);
    }
    return rows;
}
} // namespace

void bzDC::SetDC(wxDC* wrapped)
{
    if (dc != wrapped)
        ppi = wxSize(0, 0);
    dc = wrapped;
    if (ownedDC.get() != wrapped)
        ownedDC.reset();
}

void bzDC::SetSharedDC(std::shared_ptr<wxDC> wrapped)
{
    ownedDC = std::move(wrapped);
    SetDC(ownedDC.get());
}

wxRect bzDC::GetVisibleRect() const
{
    if (visibleRect.width == 0)
        return wxRect(-100, -100, 100000, 100000);
    return visibleRect;
}

wxRect bzDC::GetClipRect() const
{
    const wxRect visible = GetVisibleRect();
    return wxRect(visible.x - 50, visible.y - 50, visible.width + 100, visible.height + 100);
}

void bzDC::GetClipRegion(s_region& out) const
{
    const wxRect clip = GetClipRect();
    out = s_region::from_points(s_point(ZRReal(clip.x), ZRReal(clip.y)),
                                s_point(ZRReal(clip.x + clip.width - 1), ZRReal(clip.y + clip.height - 1)));
}

void bzDC::BeginRecording(int target)
{
    if (recordDepth == 0)
        shapes.StartRecording(target);
    ++recordDepth;
}

int bzDC::EndRecording()
{
    if (recordDepth > 0 && --recordDepth == 0)
        shapes.StopRecording();
    return recordDepth;
}

void bzDC::PushClippingRect(const wxRect& r)
{
    // The toolkit can only intersect or destroy its clipping, so the
    // caller's own clipping is read at the first push to be put back by a pop.
    if (clipRects.empty())
        hasOuterClip = dc->GetClippingBox(outerClip);
    dc->SetClippingRegion(r);
    clipRects.push_back(r);
}

void bzDC::PushClippingRect(int x, int y, int width, int height)
{
    PushClippingRect(wxRect(x, y, width, height));
}

void bzDC::PopClippingRect()
{
    if (clipRects.empty())
        return;
    clipRects.pop_back();
    dc->DestroyClippingRegion();
    ApplyClipping();
    if (clipRects.empty())
        hasOuterClip = false;
}

void bzDC::ApplyClipping()
{
    if (hasOuterClip)
        dc->SetClippingRegion(outerClip);
    for (const wxRect& r : clipRects)
        dc->SetClippingRegion(r);
}

void bzDC::DrawLabel(const wxString& text, const wxBitmap& bitmap, const wxRect& rect, int alignment,
                     int indexAccel, wxRect* rectBounding)
{
    if (drawEnabled)
        dc->DrawLabel(text, bitmap, rect, alignment, indexAccel, rectBounding);
}

void bzDC::Clear()
{
    if (drawEnabled)
        dc->Clear();
}

bool bzDC::StartDoc(const wxString& message)
{
    return dc->StartDoc(message);
}

void bzDC::EndDoc()
{
    dc->EndDoc();
}

void bzDC::StartPage()
{
    dc->StartPage();
}

void bzDC::EndPage()
{
    dc->EndPage();
}

void bzDC::SetFont(const wxFont& font)
{
    // The toolkit's graphics context builds a new font for every font it is
    // given, asking the display for its resolution, a round trip to the
    // server; images set their font and put the earlier one back, which is
    // mostly the font already selected.
    if (IsSameFont(dc->GetFont(), font))
        return;
    dc->SetFont(font);
}

bool bzDC::IsSameFont(const wxFont& a, const wxFont& b)
{
    if (!a.IsOk() || !b.IsOk())
        return false;
    return a.IsSameAs(b) || bzFontKey::Of(a) == bzFontKey::Of(b);
}

bzFontKey bzFontKey::Of(const wxFont& font)
{
    bzFontKey key;
    if (!font.IsOk())
        return key;
    key.points = font.GetFractionalPointSize();
    key.style = font.GetStyle();
    key.weight = font.GetNumericWeight();
    key.underlined = font.GetUnderlined();
    key.struck = font.GetStrikethrough();
    if (const char* family = pango_font_description_get_family(font.GetNativeFontInfo()->description))
        key.face = family;
    return key;
}

bool bzFontKey::operator==(const bzFontKey& other) const
{
    return Tie() == other.Tie();
}

bool bzFontKey::operator<(const bzFontKey& other) const
{
    return Tie() < other.Tie();
}

void bzDC::SetPen(const wxPen& pen)
{
    // Like a font, each pen and brush becomes a new object of the toolkit's
    // graphics context; images put back the ones they found, mostly those
    // already set.
    if (dc->GetPen() == pen)
        return;
    dc->SetPen(pen);
}

void bzDC::SetBrush(const wxBrush& brush)
{
    if (dc->GetBrush() == brush)
        return;
    dc->SetBrush(brush);
}

void bzDC::SetBackground(const wxBrush& brush)
{
    dc->SetBackground(brush);
}

void bzDC::SetBackgroundMode(int mode)
{
    dc->SetBackgroundMode(mode);
}

void bzDC::SetPalette(const wxPalette& palette)
{
    dc->SetPalette(palette);
}

void bzDC::DestroyClippingRegion()
{
    dc->DestroyClippingRegion();
    clipRects.clear();
    hasOuterClip = false;
}

wxCoord bzDC::GetCharHeight() const
{
    return dc->GetCharHeight();
}

wxCoord bzDC::GetCharWidth() const
{
    return dc->GetCharWidth();
}

namespace
{
// The key of the font, made again only for another font than the last one
// asked: a repaint measures each text it draws in the selected font several
// times over, and each field of a font is read from its Pango description.
// The copy kept holds the font's data, so data with the same address is the
// same font: a change to a font shared with it gives that font new data.
const bzFontKey& KeyOfFont(const wxFont& font)
{
    thread_local wxFont keyed;
    thread_local bzFontKey key;
    if (!keyed.IsOk() || keyed.GetRefData() != font.GetRefData())
    {
        keyed = font;
        key = bzFontKey::Of(font);
    }
    return key;
}
} // namespace

wxSize bzDC::GetCharSizeOf(const wxFont& font)
{
    if (!dc)
        return wxSize(0, 0);
    if (!font.IsOk())
        return wxSize(GetCharWidth(), GetCharHeight());
    auto key = std::make_tuple(KeyOfFont(font), UserScale());
    auto& sizes = KeptOfDevice().charSizes;
    const auto known = sizes.find(key);
    if (known != sizes.end())
        return known->second;
    const wxSize size = WithFont(font, [this] { return wxSize(GetCharWidth(), GetCharHeight()); });
    sizes.emplace(std::move(key), size);
    return size;
}

wxSize bzDC::TextExtentOf(const wxString& text)
{
    const wxFont& font = dc->GetFont();
    if (!font.IsOk())
        return dc->GetTextExtent(text);
    const bzFontKey& fontKey = KeyOfFont(font);
    const std::pair<double, double> scale = UserScale();
    auto& extents = ExtentsOfDevice();
    const auto known = extents.find(bzTextExtents::Probe{fontKey, text, scale});
    if (known != extents.end())
        return known->second;
    // Texts that change while dragging would otherwise pile up; the bound
    // holds the labels of a figure of tens of thousands of items, whose
    // every paint and recording would measure them all again were the
    // extents dropped halfway through.
    constexpr size_t MaxTexts = 65536;
    if (extents.size() >= MaxTexts)
        extents.clear();
    const wxSize extent = dc->GetTextExtent(text);
    extents.emplace(bzTextExtents::Key{fontKey, text, scale}, extent);
    return extent;
}

bzTextExtents& bzDC::KeptOfDevice()
{
    const wxClassInfo* device = dc->GetImpl() ? dc->GetImpl()->GetClassInfo() : dc->GetClassInfo();
    const wxSize resolution = GetPPI();
    if (textExtents->device != device || textExtents->ppi != resolution)
    {
        textExtents->extents.clear();
        textExtents->charSizes.clear();
        textExtents->device = device;
        textExtents->ppi = resolution;
    }
    return *textExtents;
}

wxSize bzDC::TextExtentOf(const wxString& text, const wxFont& font)
{
    if (!font.IsOk() || IsSameFont(dc->GetFont(), font))
        return TextExtentOf(text);
    auto& extents = ExtentsOfDevice();
    const auto known = extents.find(bzTextExtents::Probe{KeyOfFont(font), text, UserScale()});
    if (known != extents.end())
        return known->second;
    return WithFont(font, [this, &text] { return TextExtentOf(text); });
}

std::pair<double, double> bzDC::UserScale() const
{
    std::pair<double, double> scale(1, 1);
    dc->GetUserScale(&scale.first, &scale.second);
    return scale;
}

void bzDC::GetMultiLineTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* lineHeight,
                                  const wxFont* font) const
{
    dc->GetMultiLineTextExtent(text, width, height, lineHeight, font);
}

bool bzDC::CanDrawBitmap() const
{
    return dc->CanDrawBitmap();
}

bool bzDC::CanGetTextExtent() const
{
    return dc->CanGetTextExtent();
}

int bzDC::GetDepth() const
{
    return dc->GetDepth();
}

wxSize bzDC::GetPPI() const
{
    if (ppi.x == 0)
        ppi = dc->GetPPI();
    return ppi;
}

bool bzDC::IsOk() const
{
    return dc != nullptr && dc->GetImpl() != nullptr && dc->IsOk();
}

void bzDC::SetTextForeground(const wxColour& colour)
{
    // The toolkit's graphics context keeps the text colour in its font, so
    // a new colour builds a new font, with the same round trip to the
    // server as a new font; labels set their colour and put the earlier one
    // back, which mostly is the colour already set.
    if (colour.IsOk() && dc->GetTextForeground() == colour)
        return;
    dc->SetTextForeground(colour);
}

void bzDC::SetTextBackground(const wxColour& colour)
{
    dc->SetTextBackground(colour);
}

void bzDC::SetMapMode(wxMappingMode mode)
{
    dc->SetMapMode(mode);
}

void bzDC::GetUserScale(double* x, double* y) const
{
    dc->GetUserScale(x, y);
}

void bzDC::SetUserScale(double x, double y)
{
    dc->SetUserScale(x, y);
}

void bzDC::GetLogicalScale(double* x, double* y) const
{
    dc->GetLogicalScale(x, y);
}

void bzDC::SetLogicalScale(double x, double y)
{
    dc->SetLogicalScale(x, y);
}

void bzDC::SetLogicalOrigin(wxCoord x, wxCoord y)
{
    dc->SetLogicalOrigin(x, y);
}

void bzDC::SetDeviceOrigin(wxCoord x, wxCoord y)
{
    dc->SetDeviceOrigin(x, y);
}

void bzDC::SetAxisOrientation(bool xLeftRight, bool yBottomUp)
{
    dc->SetAxisOrientation(xLeftRight, yBottomUp);
}

void bzDC::SetLogicalFunction(wxRasterOperationMode function)
{
    dc->SetLogicalFunction(function);
}

void bzDC::CalcBoundingBox(wxCoord x, wxCoord y)
{
    dc->CalcBoundingBox(x, y);
}

int bzDC::PenWidth() const
{
    const wxPen& pen = dc->GetPen();
    return pen.IsOk() ? pen.GetWidth() : 1;
}

bool bzDC::HasOutlineBrush() const
{
    const wxBrush& brush = dc->GetBrush();
    return !brush.IsOk() || brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT;
}

void bzDC::DrawLine(const wxPoint& a, const wxPoint& b)
{
    DrawLine(a.x, a.y, b.x, b.y);
}

void bzDC::DrawLine(int x1, int y1, int x2, int y2)
{
    if (drawEnabled && !DrawLineOnGraphics(x1, y1, x2, y2))
        dc->DrawLine(x1, y1, x2, y2);
    shapes.AddSegment(x1, y1, x2, y2, PenWidth());
}

bool bzDC::DrawLineOnGraphics(int x1, int y1, int x2, int y2)
{
    wxGraphicsContext* graphics = dc->GetGraphicsContext();
    if (!graphics || dc->GetLogicalFunction() != wxCOPY ||
        !bzCairoShapes::DrawLine(*graphics, dc->GetPen(), x1, y1, x2, y2, wantedParts))
        return false;
    dc->CalcBoundingBox(x1, y1);
    dc->CalcBoundingBox(x2, y2);
    return true;
}

bool bzDC::DrawEllipticArcOnGraphics(const wxRect& box, double start, double end)
{
    wxGraphicsContext* graphics = dc->GetGraphicsContext();
    wxRect grown;
    if (!graphics || dc->GetLogicalFunction() != wxCOPY ||
        !bzCairoShapes::DrawEllipticArc(*graphics, dc->GetPen(), dc->GetBrush(), box, start, end, wantedParts,
                                        grown))
        return false;
    dc->CalcBoundingBox(grown.GetLeft(), grown.GetTop());
    dc->CalcBoundingBox(grown.GetRight(), grown.GetBottom());
    return true;
}

bool bzDC::DrawPolygonOnGraphics(int n, const wxPoint points[], int dx, int dy, wxPolygonFillMode fillStyle)
{
    wxGraphicsContext* graphics = dc->GetGraphicsContext();
    // A polygon of neither outline nor fill is the toolkit's to skip.
    if (!graphics || dc->GetLogicalFunction() != wxCOPY ||
        (HasOutlineBrush() && dc->GetPen().GetStyle() == wxPENSTYLE_TRANSPARENT) ||
        !bzCairoShapes::DrawPolygon(*graphics, dc->GetPen(), dc->GetBrush(), n, points, dx, dy, fillStyle,
                                    wantedParts))
        return false;
    for (int i = 0; i < n; ++i)
        dc->CalcBoundingBox(points[i].x + dx, points[i].y + dy);
    return true;
}

void bzDC::DrawRectangle(const wxRect& r, bool record)
{
    wxRect normal = r;
    if (normal.width < 0)
    {
        normal.x += normal.width;
        normal.width = -normal.width;
    }
    if (normal.height < 0)
    {
        normal.y += normal.height;
        normal.height = -normal.height;
    }
    if (drawEnabled)
        dc->DrawRectangle(normal);
    if (record)
        shapes.AddSolidRect(normal);
}

void bzDC::DrawRoundedRectangle(const wxRect& r, double radius)
{
    if (drawEnabled)
        dc->DrawRoundedRectangle(r, radius);
}

void bzDC::DrawCircle(const wxPoint& centre, int r)
{
    DrawCircle(centre.x, centre.y, r);
}

void bzDC::DrawCircle(int x, int y, int r)
{
    const wxRect box(x - r, y - r, 2 * r, 2 * r);
    if (drawEnabled && !DrawCircleOnGraphics(box) && !DrawInWantedBands(box, [&] { dc->DrawEllipse(box); }))
        dc->DrawEllipse(box);
    RecordCircle(x, y, r);
}

bool bzDC::DrawCircleOnGraphics(const wxRect& box)
{
    wxGraphicsContext* graphics = dc->GetGraphicsContext();
    if (!graphics || dc->GetLogicalFunction() != wxCOPY ||
        !bzCairoDiscs::Draw(*graphics, dc->GetPen(), dc->GetBrush(), box, wantedParts))
        return false;
    dc->CalcBoundingBox(box.x, box.y);
    dc->CalcBoundingBox(box.x + box.width, box.y + box.height);
    return true;
}

void bzDC::DrawEllipse(const wxPoint& topLeft, const wxSize& size)
{
    const wxRect box(topLeft, size);
    if (drawEnabled && !DrawCircleOnGraphics(box) &&
        !DrawInWantedBands(box, [&] { dc->DrawEllipse(topLeft, size); }))
        dc->DrawEllipse(topLeft, size);
}

bool bzDC::DrawInWantedBands(const wxRect& box, const std::function<void()>& draw)
{
    wxGraphicsContext* graphics = dc->GetGraphicsContext();
    if (!wantedParts || !graphics || box.height < MinBandedHeight || dc->GetLogicalFunction() != wxCOPY)
        return false;
    // The pen's half width past the outline, the toolkit's half-pixel
    // offset and the anti-aliasing of the edge, with room to spare.
    const int reach = PenWidth() + 3;
    wxRect reached = box;
    reached.Inflate(reach);
    const bool ring = box.width == box.height && HasOutlineBrush();
    std::vector<std::pair<int, int>> rows;
    for (const wxRect& part : *wantedParts)
    {
        if (!RectsOverlap(part, reached))
            continue;
        if (!ring)
            rows.emplace_back(part.y, part.y + part.height);
        else
            for (const std::pair<int, int>& crossed : RingRowsIn(box, reach, part))
                rows.push_back(crossed);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> bands;
    int banded = 0;
    for (const auto& [top, bottom] : rows)
    {
        if (!bands.empty() && top <= bands.back().second + BandStrokeRows)
        {
            banded += std::max(0, bottom - bands.back().second);
            bands.back().second = std::max(bands.back().second, bottom);
            continue;
        }
        bands.emplace_back(top, bottom);
        banded += bottom - top;
    }
    // The rows the context holds are those a single drawing would rasterise.
    const int first = std::max(reached.y, dc->DeviceToLogicalY(0));
    const int last = std::min(reached.y + reached.height, dc->DeviceToLogicalY(dc->GetSize().y));
    if (!bands.empty() && banded + BandStrokeRows * static_cast<int>(bands.size() - 1) >= last - first)
        return false;
    const int width = dc->GetSize().x;
    for (const auto& [top, bottom] : bands)
    {
        graphics->PushState();
        graphics->Clip(-BandOverhang, top, width + 2 * BandOverhang, bottom - top);
        draw();
        graphics->PopState();
    }
    return true;
}

void bzDC::DrawArc(int x1, int y1, int x2, int y2, int xc, int yc)
{
    if (drawEnabled)
        dc->DrawArc(x1, y1, x2, y2, xc, yc);
    RecordArc(x1, y1, x2, y2, xc, yc);
}

void bzDC::DrawEllipticArc(const wxPoint& topLeft, const wxSize& size, double start, double end, bool record)
{
    if (drawEnabled && !DrawEllipticArcOnGraphics(wxRect(topLeft, size), start, end) &&
        !DrawInWantedBands(wxRect(topLeft, size), [&] { dc->DrawEllipticArc(topLeft, size, start, end); }))
        dc->DrawEllipticArc(topLeft, size, start, end);
    if (record)
        RecordEllipticArc(wxRect(topLeft, size), start, end, PenWidth());
}

void bzDC::DrawLines(int n, const wxPoint points[], int dx, int dy)
{
    if (n < 2)
        return;
    if (drawEnabled)
        dc->DrawLines(n, points, dx, dy);
    shapes.AddPolyLine(n, points, dx, dy, PenWidth());
}

void bzDC::DrawLines(const wxPointList* points, int dx, int dy)
{
    if (points->GetCount() < 2)
        return;
    if (drawEnabled)
        dc->DrawLines(points, dx, dy);
    shapes.AddPolyLine(*points, dx, dy, PenWidth());
}

void bzDC::DrawPolygon(int n, const wxPoint points[], int dx, int dy, bool solid, wxPolygonFillMode fillStyle)
{
    if (drawEnabled && !DrawPolygonOnGraphics(n, points, dx, dy, fillStyle))
        dc->DrawPolygon(n, points, dx, dy, fillStyle);
    if (solid)
        shapes.AddSolidPolygon(n, points, dx, dy, PenWidth());
    else
        shapes.AddPolygon(n, points, dx, dy, PenWidth());
}

void bzDC::DrawPolygon(const wxPointList* points, int dx, int dy, bool solid, wxPolygonFillMode fillStyle)
{
    if (drawEnabled)
        dc->DrawPolygon(points, dx, dy, fillStyle);
    if (solid)
        shapes.AddSolidPolygon(*points, dx, dy, PenWidth());
    else
        shapes.AddPolygon(*points, dx, dy, PenWidth());
}

void bzDC::DrawText(const wxString& text, int x, int y)
{
    DrawMeasuredText(text, x, y, TextExtentOf(text));
}

void bzDC::DrawMeasuredText(const wxString& text, int x, int y, const wxSize& extent)
{
    if (drawEnabled && !DrawTextOnGraphics(text, x, y, extent))
        dc->DrawText(text, x, y);
    shapes.AddSolidRect(wxRect(x, y, extent.x, extent.y));
}

bool bzDC::DrawTextOnGraphics(const wxString& text, int x, int y, const wxSize& extent)
{
    // The toolkit's anti-aliasing context measures every text it draws once
    // more, only to grow its bounding box; the kept extents say the same.
    // Asked of the context itself: the canvas's and the exporters'
    // anti-aliasing contexts are not all of the toolkit's own class. On
    // Cairo the text is shown from a kept layout, as the toolkit shows it.
    wxGraphicsContext* graphics = dc->GetGraphicsContext();
    if (!graphics || text.empty() || text.find('\n') != wxString::npos || !dc->GetFont().IsOk() ||
        dc->GetLogicalFunction() != wxCOPY || dc->GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT)
        return false;
    if (!bzCairoText::Draw(*graphics, dc->GetFont(), dc->GetTextForeground(), text, x, y))
        graphics->DrawText(text, x, y);
    dc->CalcBoundingBox(x, y);
    dc->CalcBoundingBox(x + extent.x, y + extent.y);
    return true;
}

void bzDC::DrawBitmap(const wxBitmap& bitmap, const wxPoint& at, bool useMask)
{
    // A bitmap without data has nothing to paint; the toolkit would assert.
    if (!bitmap.IsOk())
    {
        shapes.AddSolidRect(wxRect(at.x, at.y, 0, 0));
        return;
    }
    if (drawEnabled)
        dc->DrawBitmap(bitmap, at, useMask);
    shapes.AddSolidRect(wxRect(at.x, at.y, bitmap.GetWidth(), bitmap.GetHeight()));
}

bool bzDC::Blit(wxCoord x, wxCoord y, wxCoord width, wxCoord height, wxDC* source, wxCoord sourceX,
                wxCoord sourceY, wxRasterOperationMode function, bool useMask, wxCoord sourceMaskX,
                wxCoord sourceMaskY)
{
    shapes.AddSolidRect(wxRect(x, y, width, height));
    if (!drawEnabled)
        return true;
    return dc->Blit(x, y, width, height, source, sourceX, sourceY, function, useMask, sourceMaskX, sourceMaskY);
}

void bzDC::RecordCircle(int x, int y, int r)
{
    if (HasOutlineBrush())
        shapes.AddCircle(x, y, r, PenWidth());
    else
        shapes.AddSolidCircle(x, y, r, PenWidth());
}

void bzDC::RecordCircleInRect(const wxRect& r)
{
    // In 64 bits: a box near the ends of the int range must not overflow.
    auto centre = [](int corner, int extent) {
        return static_cast<int>((2 * static_cast<long long>(corner) + extent - 1) / 2);
    };
    RecordCircle(centre(r.x, r.width), centre(r.y, r.height), r.width / 2);
}

void bzDC::RecordRectangle(int x, int y, int w, int h)
{
    shapes.AddSolidRect(wxRect(x, y, w, h));
}

void bzDC::RecordArc(int x1, int y1, int x2, int y2, int xc, int yc)
{
    if (HasOutlineBrush())
        shapes.AddArc(x1, y1, x2, y2, xc, yc, PenWidth());
}

void bzDC::RecordEllipticArc(const wxRect& r, double startDegrees, double endDegrees, int penWidth)
{
    if (!HasOutlineBrush())
        return;
    // The end points on the circle of radius w / 2 about the centre; the
    // counter-clockwise angles become directions with y pointing down.
    const double cx = r.x + r.width / 2.0;
    const double cy = r.y + r.height / 2.0;
    const double radius = r.width / 2.0;
    auto endPoint = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return ToPixel(s_point(ZRReal(cx + radius * std::cos(radians)), ZRReal(cy - radius * std::sin(radians))));
    };
    const wxPoint s = endPoint(startDegrees);
    const wxPoint e = endPoint(endDegrees);
    shapes.AddEllipticalArc(r.x, r.y, r.width, r.height, s.x, s.y, e.x, e.y, startDegrees, endDegrees, penWidth);
}

wxPoint bzDC::ToPixel(const s_point& p)
{
    return wxPoint(RoundToPixel(p.x), RoundToPixel(p.y));
}

s_point bzDC::SnapToPixel(const s_point& p)
{
    const wxPoint pixel = ToPixel(p);
    return s_point(ZRReal(pixel.x), ZRReal(pixel.y));
}
