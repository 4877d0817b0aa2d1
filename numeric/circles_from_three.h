#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_circle.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

// Circles fixed by three distance-type conditions (tangency to circles and lines, incidence, given
// distances), computed in the space of the unknowns (x, y, z): the centre (x, y) and the radius z.
//
// A circle condition (P, r, e) is the cone |X - P| = |z + e*r|: for e = 1 the sought circle touches the
// circle of radius r about P from outside, for e = -1 one circle lies in the other. In the planes below it
// enters as |X - P|^2 = (z + e*r)^2 + r^2 - (e*r)^2, so e = 0 means |X - P|^2 = z^2 + r^2; where the
// condition supplies the quadric, e = 0 means the cylinder |X - P| = |r| instead.
// A line condition (L, d, s, k), L with a unit normal, is the plane a*x + b*y + c = k*(d + z) when s is not
// 0 and a*x + b*y + c = k*d when s is 0: the centre at signed distance k*(z + d), or k*d, from L.
//
// Two circle conditions subtract to a plane, so each case becomes two planes and a quadric (or three
// planes). Of the at most two candidates the solvers return the one on the side given by choice: the sign
// of the matching side test that the construction stored when it was drawn, so that a dragged figure keeps
// its branch. A plane is a pair (V, b): the points X with V . X = b.

// The point X with Vi . X = bi for i = 1, 2, 3; flag 1 and (0, 0, 0) when the system is singular.
s_vector3D s_vector3D_solve3(s_vector3D V1, ZRReal b1, s_vector3D V2, ZRReal b2, s_vector3D V3, ZRReal b3,
                             int& flag);
// The line common to two planes: its direction U x W and its point nearest the origin. flag 1 when the
// planes are parallel.
void s_vector3D_plane_intersection(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_vector3D& point,
                                   s_vector3D& direction, int& flag);
// The points of the planes' line on the cylinder (x - C.x)^2 + (y - C.y)^2 = r^2, and their number. A line
// along the cylinder's axis gives its point nearest the origin when it lies on the cylinder, else none.
// With parallel planes (flag 1) the result is 0 and X1, X2 are not written. Of a double root X1 is the
// point.
int s_vector3D_line_meets_cylinder(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_point C, ZRReal r,
                                   s_vector3D& X1, s_vector3D& X2, int& flag);
// As s_vector3D_line_meets_cylinder for the quadric (x - C.x)^2 + (y - C.y)^2 - (z - z0)^2 = r^2.
int s_vector3D_line_meets_cone(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_point C, ZRReal z0,
                               ZRReal r, s_vector3D& X1, s_vector3D& X2, int& flag);
// The cone |X - C| = |z - k*rho| for k not 0; for k = 0 the cylinder about C of radius
// sqrt(rho^2 + delta^2).
int s_vector3D_line_meets_circle_condition(s_vector3D U, ZRReal bu, s_vector3D W, ZRReal bw, s_point C,
                                           ZRReal rho, ZRReal delta, int k, s_vector3D& X1, s_vector3D& X2,
                                           int& flag);

// Side tests, +1 or -1, that tell the two candidates apart.
// +1 when q lies outside the circle orthogonal to the three circles (centre x, y and radius z each).
// Circles with collinear centres have no such circle; q is then tested against the line of the centres.
int s_circle_side_of_orthogonal_circle(s_vector3D A, s_vector3D B, s_vector3D C, s_point q);
// +1 when q lies from p towards the lines' meeting point (or beside it); for distinct parallels +1 when q
// lies from p to the left of the first line's normal.
int s_point_side_of_line_pair(s_point p, s_line line1, s_line line2, s_point q);

// Solvers. result is 0 for a circle, 1 when no candidate is admissible (none is real, or none has a
// positive radius); the unit circle about the origin is then returned.
// Three circle conditions with e = -s1, -s2, -s3; choice as s_circle_side_of_orthogonal_circle.
s_circle s_circle_from_three_circle_conditions(s_point P1, ZRReal r1, int s1, s_point P2, ZRReal r2, int s2,
                                               s_point P3, ZRReal r3, int s3, int choice, int& result);
// Two circle conditions with e = s1, s2 and a line condition; choice as s_point_side_of_line(P1, P2, q).
s_circle s_circle_from_two_circle_and_line_conditions(s_point P1, ZRReal r1, int s1, s_point P2, ZRReal r2,
                                                      int s2, s_line L, ZRReal d, int sL, int kL, int choice,
                                                      int& result);
// A circle condition with e = s and two line conditions; choice as s_point_side_of_line_pair(P, L1, L2, q).
s_circle s_circle_from_circle_and_two_line_conditions(s_point P, ZRReal r, int s, s_line L1, ZRReal d1,
                                                      int s1, int k1, s_line L2, ZRReal d2, int s2, int k2,
                                                      int choice, int& result);
// Three line conditions: the one solution of the three planes, whatever its radius; result 1 and the
// circle about (0, 0) of radius 0 when the planes do not meet in one point.
s_circle s_circle_from_three_line_conditions(s_line L1, ZRReal d1, int s1, int k1, s_line L2, ZRReal d2,
                                             int s2, int k2, s_line L3, ZRReal d3, int s3, int k3,
                                             int& result);
