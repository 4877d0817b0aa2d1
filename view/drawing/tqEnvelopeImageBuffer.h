#pragma once

#include "numeric/s_vector.h"
#include "numeric/s_region.h"
#include "render/context/bzShapeSet.h"
#include "render/formula/tqImageBuffer.h"

#include <wx/gdicmn.h>

// The rendered family of one trace: drawn once on white, then only copied
// onto the canvas while the view shows no model area beyond what the
// rendering covered. Picking uses the shapes kept with the image, so a
// blitted trace is picked without being drawn again.
class tqEnvelopeImageBuffer : public tqImageBuffer
{
public:
    // Whether the rendering holds the whole of the visible model region.
    bool Covers(const s_region& visible) const;
    // Moves the shapes with the image to its new top-left pixel. Copies of
    // a shape set share their shapes, so every copy handed out moves too.
    void MoveTo(const wxPoint& topLeft);
    // Ends the drawing and turns the white background transparent, each
    // pixel keeping what it added over white. The toolkit's anti-aliasing
    // contexts have no AND of pixels, so this stands in for one: over white
    // it gives exactly the drawn pixels, over the figure it darkens as AND
    // would.
    void Seal();
    // With the logical function AND the sealed image is laid over the
    // target; any other function copies as the base buffer does.
    void Blit(bzDC* target, int x, int y, int logicalFunction) override;

    // The shapes as they lie with the image's top-left pixel at position.
    bzShapeSet shapes;
    wxRect position{0, 0, 0, 0};
    s_region coveredRegion;
    // The model point of the image's top-left pixel.
    s_point anchor{ZRReal(0), ZRReal(0)};

private:
    bool sealed = false;
};
