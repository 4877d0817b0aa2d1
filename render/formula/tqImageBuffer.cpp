#include "render/formula/tqImageBuffer.h"

#include "algebra/expr/SymExpression.h"
#include "document/images/wxImageEx.h"
#include "document/properties/AngleMode.h"
#include "document/results/tqValueObjectPtr.h"
#include "render/context/CairoPictures.h"
#include "render/formula/DrawAttributes.h"
#include "render/formula/bzMath2D.h"
#include "render/formula/wxGCDCEx.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <cairo.h>
#include <wx/graphics.h>
#include <wx/utils.h>

namespace
{
// Every picture is drawn on the same kind of context, and the formulas of
// a figure share their glyphs: one store of the texts' extents serves them
// all, so that each glyph is measured once, not in every picture.
const std::shared_ptr<bzTextExtents>& PictureTextExtents()
{
    static const auto shared = std::make_shared<bzTextExtents>();
    return shared;
}

// The character size of the base font on a picture's context, kept by the
// font for every picture: all of them are drawn on the same kind of context,
// and each measured it twice, once to typeset and once to draw. Without a
// font of their own the pictures measure the context's.
std::optional<wxSize> PictureCharSize(bzDC& context, const DrawAttributes& attributes)
{
    if (!attributes.font || !attributes.font->IsOk())
        return std::nullopt;
    static std::map<bzFontKey, wxSize> sizes;
    bzFontKey key = bzFontKey::Of(*attributes.font);
    if (const auto found = sizes.find(key); found != sizes.end())
        return found->second;
    const wxSize size = context.GetCharSizeOf(*attributes.font);
    sizes.emplace(std::move(key), size);
    return size;
}

// The image surface a bitmap holds its pixels in, referenced for the
// caller; null for a bitmap with a mask, which the pixels alone do not
// show, or one whose pixels are not an image surface.
cairo_surface_t* SurfaceOf(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk() || bitmap.GetMask())
        return nullptr;
    cairo_t* cairo = bitmap.CairoCreate();
    if (!cairo)
        return nullptr;
    cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cairo));
    cairo_destroy(cairo);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_width(surface) != bitmap.GetWidth() ||
        cairo_image_surface_get_height(surface) != bitmap.GetHeight())
    {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

// The drawing on a bitmap of opaque pixels as an image without alpha, read
// straight from its surface; false, with the image left as it was, for any
// other bitmap.
bool ReadOpaquePixels(const wxBitmap& bitmap, wxImage& image)
{
    cairo_surface_t* surface = SurfaceOf(bitmap);
    if (!surface)
        return false;
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    if (opaque)
    {
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        image.Create(width, height, false);
        unsigned char* rgb = image.GetData();
        for (int y = 0; y < height; ++y)
        {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x, rgb += 3)
            {
                rgb[0] = static_cast<unsigned char>(row[x] >> 16);
                rgb[1] = static_cast<unsigned char>(row[x] >> 8);
                rgb[2] = static_cast<unsigned char>(row[x]);
            }
        }
    }
    cairo_surface_destroy(surface);
    return opaque;
}

// A channel times the alpha over 255, to the nearest unit, as the toolkit
// premultiplies an image it paints.
uint32_t Premultiplied(unsigned char channel, unsigned char alpha)
{
    const uint32_t t = static_cast<uint32_t>(channel) * alpha + 0x80;
    return ((t >> 8) + t) >> 8;
}

// A 32-bit bitmap of the image with alpha, its premultiplied pixels written
// straight into its surface: the bitmap the toolkit makes of the image and
// turns into a surface when it is selected for drawing, without the
// toolkit's pixel buffer in between. False for an image without alpha or a
// bitmap the toolkit does not keep as such a surface.
bool MakeAlphaBitmap(const wxImage& image, wxBitmap& made)
{
    if (!image.HasAlpha() || !made.Create(image.GetWidth(), image.GetHeight(), 32))
        return false;
    cairo_surface_t* surface = SurfaceOf(made);
    if (!surface)
        return false;
    const bool withAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    if (withAlpha)
    {
        const int width = image.GetWidth();
        const int stride = cairo_image_surface_get_stride(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const unsigned char* rgb = image.GetData();
        const unsigned char* alpha = image.GetAlpha();
        // A coloured formula has one colour in every pixel: its pixels are
        // kept by their alpha for the colour of the first pixel.
        const uint32_t colour = width > 0 && image.GetHeight() > 0 ? rgb[0] << 16 | rgb[1] << 8 | rgb[2] : 0;
        std::array<uint32_t, 256> ofColour{};
        for (int y = 0; y < image.GetHeight(); ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x, rgb += 3, ++alpha)
            {
                const unsigned char a = *alpha;
                if (a == 0)
                {
                    row[x] = 0;
                    continue;
                }
                const bool kept = (rgb[0] << 16 | rgb[1] << 8 | rgb[2]) == colour;
                // A pixel of some alpha is never 0: an entry of 0 is not made yet.
                if (kept && ofColour[a] != 0)
                {
                    row[x] = ofColour[a];
                    continue;
                }
                row[x] = static_cast<uint32_t>(a) << 24 | Premultiplied(rgb[0], a) << 16 |
                         Premultiplied(rgb[1], a) << 8 | Premultiplied(rgb[2], a);
                if (kept)
                    ofColour[a] = row[x];
            }
        }
        cairo_surface_mark_dirty(surface);
    }
    cairo_surface_destroy(surface);
    return withAlpha;
}

// The colouring of a picture drawn in black on white, straight from the
// drawn bitmap's pixels into a 32-bit bitmap's surface: the pixels the
// steps of the other pictures give (the opaque pixels read, coloured by
// their luminance, then premultiplied), in one pass with no image between.
// A pixel's luminance alone decides what it becomes, so each luminance is
// worked out once. False, with nothing made, where a step would not take
// its quick way.
bool ColouriseOpaquePixels(const wxBitmap& drawn, const wxColour& colour, wxBitmap& made)
{
    cairo_surface_t* surface = SurfaceOf(drawn);
    if (!surface)
        return false;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* target = nullptr;
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 && made.Create(width, height, 32))
        target = SurfaceOf(made);
    if (!target || cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    {
        if (target)
            cairo_surface_destroy(target);
        cairo_surface_destroy(surface);
        made = wxBitmap();
        return false;
    }
    const int opacity = colour.Alpha();
    const unsigned char red = colour.Red();
    const unsigned char green = colour.Green();
    const unsigned char blue = colour.Blue();
    std::array<uint32_t, 256> ofLuminance{};
    for (int luminance = 0; luminance < 256; ++luminance)
    {
        const unsigned char a = wxImageEx::ColourisedAlpha(opacity, luminance);
        ofLuminance[static_cast<size_t>(luminance)] =
            a == 0 ? 0
                   : static_cast<uint32_t>(a) << 24 | Premultiplied(red, a) << 16 | Premultiplied(green, a) << 8 |
                         Premultiplied(blue, a);
    }
    const int from = cairo_image_surface_get_stride(surface);
    const int to = cairo_image_surface_get_stride(target);
    const unsigned char* source = cairo_image_surface_get_data(surface);
    unsigned char* data = cairo_image_surface_get_data(target);
    for (int y = 0; y < height; ++y)
    {
        const auto* in = reinterpret_cast<const uint32_t*>(source + static_cast<size_t>(y) * from);
        auto* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * to);
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = in[x];
            // Most of a picture is the white it was drawn on.
            if ((pixel & 0xffffff) == 0xffffff)
            {
                out[x] = ofLuminance[255];
                continue;
            }
            const int luminance = wxImageEx::Luminance(static_cast<int>((pixel >> 16) & 0xff),
                                                       static_cast<int>((pixel >> 8) & 0xff),
                                                       static_cast<int>(pixel & 0xff));
            out[x] = ofLuminance[static_cast<size_t>(luminance)];
        }
    }
    cairo_surface_mark_dirty(target);
    cairo_surface_destroy(target);
    cairo_surface_destroy(surface);
    return true;
}

// A premultiplied pixel as the toolkit's blit lays it over transparency:
// the toolkit reads the bitmap into a pixel buffer, each channel divided by
// the alpha to the nearest unit, and multiplies it back when it paints the
// buffer, truncating.
uint32_t ThroughPixelBuffer(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    if (alpha == 255 || alpha == 0)
        return alpha == 0 ? 0 : pixel;
    uint32_t result = alpha << 24;
    for (const int shift : {16, 8, 0})
    {
        const uint32_t straight = (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha;
        result |= std::min<uint32_t>(straight, 255) * alpha / 255 << shift;
    }
    return result;
}

// A picture of the bitmap's pixels as the toolkit's blit lays them over
// transparency; null where its pixels cannot be read so.
cairo_surface_t* PictureOfPixels(const wxBitmap& bitmap)
{
    cairo_surface_t* surface = SurfaceOf(bitmap);
    if (!surface)
        return nullptr;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    cairo_surface_t* picture = nullptr;
    if (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)
    {
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        const int from = cairo_image_surface_get_stride(surface);
        const int to = cairo_image_surface_get_stride(picture);
        const unsigned char* source = cairo_image_surface_get_data(surface);
        unsigned char* target = cairo_image_surface_get_data(picture);
        const bool opaque = format == CAIRO_FORMAT_RGB24;
        // The last pixel of each alpha and what it became: a coloured
        // formula's pixels of one alpha are all alike.
        std::array<uint32_t, 256> last{};
        std::array<uint32_t, 256> became{};
        for (int y = 0; y < height; ++y)
        {
            const auto* in = reinterpret_cast<const uint32_t*>(source + static_cast<size_t>(y) * from);
            auto* out = reinterpret_cast<uint32_t*>(target + static_cast<size_t>(y) * to);
            for (int x = 0; x < width; ++x)
            {
                const uint32_t pixel = in[x];
                if (opaque)
                {
                    out[x] = pixel | 0xff000000u;
                    continue;
                }
                const uint32_t alpha = pixel >> 24;
                if (alpha == 0)
                {
                    out[x] = 0;
                    continue;
                }
                // A pixel of some alpha is never 0: an entry of 0 is not made yet.
                if (last[alpha] != pixel)
                {
                    last[alpha] = pixel;
                    became[alpha] = ThroughPixelBuffer(pixel);
                }
                out[x] = became[alpha];
            }
        }
        cairo_surface_mark_dirty(picture);
    }
    cairo_surface_destroy(surface);
    return picture;
}
} // namespace

tqImageBuffer::tqImageBuffer()
{
    dc.SetTextExtents(PictureTextExtents());
}

tqImageBuffer::~tqImageBuffer()
{
    tqImageBuffer::Release();
}

void tqImageBuffer::FinishDrawing()
{
    dc.SetDC(memoryDC.get());
    graphicsDC.reset();
}

bool tqImageBuffer::BlendOnGraphics(bzDC& target, int x, int y)
{
    wxDC* dc = target.GetDC();
    wxGraphicsContext* graphics = dc ? dc->GetGraphicsContext() : nullptr;
    if (!graphics || graphics->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() ||
        bitmap->GetScaleFactor() != 1)
        return false;
    auto* cairo = static_cast<cairo_t*>(graphics->GetNativeContext());
    if (!cairo)
        return false;
    if (!kept)
        if (cairo_surface_t* picture = PictureOfPixels(*bitmap))
            kept = std::make_shared<bzKeptPicture>(picture);
    if (!kept)
    {
        // The bitmap laid over transparency as the toolkit's blit lays it,
        // a copy of the memory context's bitmap drawn by a graphics context:
        // the picture holds the very pixels that blit lays over the target.
        const wxRect whole(wxPoint(0, 0), GetSize());
        const wxBitmap copy = memoryDC->GetAsBitmap(&whole);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.width, whole.height);
        cairo_t* picture = cairo_create(surface);
        {
            const std::unique_ptr<wxGraphicsContext> drawing(
                wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(picture));
            if (drawing && copy.IsOk())
            {
                // A plain blit leaves a mask the bitmap has unused.
                wxBitmap drawn(copy);
                if (type == 0 && drawn.GetMask())
                    drawn.SetMask(nullptr);
                drawing->DrawBitmap(drawn, 0, 0, whole.width, whole.height);
            }
        }
        cairo_destroy(picture);
        kept = std::make_shared<bzKeptPicture>(surface);
    }
    if (!kept->CompositeOnImage(cairo, x, y))
        return false;
    const wxSize size = GetSize();
    dc->CalcBoundingBox(x, y);
    dc->CalcBoundingBox(x + size.x, y + size.y);
    return true;
}

void tqImageBuffer::Render()
{
    if (!memoryDC || !bitmap || type == 0)
        return;
    FinishDrawing();
    kept.reset();
    const wxColour background = memoryDC->GetBackground().GetColour();
    memoryDC->SelectObject(wxNullBitmap);
    if (wxBitmap coloured; type == 2 && ColouriseOpaquePixels(*bitmap, colour, coloured))
        *bitmap = coloured;
    else
    {
        wxImageEx image;
        if (!ReadOpaquePixels(*bitmap, image))
            image = wxImageEx(bitmap->ConvertToImage());
        // The background is masked out through the alpha channel, which every
        // blit onto the graphics contexts honours.
        if (type == 1)
            image.MakeTransparent(background);
        else if (type == 2)
            image.Colourise(colour);
        else if (type == 3)
            image.Blend(blendColour, blendOpacity);
        else if (type == 4)
            image.MakeTransparent(transparentColour);
        wxBitmap made;
        *bitmap = MakeAlphaBitmap(image, made) ? made : wxBitmap(image, 32);
    }
    memoryDC->SelectObject(*bitmap);
}

bool tqImageBuffer::IsEmpty() const
{
    return !memoryDC;
}

void tqImageBuffer::Release()
{
    // The graphics context draws on the memory context, so it goes with it.
    dc.SetDC(nullptr);
    graphicsDC.reset();
    kept.reset();
    if (memoryDC)
        memoryDC->SelectObject(wxNullBitmap);
    memoryDC.reset();
    bitmap.reset();
}

wxSize tqImageBuffer::GetSize() const
{
    return bitmap ? bitmap->GetSize() : wxSize(0, 0);
}

void tqImageBuffer::Blit(bzDC* target, int x, int y, int logicalFunction)
{
    if (!target || !memoryDC || !bitmap)
        return;
    FinishDrawing();
    const wxSize size = GetSize();
    if (logicalFunction == wxCOPY && target->drawEnabled && BlendOnGraphics(*target, x, y))
    {
        // Recorded as the target records its blits.
        target->shapes.AddSolidRect(wxRect(x, y, size.x, size.y));
        return;
    }
    target->Blit(x, y, size.x, size.y, memoryDC.get(), 0, 0,
                 static_cast<wxRasterOperationMode>(logicalFunction), type != 0, -1, -1);
}

void tqImageBuffer::BlitCopy(bzDC* target, int x, int y)
{
    Blit(target, x, y, wxCOPY);
}

bzDC* tqImageBuffer::BeginDraw(const wxSize& size, const wxBrush* background)
{
    FinishDrawing();
    kept.reset();
    if (!memoryDC)
        memoryDC = std::make_shared<wxMemoryDC>();
    if (bitmap && bitmap->GetSize() != size)
    {
        memoryDC->SelectObject(wxNullBitmap);
        bitmap.reset();
    }
    if (!bitmap)
    {
        auto made = std::make_shared<wxBitmap>();
        if (size.x <= 0 || size.y <= 0 || size.x > MaxBitmapSide || size.y > MaxBitmapSide ||
            !made->Create(size, wxDisplayDepth()) || !made->IsOk())
        {
            Release();
            return nullptr;
        }
        bitmap = made;
        memoryDC->SelectObject(*bitmap);
    }
    if (!memoryDC->IsOk())
    {
        Release();
        return nullptr;
    }
    if (background)
        memoryDC->SetBackground(*background);
    memoryDC->Clear();
    graphicsDC = std::make_shared<wxGCDCEx>(*memoryDC);
    if (!graphicsDC->IsOk())
    {
        Release();
        return nullptr;
    }
    dc.SetDC(graphicsDC.get());
    return &dc;
}

bzDC* tqImageBuffer::BeginPlainDraw(const wxSize& size, const wxBrush* background)
{
    type = 0;
    return BeginDraw(size, background);
}

bzDC* tqImageBuffer::BeginMaskedDraw(const wxSize& size, const wxBrush* background)
{
    type = 1;
    return BeginDraw(size, background);
}

bzDC* tqImageBuffer::BeginColourisedDraw(const wxSize& size, const wxColour& drawn)
{
    type = 2;
    colour = drawn;
    return BeginDraw(size, wxWHITE_BRUSH);
}

bool tqMath2DImageBuffer::Draw(const tqValueObjectPtr& value, const DrawAttributes& attributes,
                               const wxColour* background, const wxPoint* margin, const wxSize* minimum,
                               int screenDepth)
{
    const SymExpression expression = value.GetExpression(GetCurrentAngleMode());

    // 1. The formula typeset once, on a small bitmap of its own: its size
    // gives the bitmap's, and the same layout is drawn onto that.
    wxBitmap scratch(1, 1);
    wxMemoryDC scratchMemory(scratch);
    wxGCDCEx scratchGraphics(scratchMemory);
    bzDC scratchContext(&scratchGraphics);
    scratchContext.SetTextExtents(PictureTextExtents());
    const std::optional<wxSize> charSize = PictureCharSize(scratchContext, attributes);
    bzMath2D measuring(&scratchContext, attributes, charSize);
    FormulaBox box(&measuring, expression, wxPoint(0, 0), 1, attributes);
    const bool typeset = box.editor != nullptr;
    formulaWidth = std::max(0, box.width - (typeset ? 1 : 0));
    formulaHeight = std::max(0, box.height - (typeset ? 1 : 0));

    // 2. The bitmap's size.
    wxSize size(formulaWidth, formulaHeight);
    if (margin)
        size += wxSize(margin->x, margin->y);
    if (minimum)
        size.IncTo(*minimum);

    // 3. The drawing mode.
    if (screenDepth == 0)
        screenDepth = wxDisplayDepth();
    DrawAttributes drawn = attributes;
    bzDC* target = nullptr;
    if (background)
    {
        const wxBrush brush(*background);
        target = BeginPlainDraw(size, &brush);
    }
    else if (screenDepth < 16)
        target = BeginMaskedDraw(size, wxWHITE_BRUSH);
    else
    {
        drawn.colour = *wxBLACK;
        target = BeginColourisedDraw(size, attributes.colour);
    }
    if (!target)
        return false;

    // 4. The formula at the origin, then the post-processing.
    {
        bzMath2D display(target, drawn, charSize);
        target->DrawFormulaBox(display, box, drawn);
    }
    Render();
    SetStyle(attributes);
    return true;
}

bool tqMath2DImageBuffer::HasStyle(const DrawAttributes& attributes) const
{
    return style.Equals(FormulaStyleKey(attributes));
}

void tqMath2DImageBuffer::SetStyle(const DrawAttributes& attributes)
{
    style = FormulaStyleKey(attributes);
}
