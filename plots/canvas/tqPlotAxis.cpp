#include "plots/canvas/tqPlotAxis.h"

#include "document/items/tqTableBox.h"
#include "plots/canvas/tqPlotCanvas.h"

#include <cmath>
#include <wx/settings.h>

wxIMPLEMENT_CLASS(tqPlotAxisX, tqPlotLayer);
wxIMPLEMENT_CLASS(tqPlotAxisY, tqPlotLayer);

namespace
{

// ln 10: steps are powers of ten found through the natural logarithm.
constexpr double K = 2.302585092994046;

double StepExponent(double scale)
{
    return std::floor(std::log(128.0 / scale) / K);
}

// Pixel arithmetic in a wider type: coordinates far outside the rectangle
// stop at the ends of int, and their differences must not wrap.
using Wide = long long;

} // namespace

double PlotAxisStep(double scale)
{
    return std::exp(StepExponent(scale) * K);
}

wxString PlotAxisLabelFormat(double scale)
{
    const int n = TruncatePixel(StepExponent(scale));
    if (n >= 0)
        return "%.f";
    return wxString::Format("%%.%df", -n);
}

tqPlotAxis::tqPlotAxis(const wxString& name, int alignment, bool ticks) : alignment(alignment), ticks(ticks)
{
    SetName(name);
    font = *wxSMALL_FONT;
    pen = *wxGREY_PEN;
}

void tqPlotAxis::Plot(wxDC& dc, tqPlotCanvas& canvas)
{
    // The canvas draws with the origin at its centre; the rectangle of the
    // whole window is given from its top left corner.
    const wxPoint saved = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(0, 0);
    PlotInRect(dc, wxRect(0, 0, canvas.GetScrX(), canvas.GetScrY()), canvas.GetPosX(), canvas.GetPosY(),
               canvas.GetScaleX(), canvas.GetScaleY(), 255);
    dc.SetDeviceOrigin(saved.x, saved.y);
}

void tqPlotAxis::PlotInRect(wxDC& dc, const wxRect& rect, double posX, double posY, double scaleX,
                            double scaleY, int alpha)
{
    // 1. Clip to the rectangle and put the origin at its centre.
    const wxPoint saved = dc.GetDeviceOrigin();
    dc.SetClippingRegion(rect);
    dc.SetDeviceOrigin(saved.x + rect.x + rect.width / 2, saved.y + rect.y + rect.height / 2);
    // 2. The layer keeps the colours with the alpha of this drawing.
    pen.SetColour(MakeColourWithAlpha(pen.GetColour(), alpha));
    dc.SetPen(pen);
    dc.SetFont(font);
    if (fontColour.IsOk())
    {
        fontColour = MakeColourWithAlpha(fontColour, alpha);
        dc.SetTextForeground(fontColour);
    }
    // 3. The origin of the plot relative to the centre.
    const Frame frame{rect.width,
                      rect.height,
                      rect.width / 2,
                      rect.height / 2,
                      TruncatePixel(posY * scaleY),
                      -TruncatePixel(posX * scaleX),
                      posX,
                      posY,
                      scaleX,
                      scaleY};
    PlotAxis(dc, frame);
    dc.DestroyClippingRegion();
    dc.SetDeviceOrigin(saved.x, saved.y);
}

wxSize tqPlotAxis::MeasureLabel(wxDC& dc, const wxString& text)
{
    return dc.GetTextExtent(text);
}

void tqPlotAxis::DrawLabel(wxDC& dc, const wxString& text, int x, int y)
{
    dc.DrawText(text, x, y);
}

void tqPlotAxis::DrawGridLine(wxDC& dc, int x1, int y1, int x2, int y2)
{
    pen.SetStyle(wxPENSTYLE_DOT);
    dc.SetPen(pen);
    dc.DrawLine(x1, y1, x2, y2);
    pen.SetStyle(wxPENSTYLE_SOLID);
    dc.SetPen(pen);
}

bool tqPlotAxis::HasUsableScales(const Frame& frame)
{
    for (double scale : {frame.scaleX, frame.scaleY})
    {
        if (!(std::isfinite(scale) && scale > 0))
            return false;
        const double step = PlotAxisStep(scale);
        if (!(std::isfinite(step) && step > 0))
            return false;
    }
    return true;
}

int tqPlotAxis::StepLimit(int extent, double stepPixels)
{
    return TruncatePixel(extent / stepPixels) + 2;
}

int tqPlotAxis::PlaceLine(const Frame& frame, int across, int half, double pos, double scale, int extent,
                          int pinnedOffset)
{
    // 1. The code: through the origin, or pinned on the side where it lies.
    int placed = alignment;
    if (-half < across && across < half)
        placed = 1;
    if (across >= half - pinnedOffset)
        placed = 2;
    if (across <= 10 - half)
        placed = 0;
    int drawn = placed;
    if (-frame.H <= frame.oy && frame.oy <= frame.H && -frame.W <= frame.ox && frame.ox <= frame.W)
    {
        if (drawn == 2)
            drawn = 4;
        placed = 1;
    }
    alignment = drawn;
    if (placed == 1)
        return across;
    // 2. A pinned line lies on the first multiple of the step inside its
    // zone; coordinates grow toward the pinned side of code 2.
    const int target = placed == 0 ? 10 - half : half - pinnedOffset;
    if (!HasUsableScales(frame))
        return target;
    const double step = PlotAxisStep(scale);
    const int limit = StepLimit(extent, step * scale);
    const auto at = [&](double value) { return TruncatePixel((pos - value) * scale); };
    double value = 0;
    if (placed == 2)
    {
        value = std::floor((pos - half / scale) / step) * step;
        for (int n = 0; n < limit && at(value) > target; ++n)
            value += step;
    }
    else
    {
        value = std::ceil((pos + half / scale) / step) * step;
        for (int n = 0; n < limit && at(value) < target; ++n)
            value -= step;
    }
    return at(value);
}

void tqPlotAxisX::PlotAxis(wxDC& dc, const Frame& frame)
{
    // Pinned near the bottom (code 2) 25 pixels above the edge.
    const int row = PlaceLine(frame, frame.oy, frame.H, frame.posY, frame.scaleY, frame.h, 25);
    dc.DrawLine(-frame.W, row, frame.W, row);
    if (!HasUsableScales(frame))
        return;
    DrawTicksAndLabels(dc, frame, row);
    if (alignment == 0)
        return;
    const wxSize size = MeasureLabel(dc, name);
    DrawLabel(dc, name, frame.W - size.x - 4, alignment == 4 ? row - 2 * size.y - 4 : row - size.y - 4);
}

void tqPlotAxisX::DrawTicksAndLabels(wxDC& dc, const Frame& frame, int row)
{
    const double sx = PlotAxisStep(frame.scaleX);
    const wxString format = PlotAxisLabelFormat(frame.scaleX);
    const double half = frame.W / frame.scaleX;
    const double end = frame.posX + half;
    const int limit = StepLimit(frame.w, sx * frame.scaleX);
    Wide lastEnd = -65535;
    double x = std::floor((frame.posX - half) / sx) * sx;
    for (int n = 0; n < limit && x < end; ++n, x += sx)
    {
        const int px = TruncatePixel((x - frame.posX) * frame.scaleX);
        if (!ticks)
            DrawGridLine(dc, px, -frame.h, px, frame.h);
        else if (alignment == 4)
            dc.DrawLine(px, row, px, row - 4);
        else
            dc.DrawLine(px, row, px, row + 4);
        const wxString label = wxString::Format(format, x);
        const wxSize size = MeasureLabel(dc, label);
        const Wide tx = Wide(px) - size.x / 2;
        if (tx - lastEnd > 64)
        {
            DrawLabel(dc, label, static_cast<int>(tx), alignment == 4 ? row - size.y - 4 : row + 4);
            lastEnd = Wide(px) + size.x / 2;
        }
    }
}

void tqPlotAxisY::PlotAxis(wxDC& dc, const Frame& frame)
{
    // Mirrored, so that the left edge, where code 2 pins it 40 pixels inside,
    // is the far side as the bottom is for the x axis.
    const int column = -PlaceLine(frame, -frame.ox, frame.W, frame.posX, frame.scaleX, frame.w, 40);
    dc.DrawLine(column, -frame.H, column, frame.H);
    if (!HasUsableScales(frame))
        return;
    DrawTicksAndLabels(dc, frame, column);
    if (alignment == 0)
        return;
    const wxSize size = MeasureLabel(dc, name);
    if (alignment == 4)
        DrawLabel(dc, name, column - size.x - 4, size.y - frame.H + 4);
    else
        DrawLabel(dc, name, column + 4, 4 - frame.H);
}

void tqPlotAxisY::DrawTicksAndLabels(wxDC& dc, const Frame& frame, int column)
{
    const double sy = PlotAxisStep(frame.scaleY);
    const wxString format = PlotAxisLabelFormat(frame.scaleY);
    const double half = frame.H / frame.scaleY;
    const double end = frame.posY + half;
    const int limit = StepLimit(frame.h, sy * frame.scaleY);
    Wide lastTop = 65536;
    double y = std::floor((frame.posY - half) / sy) * sy;
    for (int n = 0; n < limit && y < end; ++n, y += sy)
    {
        const int py = TruncatePixel((frame.posY - y) * frame.scaleY);
        if (!ticks)
            DrawGridLine(dc, -frame.w, py, frame.w, py);
        else if (alignment == 4)
            dc.DrawLine(column, py, column + 4, py);
        else
            dc.DrawLine(column - 4, py, column, py);
        const wxString label = wxString::Format(format, y);
        const wxSize size = MeasureLabel(dc, label);
        const Wide top = Wide(py) - size.y / 2;
        if (lastTop - top > 32)
        {
            DrawLabel(dc, label, alignment == 4 ? column + 4 : column - size.x - 4, static_cast<int>(top));
            lastTop = top;
        }
    }
}
