#pragma once

#include "render/context/bzDC.h"
#include "render/formula/FormulaBox.h"

#include <cstdint>
#include <memory>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>

class bzKeptPicture;
class tqValueObjectPtr;
class wxGCDCEx;
struct DrawAttributes;

// An off-screen bitmap with its memory context, an anti-aliasing graphics
// context over it and a drawing context that draws on that, copied onto the
// screen with a blit. Render applies the post-processing of the type after
// drawing: 0 none, 1 background masked out, 2 colourised with alpha from
// luminance, 3 blended toward a colour, 4 one colour made transparent.
class tqImageBuffer
{
public:
    // The longest side of a bitmap the toolkit's graphics (Cairo image
    // surfaces) can draw on.
    static constexpr int MaxBitmapSide = 32767;

    tqImageBuffer();
    virtual ~tqImageBuffer();
    tqImageBuffer(const tqImageBuffer&) = delete;
    tqImageBuffer& operator=(const tqImageBuffer&) = delete;

    virtual void Render();
    // No memory context: nothing drawn yet, or released.
    virtual bool IsEmpty() const;
    // Drops the memory context and the bitmap; the next drawing makes new ones.
    virtual void Release();
    virtual wxSize GetSize() const;
    // Copies the whole bitmap to (x, y), through its mask unless the type is
    // 0; the target records the rectangle, also with drawing off.
    virtual void Blit(bzDC* target, int x, int y, int logicalFunction);
    virtual void BlitCopy(bzDC* target, int x, int y);

    // Prepares the bitmap of the size, cleared on the background when one is
    // given, and answers the drawing context over it; null when the bitmap or
    // its context cannot be made (the buffer is empty then).
    bzDC* BeginDraw(const wxSize& size, const wxBrush* background);
    bzDC* BeginPlainDraw(const wxSize& size, const wxBrush* background);
    bzDC* BeginMaskedDraw(const wxSize& size, const wxBrush* background);
    // Draw in black on white; Render turns it into the colour.
    bzDC* BeginColourisedDraw(const wxSize& size, const wxColour& colour);

    uint32_t type = 0;
    uint8_t blendOpacity = 255;
    wxColour colour;
    wxColour blendColour;
    wxColour transparentColour;
    bzDC dc;
    std::shared_ptr<wxBitmap> bitmap;
    std::shared_ptr<wxMemoryDC> memoryDC;
    std::shared_ptr<wxGCDCEx> graphicsDC;

private:
    // Ends the graphics context's drawing so the bitmap holds it.
    void FinishDrawing();
    // Lays the bitmap over the target's graphics context from a picture of
    // it kept for the next blits, as the toolkit's blit would lay it; false,
    // with nothing drawn, where the target is no context the picture can be
    // blended onto.
    bool BlendOnGraphics(bzDC& target, int x, int y);

    // The bitmap as premultiplied pixels, made at its first blit onto a
    // graphics context and dropped when the bitmap is drawn anew: the
    // toolkit's blit copies the bitmap and converts its pixels every time.
    std::shared_ptr<bzKeptPicture> kept;
};

// The buffer of one typeset formula and the style it was drawn with.
class tqMath2DImageBuffer : public tqImageBuffer
{
public:
    tqMath2DImageBuffer() = default;

    // Draws what a formula box with the style draws (the value text in
    // numeric mode) at the top-left corner of a bitmap of the formula's size
    // plus the margin, at least the minimum. With a background the formula is
    // drawn on it; else below 16 bits of screen depth the white background is
    // masked out, otherwise black drawing is colourised. screenDepth 0 asks
    // the toolkit. False, with the buffer left empty, when no bitmap could be
    // made.
    bool Draw(const tqValueObjectPtr& value, const DrawAttributes& style, const wxColour* background,
              const wxPoint* margin, const wxSize* minimum, int screenDepth = 0);
    bool HasStyle(const DrawAttributes& style) const;
    void SetStyle(const DrawAttributes& style);

    FormulaStyleKey style;
    int formulaWidth = 0;
    int formulaHeight = 0;
};
