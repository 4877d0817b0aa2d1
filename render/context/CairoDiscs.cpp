#include "render/context/CairoDiscs.h"

#include "render/context/CairoShift.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>
#include <wx/graphics.h>

namespace
{
// Larger circles are few in a figure and would make large pictures.
constexpr int MaxDiameter = 400;
constexpr int MaxPenWidth = 16;
// The kept pictures' pixels together, 16 MB.
constexpr long long MaxPixels = 1 << 22;
// The side of the squares of a picture that are copied or left out whole.
constexpr int TileSide = 8;

std::uint32_t Packed(const wxColour& colour)
{
    return colour.IsOk() ? (std::uint32_t(colour.Red()) << 24 | std::uint32_t(colour.Green()) << 16 |
                            std::uint32_t(colour.Blue()) << 8 | std::uint32_t(colour.Alpha()))
                         : 0;
}

// Everything that decides a picture's pixels.
using DiscKey = std::tuple<int, std::uint32_t, int, int, int, int, std::uint32_t, int, int, bool>;

struct SurfaceRelease
{
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A run of the picture's squares that hold some of the circle, in the
// picture's pixels.
struct Run
{
    int x;
    int y;
    int width;
    int height;
};

// A kept picture and the runs of squares that hold its circle: an outline
// covers a thin ring of its square, and the transparent rest, copied, would
// leave the canvas as it was at the cost of every one of its pixels.
struct KeptPicture
{
    Surface surface;
    std::vector<Run> runs;
};

// The picture's margin around the circle's box: its outline and a pixel
// for the anti-aliasing of each side.
int Margin(const wxPen& pen)
{
    return pen.GetWidth() + 2;
}

// The circle drawn by the toolkit on a transparent picture, its box on
// whole pixels as on the canvas.
Surface Picture(const wxGraphicsContext& like, const wxPen& pen, const wxBrush& brush, int diameter)
{
    const int side = diameter + 2 * Margin(pen);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    cairo_t* cairo = cairo_create(surface.get());
    {
        const std::unique_ptr<wxGraphicsContext> painter(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        painter->EnableOffset(like.OffsetEnabled());
        painter->SetAntialiasMode(like.GetAntialiasMode());
        painter->SetPen(pen);
        painter->SetBrush(brush);
        painter->DrawEllipse(Margin(pen), Margin(pen), diameter, diameter);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface.get());
    return surface;
}

// Whether a pixel of the rectangle of the picture is not fully transparent.
bool HoldsInk(cairo_surface_t* surface, int x, int y, int width, int height)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = y; row < y + height; ++row)
    {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
        for (int column = x; column < x + width; ++column)
            if (pixels[column] != 0)
                return true;
    }
    return false;
}

// The runs of squares along each row of squares that hold some of the
// picture; squares at the right and bottom edges are cut to the picture.
std::vector<Run> InkedRuns(cairo_surface_t* surface)
{
    const int side = cairo_image_surface_get_width(surface);
    std::vector<Run> runs;
    for (int y = 0; y < side; y += TileSide)
    {
        const int height = std::min(TileSide, side - y);
        int start = -1;
        // One step past the last square closes the last run.
        for (int x = 0; x < side + TileSide; x += TileSide)
        {
            const bool inked = x < side && HoldsInk(surface, x, y, std::min(TileSide, side - x), height);
            if (inked && start < 0)
                start = x;
            else if (!inked && start >= 0)
            {
                runs.push_back(Run{start, y, std::min(x, side) - start, height});
                start = -1;
            }
        }
    }
    return runs;
}

bool Reproducible(const wxPen& pen, const wxBrush& brush)
{
    const bool plainBrush = brush.IsOk() && (brush.GetStyle() == wxBRUSHSTYLE_SOLID ||
                                             brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT);
    // Stipples and hatches are laid from the canvas's origin, not the circle's.
    const wxPenStyle style = pen.IsOk() ? pen.GetStyle() : wxPENSTYLE_INVALID;
    const bool plainPen = style == wxPENSTYLE_SOLID || style == wxPENSTYLE_TRANSPARENT ||
                          style == wxPENSTYLE_DOT || style == wxPENSTYLE_LONG_DASH ||
                          style == wxPENSTYLE_SHORT_DASH || style == wxPENSTYLE_DOT_DASH;
    return plainBrush && plainPen && pen.GetWidth() >= 0 && pen.GetWidth() <= MaxPenWidth;
}

} // namespace

bool bzCairoDiscs::Draw(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush,
                        const wxRect& box)
{
    const int diameter = box.width;
    if (box.height != diameter || diameter < 0 || diameter > MaxDiameter || !Reproducible(pen, brush) ||
        graphics.GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        graphics.GetCompositionMode() != wxCOMPOSITION_OVER)
        return false;
    auto* cairo = static_cast<cairo_t*>(graphics.GetNativeContext());
    if (!cairo || !ShiftsByWholePixels(cairo))
        return false;
    static std::map<DiscKey, KeptPicture> pictures;
    static long long pixels = 0;
    const DiscKey key(diameter, Packed(pen.GetColour()), pen.GetWidth(), pen.GetStyle(), pen.GetCap(),
                      pen.GetJoin(), Packed(brush.GetColour()), brush.GetStyle(), graphics.GetAntialiasMode(),
                      graphics.OffsetEnabled());
    const int side = diameter + 2 * Margin(pen);
    auto known = pictures.find(key);
    if (known == pictures.end())
    {
        // Sizes and colours that change while dragging would otherwise pile up.
        if (pixels + side * side > MaxPixels)
        {
            pictures.clear();
            pixels = 0;
        }
        Surface surface = Picture(graphics, pen, brush, diameter);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return false;
        pixels += side * side;
        std::vector<Run> runs = InkedRuns(surface.get());
        known = pictures.emplace(key, KeptPicture{std::move(surface), std::move(runs)}).first;
    }
    const double left = box.x - Margin(pen);
    const double top = box.y - Margin(pen);
    cairo_save(cairo);
    cairo_set_source_surface(cairo, known->second.surface.get(), left, top);
    for (const Run& run : known->second.runs)
        cairo_rectangle(cairo, left + run.x, top + run.y, run.width, run.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
    return true;
}
