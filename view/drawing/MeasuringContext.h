#pragma once

#include <wx/dcclient.h>
#include <wx/dcgraph.h>

#include <wx/gdicmn.h>

#include <memory>

class bzDC;
class tqCanvas;

// A drawing context that measures and records what the canvas would paint,
// painting nothing: the canvas's kind of context, so that text measures as
// it paints, over its visible area, with its caches of formulas and traces
// read but left as the paints keep them.
class MeasuringContext
{
public:
    explicit MeasuringContext(tqCanvas& canvas);
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    bzDC& Get() { return *context; }

private:
    wxClientDC window;
    wxGCDC smooth;
    std::shared_ptr<bzDC> context;
};

// What a measuring drawing covered: the bounds of the recorded shapes,
// which count the pens' widths, and two pixels more on each side for the
// anti-aliased edges; empty when it recorded nothing.
wxRect DrawnBounds(const bzDC& dc);
