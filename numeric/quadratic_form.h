#pragma once

#include "algebra/numbers/ZRReal.h"
#include "numeric/s_geometry.h"
#include "numeric/s_line.h"
#include "numeric/s_vector.h"
#include "numeric/transform.h"

#include <cstdint>

// The equation a1*x^2 + a2*y^2 + 2*a3*x*y + 2*a4*x + 2*a5*y + a6 = 0 of a conic
// as the symmetric matrix M = [[a1, a3, a4], [a3, a2, a5], [a4, a5, a6]], so
// that the equation reads (x, y, 1) M (x, y, 1)^T = 0. The mixed and linear
// coefficients are halved to make the matrix symmetric; reading them back
// gives (a1, ..., a6) = (m00, m11, m01, m02, m12, m22).
class quadratic_form : public s_geometry
{
public:
    // The unit circle x^2 + y^2 - 1.
    quadratic_form();
    quadratic_form(const quadratic_form&) = default;
    quadratic_form& operator=(const quadratic_form&) = default;

    static quadratic_form from_coefficients(ZRReal a1, ZRReal a2, ZRReal a3, ZRReal a4, ZRReal a5, ZRReal a6);
    void set_coefficients(ZRReal a1, ZRReal a2, ZRReal a3, ZRReal a4, ZRReal a5, ZRReal a6);
    void assign(const quadratic_form& other);
    // a1 ... a6 for the index 0 ... 5.
    ZRReal coefficient(int i) const;

    // The left side of the equation at p.
    ZRReal evaluate(s_point p) const;
    // Becomes the form of the image of its conic under t, using the inverse
    // that t stores.
    void transform_by(const transform& t);
    // Whether every matrix entry differs from the other's by at most the tolerance.
    bool equals(const quadratic_form& other, ZRReal tolerance) const;

    // The points where the conic meets the line a*x + b*y + c = 0: returns
    // their number (0, 1 or 2) and writes that many of p1, p2. A non-zero flag
    // means the line was degenerate; the points are then not written.
    std::int32_t intersect_line(ZRReal a, ZRReal b, ZRReal c, s_point& p1, s_point& p2,
                                std::int32_t& flag) const;
    // The two lines of a degenerate form (a line pair), normalized. A form
    // without real lines gives indeterminate coefficients.
    void split_into_lines(s_line& line1, s_line& line2) const;

    ZRReal m00;
    ZRReal m01;
    ZRReal m02;
    ZRReal m10;
    ZRReal m11;
    ZRReal m12;
    ZRReal m20;
    ZRReal m21;
    ZRReal m22;

private:
    ZRReal& entry(int row, int column);
    const ZRReal& entry(int row, int column) const;
};

// The coefficients (halved mixed and linear terms) of the product of the two
// line equations: the form of the line pair.
void s_line_pair_coefficients(const s_line& line1, const s_line& line2, ZRReal& a, ZRReal& b, ZRReal& c,
                              ZRReal& d, ZRReal& e, ZRReal& f);
