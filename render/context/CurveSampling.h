#pragma once

#include "numeric/s_region.h"
#include "numeric/s_vector.h"
#include "render/context/EdgeClipping.h"

// Points of circles, ellipses and their arcs in device coordinates (y down),
// for the fills that are drawn as polygons and for curves too large to hand
// to the toolkit whole. Angles are screen angles in radians: counter-clockwise
// on the screen, the point at angle t being (cx + rx cos t, cy - ry sin t).

// How far beyond the clip region a circle's or arc's pixel box may reach
// before the curve is drawn as its sampled visible part: well inside the
// coordinates the toolkit rasterises correctly, and large enough that every
// circle of an ordinary view is still drawn by the toolkit itself.
constexpr double SafeExtent = 1 << 20;

// A finite extended real whose double is a number.
bool IsFiniteValue(const ZRReal& v);

// Whether the box of the ellipse (centre, rx, ry) reaches beyond the clip
// region grown by SafeExtent; a non-finite centre or radius always does.
bool ReachesBeyondSafeExtent(const s_region& clip, const s_point& centre, const ZRReal& rx, const ZRReal& ry);

// count points of the ellipse at equal steps of the screen angle from 0,
// counter-clockwise on the screen; the curve is not closed by a repeated point.
PointSequence SampleEllipse(const s_point& centre, double rx, double ry, int count);

// The visible part of the arc of the ellipse from the screen angle start to
// end (end >= start, at most one turn later), as polylines whose chords stay
// within half a pixel of the curve. Only the parts of the sweep that point
// towards the region are sampled, so a huge curve costs a few points; the
// polylines still have to be clipped to the region.
PolyLineList SampleArcTowardsRegion(const s_region& region, const s_point& centre, double rx, double ry,
                                    double start, double end);

// The disc of the circle as far as it can reach into the region: the region
// itself when the centre lies in it, else the sector that the region subtends
// at the centre, its rim sampled within half a pixel. Still to be clipped.
PointSequence SampleDiscTowardsRegion(const s_region& region, const s_point& centre, double radius);

// The screen angle of p about the centre, in [0, 2 pi).
double ScreenAngle(const s_point& centre, const s_point& p);
