#pragma once

#include "algebra/scalar/SymScalar.h"

// The root of every constraint edge that keeps an exact value beside its
// numeric one. The exact evaluation of the figure reads a scalar constraint
// through ScalarValue.
class SymEdge
{
public:
    virtual ~SymEdge() = default;

    // The exact value as one scalar (for angles and directions the angle in
    // radians); the exact integer 0 for an edge whose value is not one.
    virtual SymScalar ScalarValue() const { return SymScalar(); }

protected:
    SymEdge() = default;
    SymEdge(const SymEdge&) = default;
    SymEdge& operator=(const SymEdge&) = default;
};
