#include "render/formula/wxGCDCEx.h"

#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wxGCDCEx, wxDC);

namespace
{
// Kept graphics objects are dropped all together past this many, so that
// colours that change while dragging do not pile up.
constexpr size_t MaxKept = 256;

std::uint32_t Packed(const wxColour& colour)
{
    return colour.IsOk() ? (std::uint32_t(colour.Red()) << 24 | std::uint32_t(colour.Green()) << 16 |
                            std::uint32_t(colour.Blue()) << 8 | std::uint32_t(colour.Alpha()))
                         : 0;
}

// Everything of a pen that the toolkit reads when it makes a graphics pen,
// and the renderer that makes it.
using PenKey = std::tuple<const wxGraphicsRenderer*, std::uint32_t, int, int, int, int, int, std::vector<int>>;
using BrushKey = std::tuple<const wxGraphicsRenderer*, std::uint32_t, int>;

// Used from the toolkit's thread only, as the toolkit's objects are.
template <typename Key, typename Object, typename Make>
const Object& Kept(std::map<Key, Object>& kept, Key&& key, Make make)
{
    auto known = kept.find(key);
    if (known == kept.end())
    {
        if (kept.size() >= MaxKept)
            kept.clear();
        known = kept.emplace(std::move(key), make()).first;
    }
    return known->second;
}
} // namespace

wxGCDCKept::wxGCDCKept(const wxMemoryDC& memory) : wxDC(new wxGCDCImplKept(this, memory)) {}

wxGCDCEx::wxGCDCEx() : wxDC(new wxGCDCImplEx(this)) {}

wxGCDCEx::wxGCDCEx(const wxWindowDC& dc) : wxDC(new wxGCDCImplEx(this, dc)) {}

wxGCDCEx::wxGCDCEx(wxMemoryDC& memory) : wxDC(new wxGCDCImplEx(this, memory))
{
    AttachDC(&memory);
}

void wxGCDCEx::AttachDC(wxDC* dc)
{
    if (auto* impl = dynamic_cast<wxGCDCImplEx*>(GetImpl()))
        impl->attachedDC = dc;
}

wxDC* wxGCDCEx::GetAttachedDC() const
{
    const auto* impl = dynamic_cast<const wxGCDCImplEx*>(GetImpl());
    return impl ? impl->attachedDC : nullptr;
}

template <typename Draw> void wxGCDCImplEx::DrawKeepingBox(Draw draw)
{
    const bool valid = m_isBBoxValid;
    const wxCoord minX = m_minX;
    const wxCoord minY = m_minY;
    const wxCoord maxX = m_maxX;
    const wxCoord maxY = m_maxY;
    draw();
    m_isBBoxValid = valid;
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

void wxGCDCImplEx::DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc)
{
    // The axis angles the arc may pass, from a quarter turn to three and a
    // half, since the end angle can lie one turn beyond the start.
    static const double halfPi = 1.5707963267948966;
    static const double pi = 3.141592653589793;
    static const double threeHalvesPi = 4.71238898038469;
    static const double twoPi = 6.283185307179586;
    static const double fiveHalvesPi = 7.853981633974483;
    static const double threePi = 9.42477796076938;
    static const double sevenHalvesPi = 10.995574287564276;

    // y upwards, as the angles count.
    const double e1x = x1 - xc;
    const double e1y = yc - y1;
    const double e2x = x2 - xc;
    const double e2y = yc - y2;
    const double r = std::hypot(e1x, e1y);
    auto polar = [](double x, double y)
    {
        const double angle = std::atan2(y, x);
        return angle < 0 ? angle + twoPi : angle;
    };
    const double a1 = polar(e1x, e1y);
    double a2 = polar(e2x, e2y);
    if (a2 < a1)
        a2 += twoPi;
    double minX = std::min(e1x, e2x);
    double maxX = std::max(e1x, e2x);
    double minY = std::min(e1y, e2y);
    double maxY = std::max(e1y, e2y);
    if (a2 > halfPi)
    {
        if (a1 < halfPi)
            maxY = r;
        if (a2 > pi)
        {
            if (a1 < pi)
                minX = -r;
            if (a2 > threeHalvesPi)
            {
                if (a1 < threeHalvesPi)
                    minY = -r;
                if (a2 > twoPi)
                {
                    maxX = r;
                    if (a2 > fiveHalvesPi)
                    {
                        maxY = r;
                        if (a2 > threePi)
                        {
                            minX = -r;
                            if (a2 > sevenHalvesPi)
                                minY = -r;
                        }
                    }
                }
            }
        }
    }
    CalcBoundingBox(static_cast<wxCoord>(xc + minX), static_cast<wxCoord>(yc - minY));
    CalcBoundingBox(static_cast<wxCoord>(xc + maxX), static_cast<wxCoord>(yc - maxY));
    DrawKeepingBox([&] { wxGCDCImpl::DoDrawArc(x1, y1, x2, y2, xc, yc); });
}

void wxGCDCImplEx::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + width, y + height);
    DrawKeepingBox([&] { wxGCDCImpl::DoDrawRectangle(x, y, width, height); });
}

bool wxGCDCImplEx::DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
                          wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask,
                          wxCoord ysrcMask)
{
    if (attachedDC)
        return attachedDC->GetImpl()->DoBlit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask,
                                             xsrcMask, ysrcMask);
    return DoStretchBlit(xdest, ydest, width, height, source, xsrc, ysrc, width, height, rop, useMask, xsrcMask,
                         ysrcMask);
}

void wxGCDCImplEx::DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset)
{
    for (int i = 0; i < n; ++i)
        CalcBoundingBox(points[i].x + xoffset, points[i].y + yoffset);
    DrawKeepingBox([&] { wxGCDCImpl::DoDrawLines(n, points, xoffset, yoffset); });
}

void wxGCDCImplEx::DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                                 wxPolygonFillMode fillStyle)
{
    for (int i = 0; i < n; ++i)
        CalcBoundingBox(points[i].x + xoffset, points[i].y + yoffset);
    DrawKeepingBox([&] { wxGCDCImpl::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle); });
}

void wxGCDCImplKept::SetPen(const wxPen& pen)
{
    wxGraphicsContext* graphics = GetGraphicsContext();
    // A stipple is a bitmap of its own; a pen that draws nothing is no
    // graphics pen at all.
    if (!graphics || !pen.IsOk() || pen.GetStyle() == wxPENSTYLE_TRANSPARENT ||
        pen.GetStyle() == wxPENSTYLE_STIPPLE || pen.GetStyle() == wxPENSTYLE_STIPPLE_MASK ||
        pen.GetStyle() == wxPENSTYLE_STIPPLE_MASK_OPAQUE)
    {
        wxGCDCImpl::SetPen(pen);
        return;
    }
    std::vector<int> dashes;
    if (pen.GetStyle() == wxPENSTYLE_USER_DASH)
    {
        wxDash* values = nullptr;
        const int count = pen.GetDashes(&values);
        if (values)
            dashes.assign(values, values + count);
    }
    static std::map<PenKey, wxGraphicsPen> pens;
    PenKey key(graphics->GetRenderer(), Packed(pen.GetColour()), pen.GetWidth(), pen.GetStyle(), pen.GetJoin(),
               pen.GetCap(), pen.GetQuality(), std::move(dashes));
    const wxGraphicsPen& made = Kept(pens, std::move(key), [&] { return graphics->CreatePen(pen); });
    m_pen = pen;
    graphics->SetPen(made);
}

void wxGCDCImplKept::SetBrush(const wxBrush& brush)
{
    wxGraphicsContext* graphics = GetGraphicsContext();
    // Hatches and stipples are patterns the toolkit makes anew.
    if (!graphics || !brush.IsOk() || brush.GetStyle() != wxBRUSHSTYLE_SOLID)
    {
        wxGCDCImpl::SetBrush(brush);
        return;
    }
    static std::map<BrushKey, wxGraphicsBrush> brushes;
    BrushKey key(graphics->GetRenderer(), Packed(brush.GetColour()), brush.GetStyle());
    const wxGraphicsBrush& made = Kept(brushes, std::move(key), [&] { return graphics->CreateBrush(brush); });
    m_brush = brush;
    graphics->SetBrush(made);
}
