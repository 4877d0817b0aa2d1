#pragma once

#include "numeric/s_line.h"
#include "numeric/s_region.h"
#include "numeric/s_vector.h"

#include <array>
#include <vector>

// Clipping of point sequences in extended-real device coordinates against
// the clip region, one edge line at a time (Sutherland-Hodgman). An edge line
// has an inward unit normal; a point on the edge counts as inside. Also the
// Bézier sampler whose points feed the same polygon clipping.

using PointSequence = std::vector<s_point>;
using PolyLineList = std::vector<PointSequence>;

// The edge lines of the region in the order the passes apply them: bottom
// (largest y), top, left, right.
std::array<s_line, 4> ClipRegionEdges(const s_region& region);

// The part of the polygon on the inner side of the edge; an empty polygon
// gives an empty result.
PointSequence ClipPolygonToEdge(const PointSequence& polygon, const s_line& edge);
// The polygon after all four passes of the region's edges.
PointSequence ClipPolygonToRegion(const PointSequence& polygon, const s_region& region);

// Appends to out the inner runs of every polyline of runs.
void SplitPolyLinesAtEdge(const PolyLineList& runs, const s_line& edge, PolyLineList& out);
// Appends to out the inner runs of one polyline (possibly empty ones); true
// when a run was cut off where the polyline left the inner side.
bool SplitPolyLineAtEdge(const PointSequence& run, const s_line& edge, PolyLineList& out);
// The runs of the polyline that lie in the region, after all four passes.
PolyLineList SplitPolyLineAtRegion(const PointSequence& polyline, const s_region& region);

// The point where the line through a and b meets the edge; false, with out
// untouched, when a and b lie at the same distance from the edge (the line
// runs parallel to it).
bool CrossingWithEdge(const s_point& a, const s_point& b, const s_line& edge, s_point& out);

// Appends steps + 1 points of the Bézier curve of the control polygon, from
// the first control point to the last; false, appending nothing, when steps
// is not positive or there are fewer than three control points.
bool SampleBezier(const PointSequence& control, int steps, PointSequence& out);
// The curve point at t by de Casteljau's scheme.
s_point EvaluateBezier(PointSequence control, double t);
