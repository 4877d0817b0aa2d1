#include "geometry/engine/SegmentFunction.h"

SymScalar SegmentAreaContribution::Evaluate(const SymPoint& p, const SymPoint& q) const
{
    return SymScalarDivide((q.X() - p.X()) * (q.Y() + p.Y()), SymScalar(2));
}

SymScalar SegmentPerimeterContribution::Evaluate(const SymPoint& p, const SymPoint& q) const
{
    return SymPoint_Distance(p, q);
}
