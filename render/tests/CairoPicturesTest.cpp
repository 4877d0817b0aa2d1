#include "render/context/CairoPictures.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Kept pictures blended straight into an image against Cairo's own fill of
// the squares that hold their ink: every pixel of the target must come out the same, bit for
// bit, and where the direct blending cannot follow the context it must
// leave the target alone and say so.
namespace
{
constexpr int Width = 64;
constexpr int Height = 48;

struct PictureCase
{
    const char* what;
    cairo_format_t format;
    int left;
    int top;
    // A change of the context before drawing: a shift, a clip, a scale.
    std::function<void(cairo_t*)> prepare;
    // Whether the pixels are blended directly.
    bool direct;
};

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.what;
}

struct SurfaceRelease
{
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A picture of every kind of pixel, premultiplied as Cairo keeps them:
// opaque rows, partly covered pixels and transparent columns, and a
// transparent square in its middle that no run holds.
bzKeptPicture Picture()
{
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
        {
            const bool hole = x >= 8 && x < 16 && y >= 8 && y < 16;
            const std::uint32_t alpha = (x % 7 == 0 || hole) ? 0
                                        : (y % 5 == 0)       ? 255
                                                             : (x * 37 + y * 11) % 256;
            const std::uint32_t red = alpha * (x % 5) / 4;
            const std::uint32_t green = alpha * (y % 3) / 2;
            const std::uint32_t blue = alpha * ((x + y) % 4) / 3;
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                alpha << 24 | red << 16 | green << 8 | blue;
        }
    cairo_surface_mark_dirty(picture);
    return bzKeptPicture(picture);
}

// A target with a ground of stripes, partly transparent where it has alpha.
Surface Target(cairo_format_t format)
{
    Surface target(cairo_image_surface_create(format, Width, Height));
    cairo_t* cairo = cairo_create(target.get());
    for (int band = 0; band < 8; ++band)
    {
        cairo_set_source_rgba(cairo, band / 7.0, 0.3 + band / 20.0, 1 - band / 7.0, 0.4 + band / 12.0);
        cairo_rectangle(cairo, 0, band * Height / 8, Width, Height / 8);
        cairo_fill(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(target.get());
    return target;
}

std::vector<std::uint32_t> Pixels(cairo_surface_t* surface, cairo_format_t format)
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The fourth byte of a pixel without alpha means nothing.
    const std::uint32_t mask = format == CAIRO_FORMAT_RGB24 ? 0x00ffffff : 0xffffffff;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & mask);
    return pixels;
}

class KeptPictures : public testing::TestWithParam<PictureCase>
{
};

TEST_P(KeptPictures, BlendAsCairoFillsTheirRuns)
{
    const PictureCase& c = GetParam();
    const bzKeptPicture picture = Picture();
    const Surface direct = Target(c.format);
    const Surface filled = Target(c.format);
    const std::vector<std::uint32_t> before = Pixels(direct.get(), c.format);
    cairo_t* onDirect = cairo_create(direct.get());
    cairo_t* onFilled = cairo_create(filled.get());
    if (c.prepare)
    {
        c.prepare(onDirect);
        c.prepare(onFilled);
    }
    const bool blended = picture.CompositeOnImage(onDirect, c.left, c.top);
    picture.CompositeThroughCairo(onFilled, c.left, c.top);
    cairo_destroy(onDirect);
    cairo_destroy(onFilled);
    EXPECT_EQ(blended, c.direct);
    const std::vector<std::uint32_t> a = Pixels(direct.get(), c.format);
    const std::vector<std::uint32_t> b = Pixels(filled.get(), c.format);
    if (!c.direct)
    {
        EXPECT_EQ(a, before) << "the target changed where nothing was to be blended";
        return;
    }
    int changed = 0;
    for (size_t i = 0; i < a.size(); ++i)
    {
        changed += a[i] != before[i] ? 1 : 0;
        EXPECT_EQ(a[i], b[i]) << "pixel " << i % Width << "," << i / Width;
    }
    EXPECT_GT(changed, 0) << "nothing blended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptPictures,
    testing::Values(
        PictureCase{"the whole picture over pixels without alpha", CAIRO_FORMAT_RGB24, 10, 12, nullptr, true},
        PictureCase{"the whole picture over partly transparent pixels", CAIRO_FORMAT_ARGB32, 10, 12, nullptr,
                    true},
        PictureCase{"a picture over the middle bands", CAIRO_FORMAT_ARGB32, 3, 5, nullptr, true},
        PictureCase{"a picture reaching past every edge", CAIRO_FORMAT_RGB24, -12, -7, nullptr, true},
        PictureCase{"a picture past the right and bottom edges", CAIRO_FORMAT_ARGB32, 50, 40, nullptr, true},
        PictureCase{"a context shifted by whole pixels", CAIRO_FORMAT_ARGB32, 10, 12,
                    [](cairo_t* cairo) { cairo_translate(cairo, -7, 4); }, true},
        PictureCase{"a clip of two rectangles", CAIRO_FORMAT_RGB24, 10, 12,
                    [](cairo_t* cairo)
                    {
                        cairo_rectangle(cairo, 0, 0, 18, 22);
                        cairo_rectangle(cairo, 30, 20, 10, 30);
                        cairo_clip(cairo);
                    },
                    true},
        PictureCase{"a clip set before a shift", CAIRO_FORMAT_ARGB32, 10, 12,
                    [](cairo_t* cairo)
                    {
                        cairo_rectangle(cairo, 12, 14, 20, 9);
                        cairo_clip(cairo);
                        cairo_translate(cairo, 3, -2);
                    },
                    true},
        PictureCase{"a clip off whole pixels is left to Cairo", CAIRO_FORMAT_ARGB32, 10, 12,
                    [](cairo_t* cairo)
                    {
                        cairo_rectangle(cairo, 12.5, 14, 20, 9);
                        cairo_clip(cairo);
                    },
                    false},
        PictureCase{"a scaled context is left to Cairo", CAIRO_FORMAT_ARGB32, 10, 12,
                    [](cairo_t* cairo) { cairo_scale(cairo, 1.5, 1.5); }, false},
        PictureCase{"another operator is left to Cairo", CAIRO_FORMAT_ARGB32, 10, 12,
                    [](cairo_t* cairo) { cairo_set_operator(cairo, CAIRO_OPERATOR_ADD); }, false}));
} // namespace

// Pictures whose rows hold runs of ink of one length with transparent gaps
// of one width between them, from one pixel up, laid over the stripes: the
// blend takes the runs a few pixels at a time and blends short gaps with
// them, and every pixel must still come out as Cairo's fill of the picture
// gives it.
namespace
{
struct RunCase
{
    int run;
    int gap;
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << "runs of " << c.run << ", gaps of " << c.gap;
}

// Rows of runs starting at a different column on each row; the alpha of
// each pixel varies, opaque ones among them.
bzKeptPicture RunPicture(const RunCase& c, bool runsOnly = false)
{
    constexpr int side = 40;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const int along = (x + y) % (c.run + c.gap);
            const std::uint32_t alpha = along >= c.run               ? 0
                                        : (x * 53 + y * 29) % 7 == 0 ? 255
                                                                     : 1 + (x * 41 + y * 13) % 254;
            const std::uint32_t red = alpha * (x % 5) / 4;
            const std::uint32_t green = alpha * (y % 3) / 2;
            const std::uint32_t blue = alpha * ((x + y) % 4) / 3;
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                alpha << 24 | red << 16 | green << 8 | blue;
        }
    cairo_surface_mark_dirty(picture);
    return bzKeptPicture(picture, false, runsOnly);
}

class KeptPictureRuns : public testing::TestWithParam<RunCase>
{
};

TEST_P(KeptPictureRuns, BlendAsCairoFillsThem)
{
    const bzKeptPicture picture = RunPicture(GetParam());
    // A picture that keeps only its runs lays through Cairo the surface it
    // makes again from them.
    const bzKeptPicture runs = RunPicture(GetParam(), true);
    EXPECT_EQ(runs.Surface(), nullptr);
    for (const cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32})
    {
        const Surface direct = Target(format);
        const Surface filled = Target(format);
        const Surface refilled = Target(format);
        cairo_t* onDirect = cairo_create(direct.get());
        cairo_t* onFilled = cairo_create(filled.get());
        cairo_t* onRefilled = cairo_create(refilled.get());
        // Cut by the target's edge and by a clip on one side.
        for (cairo_t* cairo : {onDirect, onFilled, onRefilled})
        {
            cairo_rectangle(cairo, 0, 0, 57, Height);
            cairo_clip(cairo);
        }
        EXPECT_TRUE(picture.CompositeOnImage(onDirect, 21, 3));
        picture.CompositeThroughCairo(onFilled, 21, 3);
        runs.CompositeThroughCairo(onRefilled, 21, 3);
        cairo_destroy(onDirect);
        cairo_destroy(onFilled);
        cairo_destroy(onRefilled);
        EXPECT_EQ(Pixels(direct.get(), format), Pixels(filled.get(), format)) << "format " << format;
        EXPECT_EQ(Pixels(refilled.get(), format), Pixels(filled.get(), format)) << "format " << format;
    }
}

std::vector<RunCase> RunCases()
{
    std::vector<RunCase> cases;
    for (const int run : {1, 2, 3, 4, 5, 7, 8, 9, 13})
        for (const int gap : {1, 3, 8, 9, 12})
            cases.push_back(RunCase{run, gap});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lengths, KeptPictureRuns, testing::ValuesIn(RunCases()));
} // namespace

// A picture laid over the wanted parts of the target only: inside them the
// pixels are those the whole picture gives, outside them the target's own.
namespace
{
struct WantedCase
{
    const char* what;
    int left;
    int top;
    std::function<void(cairo_t*)> prepare;
    std::vector<wxRect> wanted;
};

void PrintTo(const WantedCase& c, std::ostream* out)
{
    *out << c.what;
}

class KeptPicturesInWantedParts : public testing::TestWithParam<WantedCase>
{
};

TEST_P(KeptPicturesInWantedParts, GiveTheWholePicturesPixelsThere)
{
    const WantedCase& c = GetParam();
    const bzKeptPicture picture = Picture();
    const Surface whole = Target(CAIRO_FORMAT_ARGB32);
    const Surface parts = Target(CAIRO_FORMAT_ARGB32);
    const std::vector<std::uint32_t> before = Pixels(parts.get(), CAIRO_FORMAT_ARGB32);
    cairo_t* onWhole = cairo_create(whole.get());
    cairo_t* onParts = cairo_create(parts.get());
    double shiftX = 0;
    double shiftY = 0;
    if (c.prepare)
    {
        c.prepare(onWhole);
        c.prepare(onParts);
        cairo_user_to_device(onParts, &shiftX, &shiftY);
    }
    ASSERT_TRUE(picture.CompositeOnImage(onWhole, c.left, c.top));
    ASSERT_TRUE(picture.CompositeOnImage(onParts, c.left, c.top, &c.wanted));
    cairo_destroy(onWhole);
    cairo_destroy(onParts);
    const std::vector<std::uint32_t> a = Pixels(whole.get(), CAIRO_FORMAT_ARGB32);
    const std::vector<std::uint32_t> b = Pixels(parts.get(), CAIRO_FORMAT_ARGB32);
    int inside = 0;
    for (size_t i = 0; i < b.size(); ++i)
    {
        // The wanted parts are in the context's user pixels.
        const wxPoint at(static_cast<int>(i % Width - shiftX), static_cast<int>(i / Width - shiftY));
        const bool wanted = std::any_of(c.wanted.begin(), c.wanted.end(),
                                        [&at](const wxRect& part) { return part.Contains(at); });
        inside += wanted && a[i] != before[i] ? 1 : 0;
        EXPECT_EQ(b[i], wanted ? a[i] : before[i]) << "pixel " << i % Width << "," << i / Width;
    }
    EXPECT_GT(inside, 0) << "nothing blended in the wanted parts";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptPicturesInWantedParts,
    testing::Values(
        WantedCase{"one part across the picture", 10, 12, nullptr, {wxRect(0, 15, Width, 6)}},
        WantedCase{"parts side by side and apart",
                   10,
                   12,
                   nullptr,
                   {wxRect(11, 13, 5, 4), wxRect(16, 13, 9, 4), wxRect(20, 25, 30, 2), wxRect(12, 30, 3, 1)}},
        WantedCase{"parts reaching past the picture and the target", -12, -7, nullptr,
                   {wxRect(-20, -20, 30, 15), wxRect(5, 0, 70, 3)}},
        WantedCase{"parts under a clip", 10, 12,
                   [](cairo_t* cairo)
                   {
                       cairo_rectangle(cairo, 12, 14, 20, 9);
                       cairo_clip(cairo);
                   },
                   {wxRect(8, 10, 10, 40), wxRect(25, 18, 20, 3)}},
        WantedCase{"parts of a shifted context", 10, 12,
                   [](cairo_t* cairo) { cairo_translate(cairo, -7, 4); },
                   {wxRect(14, 14, 12, 5), wxRect(30, 25, 6, 6)}}));
} // namespace

// An opaque colour laid through an alpha picture straight into an image
// against Cairo's own mask of the colour through the same picture: every
// pixel, bit for bit, for every coverage a pixel can have.
namespace
{
struct MaskCase
{
    const char* what;
    cairo_format_t format;
    std::uint32_t colour;
    int left;
    int top;
    std::function<void(cairo_t*)> prepare;
    bool direct;
};

void PrintTo(const MaskCase& c, std::ostream* out)
{
    *out << c.what;
}

// Every coverage from none to full, one a pixel, in a 20 by 16 picture
// whose last rows repeat the first ones.
Surface Coverage()
{
    Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, 20, 16));
    cairo_surface_flush(coverage.get());
    unsigned char* data = cairo_image_surface_get_data(coverage.get());
    const int stride = cairo_image_surface_get_stride(coverage.get());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            data[y * stride + x] = static_cast<unsigned char>((y * 20 + x) % 256);
    cairo_surface_mark_dirty(coverage.get());
    return coverage;
}

class OpaqueColourMasks : public testing::TestWithParam<MaskCase>
{
};

TEST_P(OpaqueColourMasks, BlendAsCairoMasksTheColour)
{
    const MaskCase& c = GetParam();
    const Surface coverage = Coverage();
    const Surface direct = Target(c.format);
    const Surface masked = Target(c.format);
    const std::vector<std::uint32_t> before = Pixels(direct.get(), c.format);
    cairo_t* onDirect = cairo_create(direct.get());
    cairo_t* onMasked = cairo_create(masked.get());
    if (c.prepare)
    {
        c.prepare(onDirect);
        c.prepare(onMasked);
    }
    const bool blended = MaskOpaqueColourOnImage(onDirect, coverage.get(), c.left, c.top, c.colour);
    cairo_set_source_rgb(onMasked, (c.colour >> 16) / 255.0, ((c.colour >> 8) & 0xff) / 255.0,
                         (c.colour & 0xff) / 255.0);
    cairo_mask_surface(onMasked, coverage.get(), c.left, c.top);
    cairo_destroy(onDirect);
    cairo_destroy(onMasked);
    EXPECT_EQ(blended, c.direct);
    const std::vector<std::uint32_t> a = Pixels(direct.get(), c.format);
    if (!c.direct)
    {
        EXPECT_EQ(a, before) << "the target changed where nothing was to be blended";
        return;
    }
    const std::vector<std::uint32_t> b = Pixels(masked.get(), c.format);
    int changed = 0;
    for (size_t i = 0; i < a.size(); ++i)
    {
        changed += a[i] != before[i] ? 1 : 0;
        EXPECT_EQ(a[i], b[i]) << "pixel " << i % Width << "," << i / Width;
    }
    EXPECT_GT(changed, 0) << "nothing blended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueColourMasks,
    testing::Values(
        MaskCase{"black over pixels without alpha", CAIRO_FORMAT_RGB24, 0x000000, 10, 12, nullptr, true},
        MaskCase{"black over partly transparent pixels", CAIRO_FORMAT_ARGB32, 0x000000, 10, 12, nullptr, true},
        MaskCase{"a colour over pixels without alpha", CAIRO_FORMAT_RGB24, 0xc82814, 30, 4, nullptr, true},
        MaskCase{"a colour over partly transparent pixels", CAIRO_FORMAT_ARGB32, 0x1234fe, 3, 25, nullptr, true},
        MaskCase{"white over partly transparent pixels", CAIRO_FORMAT_ARGB32, 0xffffff, 40, 30, nullptr, true},
        MaskCase{"a grey reaching past every edge", CAIRO_FORMAT_ARGB32, 0x7f8081, -8, -5, nullptr, true},
        MaskCase{"a colour past the right and bottom edges", CAIRO_FORMAT_RGB24, 0x40a020, 55, 40, nullptr, true},
        MaskCase{"a context shifted by whole pixels", CAIRO_FORMAT_ARGB32, 0x204060, 10, 12,
                 [](cairo_t* cairo) { cairo_translate(cairo, -7, 4); }, true},
        MaskCase{"a clip of two rectangles", CAIRO_FORMAT_ARGB32, 0x902010, 10, 12,
                 [](cairo_t* cairo)
                 {
                     cairo_rectangle(cairo, 0, 0, 18, 22);
                     cairo_rectangle(cairo, 24, 20, 10, 30);
                     cairo_clip(cairo);
                 },
                 true},
        MaskCase{"a clip off whole pixels is left to Cairo", CAIRO_FORMAT_ARGB32, 0x902010, 10, 12,
                 [](cairo_t* cairo)
                 {
                     cairo_rectangle(cairo, 12.5, 14, 20, 9);
                     cairo_clip(cairo);
                 },
                 false},
        MaskCase{"a scaled context is left to Cairo", CAIRO_FORMAT_ARGB32, 0x902010, 10, 12,
                 [](cairo_t* cairo) { cairo_scale(cairo, 1.5, 1.5); }, false},
        MaskCase{"another operator is left to Cairo", CAIRO_FORMAT_ARGB32, 0x902010, 10, 12,
                 [](cairo_t* cairo) { cairo_set_operator(cairo, CAIRO_OPERATOR_ADD); }, false}));

TEST(OpaqueColourMasks, APictureWithColourIsLeftToCairo)
{
    const Surface target = Target(CAIRO_FORMAT_ARGB32);
    const Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    cairo_t* cairo = cairo_create(target.get());
    EXPECT_FALSE(MaskOpaqueColourOnImage(cairo, picture.get(), 2, 2, 0));
    cairo_destroy(cairo);
}
} // namespace
