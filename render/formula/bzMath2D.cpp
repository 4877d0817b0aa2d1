#include "render/formula/bzMath2D.h"

#include "render/context/CairoPictures.h"
#include "render/context/CairoShift.h"
#include "render/context/bzDC.h"
#include "render/formula/DrawAttributes.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <map>
#include <tuple>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/pen.h>

namespace
{
// A metric of the base character size: v * k truncated, at least 1.
int Metric(int v, double k)
{
    return std::max(1, static_cast<int>(v * k));
}

constexpr wchar_t sumSign = L'\u03A3';
constexpr wchar_t integralSign = L'\u222B';

// The extents of single characters by font and resolution, shared by every
// device of the process (GUI thread only): formulas are measured one
// character at a time, the same characters over and over.
std::map<std::tuple<bzFontKey, int, int>, bzMath2D::ExtentTable>& ExtentCache()
{
    static std::map<std::tuple<bzFontKey, int, int>, bzMath2D::ExtentTable> cache;
    return cache;
}

// Everything that decides the pixels of a fence's outline clipped to its
// box: the box's size, the rounded rectangle relative to the box, the pen
// and the context's settings.
using FenceKey = std::tuple<int, int, int, int, int, int, int, std::uint32_t, int, int, int, int, bool>;

// The kept fences at most; more are dropped all at once.
constexpr size_t MaxFencePictures = 4096;
// The transparent margin of a fence's picture around its box, so that its
// clip lies inside the picture as it lies inside the context.
constexpr int FenceMargin = 2;

std::map<FenceKey, bzKeptPicture>& FencePictures()
{
    static std::map<FenceKey, bzKeptPicture> pictures;
    return pictures;
}

// The rounded rectangle drawn by the toolkit with the pen, clipped to the
// box, on a transparent picture of the box and its margin, as it draws it
// on a context like the given one.
cairo_surface_t* FencePicture(const wxGraphicsContext& like, const wxPen& pen, const wxRect& box,
                              const wxRect& outline, double radius)
{
    return ToolkitPicture(like, pen, *wxTRANSPARENT_BRUSH, box.width + 2 * FenceMargin, box.height + 2 * FenceMargin,
                          [&](wxDC& dc) {
                              const wxPoint shift(FenceMargin - box.x, FenceMargin - box.y);
                              dc.SetClippingRegion(wxRect(box.GetTopLeft() + shift, box.GetSize()));
                              dc.DrawRoundedRectangle(outline.x + shift.x, outline.y + shift.y, outline.width,
                                                      outline.height, radius);
                          });
}

// Whether one rectangle of the context's clip holds the box, so that the
// box alone clips what is drawn inside it.
bool ClipHolds(cairo_t* cairo, const wxRect& box)
{
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cairo);
    bool holds = false;
    if (list->status == CAIRO_STATUS_SUCCESS)
        for (int i = 0; i < list->num_rectangles && !holds; ++i)
        {
            const cairo_rectangle_t& r = list->rectangles[i];
            holds = r.x <= box.x && r.y <= box.y && r.x + r.width >= box.x + box.width &&
                    r.y + r.height >= box.y + box.height;
        }
    cairo_rectangle_list_destroy(list);
    return holds;
}

// The font slot of a script level: 0 to 3, the sign font being 4.
int LevelSlot(int level)
{
    return std::clamp(level, 0, 3);
}
} // namespace

bzMath2D::bzMath2D(bzDC* context, const DrawAttributes& attributes) : bzMath2D(context, attributes, std::nullopt)
{
}

bzMath2D::bzMath2D(bzDC* context, const DrawAttributes& attributes, const std::optional<wxSize>& charSize)
    : dc(context), baseFont(attributes.font)
{
    SelectFont(0);
    const wxFont* font = SlotFont(LevelSlot(0));
    if (!dc)
        SetMetrics(wxSize(0, 0));
    else
        SetMetrics(charSize ? *charSize : dc->GetCharSizeOf(font ? *font : wxNullFont));
}

void bzMath2D::SetMetrics(const wxSize& size)
{
    const int w = size.x;
    const int h = size.y;
    fractionGap = Metric(h, 0.3);
    fractionPad = Metric(w, 0.5);
    barInset = Metric(w, 0.25);
    scriptOverlap = Metric(h, 0.5);
    fenceWidth = w;
    fenceExtra = Metric(h, 0.15);
    parenInset = Metric(w, 0.25);
    radicalDx = Metric(w, 0.875);
    radicalDy = Metric(h, 0.1);
    radicalRight = Metric(w, 0.25);
    radicalBottom = Metric(h, 0.05);
    radicalTick = Metric(w, 0.2);
    radicalStroke = Metric(w, 0.4);
    charHeight = h;
    ready = 1;
}

const wxFont* bzMath2D::SlotFont(int slot)
{
    if (!baseFont || !baseFont->IsOk())
        return nullptr;
    wxFont& font = slotFonts[slot];
    if (!font.IsOk())
    {
        font = *baseFont;
        const double scale = slot == 4 ? 2.0 : slot == 1 ? 0.75 : slot == 2 ? 0.55 : slot == 3 ? 0.5 : 1.0;
        if (slot != 0)
            font.SetPointSize(std::max(1, static_cast<int>(baseFont->GetPointSize() * scale)));
    }
    return &font;
}

void bzMath2D::SelectSlot(int slot)
{
    if (!dc)
        return;
    if (const wxFont* font = SlotFont(slot))
        dc->SetFont(*font);
}

void bzMath2D::SelectFont(int level)
{
    SelectSlot(LevelSlot(level));
}

void bzMath2D::SelectSignFont()
{
    SelectSlot(4);
}

bzMath2D::ExtentTable* bzMath2D::SlotExtents(int slot)
{
    if (!slotExtents[slot])
    {
        const wxFont* font = SlotFont(slot);
        if (!font || !dc || !dc->GetDC())
            return nullptr;
        const wxSize ppi = dc->GetPPI();
        slotExtents[slot] = &ExtentCache()[std::make_tuple(bzFontKey::Of(*font), ppi.x, ppi.y)];
    }
    return slotExtents[slot];
}

wxSize bzMath2D::CharacterExtent(int slot, wchar_t c, bool& selected)
{
    ExtentTable* table = SlotExtents(slot);
    if (table)
        if (const auto found = table->find(c); found != table->end())
            return found->second;
    if (!selected)
    {
        SelectSlot(slot);
        selected = true;
    }
    wxCoord w = 0;
    wxCoord h = 0;
    dc->GetDC()->GetTextExtent(wxString(c), &w, &h);
    if (table)
        table->emplace(c, wxSize(w, h));
    return wxSize(w, h);
}

void bzMath2D::GetTextExtent(const std::wstring& text, int size, int& width, int& height)
{
    if (!dc || !dc->GetDC())
        return;
    // The font is selected only when a character must really be measured.
    bool selected = false;
    int sum = 0;
    int tallest = 0;
    for (wchar_t c : text)
    {
        const wxSize extent = CharacterExtent(LevelSlot(size), c, selected);
        sum += extent.x;
        tallest = std::max(tallest, extent.y);
    }
    width = sum;
    height = tallest;
}

int bzMath2D::GetFractionGap(int)
{
    return fractionGap;
}

int bzMath2D::GetFractionPad(int)
{
    return fractionPad;
}

int bzMath2D::GetScriptOverlap(int)
{
    return scriptOverlap;
}

int bzMath2D::GetSumSignHeight(int size)
{
    int width = 0;
    int height = 0;
    GetSumSignExtent(size, width, height);
    return height;
}

int bzMath2D::GetIntegralSignHeight(int size)
{
    return GetSumSignHeight(size);
}

void bzMath2D::GetSumSignExtent(int, int& width, int& height)
{
    if (!dc || !dc->GetDC())
        return;
    bool selected = false;
    const wxSize extent = CharacterExtent(4, sumSign, selected);
    width = extent.x;
    height = extent.y;
}

void bzMath2D::GetIntegralSignExtent(int size, int& width, int& height)
{
    GetSumSignExtent(size, width, height);
}

void bzMath2D::GetRadicalMetrics(int, int contentWidth, int contentHeight, int& dx, int& dy, int& width,
                                 int& height)
{
    if (!dc)
        return;
    dx = radicalDx;
    dy = radicalDy;
    width = contentWidth + radicalRight + radicalDx;
    height = contentHeight + radicalBottom + radicalDy;
}

void bzMath2D::GetParenthesisSize(int, int, int contentHeight, int& width, int& height)
{
    if (!dc)
        return;
    width = fenceWidth;
    height = contentHeight + fenceExtra;
}

void bzMath2D::GetBraceSize(int size, int contentWidth, int contentHeight, int& width, int& height)
{
    GetParenthesisSize(size, contentWidth, contentHeight, width, height);
}

void bzMath2D::GetBarSize(int size, int contentWidth, int contentHeight, int& width, int& height)
{
    GetParenthesisSize(size, contentWidth, contentHeight, width, height);
}

void bzMath2D::DrawText(const std::wstring& text, int size, int x, int y)
{
    if (!dc || !dc->GetDC())
        return;
    SelectFont(size);
    bool selected = true;
    for (wchar_t c : text)
    {
        dc->DrawText(wxString(c), x, y);
        x += CharacterExtent(LevelSlot(size), c, selected).x;
    }
}

void bzMath2D::DrawFractionBar(int, int x1, int x2, int y)
{
    if (dc)
        dc->DrawLine(x1 + barInset, y, x2 - barInset, y);
}

bool bzMath2D::DrawFenceFromPicture(const wxRect& box, const wxRect& outline, int radius)
{
    wxDC* target = dc->GetDC();
    wxGraphicsContext* graphics = target->GetGraphicsContext();
    const wxPen& pen = target->GetPen();
    const wxBrush& brush = target->GetBrush();
    const bool unfilled = !brush.IsOk() || brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT;
    // Cairo lays a translucent colour through steps of its own, which a
    // picture's blending does not follow to the unit.
    if (!graphics || graphics->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        graphics->GetCompositionMode() != wxCOMPOSITION_OVER || !unfilled || !pen.IsOk() ||
        pen.GetStyle() != wxPENSTYLE_SOLID || pen.GetColour().Alpha() != 255 ||
        !DrawsAlikeInPicture(pen, *wxTRANSPARENT_BRUSH) || box.IsEmpty() || box.width > 1024 ||
        box.height > 1024)
        return false;
    auto* cairo = static_cast<cairo_t*>(graphics->GetNativeContext());
    if (!cairo || !ShiftsByWholePixels(cairo) || !ClipHolds(cairo, box))
        return false;
    FenceKey key(box.width, box.height, outline.x - box.x, outline.y - box.y, outline.width, outline.height,
                 radius, PackedColour(pen.GetColour()), pen.GetWidth(), pen.GetCap(), pen.GetJoin(),
                 graphics->GetAntialiasMode(), graphics->OffsetEnabled());
    std::map<FenceKey, bzKeptPicture>& pictures = FencePictures();
    auto found = pictures.find(key);
    if (found == pictures.end())
    {
        if (pictures.size() >= MaxFencePictures)
            pictures.clear();
        bzKeptPicture picture(FencePicture(*graphics, pen, box, outline, radius), true);
        if (cairo_surface_status(picture.Surface()) != CAIRO_STATUS_SUCCESS)
            return false;
        found = pictures.emplace(std::move(key), std::move(picture)).first;
    }
    if (!found->second.CompositeOnImage(cairo, box.x - FenceMargin, box.y - FenceMargin))
        return false;
    // The box the toolkit's rounded rectangle adds to the context's.
    target->CalcBoundingBox(outline.x, outline.y);
    target->CalcBoundingBox(outline.x + outline.width, outline.y + outline.height);
    return true;
}

void bzMath2D::DrawFence(const wxRect& box, const wxRect& outline, int radius)
{
    if (!dc || !dc->GetDC())
        return;
    if (dc->drawEnabled && DrawFenceFromPicture(box, outline, radius))
        return;
    dc->PushClippingRect(box);
    if (dc->drawEnabled)
        dc->GetDC()->DrawRoundedRectangle(outline.x, outline.y, outline.width, outline.height, radius);
    dc->PopClippingRect();
}

void bzMath2D::DrawLeftParenthesis(int, int x, int y, int width, int height)
{
    DrawFence(wxRect(x + parenInset, y, width, height), wxRect(x + parenInset, y, 2 * width, height), width);
}

void bzMath2D::DrawRightParenthesis(int, int x, int y, int width, int height)
{
    DrawFence(wxRect(x, y, width, height), wxRect(x - width, y, 2 * width, height), width);
}

void bzMath2D::DrawBrace(int tip, int end, int x, int y, int width, int height)
{
    if (!dc || !dc->GetDC() || !dc->drawEnabled)
        return;
    const int xm = x + width / 2;
    const int ym = y + height / 2;
    const int yb = y + height;
    const int c = charHeight / 2;
    wxPoint points[] = {{end, y}, {xm, y},      {xm, ym - c}, {xm, ym}, {tip, ym},
                        {xm, ym}, {xm, ym + c}, {xm, yb},     {end, yb}};
    dc->GetDC()->DrawSpline(9, points);
}

void bzMath2D::DrawLeftBrace(int, int x, int y, int width, int height)
{
    DrawBrace(x, x + width, x, y, width, height);
}

void bzMath2D::DrawRightBrace(int, int x, int y, int width, int height)
{
    DrawBrace(x + width, x, x, y, width, height);
}

void bzMath2D::DrawVerticalBar(int, int x, int y, int height)
{
    if (dc)
        dc->DrawLine(x, y, x, y + height);
}

void bzMath2D::DrawRadical(int, int x, int y, int width, int height)
{
    if (!dc)
        return;
    const int e = radicalStroke;
    const int g = x + radicalTick;
    const int f = y + height - static_cast<int>(0.375 * height);
    dc->DrawLine(x, f, g, f);
    dc->DrawLine(g, f, g + e, y + height);
    dc->DrawLine(g + e, y + height, g + 2 * e, y);
    dc->DrawLine(g + 2 * e, y, x + width, y);
}

void bzMath2D::DrawPlaceholder(int x, int y, int width, int height)
{
    if (!dc || !dc->GetDC())
        return;
    const wxPen pen = dc->GetDC()->GetPen();
    const wxBrush brush = dc->GetDC()->GetBrush();
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(*wxLIGHT_GREY_BRUSH);
    dc->DrawRectangle(wxRect(x, y, width, height), true);
    dc->SetPen(pen);
    dc->SetBrush(brush);
}

void bzMath2D::DrawSumSign(int, int x, int y)
{
    if (!dc || !dc->GetDC())
        return;
    SelectSignFont();
    dc->DrawText(wxString(sumSign), x, y);
}

void bzMath2D::DrawIntegralSign(int, int x, int y)
{
    if (!dc || !dc->GetDC())
        return;
    SelectSignFont();
    dc->DrawText(wxString(integralSign), x, y);
}

void bzMath2D::DrawCaret(int x, int top, int bottom)
{
    if (!ready || !dc || !dc->GetDC())
        return;
    const wxPen pen = dc->GetDC()->GetPen();
    dc->SetPen(wxPen(wxColour(0, 0, 0, 128), 2, wxPENSTYLE_SOLID));
    dc->DrawLine(x, top, x, bottom);
    dc->SetPen(pen);
}

void bzMath2D::DrawSelection(int x1, int top, int x2, int bottom)
{
    if (!dc || !dc->GetDC())
        return;
    const wxPen pen = dc->GetDC()->GetPen();
    const wxBrush brush = dc->GetDC()->GetBrush();
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(wxColour(0, 0, 0, 64), wxBRUSHSTYLE_SOLID));
    dc->DrawRectangle(wxRect(x1, top, x2 - x1, bottom - top), true);
    dc->SetPen(pen);
    dc->SetBrush(brush);
}
