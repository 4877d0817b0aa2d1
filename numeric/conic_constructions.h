#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/quadratic_form.h"
#include "numeric/s_ellipse.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

// The conics that constructions determine numerically: from foci and a point
// or a semi-axis, from five points, and from fewer conditions completed by
// nearness to a reference conic (the conic's value before a drag), so that a
// dragged conic changes as little as it can. Degenerate data give degenerate
// conics or no conic, never errors.

// The t that brings F0 + t*F1 nearest, up to a factor, to F2 in the
// coefficient vectors (a, b, c, d, e, f); 1 when F1 and F2 are (nearly)
// parallel.
void quadratic_form_pencil_parameter(ZRReal& out, const quadratic_form& F0, const quadratic_form& F1,
                                     const quadratic_form& F2);

// The central conic with foci f1, f2 and second semi-axis b: an ellipse for
// type 0, a hyperbola for any other type.
s_ellipse s_ellipse_from_foci_and_semi_axis(s_point f1, s_point f2, ZRReal b, int type);
// The central conic with foci f1, f2 through p: an ellipse for type 0, a
// hyperbola for any other type.
s_ellipse s_ellipse_from_foci_and_point(const s_point& f1, const s_point& f2, const s_point& p, int type);
// Builds the parabola with that focus and vertex in storage and returns it.
s_ellipse& s_ellipse_make_from_axis_and_centre(s_ellipse& storage, const s_point& focus,
                                               const s_point& vertex);

// The conic through the four corners of the quadrilateral l1 l2 l3 l4 (l1,
// l3 and l2, l4 opposite sides) and through p.
s_ellipse s_ellipse_through_four_lines_and_point(const s_line& l1, const s_line& l2, const s_line& l3,
                                                 const s_line& l4, const s_point& p);
s_ellipse s_ellipse_through_five_points(const s_point& p1, const s_point& p2, const s_point& p3,
                                        const s_point& p4, const s_point& p5);
// The conic through the corners of the quadrilateral l1 l2 l3 l4 whose
// equation is nearest the reference up to a factor.
s_ellipse s_ellipse_of_pencil_nearest(const s_line& l1, const s_line& l2, const s_line& l3, const s_line& l4,
                                      const quadratic_form& reference);
s_ellipse s_ellipse_through_four_points_nearest(const s_point& p1, const s_point& p2, const s_point& p3,
                                                const s_point& p4, const quadratic_form& reference);

// The conic with centre c through p1, p2, p3 (and so through their mirror
// images in c); nearest the reference when the points fix too little.
s_ellipse s_ellipse_central_through_three_points(const s_point& c, const s_point& p1, const s_point& p2,
                                                 const s_point& p3, const s_ellipse& reference);
// The conic with centre c through p1 and p2, nearest the reference; when p2
// mirrors p1 in c, the reference's focal vector and type moved to c.
s_ellipse s_ellipse_central_through_two_points(const s_point& c, const s_point& p1, const s_point& p2,
                                               const s_ellipse& reference);
