// The formulas of SymGeometryFormulas that give conics, and the meeting
// points and tangents of a line and a conic.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymEllipse.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "numeric/conic_constructions.h"
#include "numeric/quadratic_form.h"
#include "numeric/s_ellipse.h"

#include <array>
#include <utility>

namespace
{
// Below this cached magnitude a value counts as zero in the tangent formula.
constexpr double Tolerance = 1e-8;

SymScalar Squared(const SymScalar& x)
{
    return pow(x, SymScalar(2));
}

bool NearZero(const SymScalar& x)
{
    return fabs(x.Value()) < ZRReal(Tolerance);
}

// The value of the line's left side at the point.
SymScalar ValueAt(const SymLine& line, const SymPoint& p)
{
    return Dot(line.CoefficientVector(), p) + line.Constant();
}

using Coefficients = std::array<SymScalar, 6>;

Coefficients LinePair(const SymLine& first, const SymLine& second)
{
    Coefficients k;
    SymGeometryFormulas::LinePairCoefficients(first, second, k[0], k[1], k[2], k[3], k[4], k[5]);
    return k;
}

quadratic_form NumericForm(const Coefficients& k)
{
    return quadratic_form::from_coefficients(k[0].Value(), k[1].Value(), k[2].Value(), k[3].Value(),
                                             k[4].Value(), k[5].Value());
}

// The sides p1 p2, p2 p3, p3 p4, p4 p1 of the quadrilateral.
std::array<SymLine, 4> Sides(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3, const SymPoint& p4)
{
    return {SymGeometryFormulas::LineThroughPoints(p1, p2), SymGeometryFormulas::LineThroughPoints(p2, p3),
            SymGeometryFormulas::LineThroughPoints(p3, p4), SymGeometryFormulas::LineThroughPoints(p4, p1)};
}

// The point mirrored in the centre: 2*c - p.
SymPoint Mirrored(const SymPoint& centre, const SymPoint& p)
{
    return SymPoint(SymVector_Subtract(centre * SymScalar(2), p));
}
} // namespace

SymEllipse SymGeometryFormulas::CentralConicFromFoci(const SymPoint& f1, const SymPoint& f2,
                                                     const SymScalar& focal, const SymScalar& s, int32_t kind)
{
    const SymPoint centre((f1 + f2) / SymScalar(2));
    const SymVector axis = SymVector_Subtract(f2, f1);
    const SymScalar half = SymScalarDivide(focal, SymScalar(2));
    const SymScalar square = s * s - half * half;
    const SymScalar semiAxis = formulas->MakeIntermediateAlt(s, 1);
    const SymScalar axisSquare = formulas->MakeIntermediateAlt(square, 1);
    const SymPoint vertex(centre + SymVector_Scale(SymScalarDivide(semiAxis, focal), axis));
    return SymEllipse(this, centre, vertex, axisSquare, kind);
}

SymEllipse SymGeometryFormulas::CentralConicFromFocalDistances(const SymPoint& f1, const SymPoint& f2,
                                                               const SymScalar& focal, const SymScalar& d1,
                                                               const SymScalar& d2, int32_t hyperbola)
{
    const SymScalar s = hyperbola != 0 ? SymScalarDivide(fabs(d1 - d2), SymScalar(2))
                                       : SymScalarDivide(d1 + d2, SymScalar(2));
    return CentralConicFromFoci(f1, f2, focal, s, hyperbola);
}

SymEllipse SymGeometryFormulas::ParabolaFromPoints(const SymPoint& a, const SymPoint& b)
{
    return SymEllipse::ConstructParabola(this, a, b);
}

void SymGeometryFormulas::LinePairCoefficients(const SymLine& first, const SymLine& second, SymScalar& xx,
                                               SymScalar& yy, SymScalar& xy, SymScalar& x, SymScalar& y,
                                               SymScalar& constant)
{
    const SymScalar a1 = first.CoefficientX(), b1 = first.CoefficientY(), c1 = first.Constant();
    const SymScalar a2 = second.CoefficientX(), b2 = second.CoefficientY(), c2 = second.Constant();
    xx = a1 * a2;
    yy = b1 * b2;
    xy = SymScalarDivide((a1 * b2) + (b1 * a2), SymScalar(2));
    x = SymScalarDivide((a1 * c2) + (c1 * a2), SymScalar(2));
    y = SymScalarDivide((b1 * c2) + (c1 * b2), SymScalar(2));
    constant = c1 * c2;
}

SymEllipse SymGeometryFormulas::ConicThroughQuadrilateralAndPoint(const SymLine& l1, const SymLine& l2,
                                                                  const SymLine& l3, const SymLine& l4,
                                                                  const SymPoint& p)
{
    const SymScalar e1 = formulas->MakeIntermediate(ValueAt(l1, p), 0);
    const SymScalar e2 = formulas->MakeIntermediate(ValueAt(l2, p), 0);
    const SymScalar e3 = formulas->MakeIntermediate(ValueAt(l3, p), 0);
    const SymScalar e4 = formulas->MakeIntermediate(ValueAt(l4, p), 0);
    const SymScalar t = formulas->MakeIntermediate(e2 * e4, 0);
    const SymScalar o = formulas->MakeIntermediate(e1 * e3, 0);
    const Coefficients q = LinePair(l1, l3);
    const Coefficients s = LinePair(l2, l4);
    Coefficients k;
    for (size_t i = 0; i < k.size(); ++i)
        k[i] = (t * q[i]) - (o * s[i]);
    for (SymScalar& coefficient : k)
        coefficient = formulas->MakeIntermediate(coefficient, 0);
    return SymEllipse::ConstructFromParts(this, k[0], k[1], k[2], k[3], k[4], k[5]);
}

SymEllipse SymGeometryFormulas::ConicThroughFivePoints(const SymPoint& p1, const SymPoint& p2,
                                                       const SymPoint& p3, const SymPoint& p4,
                                                       const SymPoint& p5)
{
    const auto [l1, l2, l3, l4] = Sides(p1, p2, p3, p4);
    return ConicThroughQuadrilateralAndPoint(l1, l2, l3, l4, p5);
}

SymEllipse SymGeometryFormulas::ConicThroughQuadrilateralNearest(const SymLine& l1, const SymLine& l2,
                                                                 const SymLine& l3, const SymLine& l4,
                                                                 const quadratic_form& reference)
{
    Coefficients q = LinePair(l1, l3);
    const Coefficients s = LinePair(l2, l4);
    ZRReal fitted;
    quadratic_form_pencil_parameter(fitted, NumericForm(q), NumericForm(s), reference);
    const SymScalar lambda = formulas->NewParameterVariable(fitted);
    q[0] += lambda * s[0];
    for (size_t i = 1; i < q.size(); ++i)
        q[i] += s[i] * lambda;
    return SymEllipse::ConstructFromParts(this, q[0], q[1], q[2], q[3], q[4], q[5]);
}

SymEllipse SymGeometryFormulas::ConicThroughFourPointsNearest(const SymPoint& p1, const SymPoint& p2,
                                                              const SymPoint& p3, const SymPoint& p4,
                                                              const quadratic_form& reference)
{
    const auto [l1, l2, l3, l4] = Sides(p1, p2, p3, p4);
    return ConicThroughQuadrilateralNearest(l1, l2, l3, l4, reference);
}

SymEllipse SymGeometryFormulas::CentralConicThroughThreePoints(const SymPoint& c, const SymPoint& a,
                                                               const SymPoint& b, const SymPoint& d)
{
    return ConicThroughFivePoints(a, b, d, Mirrored(c, a), Mirrored(c, b));
}

SymEllipse SymGeometryFormulas::CentralConicThroughTwoPoints(const SymPoint& c, const SymPoint& a,
                                                             const SymPoint& b, const s_ellipse& reference)
{
    quadratic_form form;
    reference.get_quadratic_form(form);
    return ConicThroughFourPointsNearest(a, b, Mirrored(c, a), Mirrored(c, b), form);
}

SymScalar SymGeometryFormulas::ConicDualQuadraticPart(const SymEllipse& conic, const SymScalar& p,
                                                      const SymScalar& q)
{
    SymScalar part = conic.Coefficient1() * Squared(q) + conic.Coefficient2() * Squared(p);
    const SymScalar c3 = conic.Coefficient3();
    if (!c3.IsZero())
        part -= ((SymScalar(2) * p) * q) * c3;
    return part;
}

SymPoint SymGeometryFormulas::ConicChordMidpoint(const SymEllipse& conic, const SymLine& line,
                                                 const SymScalar& s) const
{
    const SymScalar a = line.CoefficientX(), b = line.CoefficientY(), c = line.Constant();
    const SymScalar ca = formulas->MakeIntermediate(c * a, 0);
    const SymScalar cb = formulas->MakeIntermediate(c * b, 0);
    const SymScalar ba = formulas->MakeIntermediate(b * a, 0);
    const SymScalar bb = formulas->MakeIntermediate(b * b, 0);
    const SymScalar aa = formulas->MakeIntermediate(a * a, 0);
    const SymScalar c1 = conic.Coefficient1(), c2 = conic.Coefficient2(), c3 = conic.Coefficient3();
    const SymScalar c4 = conic.Coefficient4(), c5 = conic.Coefficient5();
    const SymScalar x = formulas->MakeIntermediate((((-c2) * ca + c3 * cb) - c4 * bb) + c5 * ba, 0);
    const SymScalar y = formulas->MakeIntermediate((((-c1) * cb + c3 * ca) + c4 * ba) - c5 * aa, 0);
    return SymPoint(SymScalarDivide(x, s), SymScalarDivide(y, s));
}

SymScalar SymGeometryFormulas::ConicChordHalfWidth(const SymEllipse& conic, const SymLine& line,
                                                   const SymScalar& s, int32_t& flag) const
{
    flag = 0;
    const SymScalar a = line.CoefficientX(), b = line.CoefficientY(), c = line.Constant();
    const SymScalar c1 = conic.Coefficient1(), c2 = conic.Coefficient2(), c3 = conic.Coefficient3();
    const SymScalar c4 = conic.Coefficient4(), c5 = conic.Coefficient5(), c6 = conic.Coefficient6();
    const SymScalar two(2);
    SymScalar discriminant = -c2 * c1 * Squared(c);
    discriminant += Squared(c3) * Squared(c);
    discriminant += two * c4 * c2 * c * a;
    discriminant -= two * c4 * c3 * c * b;
    discriminant += Squared(c4) * Squared(b);
    discriminant += two * c5 * c1 * c * b;
    discriminant -= two * c5 * c3 * c * a;
    discriminant -= two * c5 * c4 * b * a;
    discriminant += Squared(c5) * Squared(a);
    discriminant -= s * c6;
    if (discriminant.Value() < ZRReal(0))
    {
        flag = 1;
        return SymScalar(0);
    }
    return SymScalarDivide(sqrt(formulas->MakeIntermediate(discriminant, 0)), s);
}

void SymGeometryFormulas::IntersectConicWithLine(const SymEllipse& conic, const SymLine& line, SymPoint& p1,
                                                 SymPoint& p2, int32_t& flag) const
{
    const SymVector n = line.CoefficientVector();
    const SymScalar s = formulas->MakeIntermediate(
        ConicDualQuadraticPart(conic, line.CoefficientX(), line.CoefficientY()), 0);
    const SymPoint midpoint = ConicChordMidpoint(conic, line, s);
    flag = 0;
    const SymScalar t = ConicChordHalfWidth(conic, line, s, flag);
    if (flag != 0)
        return;
    const SymVector w = SymVector_Scale(formulas->MakeIntermediate(t, 0), n.Perpendicular());
    p1 = SymPoint(midpoint + w);
    p2 = SymPoint(SymVector_Subtract(midpoint, w));
}

SymLine SymGeometryFormulas::TangentToConicWithNormal(const SymEllipse& conic, const SymScalar& a,
                                                      const SymScalar& b, const SymScalar& r,
                                                      const SymScalar& s, int32_t branch, int32_t& flag) const
{
    flag = 0;
    const SymScalar c1 = conic.Coefficient1(), c2 = conic.Coefficient2(), c3 = conic.Coefficient3();
    const SymScalar c4 = conic.Coefficient4(), c5 = conic.Coefficient5();
    const SymScalar delta = c2 * c1 - c3 * c3;
    if (conic.ConicType() == SymEllipse::Parabola || NearZero(delta))
        return SymLine::ConstructFromCoefficients(a, b, ParabolaTangentConstant(conic, a, b, flag), false);
    // P is -delta * (a*x0 + b*y0) for the centre (x0, y0).
    SymScalar p = ((((c5 * c1) * b) + ((c4 * c2) * a)) - ((c5 * c3) * a)) - ((c4 * c3) * b);
    SymScalar z = r * s;
    if (z.Value() < ZRReal(0))
    {
        flag = 1;
        z = -z;
    }
    z = sqrt(z);
    p = formulas->MakeIntermediate(p, 0);
    z = formulas->MakeIntermediate(z, 0);
    const SymScalar namedDelta = formulas->MakeIntermediate(delta, 0);
    const SymScalar c = SymScalarDivide(branch < 1 ? p - z : p + z, namedDelta);
    return SymLine::ConstructFromCoefficients(a, b, c, false);
}

SymScalar SymGeometryFormulas::ParabolaTangentConstant(const SymEllipse& conic, const SymScalar& a,
                                                       const SymScalar& b, int32_t& flag) const
{
    SymScalar c1 = conic.Coefficient1(), c2 = conic.Coefficient2(), c3 = conic.Coefficient3();
    SymScalar c4 = conic.Coefficient4(), c5 = conic.Coefficient5();
    const SymScalar c6 = conic.Coefficient6();
    SymScalar p = a, q = b;
    // The formula divides by the x^2 coefficient, which vanishes for a
    // parabola opening along the x axis (y^2 = 4x): such a conic is read
    // with x and y exchanged, which leaves the tangent's constant alone.
    if (fabs(c1.Value()) < fabs(c2.Value()))
    {
        std::swap(c1, c2);
        std::swap(c4, c5);
        std::swap(p, q);
    }
    const SymScalar e1 = formulas->MakeIntermediate(c1 * q - c3 * p, 0);
    const SymScalar e2 = formulas->MakeIntermediate(c5 * c1 - c4 * c3, 0);
    if (NearZero(e1) || NearZero(e2))
    {
        flag = 1;
        return SymScalar(0);
    }
    const SymScalar two(2);
    SymScalar numerator = -c1 * c4 * c4 * q * q;
    numerator += two * c5 * c4 * q * p * c1;
    numerator -= c1 * c5 * c5 * p * p;
    numerator += c1 * c1 * c6 * q * q;
    numerator += c3 * c3 * c6 * p * p;
    numerator -= two * c1 * c6 * c3 * q * p;
    return SymScalarDivide(numerator, (e1 * e2) * two);
}
