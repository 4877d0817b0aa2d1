#include "render/context/CairoShapes.h"

#include "render/context/CairoPictures.h"
#include "render/context/CairoShift.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <vector>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace
{
// A picture's pixels at most, 2048 by 2048, drawn once to find its ink: a
// picture keeps only its inked runs, so a long slanting line or a large
// arc keeps little more than its ink.
constexpr long long MaxPicturePixels = 1 << 22;
// The kept pictures' inked pixels together, 16 MB.
constexpr long long MaxPixels = 1 << 22;
// The shapes seen once and not yet kept, at most.
constexpr size_t MaxSeen = 1 << 14;

// Everything that decides a picture's pixels: the kind of shape, its points
// relative to the picture's corner, the pen, the brush, the fill rule and
// the context's settings.
using ShapeKey =
    std::tuple<int, std::vector<int>, std::uint32_t, int, int, int, int, std::uint32_t, int, int, int, bool>;

// The picture's margin around the points' box: the pen's reach past a
// point, a mitred corner's up to five widths, and a pixel for the
// anti-aliasing of each side.
int Margin(const wxPen& pen)
{
    const int width = std::max(pen.GetWidth(), 1);
    return (pen.GetJoin() == wxJOIN_MITER ? 5 * width : width) + 2;
}

// Whether the shape is drawn in one opaque colour: by its pen alone, by
// its brush alone, or by both in the same colour; a pen of no colour draws
// nothing.
bool OfOneOpaqueColour(const wxPen& pen, const wxBrush& brush)
{
    const bool outlined =
        pen.IsOk() && pen.GetStyle() != wxPENSTYLE_TRANSPARENT && pen.GetColour().Alpha() > 0;
    const bool filled = brush.IsOk() && brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
    if (outlined && filled)
        return pen.GetColour() == brush.GetColour() && pen.GetColour().Alpha() == 255;
    if (outlined)
        return pen.GetColour().Alpha() == 255;
    return filled && brush.GetColour().Alpha() == 255;
}

// A kept picture and the box the toolkit's context grew by when it drew
// the picture, in the picture's pixels.
struct KeptShape
{
    bzKeptPicture picture;
    wxPoint low;
    wxPoint high;
};

// The kept pictures and the shapes seen once.
class ShapeStore
{
public:
    // The picture of the shape under the key, drawn into a picture of the
    // size the first time it is seen again; null where it is not kept.
    template <typename Draw>
    const KeptShape* Find(const wxGraphicsContext& graphics, ShapeKey&& key, const wxPen& pen,
                          const wxBrush& brush, int width, int height, Draw draw)
    {
        if (const auto known = pictures.find(key); known != pictures.end())
            return &known->second;
        const long long size = static_cast<long long>(width) * height;
        if (size > MaxPicturePixels)
            return nullptr;
        if (seen.size() >= MaxSeen)
            seen.clear();
        if (seen.insert(key).second)
            return nullptr;
        seen.erase(key);
        wxPoint low;
        wxPoint high;
        cairo_surface_t* drawn = ToolkitPicture(graphics, pen, brush, width, height,
                                                [&](wxDC& dc)
                                                {
                                                    draw(dc);
                                                    low = wxPoint(dc.MinX(), dc.MinY());
                                                    high = wxPoint(dc.MaxX(), dc.MaxY());
                                                });
        if (cairo_surface_status(drawn) != CAIRO_STATUS_SUCCESS)
        {
            cairo_surface_destroy(drawn);
            return nullptr;
        }
        bzKeptPicture picture(drawn, true, true);
        // Shapes that change while dragging would otherwise pile up.
        if (pixels + picture.InkedPixels() > MaxPixels)
        {
            pictures.clear();
            pixels = 0;
        }
        pixels += picture.InkedPixels();
        return &pictures.emplace(std::move(key), KeptShape{std::move(picture), low, high}).first->second;
    }

private:
    std::map<ShapeKey, KeptShape> pictures;
    std::set<ShapeKey> seen;
    long long pixels = 0;
};

ShapeStore& Store()
{
    static ShapeStore store;
    return store;
}

// The Cairo context under the graphics context where a picture drawn with
// the pen and brush composites as the toolkit draws; null elsewhere.
cairo_t* PictureContext(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush)
{
    if (!DrawsAlikeInPicture(pen, brush) ||
        graphics.GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        graphics.GetCompositionMode() != wxCOMPOSITION_OVER)
        return nullptr;
    auto* cairo = static_cast<cairo_t*>(graphics.GetNativeContext());
    return cairo && ShiftsByWholePixels(cairo) ? cairo : nullptr;
}

// The points' box, as its corner and its far corner; false for no points.
bool BoxOf(int n, const wxPoint points[], int dx, int dy, wxPoint& low, wxPoint& high)
{
    if (n <= 0)
        return false;
    low = high = wxPoint(points[0].x + dx, points[0].y + dy);
    for (int i = 1; i < n; ++i)
    {
        low.x = std::min(low.x, points[i].x + dx);
        low.y = std::min(low.y, points[i].y + dy);
        high.x = std::max(high.x, points[i].x + dx);
        high.y = std::max(high.y, points[i].y + dy);
    }
    return true;
}

// A kept picture and where its corner goes on the context.
struct PlacedPicture
{
    cairo_t* cairo = nullptr;
    const bzKeptPicture* picture = nullptr;
    int left = 0;
    int top = 0;

    // Only where the pixels can be blended here: Cairo's own fill would
    // round an opaque colour otherwise than its stroke does.
    bool Composite(const std::vector<wxRect>* wanted) const
    {
        return picture->CompositeOnImage(cairo, left, top, wanted);
    }
};

// The picture of the points' shape drawn by the step, the points given
// relative to the picture's corner, placed where the points are; none where
// the shape is not kept.
template <typename Draw>
std::optional<PlacedPicture> PictureOf(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush,
                                       int kind, int n, const wxPoint points[], int dx, int dy, int fillStyle,
                                       Draw draw)
{
    // Cairo lays a translucent colour through its own steps, which a
    // picture's blending does not follow to the unit.
    cairo_t* cairo = OfOneOpaqueColour(pen, brush) ? PictureContext(graphics, pen, brush) : nullptr;
    wxPoint low;
    wxPoint high;
    if (!cairo || !BoxOf(n, points, dx, dy, low, high))
        return std::nullopt;
    const long long spanX = static_cast<long long>(high.x) - low.x;
    const long long spanY = static_cast<long long>(high.y) - low.y;
    if (spanX > 4096 || spanY > 4096)
        return std::nullopt;
    const int margin = Margin(pen);
    const int width = static_cast<int>(spanX) + 2 * margin + 1;
    const int height = static_cast<int>(spanY) + 2 * margin + 1;
    // Cairo strokes and fills only what lies within the clip's box, which
    // moves the coverage of the pixels next to the box's edges: a shape
    // reaching past them is the toolkit's to draw.
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;
    cairo_clip_extents(cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
    if (low.x - margin < clipLeft || low.y - margin < clipTop || low.x - margin + width > clipRight ||
        low.y - margin + height > clipBottom)
        return std::nullopt;
    std::vector<int> geometry;
    geometry.reserve(2 * n);
    for (int i = 0; i < n; ++i)
    {
        geometry.push_back(points[i].x + dx - low.x + margin);
        geometry.push_back(points[i].y + dy - low.y + margin);
    }
    const std::vector<int> shape = geometry;
    ShapeKey key(kind, std::move(geometry), PackedColour(pen.GetColour()), pen.GetWidth(), pen.GetStyle(),
                 pen.GetCap(), pen.GetJoin(), PackedColour(brush.GetColour()), brush.GetStyle(), fillStyle,
                 graphics.GetAntialiasMode(), graphics.OffsetEnabled());
    const KeptShape* kept =
        Store().Find(graphics, std::move(key), pen, brush, width, height, [&](wxDC& dc) { draw(dc, shape); });
    if (!kept)
        return std::nullopt;
    return PlacedPicture{cairo, &kept->picture, low.x - margin, low.y - margin};
}

// The pixels the toolkit's arc of the ellipse in the box may ink, from the
// start to the end counter-clockwise in degrees, equal angles the whole
// turn: the box of its ends and of the ellipse's extremes it passes, grown
// by the margin and a pixel more for the toolkit's rounding of the centre.
// The arc of a large circle across the canvas has a box far smaller than
// the circle's, and its picture is drawn over that box alone.
wxRect ArcReach(const wxRect& box, double start, double end, int margin)
{
    const int grow = margin + 1;
    wxRect whole = box;
    whole.Inflate(grow);
    whole.width += 1;
    whole.height += 1;
    if (!std::isfinite(start) || !std::isfinite(end) || std::fabs(start) > 1e6 || std::fabs(end) > 1e6)
        return whole;
    double sweep = end - start;
    if (sweep == 0)
        sweep = 360;
    if (sweep < 0)
        sweep += 360 * std::ceil(-sweep / 360);
    if (sweep >= 360 || sweep <= 0)
        return whole;
    const double cx = box.x + box.width / 2.0;
    const double cy = box.y + box.height / 2.0;
    const double rx = box.width / 2.0;
    const double ry = box.height / 2.0;
    double minX = cx;
    double maxX = cx;
    double minY = cy;
    double maxY = cy;
    bool first = true;
    const auto take = [&](double degrees)
    {
        const double radians = degrees * std::numbers::pi / 180;
        const double x = cx + rx * std::cos(radians);
        const double y = cy - ry * std::sin(radians);
        minX = first ? x : std::min(minX, x);
        maxX = first ? x : std::max(maxX, x);
        minY = first ? y : std::min(minY, y);
        maxY = first ? y : std::max(maxY, y);
        first = false;
    };
    take(start);
    take(start + sweep);
    for (double extreme = std::ceil(start / 90) * 90; extreme < start + sweep; extreme += 90)
        take(extreme);
    const int left = static_cast<int>(std::floor(minX)) - grow;
    const int top = static_cast<int>(std::floor(minY)) - grow;
    const int right = static_cast<int>(std::ceil(maxX)) + grow + 1;
    const int bottom = static_cast<int>(std::ceil(maxY)) + grow + 1;
    return wxRect(left, top, right - left, bottom - top).Intersect(whole);
}

// The double's bits as two ints of a key.
void AddBits(std::vector<int>& key, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    key.push_back(static_cast<int>(static_cast<std::uint32_t>(bits)));
    key.push_back(static_cast<int>(static_cast<std::uint32_t>(bits >> 32)));
}

void DrawCorners(wxDC& dc, const std::vector<int>& at, wxPolygonFillMode fillStyle)
{
    std::vector<wxPoint> corners;
    for (size_t i = 0; i + 1 < at.size(); i += 2)
        corners.emplace_back(at[i], at[i + 1]);
    dc.DrawPolygon(static_cast<int>(corners.size()), corners.data(), 0, 0, fillStyle);
}
} // namespace

bool bzCairoShapes::DrawLine(wxGraphicsContext& graphics, const wxPen& pen, int x1, int y1, int x2, int y2,
                             const std::vector<wxRect>* wanted)
{
    const wxPoint ends[2] = {wxPoint(x1, y1), wxPoint(x2, y2)};
    const auto line =
        PictureOf(graphics, pen, *wxTRANSPARENT_BRUSH, 0, 2, ends, 0, 0, 0,
                  [](wxDC& dc, const std::vector<int>& at) { dc.DrawLine(at[0], at[1], at[2], at[3]); });
    return line && line->Composite(wanted);
}

bool bzCairoShapes::DrawPolygon(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush, int n,
                                const wxPoint points[], int dx, int dy, wxPolygonFillMode fillStyle,
                                const std::vector<wxRect>* wanted)
{
    // The toolkit fills the polygon and then strokes its outline, each
    // composited on its own: so are their pictures.
    const auto draw = [fillStyle](wxDC& dc, const std::vector<int>& at) { DrawCorners(dc, at, fillStyle); };
    const bool filled = brush.IsOk() && brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
    const bool outlined = pen.IsOk() && pen.GetStyle() != wxPENSTYLE_TRANSPARENT;
    std::optional<PlacedPicture> fill;
    std::optional<PlacedPicture> outline;
    if (filled)
    {
        // The fill is laid where the pen puts it: a pen of odd width moves
        // the whole polygon by half a pixel. An outline of no colour keeps
        // the pen's place and adds nothing.
        wxPen unseen = pen;
        unseen.SetColour(wxColour(0, 0, 0, 0));
        fill = PictureOf(graphics, outlined ? unseen : pen, brush, 1, n, points, dx, dy, fillStyle, draw);
    }
    if (outlined)
        outline = PictureOf(graphics, pen, *wxTRANSPARENT_BRUSH, 1, n, points, dx, dy, fillStyle, draw);
    if ((filled && !fill) || (outlined && !outline) || !(filled || outlined))
        return false;
    // Both are blended here or neither: they meet the same context.
    if (fill && !fill->Composite(wanted))
        return false;
    return !outline || outline->Composite(wanted);
}

bool bzCairoShapes::DrawEllipticArc(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush,
                                    const wxRect& box, double start, double end,
                                    const std::vector<wxRect>* wanted, wxRect& grown)
{
    // A filled arc is filled and stroked apart, as its pictures would be;
    // only the outline is kept.
    constexpr int MaxSide = 1 << 15;
    const bool filled = brush.IsOk() && brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
    cairo_t* cairo =
        !filled && OfOneOpaqueColour(pen, brush) ? PictureContext(graphics, pen, brush) : nullptr;
    if (!cairo || box.width <= 0 || box.height <= 0 || box.width > MaxSide || box.height > MaxSide ||
        std::abs(box.x) > MaxSide || std::abs(box.y) > MaxSide)
        return false;
    // The picture covers the arc's ellipse with the pen's reach, cut to the
    // clip's box: Cairo strokes only what lies within that box, and a
    // picture whose edges are where the box cuts the shape is stroked over
    // the same rows and columns.
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;
    cairo_clip_extents(cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
    if (clipLeft != std::floor(clipLeft) || clipTop != std::floor(clipTop) ||
        clipRight != std::floor(clipRight) || clipBottom != std::floor(clipBottom))
        return false;
    const wxRect reach = ArcReach(box, start, end, Margin(pen));
    const int left = std::max(reach.x, static_cast<int>(std::max(clipLeft, -double(MaxSide))));
    const int top = std::max(reach.y, static_cast<int>(std::max(clipTop, -double(MaxSide))));
    const int right = std::min(reach.x + reach.width, static_cast<int>(std::min(clipRight, 4.0 * MaxSide)));
    const int bottom =
        std::min(reach.y + reach.height, static_cast<int>(std::min(clipBottom, 4.0 * MaxSide)));
    if (left >= right || top >= bottom)
        return false;
    std::vector<int> geometry{box.x - left, box.y - top, box.width, box.height, right - left, bottom - top};
    AddBits(geometry, start);
    AddBits(geometry, end);
    const int x = box.x - left;
    const int y = box.y - top;
    ShapeKey key(2, std::move(geometry), PackedColour(pen.GetColour()), pen.GetWidth(), pen.GetStyle(),
                 pen.GetCap(), pen.GetJoin(), PackedColour(brush.GetColour()), brush.GetStyle(), 0,
                 graphics.GetAntialiasMode(), graphics.OffsetEnabled());
    const KeptShape* kept =
        Store().Find(graphics, std::move(key), pen, brush, right - left, bottom - top,
                     [&](wxDC& dc) { dc.DrawEllipticArc(x, y, box.width, box.height, start, end); });
    if (!kept || !kept->picture.CompositeOnImage(cairo, left, top, wanted))
        return false;
    grown = wxRect(kept->low + wxPoint(left, top), kept->high + wxPoint(left, top));
    return true;
}
