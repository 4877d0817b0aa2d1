#pragma once

#include "geometry/values/SymVector.h"

#include <cstdint>

class SymTransform;

// The exact equation a1*x^2 + a2*y^2 + 2*a3*x*y + 2*a4*x + 2*a5*y + a6 = 0 of a
// conic as its symmetric matrix [[a1, a3, a4], [a3, a2, a5], [a4, a5, a6]],
// so that the equation reads (x, y, 1) Q (x, y, 1)^T = 0.
//
// The form keeps the formula context it was built with; assignment copies it.
class SymQuadraticForm : public SymGeometry
{
public:
    // The unit circle x^2 + y^2 - 1 = 0 with exact integers.
    explicit SymQuadraticForm(SymGeometryFormulas* context);
    SymQuadraticForm(SymGeometryFormulas* context, const SymScalar& a1, const SymScalar& a2,
                     const SymScalar& a3, const SymScalar& a4, const SymScalar& a5, const SymScalar& a6);

    // Fills the matrix: the diagonal a1, a2, a6, then the symmetric pairs.
    void SetCoefficients(const SymScalar& a1, const SymScalar& a2, const SymScalar& a3, const SymScalar& a4,
                         const SymScalar& a5, const SymScalar& a6);
    // The entry of the matrix, row and column 0 to 2.
    SymScalar Entry(int row, int column) const { return matrix[row][column]; }

    // Becomes the form of the image of its conic under t: W^T Q W with W the
    // inverse matrix that t carries. Nothing is simplified.
    void TransformBy(const SymTransform& t);
    // The points where the conic meets the line a*x + b*y + c = 0, found by
    // the formula library of the form's context, which names the values
    // they share; answers their number. Without a context nothing can be
    // named: the flag is set to 1 and no point is written.
    int32_t IntersectLine(const SymScalar& a, const SymScalar& b, const SymScalar& c, SymVector& p1,
                          SymVector& p2, int32_t& flag) const;

private:
    SymScalar matrix[3][3];
};
