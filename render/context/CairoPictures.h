#pragma once

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/pen.h>

// The colour's channels in one word, for the keys of kept pictures; 0 for a
// colour that is not ok.
std::uint32_t PackedColour(const wxColour& colour);

// Whether a shape drawn with the pen and brush looks the same in a picture
// laid anywhere on whole pixels: plain colours, the pen solid or of the
// toolkit's dashes, at most 16 pixels wide. Stipples and hatches are laid
// from the canvas's origin, not the shape's.
bool DrawsAlikeInPicture(const wxPen& pen, const wxBrush& brush);

// What the draw step draws with the pen and brush through the toolkit's own
// device context, on a transparent picture of the size, as it would draw it
// on a context like the given one: the same offset and anti-aliasing.
template <typename Draw>
cairo_surface_t* ToolkitPicture(const wxGraphicsContext& like, const wxPen& pen, const wxBrush& brush, int width,
                                int height, Draw draw)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    {
        wxGraphicsContext* painter =
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo);
        wxGCDC dc(painter);
        painter->EnableOffset(like.OffsetEnabled());
        painter->SetAntialiasMode(like.GetAntialiasMode());
        dc.SetPen(pen);
        dc.SetBrush(brush);
        draw(dc);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    return surface;
}

// Lays the opaque colour, 0xRRGGBB, over the context through the coverage,
// an alpha picture, with the coverage's corner at (left, top) in user
// pixels; blended here as Cairo blends the colour masked by the coverage:
// each channel the colour's times the coverage plus the target's times the
// rest of it, each product divided by 255 rounded to the nearest unit. The
// same conditions as bzKeptPicture::CompositeOnImage; false, and nothing
// drawn, where they do not hold or the coverage is no 8-bit alpha image.
bool MaskOpaqueColourOnImage(cairo_t* cairo, cairo_surface_t* coverage, int left, int top, std::uint32_t colour);

// A rectangle of a kept picture that holds some of its ink, in the
// picture's pixels.
struct bzPictureRun
{
    int x;
    int y;
    int width;
    int height;
};

// A picture (a premultiplied ARGB image) kept to be laid over Cairo contexts
// at whole pixels again and again, with the parts of it that hold ink: an
// outline covers a thin ring of its square, and the transparent rest, laid
// over, would leave the canvas as it was at the cost of every one of its
// pixels. Cairo builds a path of the parts, turns it back into boxes and asks
// its compositor about each box, which for the few pixels of a small disc
// or a ring's squares costs many times the pixels' own blending; on an image
// surface the inked pixels are blended here instead, with Cairo's own
// arithmetic for the operator over: each channel the picture's plus the
// target's times the rest of the picture's alpha, divided by 255 rounded to
// the nearest unit, so the target's pixels come out the same. Cairo lays an
// opaque colour through partial coverage with a rounding of its own, the
// target's share taken with 127 in place of 128 before the division: a
// picture of one opaque colour is blended that way, so it gives the pixels
// Cairo's own drawing of the colour gives. Used from the toolkit's thread
// only.
class bzKeptPicture
{
public:
    // Takes the surface over; its runs are found at once. A picture of one
    // opaque colour is blended as Cairo lays such a colour. A picture that
    // keeps only its runs lets its surface go once they are found: a
    // picture of a long line or a large arc is mostly transparent, and only
    // its ink is kept; Surface() is null then, and a composite through
    // Cairo lays a surface made again from the runs.
    explicit bzKeptPicture(cairo_surface_t* surface, bool opaqueColour = false, bool runsOnly = false);
    ~bzKeptPicture();
    bzKeptPicture(bzKeptPicture&& other) noexcept;
    bzKeptPicture& operator=(bzKeptPicture&& other) noexcept;
    bzKeptPicture(const bzKeptPicture&) = delete;
    bzKeptPicture& operator=(const bzKeptPicture&) = delete;

    cairo_surface_t* Surface() const { return surface; }
    // The number of its pixels.
    long long Pixels() const;
    // The number of its pixels that hold ink, the ones it keeps to blend.
    long long InkedPixels() const { return static_cast<long long>(ink.size()); }

    // Lays the picture over the context with its corner at (left, top) in
    // user pixels; the context's user space is its device space shifted by
    // whole pixels. Where the wanted parts are given, rectangles of user
    // pixels that do not overlap, the pixels outside them may be left as
    // they were: the picture's pixels are blended one by one, and those
    // inside come out as a whole composite gives them.
    void Composite(cairo_t* cairo, int left, int top, const std::vector<wxRect>* wanted = nullptr) const;
    // The same blended here; false, and nothing drawn, where the target is
    // no image of 32-bit pixels, the operator is not over, the clip is not a
    // set of whole-pixel rectangles, or the context's space is not the
    // target's shifted by whole pixels.
    bool CompositeOnImage(cairo_t* cairo, int left, int top,
                          const std::vector<wxRect>* wanted = nullptr) const;
    // The same through Cairo's own fill of the squares that hold ink.
    void CompositeThroughCairo(cairo_t* cairo, int left, int top) const;

private:
    // The picture's pixels as a surface again, from its runs; the caller
    // destroys it.
    cairo_surface_t* SurfaceFromRuns() const;
    // Widens the last run to a multiple of four pixels where the picture
    // has room for it, with the transparent pixels after it.
    void PadLastSpan();

    cairo_surface_t* surface = nullptr;
    bool opaqueColour = false;
    int width = 0;
    int height = 0;
    // The runs of 8 by 8 squares along each row of squares that hold ink,
    // those at the right and bottom edges cut to the picture: few
    // rectangles for Cairo's fill.
    std::vector<bzPictureRun> squares;
    // A run of inked pixels along a row of the picture and where its pixels
    // start among the inked ones.
    struct InkSpan
    {
        int x;
        int y;
        int width;
        std::size_t at;
    };
    // The runs of inked pixels along each row of pixels, row by row from
    // the top.
    std::vector<InkSpan> spans;
    // The pixels of the runs one after the other: a blend reads them in
    // order, not a row of the whole picture for every few pixels of ink.
    std::vector<std::uint32_t> ink;
};
