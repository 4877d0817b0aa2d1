#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

// The lines that the constructions build: through points, bisectors, at
// angles and distances, common tangents. Apart from the parallel offsets,
// which keep the given normal, every result has a unit normal, so evaluating
// it gives a signed distance. A line L lies at signed distance d from p when
// s_line_evaluate(p, L) = d. Coincident defining points never fail: the
// caller's fallback line (usually the line's previous value) lends its normal,
// so a dragged line keeps its direction when its points meet.

// The line through p1 and p2 whose normal is the left normal of p1 -> p2; the
// fallback's normal through p1 when p2 - p1 is too short to normalize.
s_line s_line_through_points(s_point p1, s_point p2, s_line fallback);
// The normal s_line_through_points gives the line, without the line's
// constant: the left normal of p1 -> p2, or the fallback normal when the
// points are too close to turn their direction into one.
s_vector s_normal_through_points(const s_point& p1, const s_point& p2, const s_vector& fallback);
// As s_line_through_points, with the right normal of p1 -> p2 when k <= 0.
s_line s_line_through_points_oriented(s_point p1, s_point p2, int k, s_line fallback);
// The perpendicular bisector, its normal pointing from p1 towards p2.
s_line s_line_perpendicular_bisector(s_point p1, s_point p2, s_line fallback);
// The line through p whose normal is the line's normal turned by angle.
s_line s_line_rotated_through_point(s_line line, ZRReal angle, s_point p);
// The same normal with constant c - d: for a unit normal the parallel at
// signed distance d, on the side of the normal when d > 0.
s_line s_line_parallel_at_distance(s_line line, ZRReal d);
// The line turned by angle against the given line, at signed distance d from p.
s_line s_line_at_angle_and_distance(s_line line, ZRReal angle, s_point p, ZRReal d);
// The line with direction v at signed distance d from p.
s_line s_line_with_direction_at_distance(s_vector v, s_point p, ZRReal d);
// The parallel to the given line at signed distance d from p.
s_line s_line_parallel_at_distance_from_point(s_point p, ZRReal d, s_line line);
// The unit vector halfway between u and w; u itself when u + w vanishes.
s_vector s_vector_bisector_direction(s_vector u, s_vector w);
// One bisector of two lines: the one with equal signed distances measured
// with the normals, each flipped when its s is -1. For parallels the
// perpendicular to both through the midpoint of the feet of the origin.
s_line s_line_angle_bisector(s_line line1, int s1, s_line line2, int s2);
// The line on which p1 evaluates to d1 and p2 to d2: a common tangent of the
// circles of radii |d1| and |d2| about p1 and p2. choice 1 and -1 select the
// two solutions. When there is none, result is 1 and previous comes back.
s_line s_line_at_distances_from_points(s_point p1, ZRReal d1, s_point p2, ZRReal d2, int choice, int& result,
                                       s_line previous);
// A map carrying line1 onto line2 and its normal onto line2's: a rotation
// about the meeting point, a translation between parallels with the same
// normal direction, or the reflection in the midline between parallels with
// opposite normals.
transform transform_line_onto_line(s_line line1, s_line line2);
