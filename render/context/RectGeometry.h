#pragma once

#include "numeric/s_region.h"

#include <wx/gdicmn.h>

// Integer rectangle geometry in device pixels, y down. A rectangle covers the
// pixels x .. x + width - 1 and y .. y + height - 1. These are what picking
// rests on: the bounds of recorded shapes and the tests of a pick rectangle
// against segments, discs, circles and arcs.

// Grows by d on every side; a negative d shrinks, limited so that no side
// becomes negative.
wxRect InflateRect(wxRect r, int d);
// Grows r to cover the pixel; an empty r becomes that pixel.
void RectUnionPoint(wxRect& r, int px, int py);
// Grows r to cover s; an s without area changes nothing.
void RectUnion(wxRect& r, const wxRect& s);
bool RectContainsRect(const wxRect& r, const wxRect& s);
// Whether the rectangles share a pixel, as wxRect::Intersects answers, but
// inline: a changed area's paint asks it of every item and part.
inline bool RectsOverlap(const wxRect& r, const wxRect& s)
{
    return r.width > 0 && r.height > 0 && s.width > 0 && s.height > 0 && r.x < s.x + s.width &&
           s.x < r.x + r.width && r.y < s.y + s.height && s.y < r.y + r.height;
}
bool RectColumnContains(const wxRect& r, int px);
bool RectRowContains(const wxRect& r, int py);
wxPoint RectCentrePixel(const wxRect& r);
int RectDiagonal(const wxRect& r);
void RectScale(wxRect& r, double sx, double sy);
void RectScaleAboutCentre(wxRect& r, double sx, double sy);
// The region over the rectangle's first and last pixels.
s_region RectToRegion(const wxRect& r);

// Bounds of stroked figures, the pen width included.
wxRect SegmentBounds(int x1, int y1, int x2, int y2, int width);
wxRect CircleBounds(int cx, int cy, int r, int width);
// The bounds of the counter-clockwise arc from the start to the end point.
wxRect ArcBounds(int x1, int y1, int x2, int y2, int xc, int yc);
wxRect ArcBoundsInflated(int x1, int y1, int x2, int y2, int xc, int yc, int width);

// Whether a pick rectangle meets a figure.
bool RectIntersectsSegment(const wxRect& r, int x1, int y1, int x2, int y2);
bool RectIntersectsDisc(const wxRect& r, int cx, int cy, int radius);
// The circumference only.
bool RectIntersectsCircle(const wxRect& r, int cx, int cy, int radius);
bool RectIntersectsArc(const wxRect& r, int x1, int y1, int x2, int y2, int xc, int yc);
