#pragma once

#include "geometry/values/SymPoint.h"
#include "numeric/transform.h"

class ConstructionFormulas;
class SymLine;

// An exact affine map of the plane: the 3 x 3 matrix M of the map, acting on
// (x, y, 1), next to the matrix W of its inverse, the determinant of the
// linear part and the scale factor by which lengths change.
//
// Every builder supplies the inverse, so inverting is a swap and mapping a
// conic (which needs the inverse) never inverts symbolically. Transforms never
// carry a formula context.
class SymTransform : public SymGeometry
{
public:
    // The identity: exact integers, determinant 1, scale 1.
    SymTransform();
    // The map with linear rows row0, row1 and translation, its inverse with
    // rows inverseRow0, inverseRow1 and inverseTranslation; the last rows are
    // (0, 0, 1) and determinant and scale are stored as given.
    SymTransform(const SymVector& row0, const SymVector& row1, const SymVector& translation,
                 const SymVector& inverseRow0, const SymVector& inverseRow1,
                 const SymVector& inverseTranslation, const SymScalar& determinant, const SymScalar& scale);
    // The same with determinant and scale derived (UpdateDeterminantAndScale).
    static SymTransform ConstructAffine(const SymVector& row0, const SymVector& row1,
                                        const SymVector& translation, const SymVector& inverseRow0,
                                        const SymVector& inverseRow1, const SymVector& inverseTranslation);

    // The entries of M and of W, row and column 0 to 2.
    const SymScalar& M(int row, int column) const { return m[row][column]; }
    const SymScalar& W(int row, int column) const { return w[row][column]; }
    SymScalar Determinant() const;
    SymScalar Scale() const;

    // determinant := m00*m11 - m10*m01; scale := sqrt(|determinant|), or the
    // integer 0 when the cached |determinant| is at most 1e-12.
    void UpdateDeterminantAndScale();
    // Exchanges M and W; determinant and scale become their reciprocals.
    void Invert();
    SymTransform Inverse() const;
    // The numeric transform of the cached values.
    transform ToNumeric() const;

    friend SymTransform SymTransform_Compose(const SymTransform& a, const SymTransform& b);

private:
    SymScalar m[3][3];
    SymScalar w[3][3];
    SymScalar determinant;
    SymScalar scale;
};

// The map that applies b first and a second: M := a.M * b.M, W := b.W * a.W.
SymTransform SymTransform_Compose(const SymTransform& a, const SymTransform& b);

// Builders of particular maps; none simplifies.
// The rotation about the origin with cosine c and sine s.
SymTransform MakeRotation(const SymScalar& c, const SymScalar& s);
SymTransform MakeRotationByAngle(const SymScalar& angle);
// The rotation by the angle about the centre: X -> P + R(X - P).
SymTransform MakeRotationAbout(const SymVector& centre, const SymScalar& angle);
// The rotation about the origin that turns the direction of v onto that of
// u, both taken as unit vectors: cosine u . v and sine v x u. For other
// lengths the matrix is that rotation times |u| |v|; determinant and scale
// stay 1.
SymTransform MakeRotationBetween(const SymVector& u, const SymVector& v);
// (x, y) -> (a x, b y).
SymTransform MakeAxisScaling(const SymScalar& a, const SymScalar& b);
// (x, y) -> (k x, k y); determinant k*k, scale |k|.
SymTransform MakeScaling(const SymScalar& k);
// The dilation with factor k about the centre; determinant k*k, scale |k|.
SymTransform MakeDilation(const SymScalar& k, const SymVector& centre);
SymTransform MakeTranslation(const SymVector& t);
// The reflection in the line, X -> X - 2 (a x + b y + c) / (a^2 + b^2) (a, b).
// When the normal is not exactly of length 1 and a record is given (it may be
// null), the squared length of the normal is named through it.
SymTransform MakeReflection(const SymLine& line, ConstructionFormulas* formulas);

// The linear part applied to v. The result is a unit vector when v is one and
// the scale is exactly 1; otherwise Cartesian.
SymVector TransformVector(const SymTransform& t, const SymVector& v);
// The whole map applied to the point.
SymPoint TransformPoint(const SymTransform& t, const SymVector& p);
// The image line, through the inverse matrix: X lies on it when W X lies on
// the given line.
SymLine TransformLine(const SymTransform& t, const SymLine& line);
