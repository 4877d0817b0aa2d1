#include "algebra/numbers/BigInteger.h"
#include "document/items/tqLineAxis.h"
#include "render/context/PixelRounding.h"
#include "render/context/bzDC.h"
#include "render/transform/tqZoom.h"
#include "view/core/tqCanvas.h"
#include "view/core/tqDrawView.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

// The spacing type of an axis units setting: 0 degrees, 1 radians,
// 2 decimal, 3 radians by thirds.
int SpacingTypeOfUnits(int units)
{
    switch (units)
    {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    default: return 2;
    }
}

// The paper's size in page units, turned for landscape.
wxSize PaperSize(tqDoc& doc)
{
    const wxPageSetupDialogData& setup = doc.GetPageSetup();
    const wxSize paper = setup.GetPaperSize();
    return setup.GetPrintData().GetOrientation() == wxLANDSCAPE ? wxSize(paper.y, paper.x) : paper;
}
} // namespace

bool tqDrawView::GetPageRects(wxRect& paper, wxRect& margin)
{
    tqDoc* doc = GetDoc();
    tqZoom* zoom = GetZoom();
    if (!doc || !zoom)
        return false;
    const wxSize size = PaperSize(*doc);
    const wxPoint topLeft = doc->GetPageSetup().GetMarginTopLeft();
    const wxPoint bottomRight = doc->GetPageSetup().GetMarginBottomRight();
    const wxSize device = zoom->PageVectorToDevicePixels(s_vector(size.x, size.y));
    paper = wxRect(zoom->PageToDevicePixel(s_point(0, 0)), wxSize(device.x + 1, device.y + 1));
    const wxPoint first = zoom->PageToDevicePixel(s_point(topLeft.x, topLeft.y));
    const wxPoint last = zoom->PageToDevicePixel(s_point(size.x - bottomRight.x, size.y - bottomRight.y));
    const int left = topLeft.x == 0 ? paper.x : first.x;
    const int top = topLeft.y == 0 ? paper.y : first.y;
    const int right = bottomRight.x == 0 ? paper.x + paper.width - 1 : last.x;
    const int bottom = bottomRight.y == 0 ? paper.y + paper.height - 1 : last.y;
    margin = wxRect(wxPoint(left, top), wxPoint(right, bottom));
    return true;
}

void tqDrawView::DrawPageBoundaries(bzDC& dc, const tqDisplayProperties& properties)
{
    wxDC* target = dc.GetDC();
    wxRect paper;
    wxRect margin;
    if (!target || !dc.drawEnabled || !properties.GetVisible(12) || !GetPageRects(paper, margin))
        return;
    target->SetPen(properties.GetLinePen(12));
    const int left = paper.x;
    const int top = paper.y;
    const int right = paper.x + paper.width - 1;
    const int bottom = paper.y + paper.height - 1;
    target->DrawLine(left, top, right, top);
    target->DrawLine(right, top, right, bottom);
    target->DrawLine(right, bottom, left, bottom);
    target->DrawLine(left, bottom, left, top);
    const int marginRight = margin.x + margin.width - 1;
    const int marginBottom = margin.y + margin.height - 1;
    if (margin.x != left)
        target->DrawLine(margin.x, margin.y, margin.x, marginBottom);
    if (margin.y != top)
        target->DrawLine(margin.x, margin.y, marginRight, margin.y);
    if (marginRight != right)
        target->DrawLine(marginRight, margin.y, marginRight, marginBottom);
    if (marginBottom != bottom)
        target->DrawLine(margin.x, marginBottom, marginRight, marginBottom);
}

wxRect tqDrawView::GetDrawingRect(bool printing)
{
    // An export lays the figure out for a canvas of the image's size.
    if (!printing && m_outputSize)
        return wxRect(wxPoint(0, 0), *m_outputSize);
    if (!printing)
        return m_canvas ? m_canvas->GetClientRect() : wxRect(0, 0, 0, 0);
    wxRect paper;
    wxRect margin;
    return GetPageRects(paper, margin) ? paper : wxRect(0, 0, 0, 0);
}

bool tqDrawView::GetAxisGridSettings(const tqItemPtr& item, int& units, int& subdivisions, int& spacingType)
{
    units = 0;
    subdivisions = 0;
    spacingType = 2;
    auto* axis = dynamic_cast<tqLineAxis*>(item.get());
    if (!axis)
        return false;
    const tqDisplayProperties& own = axis->GetDisplayProperties();
    const int category = axis->GetCategory();
    units = own.GetAxisUnits(category);
    subdivisions = own.IsSet(PropertySelector(DP_AXIS_SUBDIVISIONS)) ? own.GetAxisSubdivisions(category)
                                                                     : tqDisplayProperties().GetAxisSubdivisions(10);
    spacingType = SpacingTypeOfUnits(units);
    return true;
}

int tqDrawView::GetSubdivisions(int setting, int minimumPixels, int spacingType, bool printing)
{
    tqZoom* zoom = GetZoom();
    if (!zoom || setting == 0)
        return 0;
    const wxRect r = GetDrawingRect(printing);
    const double major = zoom->GetGridStep(r.width, r.height, spacingType).Value();
    const double minLength = minimumPixels * zoom->GetModelPixelSize().x.Value();
    if (setting != 999)
        return major / setting >= minLength ? setting : 0;
    static const std::vector<int> halves{8, 4, 2};
    static const std::vector<int> decimal{10, 5, 2};
    static const std::vector<int> thirds{6, 3};
    const std::vector<int>& candidates = spacingType == 2 ? decimal : spacingType == 3 ? thirds : halves;
    for (const int n : candidates)
        if (major / n >= minLength)
            return n;
    return 0;
}

bool tqDrawView::GridPensChanged()
{
    const bool changed = m_gridProperties.GetLinePen(9) != m_drawnGridProperties.GetLinePen(9) ||
                         m_gridProperties.GetLinePen(10) != m_drawnGridProperties.GetLinePen(10);
    m_drawnGridProperties = m_gridProperties;
    return changed;
}

void tqDrawView::BuildGridTile(tqZoom& zoom, ZRReal majorX, ZRReal majorY, ZRReal minorX, ZRReal minorY,
                               const wxPen& minorPen, const wxPen& majorPen)
{
    ++m_gridTileBuilds;
    const wxPoint a = zoom.ModelToDevicePixel(s_point(0, 0));
    const wxPoint b = zoom.ModelToDevicePixel(s_point(majorX, majorY));
    const int e = std::max(1, std::abs(b.x - a.x));
    const int f = std::max(1, std::abs(b.y - a.y));
    m_gridBitmap = wxBitmap(e, f);
    wxMemoryDC dc(m_gridBitmap);
    const int majorWidth = majorPen.GetWidth();
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, e + majorWidth, f + majorWidth);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(minorPen);
    if (minorX.Value() != 0)
    {
        const int n = std::max(1, TruncateToPixel(majorX.Value() / minorX.Value()));
        for (double x = 0; x < e; x += double(e) / n)
            dc.DrawLine(TruncateToPixel(x), 0, TruncateToPixel(x), f);
    }
    if (minorY.Value() != 0)
    {
        const int n = std::max(1, TruncateToPixel(majorY.Value() / minorY.Value()));
        for (double y = 0; y < f; y += double(f) / n)
            dc.DrawLine(0, TruncateToPixel(y), e, TruncateToPixel(y));
    }
    dc.SetPen(majorPen);
    // Inset by half the width, so that the whole line shows.
    const int half = majorWidth / 2;
    dc.DrawLine(half, 0, half, f);
    dc.DrawLine(e - 1 - half, 0, e - 1 - half, f);
    dc.DrawLine(0, half, e, half);
    dc.DrawLine(0, f - 1 - half, e, f - 1 - half);
    dc.SelectObject(wxNullBitmap);
}

void tqDrawView::DrawGrid(wxDC* dc, const tqDisplayProperties& properties, bool printing)
{
    tqZoom* zoom = GetZoom();
    tqDoc* doc = GetDoc();
    if (!zoom || !doc)
        return;
    const wxRect r = GetDrawingRect(printing);
    // The spacing follows the window's size; the cells cover what is drawn.
    wxRect covered = r;
    if (!printing && m_paintRegion)
        covered.Union(*m_paintRegion);
    const s_region region = zoom->DeviceRectToModelRegion(covered);
    const double least = 10 * zoom->GetModelPixelSize().x.Value();
    if (!m_reuseGridSpacing)
    {
        std::weak_ptr<tqLineAxis> xAxis;
        std::weak_ptr<tqLineAxis> yAxis;
        doc->GetAxes(xAxis, yAxis);
        int units = 0;
        int xSetting = 0;
        int xType = 2;
        int ySetting = 0;
        int yType = 2;
        GetAxisGridSettings(xAxis.lock(), units, xSetting, xType);
        GetAxisGridSettings(yAxis.lock(), units, ySetting, yType);
        m_gridStep[0] = zoom->GetGridStep(r.width, r.height, xType);
        m_gridStep[1] = zoom->GetGridStep(r.width, r.height, yType);
        m_gridSpacing[0] = GetSubdivisions(xSetting, 10, xType, printing);
        m_gridSpacing[1] = GetSubdivisions(ySetting, 10, yType, printing);
    }
    const double sx = m_gridStep[0].Value();
    const double sy = m_gridStep[1].Value();
    if (!dc || !m_gridProperties.GetVisible(9) || !(sx >= least) || !(sy >= least))
        return;
    if (GridPensChanged() || m_gridInvalid)
    {
        m_gridInvalid = false;
        const ZRReal mx(m_gridSpacing[0] ? sx / m_gridSpacing[0] : 0.0);
        const ZRReal my(m_gridSpacing[1] ? sy / m_gridSpacing[1] : 0.0);
        BuildGridTile(*zoom, m_gridStep[0], m_gridStep[1], mx, my, properties.GetLinePen(10),
                      properties.GetLinePen(9));
    }
    const double firstX = std::trunc(region.xmin.Value() / sx);
    const double firstY = std::trunc(region.ymin.Value() / sy);
    if (!(std::abs(firstX) < INT_MAX) || !(std::abs(firstY) < INT_MAX))
        return;
    wxMemoryDC tile(m_gridBitmap);
    const double maxX = region.xmax.Value();
    const double maxY = region.ymax.Value();
    // Model y grows upwards: a cell's upper-left grid point is its top one.
    for (double x = (firstX - 1) * sx; x <= maxX; x += sx)
        for (double y = (firstY - 1) * sy; y <= maxY; y += sy)
        {
            const wxPoint corner = zoom->ModelToDevicePixel(s_point(x, y + sy));
            dc->Blit(corner.x, corner.y, m_gridBitmap.GetWidth(), m_gridBitmap.GetHeight(), &tile, 0, 0, wxCOPY);
        }
}

void tqDrawView::DrawAxisLabels(wxDC* dc, const tqDisplayProperties& properties, int orientation)
{
    if (!dc)
        return;
    bzDC context(dc);
    DrawAxisTicks(context, properties, m_printing, orientation);
}

void tqDrawView::DrawAxisTicks(bzDC& dc, const tqDisplayProperties& properties, bool printing, int axisKey)
{
    tqZoom* zoom = GetZoom();
    wxDC* target = dc.GetDC();
    if (!target || !m_axesProperties.GetVisible(11) || !zoom || !m_canvas)
        return;
    const double s = zoom->GetSizeScale().Value();
    wxPen pen = properties.GetLinePen(11);
    const double width = pen.GetWidth() * s;
    pen.SetWidth(std::max(1, TruncateToPixel(width)));
    wxFont font = properties.GetTextFont(11);
    font.SetPointSize(std::max(1, TruncateToPixel(font.GetPointSize() * s)));
    target->SetPen(pen);
    target->SetFont(font);
    target->SetTextForeground(properties.GetTextColour(11));
    const wxPoint origin = zoom->ModelToDevicePixel(s_point(0, 0));
    const wxRect r = GetDrawingRect(printing);
    AxisTicks ticks;
    if (m_reuseAxisLabels)
        ticks = m_axisLabelCache[axisKey];
    else
    {
        ticks.unitsSetting = properties.GetAxisUnits(11);
        const int type = SpacingTypeOfUnits(ticks.unitsSetting);
        ticks.major = zoom->GetGridStep(r.width, r.height, type);
        ticks.majorPixels = zoom->ModelLengthToPixels(ticks.major);
        if (ticks.majorPixels > 4)
        {
            ticks.subdivisions = GetSubdivisions(properties.GetAxisSubdivisions(11), 5, type, printing);
            if (ticks.subdivisions != 0)
                ticks.minor = ZRReal(ticks.major.Value() / ticks.subdivisions);
        }
        ticks.showLabels = properties.GetAxisLabels(11);
        ticks.labelMode = 3;
        m_axisLabelCache[axisKey] = ticks;
    }
    if (ticks.majorPixels <= 4)
        return;
    ticks.originX = origin.x;
    ticks.originY = origin.y;
    ticks.majorHalf = TruncateToPixel(2 * width);
    ticks.minorHalf = TruncateToPixel(width);
    if (axisKey & 1)
        for (const int direction : {1, -1})
        {
            ticks.directionX = direction;
            ticks.directionY = 0;
            DrawTickRun(*target, *zoom, ticks);
        }
    if (axisKey & 2)
    {
        ticks.labelMode = 1;
        for (const int direction : {1, -1})
        {
            ticks.directionX = 0;
            ticks.directionY = direction;
            DrawTickRun(*target, *zoom, ticks);
        }
    }
}

void tqDrawView::DrawTickRun(wxDC& dc, tqZoom& zoom, const AxisTicks& ticks)
{
    const bool alongX = ticks.directionX != 0;
    const int direction = alongX ? ticks.directionX : ticks.directionY;
    const s_region& region = zoom.GetVisibleRegion();
    const double low = (alongX ? region.xmin : region.ymin).Value();
    const double high = (alongX ? region.xmax : region.ymax).Value();
    const double major = ticks.major.Value();
    const double minor = ticks.minor.Value();
    if (!(major > 0))
        return;
    auto pixelAt = [&](double pos) { return zoom.ModelToDevicePixel(alongX ? s_point(pos, 0) : s_point(0, pos)); };
    auto drawTick = [&](const wxPoint& p, int half)
    {
        if (alongX)
            dc.DrawLine(p.x, ticks.originY - half, p.x, ticks.originY + half);
        else
            dc.DrawLine(ticks.originX - half, p.y, ticks.originX + half, p.y);
    };
    bool alternate = true;
    double pos = 0;
    for (int step = 0; direction > 0 ? pos <= high : pos >= low; ++step)
    {
        if (pos != 0 && pos >= low && pos <= high)
        {
            const wxPoint p = pixelAt(pos);
            drawTick(p, ticks.majorHalf);
            if (ticks.showLabels)
            {
                const wxPoint at = alongX ? wxPoint(p.x, ticks.originY + ticks.majorHalf)
                                          : wxPoint(ticks.originX + ticks.majorHalf, p.y);
                DrawAxisLabel(dc, ticks.unitsSetting, major, ticks.majorPixels, pos, at.x, at.y, ticks.labelMode,
                              alternate);
            }
        }
        for (int i = 1; i < ticks.subdivisions; ++i)
        {
            const double q = pos + i * minor;
            if (q >= low && q <= high)
                drawTick(pixelAt(q), ticks.minorHalf);
        }
        alternate = !alternate;
        pos = (step + 1) * major * direction;
    }
}

namespace
{
wxString Printed(const char* format, double value)
{
    return wxString::Format(format, value);
}

// Decimal digits of a whole magnitude as the labels count them: a power of
// ten has one digit fewer than it is written with, and 0 has one.
int LabelDigits(double v)
{
    v = std::abs(std::round(v));
    return v == 0 ? 1 : static_cast<int>(std::ceil(std::log10(v)));
}

wxString DecimalLabel(double spacing, double pos)
{
    if (spacing < 1)
    {
        const int decimals = static_cast<int>(std::abs(std::floor(std::log10(spacing))));
        return wxString::Format(wxString::Format("%%.%df", decimals), pos);
    }
    const int digits = LabelDigits(spacing);
    if (digits < 6)
        return std::abs(pos) < INT_MAX ? wxString::Format("%d", static_cast<int>(pos)) : Printed("%.6g", pos);
    const int extra = LabelDigits(pos) - digits;
    return extra > 0 ? wxString::Format(wxString::Format("%%.%de", extra), pos) : Printed("%.0e", pos);
}

wxString DegreeLabel(double pos)
{
    const double v = pos * 360 / (2 * pi);
    const double q = std::round(v);
    wxString text;
    if (std::abs(v - q) > 0.1)
        text = Printed("%.1f", v);
    else if (std::abs(q) < INT_MAX)
        text = wxString::Format("%d", static_cast<int>(q));
    else
        text = Printed("%.6g", v);
    return text + wxString(wxUniChar(0x00B0));
}

wxString RadianLabel(bool thirds, double spacing, double pos)
{
    if (spacing > pi)
        spacing = pi;
    int den = 1;
    if (thirds)
        den = spacing <= pi / 6 ? 6 : spacing <= pi / 3 ? 3 : 1;
    else
        for (const int d : {32, 16, 8, 4, 2})
            if (spacing <= pi / d)
            {
                den = d;
                break;
            }
    // Tick positions are sums of the spacing, so the quotient is whole only
    // up to rounding: the nearest whole number is meant.
    const double quotient = std::round(pos / spacing);
    BigInteger num = std::abs(quotient) <= 32767 ? BigInteger(static_cast<int>(quotient))
                                                 : BigInteger::FromDecimal(Printed("%.0f", quotient).ToStdWstring());
    const BigInteger divisor = Gcd(num, BigInteger(den));
    if (!divisor.IsZero() && divisor.IsShort())
    {
        const auto g = static_cast<uint16_t>(divisor.ToShort());
        uint16_t remainder = 0;
        num.DivideSmall(g, remainder);
        den /= g;
    }
    wxString text;
    if (num.IsNegative())
    {
        text = "-";
        num.Negate();
    }
    if (!num.IsOne())
        text += wxString(num.ToDecimal());
    text += wxString(wxUniChar(0x03C0));
    if (den > 1)
        text += wxString::Format("/%d", den);
    return text;
}
} // namespace

wxString tqDrawView::FormatAxisLabel(int unitsSetting, double spacing, double pos)
{
    switch (unitsSetting)
    {
    case 1: return DegreeLabel(pos);
    case 2: return RadianLabel(false, spacing, pos);
    case 3: return RadianLabel(true, spacing, pos);
    default: return DecimalLabel(spacing, pos);
    }
}

void tqDrawView::DrawAxisLabel(wxDC& dc, int unitsSetting, double spacing, int majorPixels, double pos, int x, int y,
                               int labelMode, bool alternate)
{
    const wxString text = FormatAxisLabel(unitsSetting, spacing, pos);
    const int cw = dc.GetCharWidth() / 2;
    const int ch = dc.GetCharHeight() / 2;
    wxCoord tw = 0;
    wxCoord th = 0;
    dc.GetTextExtent(text, &tw, &th);
    const bool crowded = cw + tw > majorPixels && alternate;
    switch (labelMode)
    {
    case 0:
        x -= tw + cw;
        y -= ch;
        break;
    case 1:
        x += cw;
        y -= ch;
        break;
    case 2:
        x -= tw / 2;
        y -= ch + th + (crowded ? th : 0);
        break;
    default:
        x -= tw / 2;
        y += ch + (crowded ? th : 0);
        break;
    }
    dc.DrawText(text, x, y);
}
