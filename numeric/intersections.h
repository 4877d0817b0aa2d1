#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

// The numeric points that the constructions compute from placed objects: feet
// of perpendiculars, meeting points of lines and circles, mirror images and
// sides of lines. Lines are expected to have unit normals; nothing normalizes
// them here. Failures come back as codes: the parallel flag is 0 when the
// lines meet or coincide and 1 for distinct parallels; the result code of the
// circle intersections is 0 for a solution and -1 when there is none, with a
// fallback point named per function.
//
// A circle meeting a line or a circle has two solutions; the caller passes the
// side (+1 or -1) it chose when the figure was drawn and gets the solution on
// that side, so a dragged figure stays on its branch. The offset from the
// midpoint is multiplied by the side itself.

// The foot of the perpendicular from p: p - normal * evaluate(p).
s_point s_point_project_onto_line(s_point p, s_line line);
// The foot of the perpendicular from p on the parallel at signed distance d.
s_point s_point_project_onto_parallel(s_line line, ZRReal d, s_point p);
s_point s_point_reflect_in_line(s_point p, s_line line);

// The meeting point of two lines. Lines whose normals have a cross product
// below 1e-6 count as parallel; they coincide (flag 0) when their equations
// agree within 1e-12 up to the direction of the normal, and the result is then
// the foot of pRef on line1.
s_point s_line_intersect(s_line line1, s_line line2, int& flag, s_point pRef);
// The meeting point of the parallels at signed distances d1 from line1 and d2
// from line2.
s_point s_line_intersect_parallels(s_line line1, ZRReal d1, s_line line2, ZRReal d2, int& flag, s_point pRef);
// 0 for lines that meet or coincide; for distinct parallels the value of the
// second line's equation at the foot of the origin on the first.
ZRReal s_line_distance(s_line line1, s_line line2);

// The point of the circle (centre, r) on the line, on the given side: side +1
// lies from the foot of the centre along the line's direction (-b, a). A line
// tangent but for rounding (IsNegligibleBeside the lengths) gives the foot; a
// line that misses gives the foot and result -1.
s_point s_circle_line_intersect(s_point centre, ZRReal r, s_line line, int side, int& result);
// As s_circle_line_intersect with the parallel at signed distance d.
s_point s_circle_parallel_intersect(s_point centre, ZRReal r, s_line line, ZRReal d, int side, int& result);
// The point at distance r1 from c1 and r2 from c2; side +1 lies on the left of
// the directed line c1 -> c2. Tangent circles give the touching point for
// either side; touching, like concentric, is judged beside the lengths
// compared, whatever the figure's scale. Circles that do not meet give (0, 0) and result -1; concentric
// circles give the point of the first nearest pRef, with result -1 unless the
// radii agree.
s_point s_circle_circle_intersect(s_point c1, ZRReal r1, s_point c2, ZRReal r2, int side, int& result,
                                  s_point pRef);

// The point at distance r from p on the ray towards q; along (1, 0) when q = p.
s_point s_point_at_distance_towards(s_point p, ZRReal r, s_point q);
// +1 when q lies on or to the left of the directed line p1 -> p2, else -1.
int s_point_side_of_line(s_point p1, s_point p2, s_point q);
