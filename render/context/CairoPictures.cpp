#include "render/context/CairoPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// The side of the squares of a picture that Cairo's fill copies or leaves
// out whole.
constexpr int TileSide = 8;

struct ClipListRelease
{
    void operator()(cairo_rectangle_list_t* list) const { cairo_rectangle_list_destroy(list); }
};

// The widest run of transparent pixels between two runs of ink on a row
// that is blended with them: blending it costs less than the blend of
// another run.
constexpr int JoinedGap = 8;

// A rectangle of whole pixels, its right and bottom edges excluded.
struct PixelBox
{
    int left;
    int top;
    int right;
    int bottom;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    PixelBox Meet(const PixelBox& other) const
    {
        return PixelBox{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                        std::min(bottom, other.bottom)};
    }
    PixelBox Join(const PixelBox& other) const
    {
        return PixelBox{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                        std::max(bottom, other.bottom)};
    }
};

const std::uint32_t* Row(cairo_surface_t* surface, int y)
{
    return reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(surface) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
}

// The first pixel of the row from the one given that holds ink; the
// width where none does. Most of a large picture is transparent: four
// pixels are looked at at a time.
int FirstInked(const std::uint32_t* pixels, int x, int width)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= width; x += 4)
    {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, zero)) != 0xffff)
            break;
    }
#endif
    while (x < width && pixels[x] == 0)
        ++x;
    return x;
}

// The source pixel over the target pixel, both premultiplied, two channels
// at a time: each product of the target and the rest of the source's alpha
// taken with the bias, divided by 255 and rounded as Cairo's compositor
// rounds it. A premultiplied channel is at most its alpha, so no sum passes
// 255.
template <std::uint32_t Bias> inline std::uint32_t Over(std::uint32_t source, std::uint32_t target)
{
    constexpr std::uint32_t biases = Bias << 16 | Bias;
    const std::uint32_t rest = 255 - (source >> 24);
    std::uint32_t redBlue = (target & 0x00ff00ff) * rest + biases;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    std::uint32_t alphaGreen = ((target >> 8) & 0x00ff00ff) * rest + biases;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00ff00ff)) & 0xff00ff00;
    return source + (redBlue | alphaGreen);
}

#if defined(__SSE2__)
// Four source pixels over four target pixels in 16-bit channels, with the
// same arithmetic as Over: a product is at most 255 * 255 plus the bias and
// its sum with its high byte stays below 65536.
template <std::uint32_t Bias> inline __m128i OverFour(__m128i source, __m128i target)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i bias = _mm_set1_epi16(static_cast<short>(Bias));
    const auto rest = [&](__m128i pixels)
    { return _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff)); };
    const auto share = [&](__m128i channels, __m128i left)
    {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, left), bias);
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    const __m128i low = share(_mm_unpacklo_epi8(target, zero), rest(_mm_unpacklo_epi8(source, zero)));
    const __m128i high = share(_mm_unpackhi_epi8(target, zero), rest(_mm_unpackhi_epi8(source, zero)));
    return _mm_add_epi8(source, _mm_packus_epi16(low, high));
}
#endif

// Blends the span of source pixels over the target's, with the bias. An
// opaque source pixel leaves nothing of the target's, as Over gives it.
template <std::uint32_t Bias> void BlendSpan(const std::uint32_t* source, std::uint32_t* target, int count)
{
#if defined(__SSE2__)
    // The runs of a picture's ink are mostly a few pixels long: the last
    // two and the last one are blended four channels at a time as well.
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), OverFour<Bias>(s, t));
    }
    if (i + 2 <= count)
    {
        const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i));
        const __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + i));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + i), OverFour<Bias>(s, t));
        i += 2;
    }
    if (i < count)
    {
        const __m128i s = _mm_cvtsi32_si128(static_cast<int>(source[i]));
        const __m128i t = _mm_cvtsi32_si128(static_cast<int>(target[i]));
        target[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(OverFour<Bias>(s, t)));
    }
#else
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t s = source[i];
        target[i] = (s >> 24) == 255 ? s : Over<Bias>(s, target[i]);
    }
#endif
}

// The spans from the first, row by row, within the box of the picture's
// pixels, blended into the target's pixels with the picture's corner at
// the corner given.
template <std::uint32_t Bias, typename Span>
void BlendSpans(const Span* span, const Span* end, const std::uint32_t* ink, unsigned char* pixels,
                std::ptrdiff_t stride, int cornerX, int cornerY, const PixelBox& within)
{
    for (; span != end && span->y < within.bottom; ++span)
    {
        const int from = std::max(span->x, within.left);
        const int to = std::min(span->x + span->width, within.right);
        if (from >= to)
            continue;
        auto* row =
            reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(span->y + cornerY) * stride) + cornerX;
        BlendSpan<Bias>(ink + span->at + (from - span->x), row + from, to - from);
    }
}

// The clip of the context in the target's pixels; false where it is not a
// set of rectangles on whole pixels.
bool ClipBoxes(cairo_t* cairo, double shiftX, double shiftY, std::vector<PixelBox>& boxes)
{
    const std::unique_ptr<cairo_rectangle_list_t, ClipListRelease> list(
        cairo_copy_clip_rectangle_list(cairo));
    if (!list || list->status != CAIRO_STATUS_SUCCESS)
        return false;
    for (int i = 0; i < list->num_rectangles; ++i)
    {
        const cairo_rectangle_t& r = list->rectangles[i];
        const double left = r.x + shiftX;
        const double top = r.y + shiftY;
        if (left != std::floor(left) || top != std::floor(top) || r.width != std::floor(r.width) ||
            r.height != std::floor(r.height))
            return false;
        boxes.push_back(PixelBox{int(left), int(top), int(left + r.width), int(top + r.height)});
    }
    return true;
}

// Whether the context draws on an image of 32-bit pixels through the
// operator over, its user space the image's shifted by whole pixels; the
// shift then.
bool DrawsOnImage(cairo_t* cairo, cairo_surface_t* target, double& shiftX, double& shiftY)
{
    if (cairo_get_operator(cairo) != CAIRO_OPERATOR_OVER ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return false;
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    shiftX = matrix.x0;
    shiftY = matrix.y0;
    return offsetX == 0 && offsetY == 0 && scaleX == 1 && scaleY == 1 && matrix.xx == 1 && matrix.yy == 1 &&
           matrix.xy == 0 && matrix.yx == 0 && shiftX == std::floor(shiftX) && shiftY == std::floor(shiftY) &&
           std::fabs(shiftX) < 1e8 && std::fabs(shiftY) < 1e8;
}
// The target's pixels as a blend reaches them, open for writing.
struct OpenTarget
{
    cairo_surface_t* surface = nullptr;
    unsigned char* pixels = nullptr;
    int stride = 0;
    PixelBox image{0, 0, 0, 0};
    double shiftX = 0;
    double shiftY = 0;
    std::vector<PixelBox> clip;
};

// The context's target flushed and open, as a blend here needs it; false
// where DrawsOnImage and ClipBoxes do not hold.
bool OpenForBlending(cairo_t* cairo, OpenTarget& target)
{
    target.surface = cairo_get_group_target(cairo);
    if (!DrawsOnImage(cairo, target.surface, target.shiftX, target.shiftY) ||
        !ClipBoxes(cairo, target.shiftX, target.shiftY, target.clip))
        return false;
    cairo_surface_flush(target.surface);
    target.pixels = cairo_image_surface_get_data(target.surface);
    if (!target.pixels)
        return false;
    target.stride = cairo_image_surface_get_stride(target.surface);
    target.image = PixelBox{0, 0, cairo_image_surface_get_width(target.surface),
                            cairo_image_surface_get_height(target.surface)};
    return true;
}

// A channel's product with a coverage, divided by 255 rounded to the
// nearest unit, two channels at a time.
inline std::uint32_t TimesCoverage(std::uint32_t pair, std::uint32_t coverage)
{
    std::uint32_t product = (pair & 0x00ff00ff) * coverage + 0x00800080;
    return ((product + ((product >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}
// The opaque colour through the coverage of count pixels over the row's:
// the colour's share and the target's, each rounded, summed without
// carrying, as neither passes 255 with the other. A bare pixel is left as
// it was, a fully covered one takes the colour, as the sum gives them.
void MaskRow(const unsigned char* coverage, std::uint32_t* row, int count, std::uint32_t opaque)
{
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit channels, each product divided by
    // 255 as (p + 128) * 257 / 65536, which rounds as the division does.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i spread = _mm_set1_epi16(0x0101);
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(opaque)), zero);
    const auto times = [&](__m128i a, __m128i b)
    { return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(a, b), half), spread); };
    for (; x + 4 <= count; x += 4)
    {
        std::uint32_t four = 0;
        std::memcpy(&four, coverage + x, sizeof four);
        if (four == 0)
            continue;
        __m128i shares = _mm_cvtsi32_si128(static_cast<int>(four));
        shares = _mm_unpacklo_epi8(shares, shares);
        shares = _mm_unpacklo_epi16(shares, shares);
        const __m128i sharesLow = _mm_unpacklo_epi8(shares, zero);
        const __m128i sharesHigh = _mm_unpackhi_epi8(shares, zero);
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i low = _mm_add_epi16(times(colour, sharesLow),
                                          times(_mm_unpacklo_epi8(target, zero), _mm_sub_epi16(full, sharesLow)));
        const __m128i high = _mm_add_epi16(
            times(colour, sharesHigh), times(_mm_unpackhi_epi8(target, zero), _mm_sub_epi16(full, sharesHigh)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(low, high));
    }
#endif
    // Two channels at a time: alpha with green, red with blue.
    const std::uint32_t redBlue = opaque & 0x00ff00ff;
    const std::uint32_t alphaGreen = (opaque >> 8) & 0x00ff00ff;
    for (; x < count; ++x)
    {
        const std::uint32_t m = coverage[x];
        if (m == 0)
            continue;
        const std::uint32_t d = row[x];
        const std::uint32_t rb = TimesCoverage(redBlue, m) + TimesCoverage(d, 255 - m);
        const std::uint32_t ag = TimesCoverage(alphaGreen, m) + TimesCoverage(d >> 8, 255 - m);
        row[x] = rb | ag << 8;
    }
}
} // namespace

bool MaskOpaqueColourOnImage(cairo_t* cairo, cairo_surface_t* coverage, int left, int top, std::uint32_t colour)
{
    if (!coverage || cairo_surface_get_type(coverage) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(coverage) != CAIRO_FORMAT_A8)
        return false;
    OpenTarget target;
    if (!OpenForBlending(cairo, target))
        return false;
    cairo_surface_flush(coverage);
    const unsigned char* shares = cairo_image_surface_get_data(coverage);
    if (!shares)
        return false;
    const int sharesStride = cairo_image_surface_get_stride(coverage);
    const int cornerX = left + int(target.shiftX);
    const int cornerY = top + int(target.shiftY);
    const PixelBox placed{cornerX, cornerY, cornerX + cairo_image_surface_get_width(coverage),
                          cornerY + cairo_image_surface_get_height(coverage)};
    const std::uint32_t opaque = 0xff000000 | (colour & 0x00ffffff);
    PixelBox touched{target.image.right, target.image.bottom, target.image.left, target.image.top};
    for (const PixelBox& part : target.clip)
    {
        const PixelBox open = placed.Meet(part).Meet(target.image);
        if (open.IsEmpty())
            continue;
        touched = touched.Join(open);
        for (int y = open.top; y < open.bottom; ++y)
        {
            auto* row = reinterpret_cast<std::uint32_t*>(target.pixels + std::ptrdiff_t(y) * target.stride) +
                        open.left;
            const unsigned char* share =
                shares + std::ptrdiff_t(y - cornerY) * sharesStride + (open.left - cornerX);
            MaskRow(share, row, open.right - open.left, opaque);
        }
    }
    if (!touched.IsEmpty())
        cairo_surface_mark_dirty_rectangle(target.surface, touched.left, touched.top, touched.right - touched.left,
                                           touched.bottom - touched.top);
    return true;
}

std::uint32_t PackedColour(const wxColour& colour)
{
    return colour.IsOk() ? (std::uint32_t(colour.Red()) << 24 | std::uint32_t(colour.Green()) << 16 |
                            std::uint32_t(colour.Blue()) << 8 | std::uint32_t(colour.Alpha()))
                         : 0;
}

bool DrawsAlikeInPicture(const wxPen& pen, const wxBrush& brush)
{
    constexpr int MaxPenWidth = 16;
    const bool plainBrush = brush.IsOk() && (brush.GetStyle() == wxBRUSHSTYLE_SOLID ||
                                             brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT);
    const wxPenStyle style = pen.IsOk() ? pen.GetStyle() : wxPENSTYLE_INVALID;
    const bool plainPen = style == wxPENSTYLE_SOLID || style == wxPENSTYLE_TRANSPARENT ||
                          style == wxPENSTYLE_DOT || style == wxPENSTYLE_LONG_DASH ||
                          style == wxPENSTYLE_SHORT_DASH || style == wxPENSTYLE_DOT_DASH;
    return plainBrush && plainPen && pen.GetWidth() >= 0 && pen.GetWidth() <= MaxPenWidth;
}

bzKeptPicture::bzKeptPicture(cairo_surface_t* kept, bool opaqueColour, bool runsOnly)
    : surface(kept), opaqueColour(opaqueColour)
{
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    // The squares along the current row of squares that hold ink.
    std::vector<char> inked(static_cast<std::size_t>((width + TileSide - 1) / TileSide), 0);
    for (int y = 0; y < height; ++y)
    {
        const std::uint32_t* pixels = Row(surface, y);
        for (int x = 0; x < width;)
        {
            x = FirstInked(pixels, x, width);
            if (x >= width)
                break;
            const int start = x;
            while (x < width && pixels[x] != 0)
                ++x;
            std::fill(inked.begin() + start / TileSide, inked.begin() + (x - 1) / TileSide + 1, 1);
            // A transparent pixel blended leaves the target's as it was: a
            // short gap costs less blended than a span of its own.
            if (!spans.empty() && spans.back().y == y &&
                start - (spans.back().x + spans.back().width) <= JoinedGap)
            {
                const int gapStart = spans.back().x + spans.back().width;
                ink.insert(ink.end(), pixels + gapStart, pixels + x);
                spans.back().width = x - spans.back().x;
            }
            else
            {
                PadLastSpan();
                spans.push_back(InkSpan{start, y, x - start, ink.size()});
                ink.insert(ink.end(), pixels + start, pixels + x);
            }
        }
        // The last row of a row of squares closes its runs.
        if (y % TileSide == TileSide - 1 || y == height - 1)
        {
            const int top = y - y % TileSide;
            const int side = y - top + 1;
            for (std::size_t tile = 0; tile < inked.size();)
            {
                if (!inked[tile])
                {
                    ++tile;
                    continue;
                }
                const std::size_t first = tile;
                while (tile < inked.size() && inked[tile])
                    ++tile;
                const int left = static_cast<int>(first) * TileSide;
                squares.push_back(
                    bzPictureRun{left, top, std::min(static_cast<int>(tile) * TileSide, width) - left, side});
            }
            std::fill(inked.begin(), inked.end(), 0);
        }
    }
    PadLastSpan();
    if (runsOnly)
    {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
}

void bzKeptPicture::PadLastSpan()
{
    // The blend takes four pixels at a time; the rest of a run costs as
    // much as four. The transparent pixels after the last run of a row or
    // before a run farther than a joined gap leave the target as it was.
    if (spans.empty())
        return;
    InkSpan& last = spans.back();
    const int more = (4 - last.width % 4) % 4;
    const int end = last.x + last.width;
    if (more == 0 || end + more > width)
        return;
    const std::uint32_t* pixels = Row(surface, last.y);
    ink.insert(ink.end(), pixels + end, pixels + end + more);
    last.width += more;
}

cairo_surface_t* bzKeptPicture::SurfaceFromRuns() const
{
    cairo_surface_t* made = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(made) != CAIRO_STATUS_SUCCESS)
        return made;
    cairo_surface_flush(made);
    unsigned char* data = cairo_image_surface_get_data(made);
    const int stride = cairo_image_surface_get_stride(made);
    for (const InkSpan& span : spans)
        std::memcpy(data + std::ptrdiff_t(span.y) * stride + std::ptrdiff_t(span.x) * 4, ink.data() + span.at,
                    std::size_t(span.width) * 4);
    cairo_surface_mark_dirty(made);
    return made;
}

bzKeptPicture::~bzKeptPicture()
{
    if (surface)
        cairo_surface_destroy(surface);
}

bzKeptPicture::bzKeptPicture(bzKeptPicture&& other) noexcept
    : surface(std::exchange(other.surface, nullptr)), opaqueColour(other.opaqueColour), width(other.width),
      height(other.height), squares(std::move(other.squares)), spans(std::move(other.spans)),
      ink(std::move(other.ink))
{
}

bzKeptPicture& bzKeptPicture::operator=(bzKeptPicture&& other) noexcept
{
    if (this != &other)
    {
        if (surface)
            cairo_surface_destroy(surface);
        surface = std::exchange(other.surface, nullptr);
        opaqueColour = other.opaqueColour;
        width = other.width;
        height = other.height;
        squares = std::move(other.squares);
        spans = std::move(other.spans);
        ink = std::move(other.ink);
    }
    return *this;
}

long long bzKeptPicture::Pixels() const
{
    return static_cast<long long>(width) * height;
}

void bzKeptPicture::Composite(cairo_t* cairo, int left, int top, const std::vector<wxRect>* wanted) const
{
    if (!CompositeOnImage(cairo, left, top, wanted))
        CompositeThroughCairo(cairo, left, top);
}

void bzKeptPicture::CompositeThroughCairo(cairo_t* cairo, int left, int top) const
{
    if (squares.empty())
        return;
    cairo_surface_t* source = surface ? cairo_surface_reference(surface) : SurfaceFromRuns();
    cairo_save(cairo);
    cairo_set_source_surface(cairo, source, left, top);
    for (const bzPictureRun& run : squares)
        cairo_rectangle(cairo, left + run.x, top + run.y, run.width, run.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(source);
}

bool bzKeptPicture::CompositeOnImage(cairo_t* cairo, int left, int top,
                                     const std::vector<wxRect>* wanted) const
{
    // A picture without ink leaves every target as it was.
    if (spans.empty())
        return true;
    OpenTarget target;
    if (!OpenForBlending(cairo, target))
        return false;
    unsigned char* pixels = target.pixels;
    const int stride = target.stride;
    const double shiftX = target.shiftX;
    const double shiftY = target.shiftY;
    const PixelBox& image = target.image;
    const int cornerX = left + int(shiftX);
    const int cornerY = top + int(shiftY);
    const PixelBox placed{cornerX, cornerY, cornerX + width, cornerY + height};
    PixelBox touched{image.right, image.bottom, image.left, image.top};
    // The spans of the box's rows, cut to the box, blended into the target.
    const auto blend = [&](const PixelBox& open)
    {
        touched = touched.Join(open);
        const auto first = std::lower_bound(spans.begin(), spans.end(), open.top - cornerY,
                                            [](const InkSpan& span, int y) { return span.y < y; });
        const PixelBox within{open.left - cornerX, open.top - cornerY, open.right - cornerX,
                              open.bottom - cornerY};
        const InkSpan* from = spans.data() + (first - spans.begin());
        const InkSpan* end = spans.data() + spans.size();
        if (opaqueColour)
            BlendSpans<0x7f>(from, end, ink.data(), pixels, stride, cornerX, cornerY, within);
        else
            BlendSpans<0x80>(from, end, ink.data(), pixels, stride, cornerX, cornerY, within);
    };
    for (const PixelBox& part : target.clip)
    {
        const PixelBox open = placed.Meet(part).Meet(image);
        if (open.IsEmpty())
            continue;
        if (!wanted)
        {
            blend(open);
            continue;
        }
        for (const wxRect& kept : *wanted)
        {
            const int x = kept.x + int(shiftX);
            const int y = kept.y + int(shiftY);
            const PixelBox inside = open.Meet(PixelBox{x, y, x + kept.width, y + kept.height});
            if (!inside.IsEmpty())
                blend(inside);
        }
    }
    if (!touched.IsEmpty())
        cairo_surface_mark_dirty_rectangle(target.surface, touched.left, touched.top, touched.right - touched.left,
                                           touched.bottom - touched.top);
    return true;
}
