#pragma once

#include "render/context/bzDC.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>
#include <memory>

// A white bitmap under a memory DC with a drawing context over it, and
// questions about the ink that drawing left: what tests of the drawing
// context, the formula output and the symbols compare with what a primitive
// must paint.
class RenderTestCanvas
{
public:
    explicit RenderTestCanvas(int width = 800, int height = 600);
    ~RenderTestCanvas();
    RenderTestCanvas(const RenderTestCanvas&) = delete;
    RenderTestCanvas& operator=(const RenderTestCanvas&) = delete;

    bzDC& Context() { return *context; }
    wxMemoryDC& MemoryDC() { return memory; }
    // Exact pixels: the graphics context stops anti-aliasing.
    void SwitchOffAntialiasing();
    // Paints the whole bitmap white again.
    void Wipe();

    // The bitmap as it is now (the DC's drawing flushed to it).
    wxImage Snapshot();
    // A pixel darker than the ink threshold on any channel counts as ink.
    static bool IsInk(const wxImage& image, int x, int y);
    bool HasInkAt(int x, int y);
    // Ink at the pixel or one of its eight neighbours.
    static bool InkNear(const wxImage& image, int x, int y);
    bool InkNear(int x, int y);
    // The box of all ink, (0, 0, 0, 0) when there is none.
    wxRect InkBounds();
    // Whether every pixel for which inside answers true has ink and every
    // other pixel has none.
    bool InkIsExactly(const std::function<bool(int, int)>& inside);
    // Whether the two images differ in any pixel.
    static bool Differ(const wxImage& a, const wxImage& b);

private:
    int width;
    int height;
    bool antialiasingOff = false;
    wxBitmap bitmap;
    wxMemoryDC memory;
    std::unique_ptr<bzDC> context;
};
