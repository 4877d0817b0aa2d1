#pragma once

#include "algebra/scalar/SymScalar.h"
#include "geometry/values/SymPoint.h"

// A term that a straight piece of a boundary contributes, from exact point
// p to exact point q; the sums along a curve approximation's polyline are
// built from it.
class SegmentFunction
{
public:
    virtual ~SegmentFunction() = default;

    virtual SymScalar Evaluate(const SymPoint& p, const SymPoint& q) const = 0;
    // Whether the term changes sign with the direction of the piece.
    virtual bool IsOriented() const = 0;
};

// The trapezoid term (X(q) - X(p)) (Y(q) + Y(p)) / 2: summed over a closed
// boundary it is minus the signed area in the counter-clockwise sense.
class SegmentAreaContribution : public SegmentFunction
{
public:
    SymScalar Evaluate(const SymPoint& p, const SymPoint& q) const override;
    bool IsOriented() const override { return true; }
};

// The exact distance of p and q.
class SegmentPerimeterContribution : public SegmentFunction
{
public:
    SymScalar Evaluate(const SymPoint& p, const SymPoint& q) const override;
    bool IsOriented() const override { return false; }
};
