#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_geometry.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"

class s_circle;
class s_ellipse;

// A planar affine map kept as its 3 x 3 homogeneous matrix together with the
// inverse matrix. Every builder supplies the inverse, so inverting exchanges
// the two arrays and composing multiplies both pairs: no general inversion is
// ever computed. The determinant of the linear part and the length factor
// derived from it are kept up to date by update_scale.
class transform : public s_geometry
{
public:
    // The identity.
    transform();
    transform(const transform&) = default;
    transform& operator=(const transform&) = default;

    // The map with linear rows row0, row1 and translation shift, whose
    // inverse has rows invrow0, invrow1 and translation invshift.
    static transform from_rows(const s_vector& row0, const s_vector& row1, const s_vector& shift,
                               const s_vector& invrow0, const s_vector& invrow1, const s_vector& invshift);

    // Counter-clockwise rotation by an angle in radians about the origin.
    static transform make_rotation(ZRReal angle);
    // Rotation with the given cosine and sine.
    static transform make_rotation_cs(ZRReal c, ZRReal s);
    static transform make_scaling(ZRReal sx, ZRReal sy);
    static transform make_uniform_scaling(ZRReal s);
    static transform make_translation(const s_vector& v);

    // Recomputes the determinant of the linear part and the length factor
    // sqrt(|determinant|), which is 0 when |determinant| is at most 1e-12.
    void update_scale();
    ZRReal get_determinant() const;
    ZRReal get_scale() const;

    // Exchanges the matrix with its stored inverse.
    void invert();
    transform inverse() const;

    // The linear part only: the translation does not act on vectors.
    s_vector apply_to_vector(const s_vector& v) const;
    s_point apply_to_point(const s_point& p) const;
    // The image line, always with a unit normal.
    s_line apply_to_line(const s_line& line) const;
    // The image circle: the centre mapped, the radius times the scale, never
    // negative. A map that scales unequally still gives a circle.
    s_circle apply_to_circle(s_circle circle) const;
    // The conic of the mapped equation, classified anew.
    s_ellipse apply_to_conic(const s_ellipse& conic) const;

    // Row by row, acting on column vectors (x, y, 1).
    ZRReal matrix[3][3];
    // The inverse map as supplied by the builder; never computed.
    ZRReal inverse_matrix[3][3];
    ZRReal determinant;
    ZRReal scale;
};

// The map that applies t2 first and then t1.
transform transform_compose(const transform& t1, const transform& t2);
// The rotation with cosine u . w and sine u x w as rows (C, S), (-S, C); for
// unit vectors it turns the direction of w onto that of u.
transform transform_rotation_between(const s_vector& u, const s_vector& w);
// x becomes -x.
transform transform_reflection_y_axis();
// y becomes -y.
transform transform_reflection_x_axis();
transform transform_rotation_about_point(ZRReal angle, const s_point& centre);
transform transform_scaling_about_point(ZRReal s, const s_point& centre);
// For a line with a unit normal: carries the line onto the y-axis, its point
// nearest the origin to the origin and its normal to (1, 0).
transform transform_line_to_y_axis(const s_line& line);
transform transform_reflection_in_line(const s_line& line);
