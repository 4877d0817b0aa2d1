// The formulas of SymGeometryFormulas that give lines from angle, direction
// and distance conditions, with a new variable for what the conditions
// leave free.
#include "geometry/values/ConstructionFormulas.h"
#include "geometry/values/SymGeometryFormulas.h"
#include "geometry/values/SymLine.h"
#include "numeric/s_line.h"

#include <memory>

SymLine SymGeometryFormulas::LineAtAngleWithFreeOffset(const SymLine& line, const SymScalar& angle,
                                                       const ZRReal& c0) const
{
    SymVector n = line.CoefficientVector();
    n.RotateBy(angle);
    return SymLine(n, formulas->NewDistanceVariable(c0 * n.Length().Value()));
}

SymLine SymGeometryFormulas::LineAtAngleAndDistance(const SymLine& line, const SymScalar& angle,
                                                    const SymPoint& p, const SymScalar& d)
{
    return ParallelAtDistance(LineAtAngle(line, angle, p), -d);
}

SymLine SymGeometryFormulas::LineWithDirectionFreeOffset(const SymVector& v, const ZRReal& c0) const
{
    const SymVector n = v.Perpendicular();
    return SymLine(n, formulas->NewDistanceVariable(c0 * n.Length().Value()));
}

SymLine SymGeometryFormulas::LineWithDirectionAndDistance(const SymVector& v, const SymPoint& p,
                                                          const SymScalar& d)
{
    return ParallelAtDistance(SymLine(v.UnitPerpendicular(), p), -d);
}

SymLine SymGeometryFormulas::LineThroughPointFreeDirection(const SymPoint& p, const s_line& drawn) const
{
    const SymScalar theta = formulas->NewAngleVariable(drawn.normal.angle());
    return SymLine(SymVector(std::make_unique<SymPolarVector>(SymScalar(1), theta)), p);
}

SymLine SymGeometryFormulas::LineAtDistanceFreeDirection(const SymPoint& p, const SymScalar& d,
                                                         const s_line& drawn) const
{
    return ParallelAtDistance(LineThroughPointFreeDirection(p, drawn), -d);
}

SymLine SymGeometryFormulas::LineAtTwoDistances(const SymPoint& p1, const SymScalar& d1, const SymPoint& p2,
                                                const SymScalar& d2, int32_t order) const
{
    const bool forward = order == 1;
    const SymVector delta = forward ? SymVector_Subtract(p2, p1) : SymVector_Subtract(p1, p2);
    const SymScalar gap = forward ? d1 - d2 : d2 - d1;
    const SymScalar q = formulas->MakeIntermediateAlt(Dot(delta, delta), 0);
    const SymScalar kappa = SymScalarDivide(gap, q);
    const SymScalar mu = SymScalarDivide(sqrt(q - gap * gap), q);
    // The normal -kappa * delta + mu * perp(delta) has length 1 and makes
    // n . delta = -gap.
    const SymScalar dx = delta.X(), dy = delta.Y();
    const SymScalar a = formulas->MakeIntermediate(-dy * mu - dx * kappa, 0);
    const SymScalar b = formulas->MakeIntermediate(-dy * kappa + dx * mu, 0);
    const SymScalar c = d2.IsZero() ? formulas->MakeIntermediate(-(a * p2.X() + b * p2.Y()), 0)
                                    : formulas->MakeIntermediate(-(a * p1.X() + b * p1.Y()) + d1, 0);
    return SymLine::ConstructFromCoefficients(a, b, c, true);
}
