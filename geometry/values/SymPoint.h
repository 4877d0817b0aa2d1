#pragma once

#include "geometry/values/SymVector.h"

// An exact position: a vector read as a location. It has the vector's data,
// representations and arithmetic (which give vectors: wrap a result in a
// SymPoint to keep a position) and differs in its kind code and in the class
// of the values that its class-preserving operations make.
class SymPoint : public SymVector
{
public:
    // (0, 0) with exact integers.
    SymPoint() = default;
    // The Cartesian point (x, y); a point is never made a unit vector here.
    SymPoint(const SymScalar& x, const SymScalar& y);
    // A point holding a clone of the representation of the vector or point
    // (a polar vector gives a polar point).
    explicit SymPoint(const SymVector& v);
    explicit SymPoint(std::unique_ptr<SymBaseVector> representation);

    std::unique_ptr<SymExpressionObject>
    NewFromRepresentation(std::unique_ptr<SymBaseVector> newRepresentation) const override;
    std::unique_ptr<SymExpressionObject> NewFromXY(const SymScalar& x, const SymScalar& y) const override;

    int32_t TypeCode() const override;
    SymExpressionObject* Clone() const override;
    // A matrix of one row holding the contents of X and Y.
    std::wstring PrintMathMLContent(const MathMLContentOptions& options) const override;

protected:
    // "(x,y)": X, a comma and Y in a row, in brackets.
    RefCountPtr BuildComponentsLayout(const LayoutOptions& options) const override;
};

// The length of b - a; for Cartesian points sqrt((b.x - a.x)^2 + ...) built
// as products, without simplification.
SymScalar SymPoint_Distance(const SymPoint& a, const SymPoint& b);

// Makes exact vectors (kind 2) and points (kind 5) known to expression
// holders, so that blobs holding them read back, the parser builds vectors
// and ToVector answers vectors. InitializeGeometryLibrary calls it; calling it
// again is harmless.
void RegisterGeometryExpressionKinds();
