#pragma once

#include "geometry/values/SymPoint.h"
#include "geometry/values/SymQuadraticForm.h"
#include "geometry/values/SymTransform.h"
#include "numeric/s_ellipse.h"

#include <array>
#include <cstdint>

// The exact conic of every type: ellipse, hyperbola or parabola.
//
// It is kept twice: as geometric data (the centre, or the vertex of a
// parabola; the end of the first semi-axis, or the focus of a parabola; the
// square of the second semi-axis, negative for a hyperbola) and as the six
// coefficients of a1*x^2 + a2*y^2 + 2*a3*x*y + 2*a4*x + 2*a5*y + a6 = 0.
// `geometric` says which of the two is primary; the other is derived from it.
// Derivations that choose between solutions decide on cached values, and
// intermediate results are named through the formula context when there is
// one.
class SymEllipse : public SymGeometry
{
public:
    enum : int32_t
    {
        Ellipse = 0,
        Hyperbola = 1,
        Parabola = 2,
        // A conic given by its own coefficients only.
        CoefficientConic = 3,
        // Coefficients from which no real conic could be derived.
        NoConic = 4
    };

    // Construction.
    // The unit circle.
    static SymEllipse ConstructEmpty(SymGeometryFormulas* context);
    // A central conic from its geometric data; the coefficients are derived.
    SymEllipse(SymGeometryFormulas* context, const SymVector& centre, const SymVector& axisPoint,
               const SymScalar& axisSquare, int32_t conicType);
    // The parabola with the given focus and vertex; the coefficients are
    // derived.
    static SymEllipse ConstructParabola(SymGeometryFormulas* context, const SymVector& focus,
                                        const SymVector& vertex);
    // The conic of the six coefficients, classified (Classify).
    static SymEllipse ConstructFromParts(SymGeometryFormulas* context, const SymScalar& a1,
                                         const SymScalar& a2, const SymScalar& a3, const SymScalar& a4,
                                         const SymScalar& a5, const SymScalar& a6);

    // The data.
    SymPoint Centre() const;
    SymPoint AxisPoint() const;
    SymScalar AxisSquare() const;
    int32_t ConicType() const { return conicType; }
    bool IsGeometric() const { return geometric != 0; }
    bool FociValid() const { return fociValid; }
    bool IsNegated() const { return negated; }
    bool IsOtherSide() const { return otherSide; }
    // Makes the coefficient getters return the negated coefficients.
    void SetNegated(bool value) { negated = value; }

    // Coefficients. The getters return -a when `negated` is set.
    SymScalar Coefficient1() const;
    SymScalar Coefficient2() const;
    SymScalar Coefficient3() const;
    SymScalar Coefficient4() const;
    SymScalar Coefficient5() const;
    SymScalar Coefficient6() const;
    // The stored coefficients, whatever `negated` says.
    void GetCoefficients(SymScalar& a1, SymScalar& a2, SymScalar& a3, SymScalar& a4, SymScalar& a5,
                         SymScalar& a6) const;
    // Stores the coefficients; the flags stay.
    void SetCoefficients(const SymScalar& a1, const SymScalar& a2, const SymScalar& a3, const SymScalar& a4,
                         const SymScalar& a5, const SymScalar& a6);

    // The value named as an intermediate variable through the formula
    // context when it is not simple; a copy without a context.
    SymScalar Intermediate(const SymScalar& value) const;
    // The end of the second semi-axis: centre + b * (the unit perpendicular
    // of the first axis), b the root of |axisSquare|.
    SymPoint SecondAxisPoint() const;
    // The equation node of the stored coefficients in the variables "X" and
    // "Y", both flags of the node 1.
    SymScalar Equation() const;

    // Invariants of the coefficient matrix, read through the getters.
    SymScalar NegatedDeterminant() const;
    // The root of (a1 - a2)^2 + 4*a3^2: the difference of the eigenvalues.
    SymScalar AxisRoot() const;
    SymScalar Cofactor11() const;
    SymScalar Cofactor22() const;
    SymScalar Cofactor33() const;
    SymScalar Cofactor12() const;
    SymScalar Cofactor13() const;
    SymScalar Cofactor23() const;

    // The geometry from the coefficients. Each answers whether the data
    // could be derived; a conic whose data could not be derived becomes a
    // NoConic, so that its stale points are not read as its own.
    // Sets the type from the discriminant and derives the data; the
    // coefficients are not stored.
    bool Classify(const SymScalar& a1, const SymScalar& a2, const SymScalar& a3, const SymScalar& a4,
                  const SymScalar& a5, const SymScalar& a6);
    // Centre, axis point and axis square of an ellipse or hyperbola; vertex
    // and focus for a parabola.
    bool CentralFromCoefficients(int32_t type, const SymScalar& a1, const SymScalar& a2, const SymScalar& a3,
                                 const SymScalar& a4, const SymScalar& a5, const SymScalar& a6);
    // Vertex and focus; false when the normalised a2 is negative.
    bool ParabolaFromCoefficients(SymScalar a1, SymScalar a2, SymScalar a3, SymScalar a4, SymScalar a5,
                                  SymScalar a6);
    // Classify of the stored coefficients.
    bool Reclassify();
    // The data derived anew for the type from the stored coefficients.
    bool RecomputeCentral(int32_t type);
    // Changes the type and derives the data for it; the foci become stale.
    // Nothing changes when the type is the current one.
    bool SetConicType(int32_t type);
    // Refreshes the cached values of the coefficients and, for a conic given
    // by them, derives its data again.
    bool Reevaluate();
    // For a conic given by its coefficients: the axis point moves to the
    // other end of the first axis. A geometric conic stays as it is.
    bool FlipAxisSide();

    // Maps, equations and measures.
    // The map from the standard conic of the type (x^2 + y^2 = 1,
    // x^2 - y^2 = 1, y = x^2) onto this conic.
    SymTransform StandardTransform() const;
    // The equation from the geometric data (type 3: from the stored
    // coefficients).
    void QuadraticForm(SymQuadraticForm& out) const;
    // Stores the coefficients of QuadraticForm.
    void UpdateCoefficients();
    // The form of the stored coefficients.
    void ToQuadraticForm(SymQuadraticForm& out) const;
    // Maps the conic; the result is given by its coefficients. False when
    // the mapped coefficients give no conic.
    bool ApplyTransform(const SymTransform& t);
    // The image of the standard conic's point of parameter t.
    void PointAtParameter(const SymScalar& t, SymScalar& x, SymScalar& y) const;
    // The semi-axes; b is negative for a hyperbola.
    void SemiAxes(SymScalar& a, SymScalar& b) const;
    // (pi * a) * b.
    SymScalar Area() const;
    // The semi-axes (b positive) and the direction of the first axis.
    void AxisData(SymScalar& a, SymScalar& b, SymScalar& cosine, SymScalar& sine) const;
    // The cached values of the points, the axis square and the coefficients
    // become the numeric conic's; with rescale the numeric coefficients are
    // first brought to the scale of the stored ones.
    void UpdateValues(const s_ellipse& conic, bool rescale);
    s_ellipse ToNumeric() const;

    // Foci.
    // The two foci (for a parabola vertex and focus); of a conic given by its
    // coefficients, first is the one nearer hint1's side.
    void Foci(SymVector& first, SymVector& second, s_point hint1, s_point hint2);
    void FociFromCoefficients(SymVector& first, SymVector& second, s_point hint1, s_point hint2);
    // Caches the foci, with the numeric conic's foci as hints.
    void UpdateFoci();
    // The cached foci (computed when stale): out1 the second, out2 the first.
    void GetFoci(SymVector& out1, SymVector& out2);

private:
    explicit SymEllipse(SymGeometryFormulas* context);
    SymScalar Coefficient(int index) const;
    // Coefficient1 ... Coefficient6.
    std::array<SymScalar, 6> SignedCoefficients() const;
    // The numeric conic of the cached values of the coefficient getters, its
    // axis point on the other side when `otherSide` says so.
    s_ellipse NumericFromCoefficients() const;
    // pow(x, 2) with the exact integer 2.
    static SymScalar Squared(const SymScalar& x);
    // The stored coefficients as a form of this conic's context.
    SymQuadraticForm StoredForm() const;
    // The type becomes NoConic unless the derivation succeeded.
    bool Derived(bool succeeded);

    SymPoint centre;
    SymPoint axisPoint;
    SymScalar axisSquare;
    SymPoint focus1;
    SymPoint focus2;
    SymScalar coefficients[6];
    int32_t geometric = 1;
    int32_t conicType = Ellipse;
    bool fociValid = false;
    bool negated = false;
    bool otherSide = false;
};
