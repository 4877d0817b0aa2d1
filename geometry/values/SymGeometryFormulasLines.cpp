// The formulas of SymGeometryFormulas that give lines.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"

#include <cmath>
#include <memory>

namespace
{
// The bisector of two polar directions takes the other half turn when their
// cached angles lie further apart than this.
constexpr double HalfTurn = 3.141592653589793;

bool IsPolar(const SymVector& v)
{
    return v.Representation().Kind() == PolarVectorKind;
}

SymVector UnitPolar(const SymScalar& angle)
{
    return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
}

// The normal of the line through p1 in the direction the arguments of
// LineThroughPointWithDirection give, built once: a line is made for every
// segment of a figure at each evaluation.
SymVector NormalOfDirection(const SymPoint& p1, const SymPoint& p2, int32_t side, const SymScalar& distance,
                            bool normalise, const SymScalar& angle, bool useAngle)
{
    if (useAngle)
    {
        const SymVector direction = UnitPolar(angle);
        return (side < 0 ? direction.Negated() : direction).Perpendicular();
    }
    const SymVector along = side > 0 ? SymVector_Subtract(p2, p1) : SymVector_Subtract(p1, p2);
    if (!normalise)
        return along.Perpendicular();
    return along.Perpendicular() / distance;
}
}

SymLine SymGeometryFormulas::LineThroughPoints(const SymPoint& p1, const SymPoint& p2)
{
    return SymLine(SymVector_Subtract(p2, p1).Perpendicular(), p1);
}

SymLine SymGeometryFormulas::LineThroughPointWithDirection(const SymPoint& p1, const SymPoint& p2, int32_t side,
                                                           const SymScalar& distance, bool normalise,
                                                           const SymScalar& angle, bool useAngle) const
{
    const SymVector n = NormalOfDirection(p1, p2, side, distance, normalise, angle, useAngle);
    const SymScalar constant = formulas->MakeIntermediateAlt(Dot(n.Negated(), p1), 0);
    return SymLine(n, constant);
}

SymLine SymGeometryFormulas::LineAtAngle(const SymLine& line, const SymScalar& angle, const SymPoint& p)
{
    SymVector n = line.CoefficientVector();
    n.RotateBy(angle);
    return SymLine(n, p);
}

SymLine SymGeometryFormulas::ParallelAtDistance(const SymLine& line, const SymScalar& d)
{
    const SymVector n = line.CoefficientVector();
    const SymScalar shift = d * n.Length();
    return SymLine(n, line.Constant() - shift);
}

void SymGeometryFormulas::TangencyRowForLine(const SymLine& line, const SymScalar& d, int32_t radiusFree,
                                             int32_t side, SymVector3D& row, SymScalar& rightSide)
{
    const SymScalar length = line.CoefficientVector().Length();
    row = SymVector3D(line.CoefficientX(), line.CoefficientY(), SymScalar(-side) * length);
    if (radiusFree == 0)
        row.SetZ(SymScalar(0));
    rightSide = (SymScalar(side) * d) * length - line.Constant();
}

SymLine SymGeometryFormulas::PerpendicularBisector(const SymPoint& a, const SymPoint& b)
{
    const SymVector n = SymVector_Subtract(b, a);
    const SymVector midpoint = (a + b) / SymScalar(2);
    return SymLine(n, midpoint);
}

SymVector SymGeometryFormulas::BisectorDirection(SymVector u, SymVector v)
{
    if (IsPolar(u) && IsPolar(v))
    {
        const SymScalar first = u.Angle();
        const SymScalar second = v.Angle();
        SymScalar mean = SymScalarDivide(first + second, SymScalar(2));
        if (std::fabs(first.Value().Value() - second.Value().Value()) > HalfTurn)
            mean = mean + SymScalar::Pi();
        return UnitPolar(mean);
    }
    u.Representation().Normalize();
    v.Representation().Normalize();
    return u + v;
}

SymLine SymGeometryFormulas::BisectorOfLines(const SymLine& first, int32_t sense1, const SymLine& second,
                                             int32_t sense2, const SymPoint& p, bool usePoint) const
{
    const SymVector n1 = first.CoefficientVector();
    const SymVector n2 = second.CoefficientVector();
    const SymVector direction = BisectorDirection(sense1 == -1 ? n1.Negated() : n1, sense2 == -1 ? n2.Negated() : n2);
    const SymPoint through = usePoint ? p : IntersectLines(first, second);
    return SymLine(direction.Perpendicular(), through);
}
