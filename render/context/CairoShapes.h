#pragma once

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

#include <vector>

class wxGraphicsContext;

// Lines and polygons on the toolkit's Cairo contexts, such as the segments
// of a figure and the heads of its arrows, composited from a kept picture of
// the same shape: a repaint draws the same shapes at the same places again,
// and each one stroked anew costs Cairo's stroker and rasteriser many times
// the copying of its few pixels. A shape of whole pixels looks the same
// wherever it is put on whole pixels, so a picture is kept by the shape's
// points relative to its corner, its pen and brush and the context's
// settings; a shape that reaches past the clip is drawn by the toolkit, as
// Cairo draws only what lies within the clip, and so is a shape of a
// translucent colour, which Cairo lays through steps of its own. The picture is drawn by the
// toolkit itself, and composited from it gives the canvas the toolkit's
// pixels; a polygon's fill and its outline have a picture each, laid one
// after the other as the toolkit composites them. A shape is kept from its second
// drawing on: one that moves with every paint, as under a drag, is drawn by
// the toolkit and never kept. Used from the toolkit's thread only.
class bzCairoShapes
{
public:
    // Draws the line as the toolkit's DrawLine does; false, and nothing drawn,
    // where the toolkit must draw it: the context is not Cairo's, its
    // transform is more than a shift by whole pixels, the pen, its colour or
    // the context's settings are ones a picture would not reproduce, the shape
    // is too large for a picture, reaches past the clip or is seen for the
    // first time. Outside the wanted parts, where they are given, the
    // context may be left as it was (bzKeptPicture::Composite).
    static bool DrawLine(wxGraphicsContext& graphics, const wxPen& pen, int x1, int y1, int x2, int y2,
                         const std::vector<wxRect>* wanted = nullptr);
    // The same for the toolkit's DrawPolygon of the points shifted by the
    // offset.
    // The same for the toolkit's DrawEllipticArc of the box, the angles in
    // degrees, with a transparent brush: the arc is kept with the clip's
    // box where that box cuts it, as Cairo strokes only what lies within
    // it. The box the toolkit's context grows by for the arc, its corners
    // in the context's pixels, is set where the arc is drawn.
    static bool DrawEllipticArc(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush,
                                const wxRect& box, double start, double end,
                                const std::vector<wxRect>* wanted, wxRect& grown);
    static bool DrawPolygon(wxGraphicsContext& graphics, const wxPen& pen, const wxBrush& brush, int n,
                            const wxPoint points[], int dx, int dy, wxPolygonFillMode fillStyle,
                            const std::vector<wxRect>* wanted = nullptr);
};
