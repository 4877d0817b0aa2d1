#pragma once

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

#include <vector>

class wxGraphicsContext;

// Circles on the toolkit's Cairo contexts, such as the discs of points and
// the circles of a figure, composited from a kept picture of the same
// circle: a repaint draws hundreds of circles of a few sizes and colours,
// and each one stroked and filled anew costs Cairo's rasteriser far more
// than copying its pixels. The picture is drawn by the toolkit itself, with
// the pen, brush and settings of the context drawn on, so a circle looks as
// the toolkit draws it; where partly covered pixels of the fill and the
// outline meet, the two are combined on the picture before it meets the
// canvas, which can change such a pixel by a unit of a channel. Used from
// the toolkit's thread only.
class bzCairoDiscs
{
public:
    // Draws the circle in the square box as the toolkit's DrawEllipse of the
    // box does; false, and nothing drawn, where the context is not Cairo's,
    // its transform is more than a shift by whole pixels, or the pen or
    // brush, the size or the context's settings are ones the picture would
    // not reproduce. Outside the wanted parts, where they are given, the
    // context may be left as it was (bzKeptPicture::Composite).
    static bool Draw(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush, const wxRect& box,
                     const std::vector<wxRect>* wanted = nullptr);
};
