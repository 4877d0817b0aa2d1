#pragma once

#include "render/formula/wxGCDCEx.h"

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include <wx/gdicmn.h>

#include <memory>

class bzDC;
class tqCanvas;

// A drawing context that measures and records what the canvas would paint,
// painting nothing: the canvas's kind of context, so that text measures as
// it paints, over its visible area, with its caches of formulas and traces
// read but left as the paints keep them. Like the canvas's paints it draws
// into a bitmap, of one pixel, not onto the window: a context on the
// window asks the display server for the window's resolution with every
// font it is given, a round trip per label.
class MeasuringContext
{
public:
    explicit MeasuringContext(tqCanvas& canvas);
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    bzDC& Get() { return *context; }

private:
    std::shared_ptr<wxBitmap> bitmap;
    wxMemoryDC memory;
    wxGCDCKept smooth;
    std::shared_ptr<bzDC> context;
};

// What a measuring drawing covered: the bounds of the recorded shapes,
// which count the pens' widths, and two pixels more on each side for the
// anti-aliased edges; empty when it recorded nothing.
wxRect DrawnBounds(const bzDC& dc);
