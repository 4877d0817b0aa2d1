#include "render/tests/RenderTestCanvas.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>

namespace
{
// Anti-aliased edges are light grey; only darker pixels count as ink.
constexpr unsigned char inkThreshold = 160;
} // namespace

RenderTestCanvas::RenderTestCanvas(int w, int h) : width(w), height(h), bitmap(w, h, 24)
{
    memory.SelectObject(bitmap);
    Wipe();
    context = std::make_unique<bzDC>(&memory);
}

RenderTestCanvas::~RenderTestCanvas()
{
    context.reset();
    memory.SelectObject(wxNullBitmap);
}

void RenderTestCanvas::SwitchOffAntialiasing()
{
    antialiasingOff = true;
    if (wxGraphicsContext* graphics = memory.GetGraphicsContext())
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
}

void RenderTestCanvas::Wipe()
{
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
}

wxImage RenderTestCanvas::Snapshot()
{
    // Reading the bitmap needs it out of the DC. Selecting it again makes a
    // new graphics context, which anti-aliases until told otherwise.
    memory.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    memory.SelectObject(bitmap);
    if (antialiasingOff)
        SwitchOffAntialiasing();
    return image;
}

bool RenderTestCanvas::IsInk(const wxImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}) < inkThreshold;
}

bool RenderTestCanvas::HasInkAt(int x, int y)
{
    return IsInk(Snapshot(), x, y);
}

bool RenderTestCanvas::InkNear(const wxImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsInk(image, x + dx, y + dy))
                return true;
    return false;
}

bool RenderTestCanvas::InkNear(int x, int y)
{
    return InkNear(Snapshot(), x, y);
}

wxRect RenderTestCanvas::InkBounds()
{
    const wxImage image = Snapshot();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (IsInk(image, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect(0, 0, 0, 0) : wxRect(left, top, right - left + 1, bottom - top + 1);
}

bool RenderTestCanvas::InkIsExactly(const std::function<bool(int, int)>& inside)
{
    const wxImage image = Snapshot();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (IsInk(image, x, y) != inside(x, y))
                return false;
    return true;
}

bool RenderTestCanvas::Differ(const wxImage& a, const wxImage& b)
{
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return a.GetSize() != b.GetSize() || !std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}
