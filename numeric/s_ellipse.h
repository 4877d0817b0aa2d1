#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/quadratic_form.h"
#include "numeric/s_geometry.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

#include <cstdint>

// The numeric conic of every type: ellipse (circles included), hyperbola,
// parabola, pair of lines, or no conic at all.
//
// The conic is kept twice: as geometric data (centre or vertex, axis end
// points, or two lines) and as the coefficients of
// a1*x^2 + a2*y^2 + 2*a3*x*y + 2*a4*x + 2*a5*y + a6 = 0. `geometric` says which
// is primary; the constructors derive the other one. Translating or mapping
// the geometric data in place leaves the coefficients behind until the
// conic is rebuilt.
class s_ellipse : public s_geometry
{
public:
    enum : std::int32_t
    {
        ellipse = 0,
        hyperbola = 1,
        parabola = 2,
        line_pair = 3,
        no_conic = 4
    };

    // Construction.
    // The unit circle.
    s_ellipse();
    s_ellipse(const s_ellipse&) = default;
    s_ellipse& operator=(const s_ellipse&) = default;
    // A central conic: the first semi-axis runs from the centre to axisPoint,
    // the second is as long as the distance to secondAxisPoint and runs along
    // the first turned by +90 degrees.
    static s_ellipse from_axes(s_point centre, s_point axisPoint, s_point secondAxisPoint, std::int32_t type);
    // The parabola with the given focus and vertex.
    static s_ellipse from_axis_and_centre(const s_point& focus, const s_point& vertex);
    // Classifies the equation; coefficients that give no real conic make a
    // conic of type no_conic.
    static s_ellipse from_coefficients(ZRReal a1, ZRReal a2, ZRReal a3, ZRReal a4, ZRReal a5, ZRReal a6);
    static s_ellipse from_quadratic_form(const quadratic_form& form);

    // Geometric data.
    s_point get_centre() const;
    s_point get_axis_point1() const;
    s_point get_axis_point2() const;
    void get_axis_and_centre(s_vector& axis, s_vector& centreOut) const;
    // The two semi-axes as vectors from the centre.
    void get_semi_axes(s_vector& first, s_vector& second) const;
    // The two semi-axis lengths; the second is negative for a hyperbola.
    void get_semi_axis_lengths(ZRReal& a, ZRReal& b) const;
    ZRReal semi_major() const;
    ZRReal semi_minor() const;
    // 1/a^2 + 1/b^2 for an ellipse, 1/a^2 - 1/b^2 for a hyperbola: the trace
    // of the normalized canonical equation.
    ZRReal canonical_trace() const;
    // The map that carries the canonical conic of the type (x^2 + y^2 = 1,
    // x^2 - y^2 = 1 or y = x^2) onto this conic.
    transform frame_transform() const;
    // The foci; a parabola gives its vertex and focus, a line pair or no
    // conic the centre twice.
    void foci(s_point& f1, s_point& f2) const;

    // Coefficients.
    void get_conic_coefficients(ZRReal& c1, ZRReal& c2, ZRReal& c3, ZRReal& c4, ZRReal& c5, ZRReal& c6) const;
    // a1 ... a6 for the index 0 ... 5, finite 0 otherwise.
    ZRReal coefficient(int i) const;
    // The first of a1 ... a5 that is not near zero, else a6.
    ZRReal leading_coefficient() const;
    // The coefficients, negated when the leading coefficient is negative.
    void get_normalized_coefficients(ZRReal& c1, ZRReal& c2, ZRReal& c3, ZRReal& c4, ZRReal& c5,
                                     ZRReal& c6) const;
    void get_quadratic_form(quadratic_form& form) const;
    // The factor k with these coefficients about k times the other's.
    ZRReal coefficient_ratio(const s_ellipse& other) const;

    // The curve.
    // The point for the curve parameter t: the eccentric angle of an ellipse,
    // t in (-pi/2, pi/2) for the branch of a hyperbola on the side of
    // axisPoint. flag is always set to 0.
    s_point point_at_parameter(const ZRReal& t, std::int32_t& flag) const;
    // The point of the conic associated with p: along the ray from the centre
    // for an ellipse, at the same canonical y for a hyperbola, at the same
    // canonical x for a parabola; p itself otherwise.
    s_point project_point(s_point p) const;
    // The line through p and the centre; for a parabola the parallel to its axis through p.
    s_line diameter_through(const s_point& p) const;
    // Whether the two equations agree entry by entry within the tolerance;
    // equations that differ by a factor do not.
    bool equals(const s_ellipse& other, ZRReal tolerance) const;

    // Modification.
    // Derives a1 ... a6 from the geometric data and the type.
    void update_from_axes();
    // Derives the type and the geometric data (or the two lines) from the
    // coefficients, which are not stored; false when they give no real conic.
    bool classify(const ZRReal& c1, const ZRReal& c2, const ZRReal& c3, const ZRReal& c4, const ZRReal& c5,
                  const ZRReal& c6);
    // For a conic with primary coefficients, moves the axis points to the
    // other ends of their axes and returns whether the conic is still real.
    bool flip_axis_side();
    // Maps the geometric data; the stored coefficients stay as they were.
    void apply_transform(const transform& t);
    // Moves the three points; nothing else changes.
    void translate(s_vector v);
    void scale_coefficients(ZRReal factor);

    s_point centre;
    s_point axisPoint;
    s_point secondAxisPoint;
    s_line line1;
    s_line line2;
    ZRReal a1;
    ZRReal a2;
    ZRReal a3;
    ZRReal a4;
    ZRReal a5;
    ZRReal a6;
    bool geometric = true;
    std::int32_t conicType = ellipse;
    bool otherSide = false;

private:
    bool classify_parabola(const ZRReal& c1, const ZRReal& c2, const ZRReal& c3, const ZRReal& c4,
                           const ZRReal& c5, const ZRReal& c6);
    void set_axis_points(const s_vector& v, ZRReal r1, ZRReal r2);
    // The semi-axis lengths, the larger first except for a hyperbola.
    void ordered_semi_axes(ZRReal& major, ZRReal& minor) const;
    void store_coefficients(const quadratic_form& form);
};

// The number of points (0, 1 or 2) where the conic of the form meets the
// segment AB, written to out1 and then out2.
std::int32_t s_segment_intersect_conic(s_point A, s_point B, const quadratic_form& form, s_point& out1,
                                       s_point& out2);
