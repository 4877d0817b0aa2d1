// The formulas of SymGeometryFormulas that place a point by one or two
// distance-type conditions. With one condition the point keeps a degree of
// freedom, which a fresh variable holding its current numeric position
// expresses.
#include "algebra/numbers/RelativeZero.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <memory>

namespace
{
SymScalar Square(const SymScalar& value)
{
    return pow(value, SymScalar(2));
}

// Zero beside the lengths it was computed from.
bool NumericallyZero(const SymScalar& value, ZRReal scale)
{
    return IsNegligibleBeside(value.Value(), scale);
}

// (x, y) turned a quarter turn counter-clockwise, to (-y, x).
SymVector QuarterTurn(const SymVector& v)
{
    return SymVector(-v.Y(), v.X());
}
} // namespace

SymPoint SymGeometryFormulas::PointAtTwoDistances(const SymPoint& p1, const SymScalar& d1, const SymPoint& p2,
                                                  const SymScalar& d2, const SymScalar& base, int32_t side,
                                                  int32_t& status, const s_vector& current) const
{
    status = 0;
    // Coincident circles meet everywhere: the point keeps its freedom.
    const ZRReal scale = fabs(d1.Value()) + fabs(d2.Value());
    if (NumericallyZero(base, scale) && NumericallyZero(d1 - d2, scale))
    {
        SymScalar angle;
        return PointOnCircle(p1, d1, current, angle);
    }
    const SymVector difference = SymVector_Subtract(p2, p1);
    if (d1.CompareWith(d2, CanonicalComparison()) == 0)
        return PointAtEqualDistances(p1, p2, d1, base, side, difference);

    const SymScalar numerator = formulas->MakeIntermediateAlt((Square(base) + Square(d1)) - Square(d2), 0);
    const SymScalar twiceBaseSquared = SymScalar(2) * Square(base);
    const SymScalar along = SymScalarDivide(numerator, twiceBaseSquared);
    // Heron's product, four times the area of the triangle p1 p2 x.
    const SymScalar heron = formulas->MakeIntermediateAlt(
        ((sqrt((base + d1) + d2) * sqrt((base + d1) - d2)) * sqrt((base - d1) + d2)) * sqrt((d1 + d2) - base),
        0);
    SymScalar across = SymScalarDivide(heron, twiceBaseSquared);
    if (side < 0)
        across = -across;
    return SymPoint((p1 + SymVector_Scale(along, difference)) +
                    SymVector_Scale(across, QuarterTurn(difference)));
}

SymPoint SymGeometryFormulas::PointAtEqualDistances(const SymPoint& p1, const SymPoint& p2,
                                                    const SymScalar& d, const SymScalar& base, int32_t side,
                                                    const SymVector& difference) const
{
    const SymScalar half = SymScalarDivide(SymScalar(1), SymScalar(2));
    const SymVector middle = SymVector_Scale(half, p1 + p2);
    // Two roots of linear factors stay simpler than the root of a
    // difference of squares, unless the inputs are roots themselves.
    const SymScalar twice = SymScalar(2) * d;
    const SymScalar height = d.IsEvenRoot() || base.IsEvenRoot()
                                 ? sqrt((SymScalar(4) * Square(d)) - Square(base))
                                 : sqrt(twice + base) * sqrt(twice - base);
    const SymScalar named = formulas->MakeIntermediateAlt(height, 0);
    SymScalar t = SymScalarDivide(named, SymScalar(2) * base);
    if (side < 0)
        t = -t;
    return SymPoint(middle + SymVector_Scale(t, QuarterTurn(difference)));
}

SymPoint SymGeometryFormulas::PointOnCircle(const SymPoint& centre, const SymScalar& radius,
                                            const s_vector& current, SymScalar& angle) const
{
    s_vector offset = current;
    offset.subtract_in_place(centre.ToNumericVector());
    angle = formulas->NewAngleVariable(offset.angle());
    return SymPoint(centre + SymVector(std::make_unique<SymPolarVector>(radius, angle)));
}

SymPoint SymGeometryFormulas::PointOnLine(const SymLine& line, const s_vector& current) const
{
    if (formulas->HasReferencePoint())
        return formulas->PointOnLineValue(line, s_point(current));
    const SymScalar a = line.CoefficientX();
    const SymScalar b = line.CoefficientY();
    const SymScalar c = line.Constant();
    // At its current value the parameter gives the foot of the current
    // position on the line.
    const ZRReal along = b.Value() * current.x - a.Value() * current.y;
    const SymScalar s = formulas->NewDistanceVariable(along);
    const SymScalar normSquared = pow(line.CoefficientVector().Length(), SymScalar(2));
    return SymPoint(SymScalarDivide(b * s - a * c, normSquared),
                    SymScalarDivide((-a) * s - b * c, normSquared));
}

SymPoint SymGeometryFormulas::PointAtDistanceFromLine(const SymLine& line, const SymScalar& distance,
                                                      const s_vector& current) const
{
    return PointOnLine(ParallelAtDistance(line, distance), current);
}
