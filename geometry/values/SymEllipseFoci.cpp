// The exact foci of a conic.

#include "algebra/nodes/RVNumeric.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <utility>

namespace
{
// The exact rational 1/2, a new node on every call.
SymScalar Half()
{
    return SymScalar(new RVRational(1, 2), ZRReal(0.5));
}

// centre -/+ c*w as the pair of points.
void PointsAlong(const SymVector& centre, const SymScalar& c, const SymVector& w, SymVector& first,
                 SymVector& second)
{
    const SymVector offset = SymVector_Scale(c, w);
    first = SymPoint(SymVector_Subtract(centre, offset));
    second = SymPoint(centre + offset);
}
} // namespace

void SymEllipse::Foci(SymVector& first, SymVector& second, s_point hint1, s_point hint2)
{
    if (!geometric)
    {
        FociFromCoefficients(first, second, hint1, hint2);
        return;
    }
    const SymVector fromAxisPoint = SymVector_Subtract(centre, axisPoint);
    SymScalar e = Intermediate(Dot(fromAxisPoint, fromAxisPoint));
    SymScalar d = axisSquare;
    SymVector w = SymVector_Subtract(axisPoint, centre);
    w.Representation().Normalize();
    SymScalar c(0);
    switch (conicType)
    {
    case Ellipse:
        // The longer axis is the one across the stored axis.
        if (d.Value() > e.Value())
        {
            std::swap(e, d);
            w = w.Perpendicular();
        }
        c = Intermediate(sqrt(e - d));
        break;
    case Hyperbola:
        c = Intermediate(sqrt(e - d));
        break;
    case Parabola:
        first = centre;
        second = axisPoint;
        return;
    default:
        break;
    }
    PointsAlong(centre, c, w, first, second);
}

void SymEllipse::FociFromCoefficients(SymVector& first, SymVector& second, s_point hint1, s_point hint2)
{
    // With a positive negated determinant the square roots below are real.
    SymScalar d = NegatedDeterminant();
    const bool toggled = d.Value() < ZRReal(0);
    if (toggled)
    {
        d = -d;
        negated = !negated;
    }
    d = Intermediate(d);
    const SymScalar root = Intermediate(AxisRoot());
    const auto [a1, a2, a3, a4, a5, a6] = SignedCoefficients();
    if (conicType == Parabola)
    {
        if (a2.IsZero() && a3.IsZero())
        {
            // The axis is parallel to the y axis.
            const SymScalar twoA1A5 = (SymScalar(2) * a1) * a5;
            const SymScalar x = SymScalarDivide(-a4, a1);
            const SymScalar vertexY =
                SymScalarDivide(Squared(a4), twoA1A5) - SymScalarDivide(a6, SymScalar(2) * a5);
            const SymScalar focusY = vertexY - SymScalarDivide(Squared(a5), twoA1A5);
            first = SymPoint(x, vertexY);
            second = SymPoint(x, focusY);
        }
        else
        {
            const SymScalar k1 = Intermediate(Cofactor11());
            const SymScalar k2 = Intermediate(Cofactor22());
            const SymScalar k3 = Intermediate(Cofactor12());
            const SymScalar k4 = Intermediate(Cofactor13());
            const SymScalar k5 = Intermediate(Cofactor23());
            const SymScalar n = Squared(k4) + Squared(k5);
            const SymPoint focus(SymScalarDivide(k3 * k5 + ((k1 - k2) * k4) * Half(), n),
                                 SymScalarDivide(k3 * k4 + ((k2 - k1) * k5) * Half(), n));
            const SymLine directrix =
                SymLine::ConstructFromCoefficients(k4, k5, (-(k1 + k2)) * Half(), false);
            const SymPoint foot = SymGeometryFormulas::FootOfPerpendicular(focus, directrix);
            second = focus;
            first = SymPoint(SymVector_Scale(Half(), focus + foot));
        }
    }
    else if (conicType == Ellipse || conicType == Hyperbola)
    {
        const SymScalar c1 = Intermediate(Cofactor13());
        const SymScalar c2 = Intermediate(Cofactor23());
        const SymScalar delta = Intermediate(Cofactor33());
        SymScalar dx(0);
        SymScalar dy(0);
        if (a3.IsZero())
        {
            if (a1.Value() > a2.Value())
                dy = Intermediate(sqrt(d * (a1 - a2)));
            else
                dx = Intermediate(sqrt(d * (a2 - a1)));
        }
        else
        {
            dx = Intermediate(sqrt((d * ((root + a2) - a1)) * Half()));
            dy = Intermediate(sqrt((d * ((root - a2) + a1)) * Half()));
        }
        // The first focus lies on the first hint's side of the second.
        const bool plusX = (hint1.x - hint2.x) * delta.Value() > ZRReal(0);
        const bool plusY = (hint1.y - hint2.y) * delta.Value() > ZRReal(0);
        const SymScalar x1 = SymScalarDivide(plusX ? c1 + dx : c1 - dx, delta);
        const SymScalar x2 = SymScalarDivide(plusX ? c1 - dx : c1 + dx, delta);
        const SymScalar y1 = SymScalarDivide(plusY ? c2 + dy : c2 - dy, delta);
        const SymScalar y2 = SymScalarDivide(plusY ? c2 - dy : c2 + dy, delta);
        first = SymPoint(x1, y1);
        second = SymPoint(x2, y2);
    }
    if (toggled)
        negated = !negated;
}

void SymEllipse::UpdateFoci()
{
    const s_ellipse numeric = NumericFromCoefficients();
    s_point hint1(ZRReal(0), ZRReal(0));
    s_point hint2(ZRReal(0), ZRReal(0));
    numeric.foci(hint1, hint2);
    Foci(focus1, focus2, hint1, hint2);
    fociValid = true;
}

// The conic's own points stay: overwriting them with the foci would make every
// later derivation from the geometric data read the foci as centre and axis
// point.
void SymEllipse::GetFoci(SymVector& out1, SymVector& out2)
{
    if (!fociValid)
        UpdateFoci();
    out1 = focus2;
    out2 = focus1;
}
