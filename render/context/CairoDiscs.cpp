#include "render/context/CairoDiscs.h"

#include "render/context/CairoPictures.h"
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
// The kept pictures' pixels together, 16 MB.
constexpr long long MaxPixels = 1 << 22;

// Everything that decides a picture's pixels.
using DiscKey = std::tuple<int, std::uint32_t, int, int, int, int, std::uint32_t, int, int, bool>;

// The picture's margin around the circle's box: its outline and a pixel
// for the anti-aliasing of each side.
int Margin(const wxPen& pen)
{
    return pen.GetWidth() + 2;
}

// The circle drawn by the toolkit on a transparent picture, its box on
// whole pixels as on the canvas.
cairo_surface_t* Picture(const wxGraphicsContext& like, const wxPen& pen, const wxBrush& brush, int diameter)
{
    const int side = diameter + 2 * Margin(pen);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cairo = cairo_create(surface);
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
    cairo_surface_flush(surface);
    return surface;
}

} // namespace

bool bzCairoDiscs::Draw(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush,
                        const wxRect& box, const std::vector<wxRect>* wanted)
{
    const int diameter = box.width;
    if (box.height != diameter || diameter < 0 || diameter > MaxDiameter ||
        !DrawsAlikeInPicture(pen, brush) ||
        graphics.GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        graphics.GetCompositionMode() != wxCOMPOSITION_OVER)
        return false;
    auto* cairo = static_cast<cairo_t*>(graphics.GetNativeContext());
    if (!cairo || !ShiftsByWholePixels(cairo))
        return false;
    static std::map<DiscKey, bzKeptPicture> pictures;
    static long long pixels = 0;
    const DiscKey key(diameter, PackedColour(pen.GetColour()), pen.GetWidth(), pen.GetStyle(), pen.GetCap(),
                      pen.GetJoin(), PackedColour(brush.GetColour()), brush.GetStyle(),
                      graphics.GetAntialiasMode(), graphics.OffsetEnabled());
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
        bzKeptPicture picture(Picture(graphics, pen, brush, diameter));
        if (cairo_surface_status(picture.Surface()) != CAIRO_STATUS_SUCCESS)
            return false;
        pixels += side * side;
        known = pictures.emplace(key, std::move(picture)).first;
    }
    known->second.Composite(cairo, box.x - Margin(pen), box.y - Margin(pen), wanted);
    return true;
}
