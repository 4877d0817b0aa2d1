#include "render/context/CairoText.h"

#include "render/context/CairoPictures.h"
#include "render/context/CairoShift.h"

#include <cmath>
#include <map>
#include <memory>
#include <pango/pangocairo.h>
#include <string>
#include <string_view>
#include <vector>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace
{
// A kept text: its layout and, once it has been shown where it can be, the
// coverage of its glyphs, an alpha picture with its corner relative to the
// text's. Cairo composites a text's glyphs as the source through their
// coverage, each glyph alone where none overlap and through their sum where
// some do; the sum, drawn once, composited as the mask of the same source,
// gives each pixel the same value, at the cost of one composite in place of
// Pango's runs and Cairo's glyph lookups.
struct KeptText
{
    PangoLayout* layout = nullptr;
    cairo_surface_t* coverage = nullptr;
    int left = 0;
    int top = 0;
    // Shown where it could be composited and found to leave no ink.
    bool blank = false;
};

// The layouts of one font: its Pango description and the two attributes
// the toolkit adds to each layout of it.
struct FontLayouts
{
    PangoFontDescription* description = nullptr;
    bool underlined = false;
    bool struck = false;
    std::map<std::wstring, KeptText, std::less<>> layouts;
};

// The kept layouts, all on one Pango context that follows the Cairo context
// drawn on: a context with other font options or another transform makes
// the layouts lay themselves out anew at their next use.
class LayoutStore
{
public:
    ~LayoutStore()
    {
        Clear();
        if (context)
            g_object_unref(context);
        if (followed)
            cairo_font_options_destroy(followed);
        cairo_font_options_destroy(own);
        cairo_font_options_destroy(options);
    }

    // The layout of the text in the font, made the first time; the context
    // brought up to the Cairo context first.
    KeptText& Find(cairo_t* cairo, const wxFont& font, const wxString& text)
    {
        if (!context)
            context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        Follow(cairo);
        FontLayouts& kept = FontOf(font);
        const std::wstring_view key(text.wc_str(), text.length());
        if (const auto known = kept.layouts.find(key); known != kept.layouts.end())
            return known->second;
        // Texts that change while dragging would otherwise pile up; the
        // bound holds the labels of a figure of ten thousand points, whose
        // every paint would lay them all out again were the layouts
        // dropped halfway through.
        constexpr size_t MaxLayouts = 16384;
        if (++count > MaxLayouts)
        {
            Clear();
            count = 1;
            return Make(FontOf(font), font, text);
        }
        return Make(kept, font, text);
    }

    // Whether the fonts the layouts are shown in render their glyphs now as
    // on an alpha picture: in grey, not per colour channel, and with the
    // options an image surface gives, so that the same glyph images fill
    // the picture and the canvas.
    bool CoverageAgrees() const
    {
        return followed && surfaceLikePicture &&
               cairo_font_options_get_antialias(followed) != CAIRO_ANTIALIAS_SUBPIXEL;
    }

private:
    static const cairo_font_options_t* PictureOptions()
    {
        static const cairo_font_options_t* const options = [] {
            cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
            cairo_font_options_t* made = cairo_font_options_create();
            cairo_surface_get_font_options(probe, made);
            cairo_surface_destroy(probe);
            return made;
        }();
        return options;
    }

    // Brings the Pango context up to the Cairo context's transform and font
    // options. Only when they changed: Pango takes every update for a
    // change, and each kept layout would be laid out anew at its next use.
    void Follow(cairo_t* cairo)
    {
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo, &matrix);
        // Read into options kept for it: each paint shows hundreds of texts.
        cairo_surface_get_font_options(cairo_get_target(cairo), options);
        surfaceLikePicture = cairo_font_options_equal(options, PictureOptions());
        cairo_get_font_options(cairo, own);
        cairo_font_options_merge(options, own);
        const bool same = followed && matrix.xx == transform.xx && matrix.yx == transform.yx &&
                          matrix.xy == transform.xy && matrix.yy == transform.yy && matrix.x0 == transform.x0 &&
                          matrix.y0 == transform.y0 && cairo_font_options_equal(options, followed);
        if (same)
            return;
        if (followed)
            cairo_font_options_destroy(followed);
        followed = cairo_font_options_copy(options);
        transform = matrix;
        pango_cairo_update_context(cairo, context);
        // The layouts will be laid out anew, perhaps with other glyphs.
        for (const std::unique_ptr<FontLayouts>& kept : fonts)
            for (auto& [text, shown] : kept->layouts)
                DropCoverage(shown);
    }

    static void DropCoverage(KeptText& shown)
    {
        if (shown.coverage)
            cairo_surface_destroy(shown.coverage);
        shown.coverage = nullptr;
        shown.blank = false;
    }

    FontLayouts& FontOf(const wxFont& font)
    {
        const PangoFontDescription* description = font.GetNativeFontInfo()->description;
        const bool underlined = font.GetUnderlined();
        const bool struck = font.GetStrikethrough();
        for (const std::unique_ptr<FontLayouts>& kept : fonts)
            if (kept->underlined == underlined && kept->struck == struck &&
                pango_font_description_equal(kept->description, description))
                return *kept;
        auto made = std::make_unique<FontLayouts>();
        made->description = pango_font_description_copy(description);
        made->underlined = underlined;
        made->struck = struck;
        fonts.push_back(std::move(made));
        return *fonts.back();
    }

    KeptText& Make(FontLayouts& kept, const wxFont& font, const wxString& text)
    {
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, kept.description);
        const wxScopedCharBuffer utf8 = text.utf8_str();
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
        font.GTKSetPangoAttrs(layout);
        return kept.layouts.emplace(std::wstring(text.wc_str(), text.length()), KeptText{layout}).first->second;
    }

    void Clear()
    {
        for (const std::unique_ptr<FontLayouts>& kept : fonts)
        {
            for (auto& [text, shown] : kept->layouts)
            {
                DropCoverage(shown);
                g_object_unref(shown.layout);
            }
            pango_font_description_free(kept->description);
        }
        fonts.clear();
    }

    PangoContext* context = nullptr;
    // What the context was last brought up to, and whether the surface
    // drawn on gives the font options of an alpha picture.
    cairo_font_options_t* followed = nullptr;
    bool surfaceLikePicture = false;
    // The options read at each showing: the Cairo context's and its surface's.
    cairo_font_options_t* own = cairo_font_options_create();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_matrix_t transform{};
    std::vector<std::unique_ptr<FontLayouts>> fonts;
    size_t count = 0;
};

LayoutStore& Store()
{
    static LayoutStore store;
    return store;
}

// Whether the toolkit lays out a font's text as its plain Pango description
// does: it scales every font by the desktop's font scaling, which shows in
// the width of a large text.
bool ScalesLikeToolkit()
{
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!renderer)
        return false;
    wxImage image(8, 8);
    const std::unique_ptr<wxGraphicsContext> probe(renderer->CreateContextFromImage(image));
    auto* cairo = probe ? static_cast<cairo_t*>(probe->GetNativeContext()) : nullptr;
    if (!cairo)
        return false;
    const wxFont font(wxFontInfo(100));
    const wxString text = "Quorrin";
    probe->SetFont(font, *wxBLACK);
    double width = 0;
    double height = 0;
    probe->GetTextExtent(text, &width, &height);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    pango_layout_set_text(layout, text.utf8_str(), -1);
    int ownWidth = 0;
    int ownHeight = 0;
    pango_layout_get_size(layout, &ownWidth, &ownHeight);
    g_object_unref(layout);
    return ownWidth / double(PANGO_SCALE) == width && ownHeight / double(PANGO_SCALE) == height;
}
} // namespace

namespace
{
// The coverage of the layout's glyphs shown at the picture's corner less
// (left, top), summed as Cairo sums overlapping glyphs; null when the text
// leaves no ink. The ink extents are Pango's, which the hinted glyphs may
// pass by a pixel, so the picture has a margin.
cairo_surface_t* DrawCoverage(PangoLayout* layout, int& left, int& top)
{
    constexpr int Margin = 3;
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0)
        return nullptr;
    left = ink.x - Margin;
    top = ink.y - Margin;
    cairo_surface_t* coverage =
        cairo_image_surface_create(CAIRO_FORMAT_A8, ink.width + 2 * Margin, ink.height + 2 * Margin);
    cairo_t* picture = cairo_create(coverage);
    cairo_set_operator(picture, CAIRO_OPERATOR_ADD);
    cairo_set_source_rgba(picture, 0, 0, 0, 1);
    cairo_move_to(picture, -left, -top);
    pango_cairo_show_layout(picture, layout);
    cairo_destroy(picture);
    cairo_surface_flush(coverage);
    if (cairo_surface_status(coverage) == CAIRO_STATUS_SUCCESS)
        return coverage;
    cairo_surface_destroy(coverage);
    return nullptr;
}

// Whether the text can be composited from its coverage: drawn over the
// canvas at a whole pixel, without the lines Pango adds under or through
// it, whose rectangles Cairo fills apart from the glyphs.
bool Coverable(cairo_t* cairo, const wxFont& font, double x, double y)
{
    return x == std::floor(x) && y == std::floor(y) && !font.GetUnderlined() && !font.GetStrikethrough() &&
           cairo_get_operator(cairo) == CAIRO_OPERATOR_OVER && ShiftsByWholePixels(cairo) &&
           Store().CoverageAgrees();
}
} // namespace

bool bzCairoText::Draw(wxGraphicsContext& graphics, const wxFont& font, const wxColour& colour,
                       const wxString& text, double x, double y)
{
    static const bool agrees = ScalesLikeToolkit();
    if (!agrees || graphics.GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || !font.IsOk() ||
        !colour.IsOk() || text.empty())
        return false;
    auto* cairo = static_cast<cairo_t*>(graphics.GetNativeContext());
    if (!cairo)
        return false;
    KeptText& kept = Store().Find(cairo, font, text);
    cairo_set_source_rgba(cairo, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    if (!Coverable(cairo, font, x, y))
    {
        cairo_move_to(cairo, x, y);
        pango_cairo_show_layout(cairo, kept.layout);
        return true;
    }
    if (!kept.coverage && !kept.blank)
    {
        kept.coverage = DrawCoverage(kept.layout, kept.left, kept.top);
        kept.blank = kept.coverage == nullptr;
    }
    // An opaque colour is laid through the coverage here, as Cairo would
    // lay it: Cairo's own mask sets up a pattern and a compositor for each
    // of the hundreds of labels of a repaint, which costs it many times the
    // blending of their few pixels.
    const bool blendable = colour.Alpha() == 255 && std::fabs(x) < 1e8 && std::fabs(y) < 1e8;
    if (kept.coverage &&
        !(blendable && MaskOpaqueColourOnImage(cairo, kept.coverage, int(x) + kept.left, int(y) + kept.top,
                                               PackedColour(colour) >> 8)))
        cairo_mask_surface(cairo, kept.coverage, x + kept.left, y + kept.top);
    return true;
}
