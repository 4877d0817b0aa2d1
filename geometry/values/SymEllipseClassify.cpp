// The geometric data of an exact conic derived from its coefficients.

#include "geometry/values/SymCircle.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <utility>

SymEllipse SymEllipse::ConstructFromParts(SymGeometryFormulas* context, const SymScalar& a1,
                                          const SymScalar& a2, const SymScalar& a3, const SymScalar& a4,
                                          const SymScalar& a5, const SymScalar& a6)
{
    SymEllipse conic(context);
    conic.axisSquare = SymScalar(0);
    conic.geometric = 0;
    conic.SetCoefficients(a1, a2, a3, a4, a5, a6);
    conic.Classify(a1, a2, a3, a4, a5, a6);
    return conic;
}

bool SymEllipse::Derived(bool succeeded)
{
    if (!succeeded)
        conicType = NoConic;
    return succeeded;
}

// The discriminant decides with the engine's numeric zero test, the one the
// numeric conic classifies by, so that the exact and the numeric conic of
// one equation always have the same type.
bool SymEllipse::Classify(const SymScalar& a1, const SymScalar& a2, const SymScalar& a3, const SymScalar& a4,
                          const SymScalar& a5, const SymScalar& a6)
{
    const SymScalar discriminant = a1 * a2 - a3 * a3;
    if (IsNearlyZero(discriminant.Value()))
    {
        conicType = Parabola;
        return Derived(ParabolaFromCoefficients(a1, a2, a3, a4, a5, a6));
    }
    conicType = discriminant.Value() < ZRReal(0) ? Hyperbola : Ellipse;
    return Derived(CentralFromCoefficients(conicType, a1, a2, a3, a4, a5, a6));
}

bool SymEllipse::CentralFromCoefficients(int32_t type, const SymScalar& a1, const SymScalar& a2,
                                         const SymScalar& a3, const SymScalar& a4, const SymScalar& a5,
                                         const SymScalar& a6)
{
    if (type == Parabola)
        return ParabolaFromCoefficients(a1, a2, a3, a4, a5, a6);
    const SymScalar delta = Intermediate(a1 * a2 - a3 * a3);
    const SymScalar x0 = Intermediate(SymScalarDivide(a3 * a5 - a2 * a4, delta));
    const SymScalar y0 = Intermediate(SymScalarDivide(a3 * a4 - a1 * a5, delta));
    centre = SymPoint(x0, y0);
    const SymScalar root =
        Intermediate(sqrt(((a1 * a1 + a2 * a2) + (SymScalar(4) * a3) * a3) - (SymScalar(2) * a1) * a2));

    // The principal direction u and the eigenvalues along and across it.
    SymVector u(SymScalar(1), SymScalar(0));
    SymScalar lambda1 = a1;
    SymScalar lambda2 = a2;
    if (!a3.IsZero())
    {
        const SymScalar t = Intermediate(SymScalarDivide((a1 - a2) + root, a3 * SymScalar(2)));
        u = SymVector(t, SymScalar(1));
        u.Representation().Normalize();
        lambda1 = SymScalarDivide((a1 + a2) + root, SymScalar(2));
        lambda2 = SymScalarDivide((a1 + a2) - root, SymScalar(2));
    }
    SymScalar valueAtCentre = a6;
    valueAtCentre += a4 * x0 + a5 * y0;
    valueAtCentre = Intermediate(valueAtCentre);
    SymScalar s1 = SymScalarDivide(-valueAtCentre, lambda1);
    SymScalar s2 = SymScalarDivide(-valueAtCentre, lambda2);
    const SymVector across(-u.Y(), u.X());

    // The first axis becomes the longer one of an ellipse and the transverse
    // one of a hyperbola; an equation without real points keeps its order
    // with both squares made positive.
    const ZRReal tolerance(-1e-12);
    if (s1.Value() < tolerance)
    {
        s1 = -s1;
        if (s2.Value() < tolerance)
            s2 = -s2;
        else
        {
            std::swap(s1, s2);
            u = across;
        }
    }
    else if (s2.Value() > s1.Value())
    {
        std::swap(s1, s2);
        u = across;
    }
    const SymVector offset = SymVector_Scale(sqrt(s1), u);
    axisPoint = SymPoint(otherSide ? SymVector_Subtract(centre, offset) : centre + offset);
    axisSquare = (type == Hyperbola && s2.Value() > ZRReal(0)) ? -s2 : s2;
    return true;
}

bool SymEllipse::ParabolaFromCoefficients(SymScalar a1, SymScalar a2, SymScalar a3, SymScalar a4,
                                          SymScalar a5, SymScalar a6)
{
    if (a1.Value() < ZRReal(0))
        for (SymScalar* a : {&a1, &a2, &a3, &a4, &a5, &a6})
            *a = -*a;
    if (a2.Value() < ZRReal(0))
        return false;

    // The quadratic part is (p*x + q*y)^2 with p*q = a3.
    const SymScalar p = sqrt(a1);
    SymScalar q = sqrt(a2);
    if (a3.Value() < ZRReal(0))
        q = -q;
    const SymScalar sum = a1 + a2;
    const SymScalar k = Intermediate(SymScalarDivide(p * a4 + q * a5, sum));
    const SymLine axis = SymLine::ConstructFromCoefficients(p, q, k, false);
    const SymScalar g = SymScalarDivide((a2 * a4 - a3 * a5) * SymScalar(2), sum);
    const SymScalar h = SymScalarDivide((a1 * a5 - a3 * a4) * SymScalar(2), sum);
    const SymLine vertexTangent = SymLine::ConstructFromCoefficients(g, h, a6 - pow(k, SymScalar(2)), false);
    centre = Context() ? Context()->IntersectLines(axis, vertexTangent)
                       : SymGeometryFormulas::IntersectLinesUnnamed(axis, vertexTangent);
    const SymScalar m =
        Intermediate(SymScalarDivide((a5 * p - a4 * q) * SymScalar(2), pow(sum, SymScalar(2))));
    const SymVector towardsFocus = SymVector_Scale(SymScalarDivide(m, SymScalar(4)), SymVector(-q, p));
    axisPoint = SymPoint(SymVector_Subtract(centre, towardsFocus));
    return true;
}

bool SymEllipse::Reclassify()
{
    return Classify(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4],
                    coefficients[5]);
}

bool SymEllipse::RecomputeCentral(int32_t type)
{
    return Derived(CentralFromCoefficients(type, coefficients[0], coefficients[1], coefficients[2],
                                           coefficients[3], coefficients[4], coefficients[5]));
}

bool SymEllipse::SetConicType(int32_t type)
{
    if (type == conicType)
        return true;
    conicType = type;
    fociValid = false;
    return RecomputeCentral(type);
}

bool SymEllipse::Reevaluate()
{
    for (SymScalar& coefficient : coefficients)
        coefficient.Reevaluate();
    return geometric != 0 || Reclassify();
}

bool SymEllipse::FlipAxisSide()
{
    if (geometric)
        return true;
    otherSide = !otherSide;
    return Reclassify();
}

SymEllipse SymCircle::ToConic(SymGeometryFormulas* context) const
{
    return SymEllipse::ConstructFromParts(context, SymScalar(1), SymScalar(1), SymScalar(0),
                                          SymScalarDivide(coefficientD, SymScalar(2)),
                                          SymScalarDivide(coefficientE, SymScalar(2)), coefficientF);
}
